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
