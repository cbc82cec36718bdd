// The desktop program killed (SIGKILL) right after a change of the balance it has shown: the store file
// read back holds the new balance, COLLECT of the daily bonus in the lobby and a deal at the table alike.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/run_program.h"

namespace fs = std::filesystem;

namespace {

std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// Runs the program on the script and kills it the moment `mark` appears: the script writes that
// screenshot a few frames after the change, then waits far longer than the test does. True when the
// program was still running and was killed, so nothing closed the store in between.
bool KillWhenMarked(const std::string& dir, const std::vector<std::string>& args, const std::string& mark) {
  std::vector<std::string> all = {"--headless", "--size", "720x1280", "--data-dir", dir, "--script", dir + "/script.txt"};
  all.insert(all.end(), args.begin(), args.end());
  const int pid = StartProgram(Corvelle(), all);
  if (pid <= 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(mark) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return fs::exists(mark) && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

TEST(KillAfterCredit, TheCollectedDailyBonusIsKept) {
  const TempFolder folder("corvelle-kill-collect");
  const std::string& dir = folder.path();
  const std::string store = dir + "/prefs.sqlite3";
  // A returning level-2 player whose last daily bonus was on another day of the month.
  const int otherDay = TodaysDay() == 1 ? 2 : 1;
  ASSERT_TRUE(WriteStoreInts(store, {{"GameStartCount", 4}, {"GDPRAnswered", 1}, {"GDPRConsent", 1},
                                     {"DontShowDisclaimer2", 1}, {"BonusDate", otherDay}, {"Level", 2},
                                     {"HighestLevel", 2}, {"Cash", 1000}, {"TotalRound", 10}}));
  // COLLECT's centre at 720x1280 (the popup scaled by 0.9 about the centre).
  std::ofstream(dir + "/script.txt") << "wait 2\ntap 222 951\nwait 0.1\nscreenshot " << dir << "/collected.png\nwait 3600\n";
  ASSERT_TRUE(KillWhenMarked(dir, {"--lang", "en"}, dir + "/collected.png"));

  const auto v = ReadStoreInts(store);
  ASSERT_EQ(v.count("Cash"), 1u);
  const int bonus = v.at("Cash") - 1000;
  EXPECT_TRUE(bonus == 2 * 5000 || bonus == 2 * 10000 || bonus == 2 * 25000) << "the daily bonus of level 2: " << bonus;
  EXPECT_EQ(v.at("BonusDate"), TodaysDay());
}

TEST(KillAfterCredit, TheStakesOfADealAreTakenAndASettledRoundIsKept) {
  const TempFolder folder("corvelle-kill-deal");
  const std::string& dir = folder.path();
  const std::string store = dir + "/prefs.sqlite3";
  ASSERT_TRUE(WriteStoreInts(store, {{"Cash", 10000}, {"Language", 1}, {"TotalRound", 100}, {"HelpDisabled", 1},
                                     {"SelectingShown", 1}, {"BettingShown", 1}, {"Commission", 500},
                                     {"deckCount", 6}, {"PenetrationPercentage", 70}, {"TipOfTheDay", 3}}));
  // A chip of 100 and one of 50 from the rack's third slot (with 9,900 left it offers 50 there), then the
  // Deal button, as the table-play test finds them.
  std::ofstream(dir + "/script.txt") << "wait 1.5\ntap 311.5 1187.6\nwait 0.3\ntap 311.5 1187.6\nwait 0.5\n"
                                        "tap 360 685\nwait 0.1\nscreenshot " << dir << "/dealt.png\nwait 3600\n";
  ASSERT_TRUE(KillWhenMarked(dir, {"--scene", "Table"}, dir + "/dealt.png"));

  // Killed while dealing, the stakes are gone from the balance; killed once the round was settled, the
  // balance holds its result. Never the balance from before the deal.
  const auto v = ReadStoreInts(store);
  ASSERT_EQ(v.count("Cash"), 1u);
  if (v.at("TotalRound") == 100) {
    EXPECT_EQ(v.at("Cash"), 10000 - 150);
  } else {
    EXPECT_EQ(v.at("TotalRound"), 101);
    EXPECT_EQ(v.at("Cash"), 10000 + v.at("CashDif0"));
  }
}
