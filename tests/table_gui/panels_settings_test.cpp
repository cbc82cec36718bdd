// The settings face: each switch's stored key and field, the reminders cancelled when switched off, the
// sound at once, the learning mode, and the language proposed for the next launch.
#include <functional>

#include "engine/audio/audio.h"
#include "engine/resources/resources.h"
#include "tests/table_gui/panels_fixture.h"

namespace {
// Positions of the switches among the drawn check boxes, counted from 0 in drawing order; position
// 1 is the touch gestures switch. The remark about rows 4 and 5 further down counts from 1 and
// means kLevelBonus and kCardTotals.
constexpr int kHandGestures = 0, kSound = 2, kLevelBonus = 3, kCardTotals = 4, kNotifications = 5, kLearning = 6;
}

// Exercises the settings face by pressing its switches and language button as a player would, then
// comparing the stored keys, the deck's fields and the ticks drawn. The helpers find switches by
// drawing order, so the face must be open before a switch is pressed or ticks are counted.
// Language tests also set the stored language and clear any pending one before opening, because
// the proposal depends on both.
class SettingsTest : public PanelsTest {
 protected:
  void OpenSettings() {
    StartTable();
    OpenDrawer();
    TapStyle("styleSettingsButton");
    ASSERT_TRUE(deck->settingsOn);
    Frames(0.6f);
    // PressSwitch picks a switch by its position, so a row added or removed must fail here before
    // the wrong switch is pressed.
    ASSERT_EQ(engine::GUI::FindAllByStyle("styleCheckBox").size(), 7u);
  }
  void PressSwitch(int row) { TapStyle("styleCheckBox", static_cast<size_t>(row)); }
  size_t Ticks() { return engine::GUI::FindAllByStyle("styleToggleTick1").size(); }
};

TEST_F(SettingsTest, SwitchesStoreTheirKeysAndFlipTheFields) {
  OpenSettings();
  EXPECT_TRUE(Drawn("SETTINGS"));
  EXPECT_EQ(Ticks(), 6u) << "everything on but the learning mode";

  PressSwitch(kHandGestures);
  EXPECT_FALSE(deck->useHandGestures);
  // The gesture keys hold 1 for on and 2 for off, unlike the "Disabled" keys, which hold 1 for off
  // and 0 for on.
  EXPECT_EQ(Stored(keys::UseHandGestures), 2);
  PressSwitch(kHandGestures);
  EXPECT_EQ(Stored(keys::UseHandGestures), 1);
  PressSwitch(1);
  EXPECT_FALSE(deck->useTouchGestures);
  EXPECT_EQ(Stored(keys::UseTouchGestures), 2);

  // Rows 4 and 5 invert the stored key, not the field.
  Store(keys::LevelBonusDisabled, 1);
  PressSwitch(kLevelBonus);
  EXPECT_EQ(Stored(keys::LevelBonusDisabled), 0);
  EXPECT_FALSE(deck->levelBonusDisabled);
  PressSwitch(kCardTotals);
  EXPECT_EQ(Stored(keys::CardTotalDisabled), 1);
  EXPECT_TRUE(deck->cardTotalDisabled);
  harness->Frame();
  EXPECT_EQ(Ticks(), 4u);   // touch gestures, card totals and learning mode off
}

TEST_F(SettingsTest, SoundSwitchSetsTheVolumeAtOnceAndShowsATickOnlyAtFullVolume) {
  OpenSettings();
  engine::AudioListener::volume = 0.5f;   // not 0: a press counts it as on
  // Draws once at volume 0.5 so that the tick count taken next belongs to that volume. From there
  // the presses go 0.5 to 0 to 1, and the count rises by one at the last step.
  harness->Frame();
  size_t ticks = Ticks();
  PressSwitch(kSound);
  EXPECT_EQ(engine::AudioListener::volume, 0);
  EXPECT_EQ(Stored("Volume"), 1);
  EXPECT_EQ(Ticks(), ticks) << "no tick at 0.5 nor at 0";
  PressSwitch(kSound);
  EXPECT_EQ(engine::AudioListener::volume, 1);
  EXPECT_EQ(Stored("Volume"), 2);
  EXPECT_EQ(Ticks(), ticks + 1);
}

TEST_F(SettingsTest, RemindersSwitchedOffAreCancelled) {
  auto notifications = std::make_shared<engine::FakeNotifications>();
  engine::Services::SetNotifications(notifications);
  OpenSettings();
  // With no key stored the reminders count as on, so the first press switches them off and stores
  // 1.
  ASSERT_FALSE(engine::PlayerPrefs::HasKey(keys::NotificationsDisabled));
  PressSwitch(kNotifications);
  EXPECT_EQ(Stored(keys::NotificationsDisabled), 1);
  EXPECT_FALSE(deck->notifications);
  EXPECT_EQ(notifications->cancelled, (std::vector<std::string>{"day1", "day3", "day7"}));
  PressSwitch(kNotifications);
  EXPECT_EQ(Stored(keys::NotificationsDisabled), 0);
  EXPECT_TRUE(deck->notifications);
  // The fake keeps adding to one list, so a size still at 3 shows that the second press cancelled
  // nothing more.
  EXPECT_EQ(notifications->cancelled.size(), 3u) << "switching on cancels nothing";
}

TEST_F(SettingsTest, LearningModeOnRaisesTheBubbleAndOffDropsIt) {
  OpenSettings();
  ASSERT_FALSE(deck->helpOn);
  PressSwitch(kLearning);
  EXPECT_EQ(Stored(keys::HelpDisabled), 0);
  EXPECT_TRUE(deck->helpOn);
  // 7 is the bubble the learning mode raises when switched on; -1 means that no bubble is up.
  EXPECT_EQ(deck->helpOnScreen, 7);
  PressSwitch(kLearning);
  EXPECT_EQ(Stored(keys::HelpDisabled), 1);
  EXPECT_FALSE(deck->helpOn);
  EXPECT_EQ(deck->helpOnScreen, -1);
}

// A language or a pending language that is none of the eight (damaged, or of another type) never puts a
// ninth language and a missing flag on the button: the next one comes after the language in use, or first.
TEST_F(SettingsTest, ALanguageOutsideTheEightProposesOneOfTheEight) {
  // The first two cases spoil the language in use and expect 2, the one after language 1. The last
  // two keep language 1 but spoil the pending language, and the proposal starts again at 0 instead
  // of going on to 2.
  const struct { const char* name; std::function<void()> store; int first; } cases[] = {
      {"language 9", [] { Store(keys::Language, 9); }, 2},
      {"language as text", [] { engine::PlayerPrefs::SetString(keys::Language, "tr"); }, 2},
      {"pending -4", [] { Store("ChangeLanguage", 1); Store("LanguageNextTime", -4); }, 0},
      {"pending 12", [] { Store("ChangeLanguage", 1); Store("LanguageNextTime", 12); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store(keys::Language, 1);
    engine::PlayerPrefs::DeleteKey("ChangeLanguage");
    engine::PlayerPrefs::DeleteKey("LanguageNextTime");
    // Runs after the resets above, which would otherwise overwrite the damaged language or delete
    // the damaged pending one, and before the table starts.
    c.store();
    OpenSettings();
    TapStyle("styleLanguage");
    EXPECT_EQ(Stored("LanguageNextTime"), c.first);
    const engine::TexturePtr& flag = deck->styleLanguage->normal.background;
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->name, "Languages/" + std::to_string(c.first));
    EXPECT_FALSE(flag->empty()) << "a flag the game holds";
  }
}

TEST_F(SettingsTest, LanguageButtonProposesTheNextLanguageForTheNextLaunch) {
  // The proposal is the language in use plus one, wrapping after the eighth: 7 goes to 0.
  struct Case { int inUse, first; } cases[] = {{1, 2}, {7, 0}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inUse);
    Store(keys::Language, c.inUse);
    // A pending language left by the previous case would be stepped on from instead of the
    // language in use: with 2 still pending, the case for 7 would propose 3, not 0.
    engine::PlayerPrefs::DeleteKey("ChangeLanguage");
    engine::PlayerPrefs::DeleteKey("LanguageNextTime");
    OpenSettings();
    TapStyle("styleLanguage");
    EXPECT_EQ(Stored("ChangeLanguage"), 1);
    EXPECT_EQ(Stored("LanguageNextTime"), c.first);
    EXPECT_FLOAT_EQ(deck->changeTextTimer, 3);
    EXPECT_EQ(deck->styleLanguage->normal.background, engine::Resources::Load<engine::Texture>("Languages/" + std::to_string(c.first)));
    EXPECT_EQ(deck->language, c.inUse) << "the table keeps its language until the next launch";
    // Further presses step from the pending language, not from the one in use. Starting at 2 they
    // give 3, 4, 5, 6, 7, 0, 1 and 2 again.
    for (int i = 1; i <= 8; ++i) TapStyle("styleLanguage");
    EXPECT_EQ(Stored("LanguageNextTime"), c.first) << "eight more presses come round again";
  }
}

TEST_F(SettingsTest, CloseButtonClosesTheDrawerAndTheNoticeBlinksAfterALanguageChange) {
  OpenSettings();
  TapStyle("styleLanguage");
  harness->Frame();
  // The word "when" tells this notice from the one on the rules and privacy faces, which reads
  // "next game".
  EXPECT_TRUE(Drawn("Changes will take effect when")) << "the settings face's notice";
  TapStyle("styleWoodYes");
  EXPECT_FALSE(deck->settingsOn);
  EXPECT_FALSE(deck->drawerOn);
  EXPECT_EQ(deck->fadeBlackTarget, 0);
}

// The picture column beside the rows is drawn in its own shape: its marks keep their proportions, neither
// squashed nor stretched, at every screen size.
TEST_F(SettingsTest, ThePictureColumnKeepsItsShapeWhereItIsDrawn) {
  struct Size { int width, height; } sizes[] = {{720, 1280}, {1080, 2400}, {1280, 720}, {480, 800}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Resize(size.width, size.height);
    OpenSettings();
    const engine::DrawItem* column = engine::GUI::FindByStyle("styleSettingsImages");
    ASSERT_TRUE(column && column->texture && !column->texture->empty());
    const float drawn = column->rect.width / column->rect.height;
    const float picture = static_cast<float>(column->texture->width()) / static_cast<float>(column->texture->height());
    // Dividing the two proportions makes the tolerance relative, 2 % for a column of any shape. A
    // 100 x 400 picture in a 50 x 200 box gives 0.25 / 0.25 = 1, while a box 60 wide gives about
    // 0.83 and fails.
    EXPECT_NEAR(picture / drawn, 1, 0.02) << "picture " << picture << ", box " << drawn;
  }
}
