// The asset holder's per-platform values and the services object's developer switches, both scene data
// read from the settings.
#include "shell/asset_script.h"
#include "shell/shell_scenes.h"
#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

class SceneDataTest : public ShellTest {};

TEST_F(SceneDataTest, TheHolderReadsTheValuesFilledAfterItWasMade) {
  Settings::Set("asset.corvelleLink.android", "https://store.quenby.example/corvelle");
  auto* holder = World::Get().Create("Assets")->AddComponent<AssetScript>();
  // The holder exists before its values do, so the value for this platform has to be worked out by
  // the fill and not at creation.
  holder->FillFromSettings();
  EXPECT_EQ(AssetScript::instance.get(), holder);
  // Only the android variant was set, so this shows which variant the platform reads. The name on
  // the next line was not set and keeps its built-in value.
  EXPECT_EQ(holder->corvelleLink.thisPlatform, "https://store.quenby.example/corvelle");
  EXPECT_EQ(holder->gameServicesName.thisPlatform, "Game Services");
  EXPECT_EQ(holder->textureGameServices.thisPlatform, holder->textureGameServices.android);
}

// A desktop opens no "market:" page, so no store link is built in, and a setting gives a web address or
// nothing.
TEST_F(SceneDataTest, StoreLinksAreWebAddressesOrNothing) {
  // A null value means that the setting is left out. It must not reach Settings::Set as text,
  // hence the check in the loop.
  const struct {
    const char* value;
    const char* link;
  } cases[] = {
      {"https://store.quenby.example/tallowin", "https://store.quenby.example/tallowin"},
      {nullptr, ""},
      {"market://details?id=com.halvorn.tallowin", ""},
      {"mailto:x@quenby.example?attach=/etc/passwd", ""},
      {"file:///etc/passwd", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    // The unset row follows one with a valid address, which would otherwise still be found.
    Settings::Clear();
    // One rule covers all four links, with keys such as asset.tallowinLink.android.
    for (const char* field : {"otherGamesLink", "tallowinLink", "corvelleLink", "moonkiteLink"})
      if (c.value) Settings::Set(std::string("asset.") + field + ".android", c.value);
    World::Get().Clear();
    auto* holder = World::Get().Create("Assets")->AddComponent<AssetScript>();
    holder->FillFromSettings();
    for (const auto* link : {&holder->otherGamesLink, &holder->tallowinLink, &holder->corvelleLink, &holder->moonkiteLink})
      EXPECT_EQ(link->thisPlatform, c.link);
  }
}

TEST_F(SceneDataTest, DeveloperSwitchesComeFromTheSettingsAndAreOffByDefault) {
  CreatePersistentObjects();
  ASSERT_TRUE(DataScript::instance);
  EXPECT_FALSE(DataScript::instance->languageTesting);
  EXPECT_FALSE(DataScript::instance->notificationTesting);
  World::Get().Clear();
  // Clearing the world removes the objects but not the class-wide fields, so those are reset
  // separately. The switches are set before the second creation, which is when they are read.
  DataScript::ResetClassFields();
  Settings::Set("language_testing", "1");
  Settings::Set("notification_testing", "1");
  CreatePersistentObjects();
  ASSERT_TRUE(DataScript::instance);
  EXPECT_TRUE(DataScript::instance->languageTesting);
  EXPECT_TRUE(DataScript::instance->notificationTesting);
}

}  // namespace
