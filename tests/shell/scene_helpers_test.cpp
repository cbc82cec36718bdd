// Transform helpers, keep-one, the fade overlay, the asset holder and the developer log overlay.
#include "shell/asset_script.h"
#include "shell/fade_black.h"
#include "shell/shell_scenes.h"
#include "shell/transform_extensions.h"
#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

using SceneHelpersTest = ShellTest;

// The starting values all differ, so a helper that wrote to a neighbouring component, or reset
// one, would show in the comparison of the whole vector.
TEST_F(SceneHelpersTest, TransformHelpersReplaceOneComponent) {
  Transform* t = World::Get().Create("piece")->transform();
  t->SetPosition({1, 2, 3});
  t->SetLocalScale({4, 5, 6});
  TransformExtensions::SetPositionX(t, 7);
  TransformExtensions::SetPositionY(t, 8);
  EXPECT_EQ(t->position(), Vector3(7, 8, 3));
  TransformExtensions::SetPositionZ(t, 9);
  EXPECT_EQ(t->position(), Vector3(7, 8, 9));
  TransformExtensions::SetLocalScaleX(t, 0.5f);
  TransformExtensions::SetLocalScaleY(t, 0.25f);
  EXPECT_EQ(t->localScale(), Vector3(0.5f, 0.25f, 6));

  t->SetEulerAngles({10, 20, 30});
  TransformExtensions::SetEulerZ(t, 90);
  EXPECT_EQ(t->localEulerAngles(), Vector3(10, 20, 90));   // x and y exactly as they were
}

TEST_F(SceneHelpersTest, SetPositionUnderAParentWorksInWorldSpace) {
  Transform* parent = World::Get().Create("parent")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = World::Get().Create("child")->transform();
  child->SetParent(parent, false);
  TransformExtensions::SetPositionX(child, 14);
  EXPECT_FLOAT_EQ(child->position().x, 14);
  // The parent sits at x 10 with scale 2, so world x 14 is local (14 - 10) / 2 = 2. Writing 14
  // into the local position would put the child at world x 38.
  EXPECT_FLOAT_EQ(child->localPosition().x, 2);
}

TEST_F(SceneHelpersTest, DontDestroyKeepsTheFirstAndDestroysLaterCopies) {
  // Both copies are made by the same scene, which covers duplicates within one load. Scene B then
  // covers a copy that arrives with a later load while the first is still alive.
  SceneManager::Register("A", 1, [] {
    for (const char* name : {"first", "second"}) World::Get().Create(name)->AddComponent<DontDestroy>();
  });
  SceneManager::Register("B", 2, [] { World::Get().Create("third")->AddComponent<DontDestroy>(); });
  SceneManager::LoadNow("A");
  // The frame lets the removal of the extra copy finish before the world is searched by name.
  harness.Frame();
  ASSERT_NE(World::Get().Find("first"), nullptr);
  EXPECT_EQ(World::Get().Find("second"), nullptr);
  EXPECT_EQ(DontDestroy::instance->gameObject()->name, "first");
  SceneManager::LoadNow("B");
  harness.Frame();
  EXPECT_NE(World::Get().Find("first"), nullptr);
  EXPECT_EQ(World::Get().Find("third"), nullptr);
}

class FadeBlackTest : public ShellTest {
 protected:
  FadeBlack* Overlay(float fadeSpeed) {
    GameObject* o = World::Get().Create("FadeBlack");
    // The renderer is added before FadeBlack because the overlay already shows alpha 1 when
    // AddComponent returns, without a frame having run. The starting alpha of 0.4 makes that
    // change visible.
    o->AddComponent<SpriteRenderer>()->color = Color(0.2f, 0.2f, 0.2f, 0.4f);
    auto* fade = o->AddComponent<FadeBlack>();
    fade->fadeSpeed = fadeSpeed;
    return fade;
  }
};

TEST_F(FadeBlackTest, OpaqueAtLaunchAndFadesTheSameFractionEveryFrame) {
  FadeBlack* fade = Overlay(0.01f);
  EXPECT_EQ(fade->myGuiTexture->color, Color(0.2f, 0.2f, 0.2f, 1));   // colour kept, alpha 1
  harness.Frame();   // Start
  harness.Frame(0.1f);
  harness.Frame(0.001f);
  float k = 0.01f * 0.02f * 0.25f;   // 0.00005 a frame, whatever the frame time
  float a = 1, r = 0.2f;
  // Three steps for three frames: the one that runs Start fades as well. Colour and alpha move
  // towards zero by the same fraction, so the first step takes alpha from 1 to 0.99995 and red
  // from 0.2 to 0.19999.
  for (int i = 0; i < 3; ++i) {
    a += (0 - a) * k;
    r += (0 - r) * k;
  }
  EXPECT_FLOAT_EQ(fade->myGuiTexture->color.a, a);
  EXPECT_FLOAT_EQ(fade->myGuiTexture->color.r, r);
}

TEST_F(FadeBlackTest, LaunchOverlayOfTheShellClearsInAboutASecond) {
  CreatePersistentObjects();
  FadeBlack* fade = FindObjectOfType<FadeBlack>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->myGuiTexture->color, Color::black());
  // The two bounds leave a narrow range for the speed: 20 frames must keep more than a tenth and
  // 61 must leave less than a hundredth, which needs a step of roughly 7.3 to 10.8 percent a
  // frame. A fadeSpeed of 15 gives 15 * 0.02 * 0.25 = 7.5 percent.
  harness.Frames(20);
  EXPECT_GT(fade->myGuiTexture->color.a, 0.1f);
  harness.Frames(41);
  EXPECT_LT(fade->myGuiTexture->color.a, 0.01f);
}

TEST_F(FadeBlackTest, StopsWhileTheGameSpeedIsZero) {
  FadeBlack* fade = Overlay(15);
  harness.Frame();
  Color before = fade->myGuiTexture->color;
  Time::timeScale = 0;
  harness.Frames(10);
  EXPECT_EQ(fade->myGuiTexture->color, before);
  Time::timeScale = 0.04f;   // the exit screen's slow-down keeps it fading
  harness.Frame();
  EXPECT_LT(fade->myGuiTexture->color.a, before.a);
  // The time scale is class-wide, so it is put back to normal speed.
  Time::timeScale = 1;
}

TEST_F(FadeBlackTest, TableLoadSetsThirtyPercentOtherScenesNothing) {
  RegisterRecorderScene("MainMenu", 1, {});
  RegisterRecorderScene("Table", 2, {});
  SceneManager::LoadNow("MainMenu");
  FadeBlack* fade = Overlay(15);
  // Five frames at 7.5 percent leave alpha near 0.68, which is neither the launch value of 1 nor
  // the 0.3 of a table load, so either reset would be noticed.
  harness.Frames(5);
  Color faded = fade->myGuiTexture->color;
  SceneManager::LoadNow("MainMenu");
  EXPECT_EQ(fade->myGuiTexture->color, faded);
  SceneManager::LoadNow("Table");
  // Only alpha is set by the table load; the colour stays as far faded as it was.
  EXPECT_EQ(fade->myGuiTexture->color, Color(faded.r, faded.g, faded.b, 0.3f));
}

TEST_F(SceneHelpersTest, AssetHolderPicksTheAndroidMembers) {
  SceneManager::Register("MainMenu", 1, [] {
    auto* assets = World::Get().Create("Assets")->AddComponent<AssetScript>();
    // The builder fills the members after AddComponent has returned, so the choice for the
    // platform has to come later than that. The second of the three strings is the one expected in
    // thisPlatform.
    assets->tallowinLink = {"", "market://details?id=com.halvorn.tallowin", "https://apps.example/tallowin"};
    assets->gameServicesName = {"", "Play Games", "Game Center"};
  });
  SceneManager::LoadNow("MainMenu");
  ASSERT_TRUE(AssetScript::instance);
  EXPECT_EQ(AssetScript::instance->tallowinLink.thisPlatform, "market://details?id=com.halvorn.tallowin");
  EXPECT_EQ(AssetScript::instance->gameServicesName.thisPlatform, "Play Games");
}

TEST(GuiTextDebugLog, NewestEntryComesFirst) {
  // The text is class-wide and this test has no fixture to clear it, so it empties it before and
  // after.
  GuiTextDebug::windowText.clear();
  GuiTextDebug::debug("a");
  GuiTextDebug::debug("b");
  EXPECT_EQ(GuiTextDebug::windowText, "b\na\n");
  GuiTextDebug::windowText.clear();
}

TEST_F(SceneHelpersTest, DebugOverlayDrawsNothingUntilSwitchedOn) {
  auto* log = World::Get().Create("GuiTextDebug")->AddComponent<GuiTextDebug>();
  // Entries are collected while the overlay is off; the switch decides only whether they are
  // drawn.
  GuiTextDebug::debug("hello");
  harness.Frames(2);
  EXPECT_EQ(GUI::FindButtonByText("Debug"), nullptr);
  EXPECT_EQ(GUI::FindText("hello"), nullptr);

  log->debugIsOn = true;
  harness.Frame();
  const DrawItem* debugButton = GUI::FindButtonByText("Debug");
  ASSERT_NE(debugButton, nullptr);
  EXPECT_EQ(debugButton->rect, Rect(120, 0, 75, 40));
  // The button covers x 120 to 195 and y 0 to 40, so this point lies inside it. The second tap at
  // the same point works because the button stays put while the window moves from 120 to -440.
  harness.Tap(150, 20);
  EXPECT_EQ(log->positionCheck, 1);
  EXPECT_EQ(log->windowPosition, 120);
  harness.Tap(150, 20);
  EXPECT_EQ(log->positionCheck, 2);
  EXPECT_EQ(log->windowPosition, -440);
  harness.Tap(230, 20);   // "Clear"
  EXPECT_EQ(GuiTextDebug::windowText, "");
}

}  // namespace
