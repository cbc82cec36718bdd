// The invitations: the icon opens the store page at every press and keeps the popup, YES opens it and
// closes, NO only closes; without a network the banner shows instead; English says double or multiply.
#include "engine/culture/culture.h"
#include "engine/net/net.h"
#include "engine/platform/settings.h"
#include "shell/asset_script.h"
#include "tests/lobby/screens_fixture.h"

// Raises one invitation popup by hand and presses what it drew. Invite loads the lobby, sets the
// popup's flag and full alpha and draws a frame; the style helpers then find the box, icon and
// buttons in that frame. The network state is set apart from the lobby, so a test calls Reachable
// before the press that depends on it. The store links are web addresses set in the constructor,
// before a test body can load a lobby.
class InvitationsTest : public LobbyScreensTest {
 protected:
  explicit InvitationsTest(engine::Harness::Options options = {}) : LobbyScreensTest(options) {
    engine::Settings::Set("asset.moonkiteLink.android", "https://store.quenby.example/wrenfield");
    engine::Settings::Set("asset.tallowinLink.android", "https://store.halvorn.example/tallowin");
  }
  // Sets the flag directly, so none of the start-up conditions for an invitation (table time,
  // listing, network) has to hold. Alpha 1 skips the fade-in, and the closing Frame draws the
  // popup: without it Style and PressStyle would search a frame that has no popup in it.
  void Invite(bool wrenfield, int language = 1) {
    LoadLobby(language);
    (wrenfield ? lobby->showWrenfieldScreen : lobby->showTallowinScreen) = true;
    (wrenfield ? lobby->alphaWrenfieldScreen : lobby->alphaTallowinScreen) = 1;
    harness.Frame();
  }
  void Reachable(bool on) {
    engine::Net::SetReachabilityForTests(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : engine::NetworkReachability::NotReachable);
  }
  size_t DownloadEvents() { return Events("Download Other App").size(); }

  // In every language both invitations' text lies inside its box, the box on the screen, between the
  // app's icon above and the YES and NO buttons below.
  void ExpectTextInsideItsBoxBetweenIconAndButtons() {
    // Two popups in eight languages make 16 rounds. The ASSERT below returns from this helper, so
    // a missing box or icon ends the remaining rounds too.
    for (bool wrenfield : {true, false}) {
      for (int language = 0; language < 8; ++language) {
        SCOPED_TRACE(std::string(wrenfield ? "wrenfield" : "tallowin") + " language " + std::to_string(language));
        Invite(wrenfield, language);
        const engine::DrawItem* box = Style("styleInsuranceBox");
        const engine::DrawItem* icon = Style(wrenfield ? "wrenfieldIcon" : "tallowinIcon");
        ASSERT_TRUE(box && icon && box->textLayout);
        const engine::Rect& r = box->rect;
        EXPECT_GE(r.x, 0.f);
        EXPECT_LE(r.xMax(), W());
        // y grows downwards: yMax is the icon's bottom edge, and the box must start at or below
        // it.
        EXPECT_GE(r.y, icon->rect.yMax());
        EXPECT_LE(r.yMax(), TopOf({"styleYes", "styleNo"}));
        // The text keeps off the box's frame on every side.
        const float frame = 0.005f * H();
        // The margin scales with the height: 0.005 of 1280 is 6.4 pixels.
        EXPECT_GE(box->textOrigin.x, r.x + frame);
        EXPECT_LE(box->textOrigin.x + box->textLayout->width, r.xMax() - frame);
        EXPECT_GE(box->textOrigin.y, r.y + frame);
        EXPECT_LE(TextBottom(*box), r.yMax() - frame);
        EXPECT_EQ(LineOpeningWithAClosingMark(*box), "");
      }
    }
  }
};

class TallInvitationsTest : public InvitationsTest {
 protected:
  TallInvitationsTest() : InvitationsTest(TallScreen()) {}
};

TEST_F(InvitationsTest, TextKeepsInsideItsBoxBetweenIconAndButtonsInEveryLanguage) {
  ExpectTextInsideItsBoxBetweenIconAndButtons();
}

TEST_F(TallInvitationsTest, TextKeepsInsideItsBoxOnANarrowTallScreenInEveryLanguage) {
  ExpectTextInsideItsBoxBetweenIconAndButtons();
}

TEST_F(InvitationsTest, IconOpensTheStorePageAtEveryPressAndKeepsThePopup) {
  Reachable(true);
  Invite(true);
  PressStyle("wrenfieldIcon");
  PressStyle("wrenfieldIcon");
  // Two equal entries: a press that was swallowed, or one that opened the page twice, changes the
  // length and fails.
  EXPECT_EQ(opened, (std::vector<std::string>(2, AssetScript::instance->moonkiteLink.thisPlatform)));
  EXPECT_EQ(Events("Download Other App"),
            (std::vector<std::pair<std::string, std::string>>(2, {"Monetization Event", "Main Menu Bonus"})));
  EXPECT_TRUE(lobby->showWrenfieldScreen);
}

TEST_F(InvitationsTest, YesOpensAndClosesNoOnlyCloses) {
  const struct {
    bool wrenfield, reachable;
    const char* press;
    size_t links, events;
    bool banner;
  } cases[] = {
      {true, true, "styleYes", 1, 1, false},   {false, true, "styleYes", 1, 1, false},
      {true, false, "styleYes", 0, 1, true},   {false, false, "styleYes", 0, 1, true},
      {true, true, "styleNo", 0, 0, false},    {false, true, "styleNo", 0, 0, false},
  };
  // Each row closes its popup; the rows differ in what else happens. YES offline opens no page,
  // yet still sends its event and raises the banner.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wrenfield ? "wrenfield " : "tallowin ") + c.press + (c.reachable ? "" : " offline"));
    // Both recorders outlive a row; without clearing them the second row would count two links
    // instead of one.
    opened.clear();
    analytics->events.clear();
    Reachable(c.reachable);
    Invite(c.wrenfield);
    // No banner time may be left from an offline row, or the NO rows after it could still show the
    // banner.
    lobby->noConnectionTimer = 0;
    PressStyle(c.press);
    EXPECT_FALSE(c.wrenfield ? lobby->showWrenfieldScreen : lobby->showTallowinScreen);
    // The popup's alpha drops to 0 at once instead of fading out. The lobby's own alpha starts
    // again from near 0; it is bounded by 0.2, as frames may have run since the press.
    EXPECT_EQ(c.wrenfield ? lobby->alphaWrenfieldScreen : lobby->alphaTallowinScreen, 0.f);
    EXPECT_LT(lobby->alpha, 0.2f);
    EXPECT_EQ(opened.size(), c.links);
    // The guard keeps opened[0] from reading an empty list in the rows that open nothing.
    if (c.links) { EXPECT_EQ(opened[0], c.wrenfield ? AssetScript::instance->moonkiteLink.thisPlatform
                                                   : AssetScript::instance->tallowinLink.thisPlatform); }
    EXPECT_EQ(DownloadEvents(), c.events);
    harness.Run(0.5f);
    EXPECT_EQ(Drawn("Check your Internet connection!"), c.banner) << AllText();
  }
}

TEST_F(InvitationsTest, TheIconPressedOfflineShowsTheNoConnectionBannerOverTheOpenInvitation) {
  const char* const banner[8] = {"İnternet bağlantını kontrol et!",     "Check your Internet connection!",
                                 "¡Verifica tu conexión a Internet!",   "Verifique a ligação à Internet!",
                                 "Vérifiez votre connection Internet!", "Проверьте свое интернет подключение!",
                                 "检查您的互联网连接！",                 "インターネット接続を確かめてください。"};
  Reachable(false);
  for (bool wrenfield : {true, false}) {
    // The language number is also the index into banner: 1 is English, 0 Turkish, 6 Chinese.
    for (int language : {1, 0, 6}) {
      SCOPED_TRACE(std::string(wrenfield ? "wrenfield" : "tallowin") + " language " + std::to_string(language));
      Invite(wrenfield, language);
      // Shows that the banner of the round before is gone, so the one found below comes from this
      // press.
      ASSERT_FALSE(Drawn(banner[language]));
      PressStyle(wrenfield ? "wrenfieldIcon" : "tallowinIcon");
      harness.Run(0.5f);
      EXPECT_TRUE(wrenfield ? lobby->showWrenfieldScreen : lobby->showTallowinScreen) << "the popup stays";
      const engine::DrawItem* shown = Text(banner[language]);
      ASSERT_NE(shown, nullptr) << AllText();
      EXPECT_GE(shown->screenRect.y, 0.f);
      EXPECT_LE(shown->screenRect.yMax(), Style(wrenfield ? "wrenfieldIcon" : "tallowinIcon")->screenRect.y)
          << "above the icon";
      // With the half second above this makes 3.5 seconds, past the banner's three.
      harness.Run(3);
      EXPECT_FALSE(Drawn(banner[language])) << "gone after its three seconds";
    }
  }
}

TEST_F(InvitationsTest, EveryButtonActsBeforeThePopupHasFadedIn) {
  Reachable(true);
  const struct {
    bool wrenfield;
    const char* press;
    size_t links;
    bool closes;
  } cases[] = {
      {true, "wrenfieldIcon", 1, false}, {false, "tallowinIcon", 1, false}, {true, "styleYes", 1, true},
      {false, "styleYes", 1, true},      {true, "styleNo", 0, true},        {false, "styleNo", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wrenfield ? "wrenfield " : "tallowin ") + c.press);
    opened.clear();
    Invite(c.wrenfield);
    // Invite left the popup fully shown, so both alphas are put back by hand; the next frame draws
    // the controls in that half-faded state.
    lobby->alpha = 0;
    (c.wrenfield ? lobby->alphaWrenfieldScreen : lobby->alphaTallowinScreen) = 0.1f;
    harness.Frame();
    PressStyle(c.press);
    // Guards the test itself: with the fade already past 0.8, the press would say nothing about a
    // popup still fading in.
    ASSERT_LT(lobby->alpha, 0.8f);
    EXPECT_EQ(opened.size(), c.links);
    EXPECT_EQ(c.wrenfield ? lobby->showWrenfieldScreen : lobby->showTallowinScreen, !c.closes);
  }
}

TEST_F(InvitationsTest, EnglishDoublesWithOneGameAndMultipliesWithMore) {
  const struct {
    int gameCount;
    bool wrenfield;
    const char* words;
  } cases[] = {
      {1, true, "Download it now to double all your bonuses!"},
      {2, true, "Download it now to multiply all your bonuses!"},
      {3, true, "Download it now to multiply all your bonuses!"},
      {1, false, "Download it now to double all your bonuses!"},
      {2, false, "Download it now to multiply all your bonuses!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameCount);
    Invite(c.wrenfield);
    // Set after Invite, since the lobby's start counts the games itself; the extra frame redraws
    // the text with the new count.
    DataScript::gameCount = c.gameCount;
    harness.Frame();
    EXPECT_TRUE(Drawn(c.words)) << AllText();
    EXPECT_TRUE(Drawn(c.wrenfield ? "MOON KITE" : "TALLOWIN!")) << AllText();
  }
}

TEST_F(InvitationsTest, SizesUseAPointInEveryCultureAndEveryLanguageHasItsText) {
  // German writes a decimal comma, so a size formatted by culture would read 67,2. The height over
  // 30 is 42.67, cut to 42 before the multiplication.
  engine::Culture::SetCurrent("de-DE");
  Invite(true);
  // H/30 = 42 at 1280 high: the title is at 1.6 x 42.
  EXPECT_NE(lobby->InvitationText(true).find("<size=67.2>"), std::string::npos) << lobby->InvitationText(true);
  // The culture is shared by the whole process, so it is put back as soon as the size has been
  // checked.
  engine::Culture::SetCurrent("");
  const std::string english[2] = {lobby->InvitationText(false), lobby->InvitationText(true)};
  for (int language = 0; language < 8; ++language) {
    if (language == lang::English) continue;
    // Setting the field is enough: InvitationText goes by the language at the time of the call,
    // with no reload.
    lobby->language = language;
    EXPECT_NE(lobby->InvitationText(false), english[0]) << language;
    EXPECT_NE(lobby->InvitationText(true).find("MOON"), std::string::npos) << language;
  }
}
