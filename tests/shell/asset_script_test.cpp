// The asset holder's per-platform values and the services object's developer switches, both scene data
// read from the settings.
#include "shell/asset_script.h"
#include "shell/shell_scenes.h"
#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

class SceneDataTest : public ShellTest {};

TEST_F(SceneDataTest, TheHolderReadsTheValuesFilledAfterItWasMade) {
  Settings::Set("asset.corvelleLink.android", "market://details?id=corvelle");
  auto* holder = World::Get().Create("Assets")->AddComponent<AssetScript>();
  holder->FillFromSettings();
  EXPECT_EQ(AssetScript::instance.get(), holder);
  EXPECT_EQ(holder->corvelleLink.thisPlatform, "market://details?id=corvelle");
  EXPECT_EQ(holder->tallowinLink.thisPlatform, "market://details?id=com.halvorn.tallowin");
  EXPECT_EQ(holder->gameServicesName.thisPlatform, "Game Services");
  EXPECT_EQ(holder->textureGameServices.thisPlatform, holder->textureGameServices.android);
}

TEST_F(SceneDataTest, DeveloperSwitchesComeFromTheSettingsAndAreOffByDefault) {
  CreatePersistentObjects();
  ASSERT_TRUE(DataScript::instance);
  EXPECT_FALSE(DataScript::instance->languageTesting);
  EXPECT_FALSE(DataScript::instance->notificationTesting);
  World::Get().Clear();
  DataScript::ResetClassFields();
  Settings::Set("language_testing", "1");
  Settings::Set("notification_testing", "1");
  CreatePersistentObjects();
  ASSERT_TRUE(DataScript::instance);
  EXPECT_TRUE(DataScript::instance->languageTesting);
  EXPECT_TRUE(DataScript::instance->notificationTesting);
}

}  // namespace
