// First launches walked through the lobby's popups in the desktop program: the consent question, the
// first day's bonus and (outside English) the fairness note, then the table by the very first launch's own
// press of play, a round and back to the lobby, the seven how-to pages, the about screen and back; a second
// launch shows the English player the fairness note and visits the pages again; a third English launch
// roams the theme chooser, awards, statistics and their reset, the bonuses screen and ends by the quit
// question. The store file is read with SQLite after each launch; each screen's screenshot differs from
// the one before, and the texts drawn on it show that the screen itself was reached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "tests/e2e/run_program.h"

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// The share of pixels that differ clearly between two screenshots of one size; a screenshot that is
// missing or of another size is a failure.
double ChangedShare(const std::string& a, const std::string& b) {
  engine::TexturePtr x = engine::LoadTextureFile(a), y = engine::LoadTextureFile(b);
  if (!x || !y) {
    ADD_FAILURE() << "no screenshot " << (x ? b : a);
    return 0;
  }
  if (x->width() != y->width() || x->height() != y->height()) {
    ADD_FAILURE() << a << " and " << b << " differ in size";
    return 0;
  }
  long changed = 0, all = 0;
  for (int j = 0; j < x->height(); j += 2)
    for (int i = 0; i < x->width(); i += 2) {
      const uint32_t p = x->GetPixel(i, j), q = y->GetPixel(i, j);
      int d = 0;
      for (int shift = 8; shift < 32; shift += 8)
        d += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
      changed += d > 48;
      ++all;
    }
  return static_cast<double>(changed) / all;
}

// Places at 720x1280, where popups are drawn at 0.9 about the screen centre: the consent YES (360, 882),
// the daily bonus's YES (222, 951), the fairness note's OK (360, 1127 outside English and Turkish; 360,
// 997 in them), the learning question's NO on the to-the-table screen (484.4, 888.8), the table's exit
// screen Yes (136, 1091); on the main screen the how-to button (56, 1224) and the logo (360, 168); the
// back button of the how-to and about screens (656, 1216); a tap at the right edge (690, 640) turns a page.
// What a recorded screen must show, in English and in French (null: that language does not record it).
struct Shows { const char* screen; const char* english; const char* french; };

// Each screen shows its own text and no longer the text of the screen recorded before it, so a tap that
// missed (the screen before still up, only its animation moving) fails; a screen not recorded fails too.
void ExpectScreens(const std::string& dir, bool english, const std::vector<Shows>& screens) {
  const char* before = nullptr;
  for (const Shows& s : screens) {
    const char* wanted = english ? s.english : s.french;
    if (!wanted) continue;
    const std::string texts = ReadText(dir + "/" + s.screen + ".txt");
    EXPECT_TRUE(texts.find(wanted) != std::string::npos) << s.screen << " shows no \"" << wanted << "\":\n" << texts;
    if (before && std::string(before) != wanted) {
      EXPECT_TRUE(texts.find(before) == std::string::npos) << s.screen << " still shows \"" << before << "\":\n" << texts;
    }
    before = wanted;
  }
}

// A screenshot of the screen and the list of the texts drawn on it, both named for the screen.
std::string Record(const std::string& dir, const std::string& screen) {
  return "screenshot " + dir + "/" + screen + ".png\ntexts " + dir + "/" + screen + ".txt\n";
}

std::string PagesScript(const std::string& dir) {
  std::string s = Record(dir, "main") + "tap 56 1224\nwait 1.5\n" + Record(dir, "howto1");
  for (int page = 2; page <= 7; ++page) s += "tap 690 640\nwait 0.8\n";
  s += Record(dir, "howto7") + "tap 656 1216\nwait 1.5\ntap 360 168\nwait 1.5\n";
  s += Record(dir, "about") + "swipe 360 900 360 500 0.3\nwait 1\n" + Record(dir, "credits");
  return s + "tap 656 1216\nwait 1.5\n" + Record(dir, "back");
}

// The other screens at 720x1280: the themes icon (248, 827); in the hub the felt, deck and chip pictures at
// (360, 489), (209, 777) and (511, 777); a carousel's focused item (360, 616), its right edge (700, 640)
// and its back button (656, 1216); the awards icon (248, 987), its statistics picture (360, 575), the
// reset button (64, 1216), the reset's check boxes at x 495 and its YES (148, 1091); the earn-chips
// button (652, 1204); the quit question's YES (244.8, 726.4), each under the panels' scales.
std::string ScreensScript(const std::string& dir) {
  const std::string next = "tap 700 640\nwait 0.8\n", choose = "tap 360 616\nwait 0.3\n", back = "tap 656 1216\nwait 0.8\n";
  std::string s = "wait 2.5\ntap 248 827\nwait 0.8\n" + Record(dir, "hub");
  s += "tap 360 489\nwait 0.8\n" + next + next + choose + Record(dir, "felts") + back;
  s += "tap 209 777\nwait 0.8\n" + next + next + choose + back + "tap 511 777\nwait 0.8\n" + next + choose + back + back;
  s += "wait 0.5\ntap 248 987\nwait 0.8\n" + Record(dir, "awards") + "tap 360 575\nwait 0.8\n";
  s += Record(dir, "statistics") + "tap 64 1216\nwait 0.8\n" + Record(dir, "reset");
  s += "tap 495 685\nwait 0.2\ntap 495 767\nwait 0.2\ntap 495 849\nwait 0.2\ntap 148 1091\nwait 1\n";
  s += "key back\nwait 1\nkey back\nwait 1\ntap 652 1204\nwait 1.5\n" + Record(dir, "bonuses");
  s += "key back\nwait 1\nkey back\nwait 1.5\n" + Record(dir, "quit") + "tap 244.8 726.4\nwait 1\n";
  return s + "wait 5\n";
}

std::string FirstLaunchScript(const std::string& dir, bool fairnessNote) {
  std::string s = "wait 1.5\n" + Record(dir, "consent") + "tap 360 882\nwait 1.5\n" + Record(dir, "daily") +
                  "tap 222 951\nwait 2\n";
  if (fairnessNote) s += Record(dir, "fairness") + "tap 360 1127\nwait 1.5\n";
  // At the table: chip 100 of the rack, the deal button raised under the first round's hints, then Back and
  // the exit screen's Yes.
  s += Record(dir, "question") + "tap 484.4 888.8\nwait 4\ntap 418 1190\nwait 0.5\ntap 430 560\nwait 9\n"
       "key back\nwait 3\ntap 136 1091\nwait 3\n";
  return s + PagesScript(dir);
}

}  // namespace

TEST(LobbyWalk, FirstLaunchesAnswerTheirPopupsThenVisitTheHowToAndAboutScreens) {
  for (const char* lang : {"en", "fr"}) {
    SCOPED_TRACE(lang);
    const bool english = std::string(lang) == "en";
    const TempFolder folder("corvelle-walk");
    const std::string& dir = folder.path();
    const std::string store = dir + "/prefs.sqlite3";
    // Online, as a player's machine would be, whatever the test machine's network.
    std::ofstream(dir + "/corvelle.ini") << "offline = 0\n";
    std::ofstream(dir + "/first.txt") << FirstLaunchScript(dir, !english);
    auto first = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", lang, "--seed", "3", "--script",
                                         dir + "/first.txt"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto v = ReadStoreInts(store);
    EXPECT_EQ(v["Language"], english ? 1 : 4);
    EXPECT_EQ(v["GDPRAnswered"], 1);
    EXPECT_EQ(v["GDPRConsent"], 1);
    EXPECT_EQ(v["DontShowDisclaimer2"], english ? 0 : 1) << "an English first launch shows no fairness note";
    EXPECT_EQ(v["BonusDate"], TodaysDay());
    EXPECT_GT(v["Cash"], 0);
    EXPECT_EQ(v["HelpDisabled"], 1) << "the first launch went to the table by itself";
    EXPECT_GE(v["TotalRound"], 1);
    EXPECT_NE(v["Hand0"], 0) << "a round was played";
    EXPECT_EQ(v["JustStarted"], 0);
    // Each screen looks unlike the one before it, and back leaves the about screen for the main screen.
    const std::string shots[] = {"consent", "daily", "question", "main", "howto1", "howto7", "about"};
    for (size_t i = 1; i < std::size(shots); ++i)
      EXPECT_GT(ChangedShare(dir + "/" + shots[i - 1] + ".png", dir + "/" + shots[i] + ".png"), 0.02)
          << shots[i - 1] << " -> " << shots[i];
    EXPECT_GT(ChangedShare(dir + "/about.png", dir + "/back.png"), 0.02);
    EXPECT_LT(ChangedShare(dir + "/main.png", dir + "/back.png"), ChangedShare(dir + "/about.png", dir + "/back.png"));
    std::vector<Shows> firstScreens = {{"consent", "We updated our Privacy Policy recently!", "Nous avons mis à jour"},
                                  {"daily", "Level 1 Daily Bonus Has Arrived!", "Votre Bonus Quotidien de $5,000"},
                                  {"question", "Would you like to enable the Learning Mode?", "Voulez-vous activer le Mode"},
                                  {"main", "AWARDS", "PRIX"},
                                  {"howto1", "Know that you can bet on three hands.", "Vous pouvez miser sur trois mains."},
                                  {"howto7", "calculate the winning hand.", "trouvez la main gagnante."},
                                  {"about", "Support ID:", "ID de Soutien:"},
                                  {"back", "AWARDS", "PRIX"}};
    if (!english) firstScreens.insert(firstScreens.begin() + 2, {"fairness", nullptr, "les cartes sont distribuées"});
    ExpectScreens(dir, english, firstScreens);

    // The second launch: English players now see the fairness note; nothing else is due today.
    std::string second = english ? "wait 1.5\n" + Record(dir, "fairness") + "tap 360 997\nwait 1.5\n" : "wait 1.5\n";
    std::ofstream(dir + "/second.txt") << second + PagesScript(dir);
    auto next = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", lang, "--script", dir + "/second.txt"});
    ASSERT_EQ(next.exitCode, 0) << next.output;
    auto after = ReadStoreInts(store);
    EXPECT_EQ(after["GameStartCount"], 2);
    EXPECT_EQ(after["DontShowDisclaimer2"], 1);
    EXPECT_EQ(after["GDPRAnswered"], 1);
    EXPECT_EQ(after["Cash"], v["Cash"]) << "the same day pays no second daily bonus";
    EXPECT_GT(ChangedShare(dir + "/main.png", dir + "/about.png"), 0.02);
    ExpectScreens(dir, english, {{"fairness", "We deal the cards randomly & fairly in this game.", nullptr},
                                 {"main", "AWARDS", "PRIX"}, {"about", "Support ID:", "ID de Soutien:"}});
    if (!english) continue;

    // A third launch roams the other screens: the theme chooser and its three carousels, the awards, the
    // statistics and their reset, the bonuses screen, and the quit question's YES ends the program.
    std::ofstream(dir + "/third.txt") << ScreensScript(dir);
    auto third = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--lang", lang, "--script", dir + "/third.txt"});
    ASSERT_EQ(third.exitCode, 0) << third.output;
    auto last = ReadStoreInts(store);
    EXPECT_EQ(last["Theme"], 2) << "Crimson";
    EXPECT_EQ(last["CardTheme"], 12) << "Gilded";
    EXPECT_EQ(last["ChipTheme"], 2) << "Legacy";
    EXPECT_EQ(last["shopCheckedOut120"], 1);
    EXPECT_EQ(last["bonusesCheckedOut120"], 1);
    EXPECT_EQ(last["TotalRound"], 1) << "the statistics were reset";
    EXPECT_EQ(last.count("Hand0"), 0u);
    EXPECT_EQ(last["Cash"], 100);
    const std::string screens[] = {"hub", "felts", "awards", "statistics", "reset", "bonuses", "quit"};
    for (size_t i = 1; i < std::size(screens); ++i)
      EXPECT_GT(ChangedShare(dir + "/" + screens[i - 1] + ".png", dir + "/" + screens[i] + ".png"), 0.02)
          << screens[i - 1] << " -> " << screens[i];
    ExpectScreens(dir, english, {{"hub", "Decks", nullptr},
                                 {"felts", "The rare crimson rug.", nullptr},
                                 {"awards", "Game Services", nullptr},
                                 {"statistics", "Highest Cash", nullptr},
                                 {"reset", "What would you like to revert back to initial values?", nullptr},
                                 {"bonuses", "Watch!", nullptr},
                                 {"quit", "Are you sure you want to quit?", nullptr}});
  }
}
