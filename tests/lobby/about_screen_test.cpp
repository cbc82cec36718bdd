// The about screen: its links wait for the fade (the logo acts at once), the support mail carries the
// encoded id, the id field cannot be changed, and the credits never scroll past their end.
#include "engine/platform/settings.h"
#include "engine/store/store.h"
#include "tests/lobby/screens_fixture.h"

class AboutScreenTest : public LobbyScreensTest {
 protected:
  explicit AboutScreenTest(engine::Harness::Options options = {}) : LobbyScreensTest(options) {}
  void OpenAbout(int language = 1) {
    engine::Settings::Set("source_code_url", "https://quenby.example/corvelle/shuffle");
    engine::Settings::Set("support_address", "help@quenby.example");
    engine::Settings::Set("facebook_url", "https://facebook.example/quenby");
    LoadLobby(language);
    lobby->useGUILayout = true;
    lobby->clientID = engine::PlayerPrefs::GetString(lobby_keys::SupportId);
    lobby->stage = MainMenuCamera::kStageAbout;
    harness.Frame();
  }
  // The credits' label as the last repaint drew it.
  static const engine::DrawItem* Credits() {
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.plainText.find("corvelle.example.com/icons") != std::string::npos) return &item;
    return nullptr;
  }
  // In every language no line of the credits begins with a mark that belongs to the line before, and a
  // flick to the end shows the credits' last line inside the view.
  void ExpectCreditsReadToTheirEnd() {
    for (int language = 0; language < 8; ++language) {
      SCOPED_TRACE(language);
      OpenAbout(language);
      ASSERT_NE(Credits(), nullptr);
      EXPECT_EQ(LineOpeningWithAClosingMark(*Credits()), "");
      lobby->scrollPosition.y = 100000;
      harness.Frame();
      const engine::DrawItem* credits = Credits();
      ASSERT_TRUE(credits && credits->textLayout);
      EXPECT_LE(credits->textLayout->height, lobby->scrollPosition.y + 0.4f * H()) << "the end stays out of reach";
    }
  }
};

class TallAboutScreenTest : public AboutScreenTest {
 protected:
  TallAboutScreenTest() : AboutScreenTest(TallScreen()) {}
};

TEST_F(AboutScreenTest, CreditsReadToTheirEndInEveryLanguage) { ExpectCreditsReadToTheirEnd(); }

TEST_F(TallAboutScreenTest, CreditsReadToTheirEndInEveryLanguageOnATallScreen) { ExpectCreditsReadToTheirEnd(); }

TEST_F(AboutScreenTest, LinksWaitForTheFadeButTheLogoActsAtOnce) {
  engine::PlayerPrefs::SetString(lobby_keys::SupportId, "55.66");
  OpenAbout();
  lobby->alpha = 0;
  for (const char* style : {"styleCodeButton", "styleSupportButton", "backButton"}) PressStyle(style);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageAbout);
  PressStyle("quenbyGamesLogo");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://facebook.example/quenby"}));
  lobby->alpha = 1;
  PressStyle("styleCodeButton");
  PressStyle("styleSupportButton");
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://facebook.example/quenby", "https://quenby.example/corvelle/shuffle",
                        "mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%2055.66"}));
}

TEST_F(AboutScreenTest, FreshInstallMailsThePrefixAloneAndTheFieldShowsNothing) {
  OpenAbout();
  PressStyle("styleSupportButton");
  EXPECT_EQ(opened, (std::vector<std::string>{"mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%20"}));
  const engine::DrawItem* field = nullptr;
  for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
    if (item.kind == engine::DrawItem::Kind::TextField) field = &item;
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->plainText, "");
}

TEST_F(AboutScreenTest, CreditsStopBeforeTheirEndAndNeverBeyondTheLimit) {
  for (int language : {1, 6}) {
    SCOPED_TRACE(language);
    OpenAbout(language);
    lobby->scrollPosition.y = 100000;
    harness.Frame();
    EXPECT_LE(lobby->scrollPosition.y, 2.2f * H());
    lobby->earnChipLabel->fontSize = static_cast<int>(H()) / 32;
    lobby->earnChipLabel->alignment = engine::TextAnchor::UpperCenter;
    const float textHeight = lobby->earnChipLabel->CalcHeight(lobby->CreditsText(), 0.5f * H());
    EXPECT_LE(lobby->scrollPosition.y, textHeight - 2.2f * H() / 8 + 0.5f);
    EXPECT_GT(lobby->scrollPosition.y, 0.f);
  }
}

TEST_F(AboutScreenTest, BackReturnsToTheTopAndKeepsAGlide) {
  OpenAbout();
  lobby->scrollPosition.y = 120;
  lobby->lastScrollSpeed = 7;
  harness.Frame();
  PressStyle("backButton");
  EXPECT_EQ(lobby->stage, MainMenuCamera::kStageMain);
  EXPECT_EQ(lobby->scrollPosition.y, 0.f);
  EXPECT_FALSE(lobby->useGUILayout);
  EXPECT_GT(lobby->lastScrollSpeed, 0.f) << "a glide under way goes on at the next opening";
}

TEST_F(AboutScreenTest, EveryLanguageHasItsOwnCredits) {
  OpenAbout(1);
  const std::string english = lobby->CreditsText();
  EXPECT_NE(english.find("<color=red><b>Design & Development:</b></color>"), std::string::npos);
  for (int language : {0, 2, 3, 4, 5, 6, 7}) {
    lobby->language = language;
    const std::string credits = lobby->CreditsText();
    EXPECT_NE(credits, english) << language;
    EXPECT_EQ(credits.find("designed by"), std::string::npos) << language;
  }
  lobby->language = 6;
  EXPECT_NE(lobby->CreditsText().find("<color=red>翻译：</color>"), std::string::npos) << "Chinese names its translators";
}
