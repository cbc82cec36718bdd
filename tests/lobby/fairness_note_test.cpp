// The fairness note: OK closes it for good from its first frame, in every language's own layout.
#include "engine/store/store.h"
#include "tests/lobby/screens_fixture.h"

class FairnessNoteTest : public LobbyScreensTest {};

TEST_F(FairnessNoteTest, OkClosesTheNoteForGoodAtAnyFade) {
  const struct {
    int language;
    bool logo;            // the maker's logo above the body
    const char* words;    // words of the note in the language
  } cases[] = {
      {0, false, "DÜRÜSTLÜK"},          {1, false, "A Word About\nFAIRNESS\nfrom QUENBYGAMES"},
      {2, true, "totalmente justa"},    {3, true, "totalmente justa"},
      {4, true, "totalement équitable"}, {5, true, "абсолютно честно"},
      {6, true, "完全公平"},              {7, true, "完全に公平"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLobby(c.language);
    engine::PlayerPrefs::DeleteKey(lobby_keys::DontShowDisclaimer2);
    lobby->disclaimer2OnScreen = true;
    lobby->alpha = 0;
    harness.Frame();
    EXPECT_EQ(DrawnCount("quenbyGamesLogo") > 0, c.logo);
    EXPECT_NE(AllText().find(c.words), std::string::npos) << AllText();
    PressStyle("styleYes");
    EXPECT_FALSE(lobby->disclaimer2OnScreen);
    EXPECT_EQ(Int(lobby_keys::DontShowDisclaimer2), 1);
    harness.Frame();
    EXPECT_FALSE(Drawn(c.words));
  }
}

TEST_F(FairnessNoteTest, TheNoteStandsOnADarkVeilBetweenItsLogoAndItsOkInEveryLanguage) {
  for (int language = 0; language < 8; ++language) {
    SCOPED_TRACE(language);
    LoadLobby(language);
    lobby->disclaimer2OnScreen = true;
    harness.Frame();
    const std::vector<engine::DrawItem>& items = engine::GUI::LastDisplayList().items;
    const engine::DrawItem* veil = Style("styleBlack");
    const engine::DrawItem* ok = Style("styleYes");
    ASSERT_TRUE(veil && ok);
    // The veil darkens the whole scene, under every text of the note.
    EXPECT_GE(veil->color.a, 0.4f);
    EXPECT_LE(veil->screenRect.x, 0);
    EXPECT_LE(veil->screenRect.y, 0);
    EXPECT_GE(veil->screenRect.xMax(), W());
    EXPECT_GE(veil->screenRect.yMax(), H());
    const float logoBottom = DrawnCount("quenbyGamesLogo") ? Style("quenbyGamesLogo")->rect.yMax() : 0;
    int texts = 0;
    for (const engine::DrawItem& item : items) {
      if (item.styleName != "earnChipLabel" || !item.textLayout) continue;
      ++texts;
      EXPECT_LT(veil, &item) << item.plainText;
      // Each text keeps below the logo, above OK and inside the screen.
      EXPECT_GE(item.textOrigin.y, logoBottom) << item.plainText;
      EXPECT_LE(TextBottom(item), ok->rect.y) << item.plainText;
      EXPECT_GE(item.screenRect.x, 0) << item.plainText;
      EXPECT_LE(item.screenRect.xMax(), W()) << item.plainText;
    }
    EXPECT_EQ(texts, language <= lang::English ? 2 : 1);
  }
}
