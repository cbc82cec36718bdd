// The lobby's balance: every change of "Cash" is on disk, with the keys written with it, when the frame
// that made it ends, and the balance on screen is the one stored.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/lobby/bonus_fixture.h"

namespace {

using Bonus = MainMenuCamera::Bonus;

class BalanceTest : public BonusTest {
 protected:
  static int Committed(const std::string& key) { return engine::PlayerPrefs::CommittedInt(key, -1); }
  static void NoDailyBonus() { SetInt(shell_keys::BonusDate, engine::DateTime::Now().day); }
};

TEST_F(BalanceTest, EveryChangeOfTheBalanceIsOnDiskWithItsKeysWhenItsFrameEnds) {
  struct Case {
    const char* name;
    std::function<void()> before;   // the store before the lobby starts
    std::function<void()> act;      // what the player does
    int cash;                                   // the balance afterwards
    std::vector<std::pair<std::string, int>> with;   // keys written with it
  };
  const std::string today = Today();
  const Case cases[] = {
      {"COLLECT", [] {}, [this] { harness.Frames(2); PressStyle("styleYes"); },
       1000 + 5000, {{today, 5000}, {shell_keys::BonusDate, 14}}},
      {"COLLECT on an empty balance", [] { SetInt(shell_keys::Cash, 50); },
       [this] { harness.Frames(2); PressStyle("styleYes"); }, 5000, {}},
      {"DISMISS's top-up", [] { SetInt(shell_keys::Cash, 50); },
       [this] { harness.Frames(2); PressStyle("styleNo"); }, 100, {}},
      {"spin bonus", [] { NoDailyBonus(); },
       [this] {
         lobby->spinBonus = 30;
         lobby->EndSpinBonus();
       },
       1000 + 300, {{today, 300}}},
      {"video bonus", [] { NoDailyBonus(); },
       [this] { lobby->gameObject()->SendMessage(shell_names::OnVideoFinishedMessage, true); },
       1000 + 5000, {{keys::TotalWatchCount, 1}, {shell_keys::WatchedAd, 1}}},
      {"install reward",
       [] {
         NoDailyBonus();
         SetInt(shell_keys::AvailableGameCount, 3);
       },
       [this] {
         engine::Settings::Set("installed_apps", "com.halvorn.tallowin");
         lobby->CheckGames();   // what the start-up and the remote list's arrival run
       },
       1000 + 100000, {{lobby_keys::TallowinInstalled, 1}}},
      {"statistics reset", [] { NoDailyBonus(); SetInt(keys::TotalWin, 7); },
       [this] {
         lobby->resetStats = lobby->resetCash = true;
         lobby->ResetStatistics();
       },
       100, {{keys::TotalWin, 0}, {today, 0}}},
      {"first chips", [] { NoDailyBonus(); SetInt(shell_keys::Cash, 0); },
       [this] { lobby->PressPlay(); }, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::UseMemory();
    engine::Settings::Clear();
    DataScript::ResetClassFields();
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {shell_keys::GameStartCount, 2}, {shell_keys::GDPRAnswered, 1}, {shell_keys::GDPRConsent, 1},
             {"DontShowDisclaimer2", 1}, {shell_keys::Language, 1}, {shell_keys::Level, 1}, {shell_keys::Cash, 1000}})
      SetInt(key, value);
    c.before();
    LoadLobby();
    c.act();
    EXPECT_EQ(Int(shell_keys::Cash), c.cash);
    EXPECT_EQ(lobby->currentCash, c.cash) << "the balance on screen";
    EXPECT_EQ(Committed(shell_keys::Cash), c.cash) << "the balance on disk";
    for (const auto& [key, value] : c.with) EXPECT_EQ(Committed(key), value) << key;
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingChanges()) << "everything written with it is committed";
  }
}

// The spin's new wait is committed with its credit, so a program killed after a spin never pays it twice.
TEST_F(BalanceTest, ASpinBonusIsCommittedWithItsNewWait) {
  NoDailyBonus();
  LoadLobby();
  lobby->spinBonus = 10;
  lobby->EndSpinBonus();
  const std::string wait = engine::PlayerPrefs::GetString(lobby_keys::SpinBonusTime);
  EXPECT_FALSE(wait.empty());
  EXPECT_EQ(engine::PlayerPrefs::CommittedString(lobby_keys::SpinBonusTime), wait);
}

// A credit whose balance does not move (DISMISS with chips enough) writes nothing, and a stored balance
// below 0 that the reader corrects to 0 stays as it is until the game changes it.
TEST_F(BalanceTest, ABalanceThatDoesNotMoveIsNotWritten) {
  SetInt(shell_keys::Cash, -5);
  NoDailyBonus();
  LoadLobby();
  lobby->StoreCash(0);
  EXPECT_EQ(Int(shell_keys::Cash), -5);
  EXPECT_EQ(lobby->currentCash, 0);
  lobby->StoreCash(250);
  EXPECT_EQ(Committed(shell_keys::Cash), 250);
  EXPECT_EQ(lobby->currentCash, 250);
}

// Every balance label of the lobby draws the one balance.
TEST_F(BalanceTest, TheBonusesAndAwardsScreensShowTheBalanceJustCredited) {
  NoDailyBonus();
  LoadLobby();
  lobby->GiveBonus(Bonus::Video, MainMenuCamera::kVideoBonusBase);
  lobby->earnedBonus = false;
  for (const int stage : {MainMenuCamera::kStageBonuses, MainMenuCamera::kStageAwards}) {
    SCOPED_TRACE(stage);
    lobby->ChangeStage(stage);
    lobby->moneyOffset = 1;
    harness.Frame();
    const engine::DrawItem* label = Text("6,000");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->plainText, "$ 6,000");
  }
}

}  // namespace
