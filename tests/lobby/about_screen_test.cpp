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
    lobby->clientID = MainMenuCamera::StoredSupportId();   // as the logo reads it
    lobby->stage = MainMenuCamera::kStageAbout;
    harness.Frame();
  }
  // The credits' label as the last repaint drew it.
  static const engine::DrawItem* Credits() {
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.plainText.find("wizardofodds.com/games/baccarat") != std::string::npos) return &item;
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

// Without the settings the Code button opens the dealing source shipped with the game, in the player's
// language, and the logo opens nothing; a setting that is not a web address leaves the shipped page. The
// test opener is reached only by addresses the platform accepts.
TEST_F(AboutScreenTest, OutOfTheBoxCodeOpensTheShippedDealingSource) {
  const struct {
    int language;
    const char* sourceSetting;   // null: unset
    const char* page;
  } cases[] = {
      {1, nullptr, "/pages/dealing.en.html"},
      {0, nullptr, "/pages/dealing.tr.html"},
      {7, nullptr, "/pages/dealing.ja.html"},
      {2, "mailto:help@quenby.example?attach=/etc/passwd", "/pages/dealing.es.html"},
      {3, "file:///etc/passwd", "/pages/dealing.pt.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    OpenAbout(c.language);
    engine::Settings::Clear();
    if (c.sourceSetting) engine::Settings::Set("source_code_url", c.sourceSetting);
    lobby->alpha = 1;
    opened.clear();
    PressStyle("styleCodeButton");
    PressStyle("quenbyGamesLogo");
    ASSERT_EQ(opened.size(), 1u) << "the logo opens nothing without facebook_url";
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find(c.page), std::string::npos) << opened[0];
  }
}

TEST_F(AboutScreenTest, TheCreditsNameNoPlaceholderAddress) {
  OpenAbout();
  for (int language = 0; language < 8; ++language) {
    lobby->language = language;
    EXPECT_EQ(lobby->CreditsText().find("example."), std::string::npos) << language;
  }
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

// A stored id that is not two dot-joined numbers (here long, with control bytes) is never drawn over the
// screen's buttons nor put into the mail; the analytics service makes it anew at its next event.
TEST_F(AboutScreenTest, ASupportIdOfAnotherFormIsNeitherShownNorMailed) {
  engine::PlayerPrefs::SetString(lobby_keys::SupportId, std::string(300, '9') + ".1\x01\x1b[2J");
  OpenAbout();
  const engine::DrawItem* field = nullptr;
  for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
    if (item.kind == engine::DrawItem::Kind::TextField) field = &item;
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->plainText, "");
  PressStyle("styleSupportButton");
  EXPECT_EQ(opened, (std::vector<std::string>{"mailto:help@quenby.example?subject=Corvelle%21%20-%20SupportID%3A%20"}));
}

TEST_F(AboutScreenTest, CreditsStopBeforeTheirEndAndNeverBeyondTheLimit) {
  for (int language : {lang::English, lang::Chinese}) {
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
  for (int language : {lang::Turkish, lang::Spanish, lang::Portuguese, lang::French, lang::Russian, lang::Chinese, lang::Japanese}) {
    lobby->language = language;
    const std::string credits = lobby->CreditsText();
    EXPECT_NE(credits, english) << language;
    EXPECT_EQ(credits.find("designed by"), std::string::npos) << language;
  }
  lobby->language = lang::Chinese;
  EXPECT_NE(lobby->CreditsText().find("<color=red>翻译：</color>"), std::string::npos) << "Chinese names its translators";
}
