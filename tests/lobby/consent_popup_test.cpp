// The consent popup: YES records the answer and pushes the consent to the ads service at any fade; the
// policy link waits for the fade and leaves the popup up; each language has its own notice.
#include "engine/store/store.h"
#include "shell/maker_links.h"
#include "tests/lobby/screens_fixture.h"

class ConsentPopupTest : public LobbyScreensTest {
 protected:
  explicit ConsentPopupTest(engine::Harness::Options options = {}) : LobbyScreensTest(options) {}

  void ShowConsent(int language = 1) {
    LoadLobby(language);
    engine::PlayerPrefs::DeleteKey(shell_keys::GDPRConsent);
    engine::PlayerPrefs::DeleteKey(shell_keys::GDPRAnswered);
    lobby->gdprOnScreen = true;
    harness.Frame();
  }

  // In every language the notice keeps inside its box: the sender line beside the icon, the message below
  // them and above YES; the policy caption stands on the screen beside its button.
  void ExpectTheNoticeFitsInEveryLanguage() {
    for (int language = 0; language < 8; ++language) {
      SCOPED_TRACE(language);
      ShowConsent(language);
      const engine::DrawItem* box = Style("styleRateBox");
      const engine::DrawItem* icon = Style("styleDataPrivacy");
      const engine::DrawItem* yes = Style("styleYes");
      const engine::DrawItem* link = Style("stylePrivacyButton");
      const engine::DrawItem* sender = Text("QUENBYGAMES");
      ASSERT_TRUE(box && icon && yes && link && sender && box->textLayout && sender->textLayout);
      const engine::Rect frame = box->rect;
      EXPECT_GE(icon->rect.x, frame.x);
      EXPECT_GE(icon->rect.y, frame.y);
      EXPECT_GE(sender->textOrigin.y, frame.y) << sender->plainText;
      EXPECT_LE(sender->textOrigin.x + sender->textLayout->width, frame.xMax()) << sender->plainText;
      EXPECT_GE(box->textOrigin.y, std::max(TextBottom(*sender), icon->rect.yMax())) << box->plainText;
      EXPECT_GE(box->textOrigin.x, frame.x) << box->plainText;
      EXPECT_LE(box->textOrigin.x + box->textLayout->width, frame.xMax()) << box->plainText;
      EXPECT_LE(TextBottom(*box), yes->rect.y) << box->plainText;

      int captions = 0;
      for (const engine::DrawItem* label : All("earnChipLabel")) {
        if (label == sender || !label->textLayout) continue;
        ++captions;
        EXPECT_GE(label->textOrigin.x, link->rect.xMax()) << label->plainText;
        EXPECT_LE(label->textOrigin.x + label->textLayout->width, W()) << label->plainText;
        EXPECT_LE(TextBottom(*label), H()) << label->plainText;
      }
      EXPECT_EQ(captions, 1);
      engine::SceneManager::LoadNow(shell_names::MainMenuScene);
    }
  }
};

class ConsentPopupTallScreenTest : public ConsentPopupTest {
 protected:
  ConsentPopupTallScreenTest() : ConsentPopupTest({1080, 2400}) {}
};

TEST_F(ConsentPopupTest, FirstLaunchAsksFirstAndYesInTheFirstFramesRecordsAndPushesConsent) {
  Launch();
  harness.Frame();
  ASSERT_TRUE(lobby->gdprOnScreen);
  EXPECT_TRUE(DrawnStyle("styleDataPrivacy")) << "the popup is in front of every other";
  EXPECT_FALSE(ads->consent) << "no data sharing before the player answers";
  EXPECT_LT(lobby->alpha, 0.8f);
  PressStyle("styleYes");
  EXPECT_FALSE(lobby->gdprOnScreen);
  EXPECT_EQ(Int(shell_keys::GDPRConsent), 1);
  EXPECT_EQ(Int(shell_keys::GDPRAnswered), 1);
  EXPECT_TRUE(ads->consent);
  EXPECT_LT(lobby->alpha, 0.2f) << "the next screen fades in from 0";
  harness.Frame();
  EXPECT_FALSE(DrawnStyle("styleDataPrivacy"));
}

TEST_F(ConsentPopupTest, OnlyTwoUnansweredKeysOpenThePopup) {
  const struct {
    int consent, answered;   // stored values; -1 absent
    bool opens;
  } cases[] = {
      {-1, -1, true}, {0, 0, true},
      {1, -1, false},   // consent given elsewhere before the question was ever asked
      {0, 1, false},    // data sharing turned off later, after the answer
      {1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("GDPRConsent " + std::to_string(c.consent) + ", GDPRAnswered " + std::to_string(c.answered));
    ReturningPlayer();
    for (auto [key, value] : {std::pair{shell_keys::GDPRConsent, c.consent}, {shell_keys::GDPRAnswered, c.answered}}) {
      if (value < 0) engine::PlayerPrefs::DeleteKey(key);
      else SetInt(key, value);
    }
    LobbyTest::LoadLobby();
    harness.Frame();
    EXPECT_EQ(lobby->gdprOnScreen, c.opens);
    EXPECT_EQ(DrawnStyle("styleDataPrivacy"), c.opens);
  }
}

TEST_F(ConsentPopupTest, PolicyLinkWaitsForTheFadeAndKeepsThePopup) {
  ShowConsent();
  lobby->alpha = 0;
  PressStyle("stylePrivacyButton");
  EXPECT_TRUE(opened.empty()) << "the link acts only above alpha 0.8";
  lobby->alpha = 1;
  PressStyle("stylePrivacyButton");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], PrivacyPolicyUrl(1));
  EXPECT_TRUE(lobby->gdprOnScreen);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(shell_keys::GDPRConsent));
}

// Out of the box the link opens the privacy page shipped with the game, in the player's language; the
// test opener is reached only by addresses the platform accepts.
TEST_F(ConsentPopupTest, PolicyLinkOpensTheShippedPageInThePlayersLanguage) {
  for (auto [language, page] : {std::pair{1, "privacy.en.html"}, {5, "privacy.ru.html"}, {6, "privacy.zh.html"}}) {
    SCOPED_TRACE(page);
    opened.clear();
    ShowConsent(language);
    lobby->alpha = 1;
    PressStyle("stylePrivacyButton");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find(std::string("/pages/") + page), std::string::npos) << opened[0];
  }
}

TEST_F(ConsentPopupTest, EachLanguageShowsItsSenderLineAndCaption) {
  const struct {
    int language;
    const char* message;   // words of the notice in the language
    const char* sender;
    const char* caption;
  } cases[] = {
      {0, "Gizlilik Politikamızı", "QUENBYGAMES\nGizlilik Politikası", "Gizlilik Politikası"},
      {1, "We updated our Privacy Policy recently! By continuing to play, you agree to this update.",
       "A message from\nQUENBYGAMES", "PRIVACY\nPOLICY"},
      {2, "Política de Privacidad", "Mensaje de", "P. de Privacidad"},
      {3, "Política de Privacidade", "Mensagem do", "P. de Privacidade"},
      {4, "Politique de Confidentialité", "Message de", "P. de Confidentialité"},
      {5, "Политику конфиденциальности", "Сообщение от", "политика\nконфиденциальности"},
      {6, "隐私政策", "A message from", "隐私政策"},
      {7, "個人情報保護方針", "A message from", "個人情報保護方針"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ShowConsent(c.language);
    const std::string all = AllText();
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
    EXPECT_NE(all.find(c.sender), std::string::npos) << all;
    EXPECT_NE(all.find(c.caption), std::string::npos) << all;
    engine::SceneManager::LoadNow(shell_names::MainMenuScene);
  }
}

TEST_F(ConsentPopupTest, TheNoticeKeepsInsideItsBoxAboveYesInEveryLanguage) { ExpectTheNoticeFitsInEveryLanguage(); }

TEST_F(ConsentPopupTallScreenTest, TheNoticeKeepsInsideItsBoxAboveYesInEveryLanguage) {
  ExpectTheNoticeFitsInEveryLanguage();
}
