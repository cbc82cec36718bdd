// The generated asset folder: every resource the game loads by path is there and readable, sheets and
// card folders hold what the game indexes into, and the pictures that the renderer tints or cuts off
// are drawn the way it needs.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/resources/resources.h"
#include "tools/assetgen/asset_list.h"

namespace engine {
namespace {

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::ResetForTests();
    Resources::SetRoot(CORVELLE_BINARY_DIR "/assets");
    SetLogSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  void TearDown() override {
    SetLogSink(nullptr);
    Resources::ResetForTests();
  }
  std::vector<std::string> lines_;
};

TEST_F(AssetsTest, EveryPictureTheGameNamesLoads) {
  std::set<std::string> seen;
  for (const auto& path : assetlist::AllPictures()) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(seen.insert(path).second) << "listed twice";
    TexturePtr t = Resources::Load<Texture>(path);
    EXPECT_FALSE(t->empty());
    Resources::UnloadUnusedAssets();
  }
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(AssetsTest, FeltsFillThePortraitScreenOpaquely) {
  for (const auto& path : assetlist::FeltSprites()) {
    SCOPED_TRACE(path);
    SpritePtr s = Resources::Load<Sprite>(path);
    ASSERT_TRUE(s->drawable());
    EXPECT_EQ(s->texture->width(), 720);
    EXPECT_EQ(s->texture->height(), 1280);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 100);
    for (auto [x, y] : {std::pair<int, int>{0, 0}, {719, 1279}, {360, 640}}) EXPECT_EQ(s->texture->GetPixel(x, y) & 0xFF, 0xFFu);
  }
}

// Each felt's floor is centred on the felt: clear over the felt's middle, where the felt shows in full
// detail, and opaque from just inside the felt's edges out to its own.
TEST_F(AssetsTest, FeltFloorsAreClearOverTheFeltAndOpaqueBeyondIt) {
  ASSERT_EQ(assetlist::FeltFloorSprites().size(), assetlist::FeltSprites().size());
  for (const auto& path : assetlist::FeltFloorSprites()) {
    SCOPED_TRACE(path);
    SpritePtr s = Resources::Load<Sprite>(path);
    ASSERT_TRUE(s->drawable());
    const Texture& t = *s->texture;
    // A world point (units from the felt's middle, y up) to the floor's texel.
    auto alphaAt = [&](float x, float y) {
      return t.GetPixel(static_cast<int>(t.width() / 2 + x * s->pixelsPerUnit),
                        static_cast<int>(t.height() / 2 - y * s->pixelsPerUnit)) & 0xFF;
    };
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {3.4f, 6.2f}, {-3.4f, -6.2f}}) EXPECT_EQ(alphaAt(x, y), 0u) << x << ", " << y;
    const float inside = 0.04f, w = 3.6f - inside, h = 6.4f - inside;
    for (auto [x, y] : {std::pair{w, 0.0f}, {-w, 0.0f}, {0.0f, h}, {0.0f, -h}, {w, h}, {-w, -h}, {-15.9f, 9.9f}, {15.9f, -9.9f}})
      EXPECT_EQ(alphaAt(x, y), 0xFFu) << x << ", " << y;
  }
}

TEST_F(AssetsTest, LabelSheetsHoldTheSevenSpritesInStoredOrder) {
  for (const auto& sheet : assetlist::LabelSheets()) {
    SCOPED_TRACE(sheet);
    auto sprites = Resources::LoadAll<Sprite>(sheet);
    ASSERT_GE(sprites.size(), 7u);
    for (size_t i = 0; i < assetlist::LabelSpriteNames().size(); ++i) {
      EXPECT_EQ(sprites[i]->name, assetlist::LabelSpriteNames()[i]);
      EXPECT_TRUE(sprites[i]->drawable());
    }
    // The words carry ink, and all of it is white: the labels object tints them red, white or gold.
    const Sprite& player = *sprites[3];
    int ink = 0;
    bool white = true;
    for (int y = static_cast<int>(player.rect.y); y < player.rect.y + player.rect.height; y += 2)
      for (int x = static_cast<int>(player.rect.x); x < player.rect.x + player.rect.width; x += 2) {
        uint32_t p = player.texture->GetPixel(x, y);
        if ((p & 0xFF) > 128) {
          ++ink;
          white = white && (p >> 24) > 0xF0 && ((p >> 16) & 0xFF) > 0xF0 && ((p >> 8) & 0xFF) > 0xF0;
        }
      }
    EXPECT_GT(ink, 200);
    EXPECT_TRUE(white);
  }
}

TEST_F(AssetsTest, CardFoldersListTheirFiftyTwoCardsWithRankTagsAndSuits) {
  for (const auto& folder : assetlist::CardFolders()) {
    SCOPED_TRACE(folder);
    const auto& manifest = Resources::LoadSettings(folder + "/manifest");
    ASSERT_TRUE(manifest.contains("cards"));
    const auto& cards = manifest["cards"];
    ASSERT_EQ(cards.size(), 52u);
    std::set<std::string> names;
    int width = 0;
    for (int i = 0; i < 52; ++i) {
      int suit = i / 13, rank = i % 13;
      EXPECT_EQ(cards[i]["name"], assetlist::CardName(rank, suit));
      EXPECT_EQ(cards[i]["tag"], assetlist::CardRanks()[rank]);
      EXPECT_EQ(cards[i]["face"], suit);
      names.insert(cards[i]["name"].get<std::string>());
      SpritePtr s = Resources::Load<Sprite>(folder + "/" + cards[i]["name"].get<std::string>());
      ASSERT_TRUE(s->drawable());
      if (i == 0) width = s->texture->width();
      EXPECT_EQ(s->texture->width(), width);   // one size for the whole deck
      EXPECT_FLOAT_EQ(s->pixelsPerUnit, manifest["pixelsPerUnit"].get<float>());
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_TRUE(Resources::Load<Sprite>(folder + "/back")->drawable());
    Resources::UnloadUnusedAssets();
  }
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

TEST_F(AssetsTest, LevelRingAlphaFallsClockwiseSoTheCutoffRevealsItInOrder) {
  for (const char* path : {"LevelBar", "LevelBarBlack"}) {
    SCOPED_TRACE(path);
    TexturePtr t = Resources::Load<Texture>(path);
    ASSERT_FALSE(t->empty());
    float cx = t->width() / 2.0f, cy = t->height() / 2.0f, r = t->width() * 104.0f / 256;
    float last = 2;
    for (int deg = 10; deg < 360; deg += 40) {   // clockwise from the top on a y-down picture
      float a = deg * 3.14159265f / 180;
      uint32_t p = t->GetPixel(static_cast<int>(cx + std::sin(a) * r), static_cast<int>(cy - std::cos(a) * r));
      float alpha = (p & 0xFF) / 255.0f;
      EXPECT_LT(alpha, last) << deg;
      EXPECT_GT(alpha, 0.0f) << deg;
      last = alpha;
    }
    // At the next level's threshold the cut-off is 0.02: the ring then shows 98 % of its way round.
    auto alphaAt = [&](float deg) {
      float a = deg * 3.14159265f / 180;
      return (t->GetPixel(static_cast<int>(cx + std::sin(a) * r), static_cast<int>(cy - std::cos(a) * r)) & 0xFF) / 255.0f;
    };
    EXPECT_GT(alphaAt(0.96f * 360), 0.02f);
    EXPECT_LE(alphaAt(0.995f * 360), 0.02f);
  }
}

// The yes and no buttons carry their mark in their picture. Each picture is square and the styles that
// show it have no stretch border, so a square button scales it alike both ways and the mark keeps its
// shape; a light tick or cross lies where the mark's strokes run, the face colour elsewhere.
TEST_F(AssetsTest, AnswerButtonsShowATickOrACrossThatNoStretchDistorts) {
  enum class Face { Green, Grey, Red, Any };
  enum class Mark { Tick, Cross };
  const struct {
    const char* picture;
    Face face;
    Mark mark;
  } pictures[] = {
      {"GUI/yes", Face::Green, Mark::Tick},   {"GUI/no", Face::Grey, Mark::Cross},     // the lobby's popups
      {"yesColor", Face::Green, Mark::Tick},  {"noColor", Face::Red, Mark::Cross},     // the table's exit screen
      {"yesWood", Face::Any, Mark::Tick},     {"noWood", Face::Any, Mark::Cross},      // the table's panels
      {"yesBlack", Face::Any, Mark::Tick},    {"noBlack", Face::Any, Mark::Cross},
  };
  // Points of the mark's 128-unit drawing box, which the buttons show over the middle 63 % or so of
  // their face: on the strokes, and on the face clear of them.
  const std::vector<std::pair<float, float>> tickInk = {{40, 78}, {52, 88}, {76, 64}, {92, 47}};
  const std::vector<std::pair<float, float>> crossInk = {{64, 64}, {46, 46}, {82, 82}, {82, 46}, {46, 82}};
  const std::vector<std::pair<float, float>> tickClear = {{34, 34}, {94, 94}, {64, 30}};
  const std::vector<std::pair<float, float>> crossClear = {{64, 36}, {36, 64}, {92, 64}, {64, 92}};
  for (const auto& c : pictures) {
    SCOPED_TRACE(c.picture);
    TexturePtr t = Resources::Load<Texture>(c.picture);
    TexturePtr pressed = Resources::Load<Texture>(std::string(c.picture) + "Pressed");
    ASSERT_FALSE(t->empty());
    ASSERT_FALSE(pressed->empty());
    EXPECT_EQ(t->width(), t->height());
    EXPECT_EQ(pressed->width(), t->width());
    EXPECT_EQ(pressed->height(), t->height());
    EXPECT_GE(t->width(), 256);   // about the size a 2400-pixel-high screen draws the largest at
    const float unit = t->width() / 128.0f;
    auto at = [&](std::pair<float, float> p) {
      const float k = 0.63f, off = 64 - 64 * k;
      return t->GetPixel(static_cast<int>((off + p.first * k) * unit), static_cast<int>((off + p.second * k) * unit));
    };
    auto light = [](uint32_t p) { return (p >> 24) > 0xC8 && ((p >> 16) & 0xFF) > 0xC8 && ((p >> 8) & 0xFF) > 0xC8 && (p & 0xFF) > 0xE0; };
    const bool tick = c.mark == Mark::Tick;
    for (auto p : tick ? tickInk : crossInk) EXPECT_TRUE(light(at(p))) << "no mark at " << p.first << ", " << p.second;
    for (auto p : tick ? tickClear : crossClear) EXPECT_FALSE(light(at(p))) << "mark at " << p.first << ", " << p.second;
    EXPECT_EQ(t->GetPixel(0, 0) & 0xFF, 0u);   // rounded corners
    const uint32_t face = t->GetPixel(static_cast<int>(16 * unit), t->height() / 2);
    const int r = face >> 24, g = (face >> 16) & 0xFF, b = (face >> 8) & 0xFF;
    EXPECT_EQ(face & 0xFF, 0xFFu);
    const bool faceAsNamed = c.face == Face::Green ? g > r + 40 && g > b + 40
                             : c.face == Face::Grey ? std::abs(r - g) < 16 && std::abs(g - b) < 16 && g < 0xA0
                             : c.face == Face::Red  ? r > g + 80 && r > b + 80
                                                    : true;
    EXPECT_TRUE(faceAsNamed) << "face " << r << ", " << g << ", " << b;
  }

  Resources::Init();   // the skins' pictures load through the resources
  const struct {
    const char* skin;
    const char* style;
  } styles[] = {{"lobby", "styleYes"}, {"lobby", "styleNo"},          {"table", "styleColorYes"},
                {"table", "styleColorNo"}, {"table", "styleWoodYes"}, {"table", "styleWoodNo"}};
  for (const auto& c : styles) {
    SCOPED_TRACE(c.style);
    GUISkin skin = GUISkin::Load(std::string(CORVELLE_BINARY_DIR "/assets/skins/") + c.skin + ".json");
    const GUIStyle* style = skin.FindStyle(c.style);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->border, RectOffset());
    for (const GUIStyleState* state : {&style->normal, &style->active}) {
      ASSERT_NE(state->background, nullptr);
      EXPECT_EQ(state->background->width(), state->background->height());
    }
  }
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

// The consent popup's policy link shows the white shield of privacy on a blue face; like the answer
// buttons it is square and shown without a stretch border, so the shield keeps its shape.
TEST_F(AssetsTest, ThePrivacyLinkShowsAShieldOnABlueFace) {
  TexturePtr t = Resources::Load<Texture>("GUI/privacyLink");
  ASSERT_FALSE(t->empty());
  EXPECT_EQ(t->width(), t->height());
  // A point of the shield's 128-unit drawing box, which the button shows over its middle.
  const float unit = t->width() / 128.0f;
  auto at = [&](float x, float y) {
    const float k = 0.64f, off = 64 - 64 * k;
    return t->GetPixel(static_cast<int>((off + x * k) * unit), static_cast<int>((off + y * k) * unit));
  };
  auto light = [](uint32_t p) { return (p >> 24) > 0xC8 && ((p >> 16) & 0xFF) > 0xC8 && ((p >> 8) & 0xFF) > 0xC8; };
  auto blue = [](uint32_t p) { return ((p >> 8) & 0xFF) > (p >> 24) + 60; };
  for (auto [x, y] : {std::pair{64.0f, 28.0f}, {40.0f, 44.0f}, {88.0f, 44.0f}, {64.0f, 100.0f}})
    EXPECT_TRUE(light(at(x, y))) << "no shield at " << x << ", " << y;
  EXPECT_TRUE(blue(at(64, 70))) << "the keyhole shows the face";
  EXPECT_TRUE(blue(at(14, 64))) << "the face beside the shield";

  Resources::Init();
  GUISkin skin = GUISkin::Load(CORVELLE_BINARY_DIR "/assets/skins/lobby.json");
  const GUIStyle* style = skin.FindStyle("stylePrivacyButton");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->border, RectOffset());
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

// The fan of cards and the ring of chips on a theme thumbnail keep inside the picture: nothing of them is
// cut at its edges.
TEST_F(AssetsTest, CardAndChipThumbnailsHoldTheirWholeFan) {
  for (const auto& path : assetlist::Thumbnails()) {
    if (path.find("Cards") == std::string::npos && path.find("Chips") == std::string::npos) continue;
    SCOPED_TRACE(path);
    TexturePtr t = Resources::Load<Texture>(path);
    ASSERT_FALSE(t->empty());
    int cut = 0;
    for (int x = 0; x < t->width(); ++x) cut += (t->GetPixel(x, 0) & 0xFF) > 0 || (t->GetPixel(x, t->height() - 1) & 0xFF) > 0;
    for (int y = 0; y < t->height(); ++y) cut += (t->GetPixel(0, y) & 0xFF) > 0 || (t->GetPixel(t->width() - 1, y) & 0xFF) > 0;
    EXPECT_EQ(cut, 0) << "edge pixels drawn on";
    Resources::UnloadUnusedAssets();
  }
}

// Pictures drawn over others let them show: the snowflake is translucent everywhere, so a flake passing a
// button never hides its mark; the learning bubble's mark, drawn tinted black, is a small shape with clear
// room around it rather than a blot over its whole square.
TEST_F(AssetsTest, OverlaysLetWhatIsBehindThemShow) {
  auto alphaOf = [](const Texture& t, int x, int y) { return static_cast<int>(t.GetPixel(x, y) & 0xFF); };
  TexturePtr flake = Resources::Load<Texture>("Effects/snowflake");
  ASSERT_FALSE(flake->empty());
  int densest = 0;
  for (int y = 0; y < flake->height(); ++y)
    for (int x = 0; x < flake->width(); ++x) densest = std::max(densest, alphaOf(*flake, x, y));
  EXPECT_LE(densest, 153) << "at most 60 % opaque";
  EXPECT_GE(densest, 90) << "still seen";

  TexturePtr mark = Resources::Load<Texture>("GUI/bubbleMark");
  ASSERT_FALSE(mark->empty());
  EXPECT_EQ(mark->width(), mark->height()) << "drawn in a square";
  int covered = 0, rim = 0;
  for (int y = 0; y < mark->height(); ++y)
    for (int x = 0; x < mark->width(); ++x) {
      const bool inked = alphaOf(*mark, x, y) > 128;
      covered += inked;
      const bool atRim = x < mark->width() / 8 || y < mark->height() / 8 || x >= mark->width() * 7 / 8 || y >= mark->height() * 7 / 8;
      rim += inked && atRim;
    }
  const float share = static_cast<float>(covered) / static_cast<float>(mark->width() * mark->height());
  EXPECT_GT(share, 0.1f);
  EXPECT_LT(share, 0.4f);
  EXPECT_EQ(rim, 0) << "clear room around the mark";
}

TEST_F(AssetsTest, EverySoundIsAShortValidClip) {
  for (const auto& path : assetlist::Sounds()) {
    SCOPED_TRACE(path);
    AudioClipPtr clip = Resources::Load<AudioClip>(path);
    ASSERT_FALSE(clip->empty());
    EXPECT_GT(clip->length(), 0.01f);
    EXPECT_LT(clip->length(), 3.0f);
    int peak = 0;
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);   // audible, and
    EXPECT_LT(std::abs(clip->samples.front()) + std::abs(clip->samples.back()), 200);   // no click at either end
  }
  EXPECT_EQ(Resources::Load<AudioClip>("bing.wav"), Resources::Load<AudioClip>("bing"));   // the notification's file name
}

TEST_F(AssetsTest, SettingsAssetsAreJsonObjects) {
  for (const auto& path : assetlist::SettingsAssets()) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::LoadSettings(path).empty());
  }
  EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace engine
