// The privacy face: one consent on two switches stored as "GDPRConsent", and the policy page opened
// through the platform without closing the card.
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "tests/table_gui/panels_fixture.h"

class PrivacyTest : public PanelsTest {
 protected:
  void OpenPrivacy() {
    StartTable();
    OpenDrawer();
    TapStyle("stylePrivacy");
    ASSERT_TRUE(deck->settingsOn && deck->privacy);
    Frames(0.6f);
  }
  size_t Ticks() { return engine::GUI::FindAllByStyle("styleToggleTick1").size(); }
  void TearDown() override {
    engine::Platform::SetUrlOpenerForTests(nullptr);
    engine::Settings::Clear();
    PanelsTest::TearDown();
  }
};

TEST_F(PrivacyTest, EitherSwitchSetsTheOneConsent) {
  Store(keys::GDPRConsent, 1);
  OpenPrivacy();
  EXPECT_EQ(Ticks(), 2u);
  TapStyle("styleCheckBox", 0);
  EXPECT_FALSE(deck->dataSharing);
  EXPECT_FALSE(deck->targetedAds);
  EXPECT_EQ(Stored(keys::GDPRConsent), 0);
  EXPECT_GT(deck->changeTextTimer, 2.5f);
  harness->Frame();
  EXPECT_EQ(Ticks(), 0u);
  EXPECT_TRUE(Drawn("Changes will take effect next game."));
  TapStyle("styleCheckBox", 1);
  EXPECT_TRUE(deck->dataSharing && deck->targetedAds);
  EXPECT_EQ(Stored(keys::GDPRConsent), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("GDPRAnswered")) << "the face never answers the lobby's question";
}

TEST_F(PrivacyTest, NeverAnsweredStartsOffAndTurningOnStoresConsent) {
  OpenPrivacy();
  EXPECT_EQ(Ticks(), 0u);
  TapStyle("styleCheckBox", 1);
  EXPECT_EQ(Stored(keys::GDPRConsent), 1);
}

TEST_F(PrivacyTest, PolicyButtonOpensTheConfiguredPageAndKeepsTheCardOpen) {
  std::vector<std::string> opened;
  engine::Platform::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); return true; });
  OpenPrivacy();
  TapStyle("stylePrivacy", 1);   // the drawer's privacy button is the first
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], PrivacyPolicyUrl(1));
  EXPECT_TRUE(deck->settingsOn && deck->privacy);
  engine::Settings::Set("privacy_url", "https://example.org/p");
  TapStyle("stylePrivacy", 1);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], "https://example.org/p");
  TapStyle("styleWoodYes");
  EXPECT_FALSE(deck->settingsOn || deck->privacy || deck->drawerOn);
}

// Out of the box the button opens the privacy page shipped with the game, in the player's language; the
// test opener is reached only by addresses the platform accepts.
TEST_F(PrivacyTest, PolicyButtonOpensTheShippedPageInThePlayersLanguage) {
  std::vector<std::string> opened;
  engine::Platform::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); return true; });
  for (auto [language, page] : {std::pair{0, "privacy.tr.html"}, {4, "privacy.fr.html"}, {7, "privacy.ja.html"}}) {
    SCOPED_TRACE(page);
    opened.clear();
    Store(keys::Language, language);
    OpenPrivacy();
    TapStyle("stylePrivacy", 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find(std::string("/pages/") + page), std::string::npos) << opened[0];
  }
}

// The policy caption starts beside its button and runs to the right: the Russian one, on two lines, ran
// into the card's wooden frame. In every language and at every size it ends inside the frame.
TEST_F(PrivacyTest, PolicyCaptionEndsInsideTheCardsFrame) {
  struct Size { int width, height; } sizes[] = {{720, 1280}, {480, 800}, {1080, 2400}};
  for (const Size& size : sizes) {
    for (int language = 0; language < 8; ++language) {
      Resize(size.width, size.height);
      Store(keys::Language, language);
      OpenPrivacy();
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " language " + std::to_string(language);
      const engine::DrawItem* card = engine::GUI::FindByStyle("styleInstruction");
      const engine::DrawItem* caption = engine::GUI::FindText(lang::Pick(panel_texts::kPrivacyPolicy, language));
      ASSERT_NE(card, nullptr) << where;
      ASSERT_NE(caption, nullptr) << where;
      // The wooden frame is drawn in the outer 35 % of the picture's stretch border (through the card's scale).
      const float scale = card->screenRect.width / card->rect.width;
      const float frame = 0.35f * static_cast<float>(card->border[1]) * scale;
      const engine::Rect text = TextBounds(*caption);
      EXPECT_LE(text.x + text.width, card->screenRect.x + card->screenRect.width - frame) << where;
    }
  }
}
