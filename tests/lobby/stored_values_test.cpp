// The lobby over bad stored values, as a player meets them after a launch: a balance below 0 or of
// another type, a felt outside its values, a language of another type (also a row the store cannot read),
// a level at the 32-bit limit, negative statistics, a day's loss at the lowest limit and a launch count at
// the highest. Each screen shows what the game uses, each bad key is logged once for the launch however
// many readers meet it, and the stored values stay as they were.
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/time/time.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"
#include "table/table_keys.h"
#include "tests/lobby/lobby_fixture.h"

namespace {

using engine::PlayerPrefs;

// Ways of storing a bad value under a key.
struct BadValue {
  const char* name;
  std::function<void(const char*)> store;
};
const BadValue kAsText{"text", [](const char* k) { PlayerPrefs::SetString(k, "0"); }};
const BadValue kAsDecimal{"a decimal", [](const char* k) { PlayerPrefs::SetFloat(k, 0.0f); }};
BadValue Whole(int v) {
  return {"a whole number", [v](const char* k) { PlayerPrefs::SetInt(k, v); }};
}

class StoredValuesLobbyTest : public LobbyTest {
 protected:
  std::map<std::string, int> linesPerKey;   // "settings:" lines by the key they name
  void SetUp() override {
    engine::Culture::SetCurrent("en-US");
    engine::SetLogSink([this](engine::LogLevel, const std::string& line) {
      const std::string prefix = "settings: stored ";
      if (line.rfind(prefix, 0) == 0) ++linesPerKey[line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size())];
    });
  }
  void TearDown() override {
    engine::SetLogSink(nullptr);
    engine::Culture::SetCurrent("");
  }
  // A new launch of a returning player with the bad values stored over the usual keys, settled on the
  // main screen.
  void LaunchOver(const std::function<void()>& bad) {
    engine::World::Get().Clear();
    engine::SceneManager::Reset();
    DataScript::ResetClassFields();
    settings::ForgetLoggedValues();
    PlayerPrefs::DeleteAll();
    ReturningPlayer();
    bad();
    linesPerKey.clear();
    Launch();
    harness.Run(1);
  }
  // A screen at full strength, drawn once in a frame of no time.
  void Show(int stage) {
    lobby->stage = stage;
    lobby->alpha = lobby->headerAlpha = 1.2f;
    harness.Frame(0);
  }
  const engine::AnalyticsValue* LastEventParam(const std::string& name) const {
    if (analytics->events.empty()) return nullptr;
    for (const auto& [key, value] : analytics->events.back().params)
      if (key == name) return &value;
    return nullptr;
  }
};

TEST_F(StoredValuesLobbyTest, ABalanceBelowZeroOrOfAnotherTypeShowsAsNoChipsOnEveryScreen) {
  for (const BadValue& bad : {Whole(-500), Whole(INT_MIN), kAsText, kAsDecimal}) {
    SCOPED_TRACE(bad.name);
    LaunchOver([&] { bad.store(shell_keys::Cash); });
    const engine::StoredType stored = PlayerPrefs::TypeOf(shell_keys::Cash);
    EXPECT_EQ(lobby->currentCash, 0);
    Show(MainMenuCamera::kStageAwards);
    EXPECT_TRUE(Exact("$ 0")) << "the awards screen's balance";
    lobby->GetGraphReady();
    EXPECT_EQ(lobby->weekMoney[6], 0) << "the balance graph";
    lobby->SendInfo();
    ASSERT_NE(LastEventParam("chips"), nullptr);
    EXPECT_EQ(std::get<int64_t>(*LastEventParam("chips")), 0) << "the analytics";
    EXPECT_EQ(std::get<int64_t>(*LastEventParam("event_value")), 0);
    EXPECT_EQ(linesPerKey["Cash"], 1) << "once for the launch";
    EXPECT_EQ(PlayerPrefs::TypeOf(shell_keys::Cash), stored) << "the stored value stays";
  }
}

TEST_F(StoredValuesLobbyTest, AFeltOutsideItsValuesIsMarkedAsTheAzureTheTableUses) {
  for (const BadValue& bad : {Whole(9), Whole(-1), kAsText, kAsDecimal}) {
    SCOPED_TRACE(bad.name);
    LaunchOver([&] { bad.store(shell_keys::Theme); });
    EXPECT_EQ(lobby->theme, 1);
    Show(MainMenuCamera::kStageThemeHub);
    PressStyle("styleRug");
    Show(MainMenuCamera::kStageFelts);
    const engine::DrawItem* status = nullptr;   // the focused felt's line: the azure rug, first in the carousel
    for (const engine::DrawItem& item : engine::GUI::LastDisplayList().items)
      if (item.kind == engine::DrawItem::Kind::Label && item.text.rfind("<color=lime>", 0) == 0) status = &item;
    ASSERT_NE(status, nullptr);
    EXPECT_NE(status->plainText.find("SELECTED"), std::string::npos) << status->plainText;
    EXPECT_NE(status->plainText.find("azure"), std::string::npos) << status->plainText;
    EXPECT_EQ(linesPerKey["Theme"], 1);
  }
}

// Stored as text, as a decimal or in a row the store cannot read, the language is the default English with
// a line saying so, never the Turkish an absent 0 would be.
TEST_F(StoredValuesLobbyTest, ALanguageOfAnotherTypeShowsTheGameInEnglish) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("corvelle-stored-language-" + std::to_string(::getpid()));
  const BadValue unreadable{"an unreadable row", [&dir](const char* k) {
    // The returning player's keys in a file, the language's row then made unreadable by another client.
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite3").string();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    ReturningPlayer();
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, ("UPDATE prefs SET value = 'Türkçe' WHERE key = '" + std::string(k) + "'").c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(PlayerPrefs::Open(path));
  }};
  for (const BadValue& bad : {kAsText, kAsDecimal, unreadable}) {
    SCOPED_TRACE(bad.name);
    LaunchOver([&] { bad.store(shell_keys::Language); });
    EXPECT_EQ(lobby->language, 1);
    EXPECT_EQ(lobby->moneyUnit, "$");
    EXPECT_NE(lobby->awardLabel.find("WARDS"), std::string::npos) << lobby->awardLabel;
    EXPECT_EQ(linesPerKey["Language"], 1);
    EXPECT_NE(PlayerPrefs::TypeOf(shell_keys::Language), engine::StoredType::Int) << "the stored value stays";
    PlayerPrefs::UseMemory();
  }
  fs::remove_all(dir);
}

TEST_F(StoredValuesLobbyTest, ALevelAtTheLimitPaysTheDailyBonusOfLevelHundred) {
  for (const BadValue& bad : {Whole(INT_MAX), Whole(101)}) {
    LaunchOver([&] {
      bad.store(shell_keys::Level);
      PlayerPrefs::DeleteKey(shell_keys::BonusDate);   // today's bonus is due
    });
    ASSERT_TRUE(lobby->bonusTextOnScreen);
    EXPECT_EQ(lobby->currentLevel, 100);
    const int perLevel = lobby->specialDay ? 2500 : (lobby->friday ? 1000 : 500);
    EXPECT_EQ(lobby->bonus, 100 * perLevel * 10);
    const engine::DrawItem* message = Text("Daily Bonus Has Arrived");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->plainText.find("Level 100 Daily"), std::string::npos) << message->plainText;
    EXPECT_EQ(linesPerKey["Level"], 1);
  }
}

TEST_F(StoredValuesLobbyTest, StatisticsBelowZeroOrOfAnotherTypeShowAsZero) {
  LaunchOver([] {
    PlayerPrefs::SetInt(keys::TotalWin, -7);
    PlayerPrefs::SetInt(keys::TotalBet, INT_MIN);
    PlayerPrefs::SetInt(keys::HighestCash, -1);   // the start's cash report raises it to the balance
    PlayerPrefs::SetString(keys::LongestStreak, "12");
    PlayerPrefs::SetFloat(keys::TieHands, 3.5f);
    PlayerPrefs::SetInt(keys::TotalTime, -3600);
  });
  Show(MainMenuCamera::kStageStatistics);
  auto cell = [](const std::string& label) {
    for (const engine::DrawItem* item : All("styleStatsBox"))
      if (item->plainText.rfind(label + "\n", 0) == 0) return item->plainText.substr(item->plainText.rfind('\n') + 1);
    return std::string("(none)");
  };
  const struct { const char* label; const char* shown; } cells[] = {
      {"Total Time", "00:00:00"}, {"Total Bet", "$0"},     {"Highest Cash", "$5,000"}, {"Bets Won / Round", "%0"},
      {"Bets Won", "0"},          {"Best Win Streak", "0"}, {"Tie Hands", "0"},
  };
  for (const auto& c : cells) EXPECT_EQ(cell(c.label), c.shown) << c.label;
  for (const char* key : {"TotalWin", "TotalBet", "HighestCash", "LongestStreak", "TieHands", "TotalTime"})
    EXPECT_EQ(linesPerKey[key], 1) << key;
}

TEST_F(StoredValuesLobbyTest, ADayLossAtTheLowestLimitIsLabelledWithOneSign) {
  LaunchOver([] { PlayerPrefs::SetInt(engine::DayKey(engine::DateTime::Now()), INT_MIN); });
  Show(MainMenuCamera::kStageStatistics);
  EXPECT_TRUE(Exact("-$2.1B")) << "today's bar on the earnings page";
  EXPECT_FALSE(Text("-$-"));
}

// A launch count at the 32-bit limit stays there instead of wrapping below 0, so the lobby still counts this
// as a later launch: no first-launch question, and the spin bonus is offered.
TEST_F(StoredValuesLobbyTest, ALaunchCountAtTheLimitStaysALaterLaunch) {
  LaunchOver([] { PlayerPrefs::SetInt(shell_keys::GameStartCount, INT_MAX); });
  EXPECT_EQ(IntOf(shell_keys::GameStartCount), INT_MAX);
  EXPECT_EQ(lobby->gameStartCount, INT_MAX);
  EXPECT_TRUE(lobby->spinBonusAvailable);
}

}  // namespace
