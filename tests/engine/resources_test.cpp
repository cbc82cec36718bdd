// Resources by path over a small asset folder made by the fixture: placeholders for missing files,
// sheets in stored order, templates by path, the cache and its unloading, settings and path safety.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Checks path-based loading against a temporary asset folder that each test fills through Picture
// and Text. SetUp empties the folder, points the static Resources at it and collects the log lines
// that begin with "resources:", so a test can count complaints as well as compare results. Files
// are written first and loaded afterwards by path, and equal pointers show that two loads met the
// same cache entry. Root, cache and templates are process-wide, so they are reset before and after
// a test, and SetRoot has to follow the reset, which forgets the root.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes that run side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("corvelle_resources_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder under a reused process id; stale files would
    // make "missing" resources exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Labels");
    fs::create_directories(dir_ / "Cards");
    Resources::ResetForTests();
    Resources::SetRoot(dir_.string());
    SetLogQuiet(true);
    SetLogSink([this](LogLevel, const std::string& line) {
      if (line.rfind("resources:", 0) == 0) lines_.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this, so it is taken out before the fixture and its lines_ are destroyed.
    SetLogSink(nullptr);
    SetLogQuiet(false);
    Resources::ResetForTests();
    fs::remove_all(dir_);
  }
  // Bits 16 to 23 of a pixel carry its column: column 3 becomes 0xFF0300FF. From column 256 on the
  // extra bits fall into the top byte, already FF, so the values would repeat.
  void Picture(const std::string& path, int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.SetPixel(x, y, 0xFF0000FFu | (static_cast<uint32_t>(x) << 16));
    ASSERT_TRUE(SaveTexturePNG(t, (dir_ / (path + ".png")).string()));
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next load.
  void Text(const std::string& file, const std::string& body) { std::ofstream(dir_ / file) << body; }

  fs::path dir_;
  std::vector<std::string> lines_;
};

TEST_F(ResourcesTest, MissingResourcesLogOnceAndGiveEmptyPlaceholders) {
  TexturePtr tex = Resources::Load<Texture>("nowhere/felt");
  ASSERT_NE(tex, nullptr);
  EXPECT_TRUE(tex->empty());
  EXPECT_EQ(tex->name, "nowhere/felt");
  EXPECT_EQ(Resources::Load<Texture>("nowhere/felt"), tex);   // the same placeholder, no second line
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("nowhere/felt"), std::string::npos);

  SpritePtr sprite = Resources::Load<Sprite>("nowhere/sprite");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->drawable());
  EXPECT_TRUE(Resources::LoadAll<Sprite>("nowhere/sheet").empty());
  AudioClipPtr clip = Resources::Load<AudioClip>("nowhere/sound");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->empty());
  // Templates have no placeholder: a missing one is null, and callers must test for it.
  EXPECT_EQ(Resources::LoadTemplate("nowhere/template"), nullptr);
  EXPECT_TRUE(Resources::LoadSettings("nowhere/settings").is_object());
  EXPECT_TRUE(Resources::LoadSettings("nowhere/settings").empty());
  // Felt, sprite, sheet, sound, template and settings make six; the repeated loads of the felt and
  // the settings add nothing.
  EXPECT_EQ(lines_.size(), 6u);   // one line per missing resource
  EXPECT_FALSE(Resources::Exists("nowhere/felt"));
}

TEST_F(ResourcesTest, DamagedFilesGivePlaceholdersToo) {
  // The three files share one stem; the requested type picks the extension.
  Text("broken.png", "not a picture");
  Text("broken.wav", "RIFF....WAVE");
  Text("broken.json", "{ \"a\": ");
  // Replaces the filtered sink, so a line with another prefix would count too and break the total
  // of three.
  SetLogSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
  EXPECT_TRUE(Resources::Load<Texture>("broken")->empty());
  EXPECT_TRUE(Resources::Load<AudioClip>("broken")->empty());
  EXPECT_TRUE(Resources::LoadSettings("broken").empty());
  EXPECT_EQ(lines_.size(), 3u);
}

TEST_F(ResourcesTest, PicturesLoadAsTexturesAndSpritesWithTheirPixelsPerUnit) {
  Picture("Labels/betCircle", 40, 20);
  // A JSON file with the picture's own stem describes its sprite.
  Text("Labels/betCircle.json", R"({"pixelsPerUnit": 200, "pivot": [0.5, 0.25]})");
  Picture("Cards/ace_hearts", 20, 28);
  // The manifest stands in for pictures of its folder that have no JSON of their own, such as
  // ace_hearts. The picture "plain" has neither and gets 100.
  Text("Cards/manifest.json", R"({"pixelsPerUnit": 140})");
  Picture("plain", 10, 10);

  TexturePtr tex = Resources::Load<Texture>("Labels/betCircle");
  ASSERT_EQ(tex->width(), 40);
  // The shift binds tighter than the mask: 0xFF0300FF >> 16 is 0xFF03, and & 0xFF leaves 3.
  EXPECT_EQ(tex->GetPixel(3, 0) >> 16 & 0xFF, 3u);   // pixels as drawn, row 0 at the top
  SpritePtr circle = Resources::Load<Sprite>("Labels/betCircle");
  EXPECT_EQ(circle->texture, tex);                    // a path is both a texture and a sprite
  EXPECT_EQ(circle->rect, (Rect{0, 0, 40, 20}));
  EXPECT_FLOAT_EQ(circle->pixelsPerUnit, 200);
  EXPECT_FLOAT_EQ(circle->pivot.y, 0.25f);
  EXPECT_FLOAT_EQ(Resources::Load<Sprite>("Cards/ace_hearts")->pixelsPerUnit, 140);   // the folder's default
  EXPECT_FLOAT_EQ(Resources::Load<Sprite>("plain")->pixelsPerUnit, 100);
  // An extension or a leading slash is dropped before the cache is asked, so the spellings share
  // one texture.
  EXPECT_EQ(Resources::Load<Texture>("plain.png"), Resources::Load<Texture>("plain"));
  EXPECT_EQ(Resources::Load<Texture>("/plain"), Resources::Load<Texture>("plain"));
  EXPECT_TRUE(lines_.empty());
}

TEST_F(ResourcesTest, SheetSpritesComeInStoredOrderAndBadEntriesAreSkipped) {
  Picture("Labels/sheet", 100, 50);
  // "outside" ends at x 90 + 20 = 110 and y 40 + 20 = 60, beyond the 100 by 50 picture, and
  // "norect" has no rectangle. Three of the five entries remain, still in file order.
  Text("Labels/sheet.json", R"({"pixelsPerUnit": 400, "sprites": [
    {"name": "pair", "rect": [0, 0, 50, 25]},
    {"name": "tie", "rect": [50, 0, 50, 25]},
    {"name": "outside", "rect": [90, 40, 20, 20]},
    {"name": "banker", "rect": [0, 25, 100, 25], "pivot": [0, 1]},
    {"name": "norect"}
  ]})");
  auto sprites = Resources::LoadAll<Sprite>("Labels/sheet");
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0]->name, "pair");
  EXPECT_EQ(sprites[1]->name, "tie");
  EXPECT_EQ(sprites[1]->rect, (Rect{50, 0, 50, 25}));
  EXPECT_EQ(sprites[2]->name, "banker");
  EXPECT_FLOAT_EQ(sprites[2]->pivot.x, 0);
  EXPECT_FLOAT_EQ(sprites[2]->pixelsPerUnit, 400);
  EXPECT_EQ(sprites[0]->texture, sprites[2]->texture);   // one picture for the whole sheet
  EXPECT_EQ(lines_.size(), 2u);                          // the two bad entries

  Picture("single", 8, 8);   // a picture with no list is a sheet of one
  ASSERT_EQ(Resources::LoadAll<Sprite>("single").size(), 1u);
}

TEST_F(ResourcesTest, TemplatesResolveByPathAndFoldersListInRegistrationOrder) {
  auto make = [](const std::string& n) { return MakeTemplate(n, [](GameObject&) {}); };
  Template king = make("king"), ace = make("ace"), two = make("two"), chip = make("chip"), nested = make("nested");
  Resources::RegisterTemplate("Cards/king_hearts", king);
  Resources::RegisterTemplate("Cards/ace_hearts", ace);
  Resources::RegisterTemplate("CardsBlack/two", two);
  Resources::RegisterTemplate("Cards/sub/nested", nested);
  Resources::RegisterTemplate("ChipsOriginal/chip1", chip);

  EXPECT_EQ(Resources::LoadTemplate("ChipsOriginal/chip1"), chip);
  auto cards = Resources::LoadAllTemplates("Cards");
  ASSERT_EQ(cards.size(), 2u);   // direct children only, "CardsBlack" is another folder
  EXPECT_EQ(cards[0], king);
  EXPECT_EQ(cards[1], ace);
  EXPECT_EQ(Resources::LoadAllTemplates("Cards/"), cards);

  Template king2 = make("king2");
  Resources::RegisterTemplate("Cards/king_hearts", king2);   // replaced in place, order kept
  EXPECT_EQ(Resources::LoadAllTemplates("Cards")[0], king2);
  EXPECT_TRUE(Resources::Exists("Cards/ace_hearts"));
  EXPECT_TRUE(Resources::LoadAllTemplates("Empty").empty());
  // The one line comes from asking for "Empty", which has no templates.
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyWhatTheCacheAloneHolds) {
  Picture("kept", 4, 4);
  Picture("dropped", 4, 4);
  Picture("bySprite", 4, 4);
  TexturePtr kept = Resources::Load<Texture>("kept");
  // The result is thrown away, which leaves the cache as the sole owner.
  Resources::Load<Texture>("dropped");
  SpritePtr sprite = Resources::Load<Sprite>("bySprite");   // the sprite holds its texture
  // The strong pointer returned here dies with the statement; the weak one watches the texture
  // without keeping it alive.
  std::weak_ptr<Texture> dropped = Resources::Load<Texture>("dropped");

  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::Load<Texture>("kept"), kept);
  EXPECT_EQ(Resources::Load<Texture>("bySprite"), sprite->texture);

  std::weak_ptr<Texture> viaSprite = sprite->texture;
  sprite.reset();
  // The cached sprite still owns its texture when the call begins, so the texture becomes unused
  // only after the sprite is dropped. Looking at textures first and once would leave it behind.
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(viaSprite.expired());   // sprite and texture go in one call
}

TEST_F(ResourcesTest, SettingsAssetsParseAndNonObjectsReadEmpty) {
  Text("AdsSettings.json", R"({"androidAppKey": "", "testMode": true})");
  // Valid JSON, but an array: it is reported and read as an empty object.
  Text("list.json", "[1, 2]");
  const auto& ads = Resources::LoadSettings("AdsSettings");
  EXPECT_TRUE(ads.value("testMode", false));
  EXPECT_EQ(&Resources::LoadSettings("AdsSettings.json"), &ads);
  EXPECT_TRUE(Resources::LoadSettings("list").empty());
  EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(ResourcesTest, PathsOutsideTheAssetFolderAreRefused) {
  fs::create_directories(dir_ / "inner");
  // With the root moved one level down, "../secret" names a picture that really exists, so an
  // empty texture means refusal and not a missing file.
  Resources::SetRoot((dir_ / "inner").string());
  Picture("secret", 4, 4);   // beside the asset folder, not in it
  for (const char* path : {"../secret", "a/../../secret", "C:secret"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(Resources::Load<Texture>(path)->empty());
    EXPECT_FALSE(Resources::Exists(path));
  }
  // One line for each refused load; the Exists calls log nothing.
  EXPECT_EQ(lines_.size(), 3u);
}

TEST_F(ResourcesTest, RootFollowsTheEnvironmentUnlessSet) {
  const char* before = std::getenv("CORVELLE_ASSETS");
  // Copied before the variable changes, since setenv may invalidate the pointer that getenv
  // returned. Later, before is tested for null but not read through.
  std::string saved = before ? before : "";
  // Forgets the root given in SetUp, which would otherwise win over the environment.
  Resources::ResetForTests();
  ::setenv("CORVELLE_ASSETS", dir_.c_str(), 1);
  EXPECT_EQ(Resources::root(), dir_.string());
  ::unsetenv("CORVELLE_ASSETS");
  Resources::ResetForTests();
  // With no variable and no SetRoot, the folder fixed at build time applies.
  EXPECT_EQ(Resources::root(), CORVELLE_ASSET_DIR);
  Resources::SetRoot("/elsewhere");
  EXPECT_EQ(Resources::FilePath("Cards/back", ".png"), "/elsewhere/Cards/back.png");
  if (before) ::setenv("CORVELLE_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
