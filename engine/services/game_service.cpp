// The local online game service: sign-in by setting, achievements and best scores in the store's file.
#include "engine/services/game_service.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/services/store_tables.h"

namespace engine {
namespace {

using services_detail::Database;

// Keeps achievement progress and best scores in two tables of the store's database, or in two
// member vectors when Database() gives null. Both report methods take the same path: the signed-in
// check, the mapping of the name to an id, the write, then Answer, which queues the caller's
// callback for the main thread. Sign-in sets signedIn_ in a posted task, so a first report made
// before that task runs is refused. The Show methods read the records back and copy them into
// overlay_, a snapshot that later reports do not change.
void Answer(const ReportCallback& callback, bool success, const std::string& error) {
  if (!error.empty()) LogOnce(LogLevel::Warning, error);   // reports come every round: one line per distinct failure
  if (!callback) return;
  PostToMainThread([callback, success, error] { callback(success, error); });
}

// Floors before printing because "%.0f" rounds: 99.7 would read "100%", but floored it reads
// "99%", so a full bar is shown only for a finished achievement.
std::string PercentText(double percent) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f%%", std::floor(percent));
  return buf;
}

// Runs one statement with bound text/number parameters; "" on success, else the error.
struct Statement {
  // Owned here and finalized in the destructor, so a Statement must not be copied. It stays null
  // when the prepare fails, which is why callers test it before they step; finalizing null does
  // nothing.
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  // SQLITE_TRANSIENT makes SQLite take its own copy, since the argument may be a temporary that is
  // gone before the statement is stepped.
  Statement& Text(int i, const std::string& v) { sqlite3_bind_text(stmt, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT); return *this; }
  Statement& Real(int i, double v) { sqlite3_bind_double(stmt, i, v); return *this; }
  Statement& Int(int i, int64_t v) { sqlite3_bind_int64(stmt, i, v); return *this; }
};

}  // namespace

std::string AchievementId(const std::string& name) { return Settings::Get("achievement." + name, name); }
std::string LeaderboardId(const std::string& name) { return Settings::Get("leaderboard." + name, name); }

void LocalGameService::SignIn() {
  // The setting is read at the call, so a change made before the posted task runs does not alter
  // this answer.
  std::string mode = services_detail::Choice("game_service_signin", "ok", {"ok", "fail", "error"});
  PostWhileAlive([this, mode] {
    // Set before the status goes out, so a handler that reports progress at once finds the new
    // state. A sign-in that ends in "fail" or "error" also signs out a player who was in.
    signedIn_ = mode == "ok";
    if (mode == "ok") authStatus.Deliver(AuthStatus::Authenticated, std::string());
    else if (mode == "fail") authStatus.Deliver(AuthStatus::Unauthenticated, std::string());
    else authStatus.Deliver(AuthStatus::Unauthenticated, std::string("game service: sign-in failed"));
  });
}

void LocalGameService::ReportProgress(const std::string& achievementName, double percent, ReportCallback callback) {
  if (!signedIn_) return Answer(callback, false, "game service: not signed in (achievement " + achievementName + ")");
  // Must come before the clamp: NaN would pass through it unchanged, and infinity would become 100
  // and complete the achievement.
  if (!std::isfinite(percent)) return Answer(callback, false, "game service: progress of " + achievementName + " is not a number");
  percent = std::clamp(percent, 0.0, 100.0);
  std::string id = AchievementId(achievementName);
  if (sqlite3* db = Database()) {
    // Progress never goes down.
    Statement s(db,
                "INSERT INTO game_achievements(id, percent, updated) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(id) DO UPDATE SET percent = excluded.percent, updated = excluded.updated "
                "WHERE excluded.percent > game_achievements.percent");
    s.Text(1, id).Real(2, percent).Text(3, services_detail::Now());
    // When the WHERE clause rejects the update, the step still ends in SQLITE_DONE. With 60
    // stored, a report of 40 leaves the row and its time alone and is answered as a success.
    if (!s.stmt || sqlite3_step(s.stmt) != SQLITE_DONE)
      return Answer(callback, false, std::string("game service: cannot store achievement ") + id + ": " + sqlite3_errmsg(db));
  } else {
    // The same rule without a database: a first report adds a record, a later one can only raise
    // it.
    auto it = std::find_if(memoryAchievements_.begin(), memoryAchievements_.end(), [&](auto& a) { return a.id == id; });
    if (it == memoryAchievements_.end()) memoryAchievements_.push_back({id, percent});
    else it->percent = std::max(it->percent, percent);
  }
  Answer(callback, true, "");
}

// Higher is better, and the first score is stored whatever its sign. With 1200 stored, 900 changes
// nothing and 1500 replaces it; both are answered as successes.
void LocalGameService::ReportScore(const std::string& leaderboardName, int64_t score, ReportCallback callback) {
  if (!signedIn_) return Answer(callback, false, "game service: not signed in (leaderboard " + leaderboardName + ")");
  std::string id = LeaderboardId(leaderboardName);
  if (sqlite3* db = Database()) {
    // A board keeps the best score it was given.
    Statement s(db,
                "INSERT INTO game_scores(leaderboard, score, updated) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(leaderboard) DO UPDATE SET score = excluded.score, updated = excluded.updated "
                "WHERE excluded.score > game_scores.score");
    s.Text(1, id).Int(2, score).Text(3, services_detail::Now());
    if (!s.stmt || sqlite3_step(s.stmt) != SQLITE_DONE)
      return Answer(callback, false, std::string("game service: cannot store score for ") + id + ": " + sqlite3_errmsg(db));
  } else {
    auto it = std::find_if(memoryScores_.begin(), memoryScores_.end(), [&](auto& r) { return r.leaderboard == id; });
    if (it == memoryScores_.end()) memoryScores_.push_back({id, score});
    else it->score = std::max(it->score, score);
  }
  Answer(callback, true, "");
}

std::vector<AchievementRecord> LocalGameService::Achievements() {
  std::vector<AchievementRecord> out;
  // Only one source is read: with a database open, records held in memoryAchievements_ are not
  // merged in. A failed prepare gives an empty list.
  if (sqlite3* db = Database()) {
    Statement s(db, "SELECT id, percent FROM game_achievements ORDER BY id");
    while (s.stmt && sqlite3_step(s.stmt) == SQLITE_ROW) {
      // The pointer belongs to SQLite and holds only until the next step, so the text is copied
      // into the record at once. A NULL column becomes "".
      const unsigned char* id = sqlite3_column_text(s.stmt, 0);
      out.push_back({id ? reinterpret_cast<const char*>(id) : "", sqlite3_column_double(s.stmt, 1)});
    }
    return out;
  }
  out = memoryAchievements_;
  // Sorts the copy by id, as the query does, and leaves the member's own order alone.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.id < b.id; });
  return out;
}

std::vector<ScoreRecord> LocalGameService::Scores() {
  std::vector<ScoreRecord> out;
  if (sqlite3* db = Database()) {
    Statement s(db, "SELECT leaderboard, score FROM game_scores ORDER BY leaderboard");
    while (s.stmt && sqlite3_step(s.stmt) == SQLITE_ROW) {
      const unsigned char* id = sqlite3_column_text(s.stmt, 0);
      out.push_back({id ? reinterpret_cast<const char*>(id) : "", sqlite3_column_int64(s.stmt, 1)});
    }
    return out;
  }
  out = memoryScores_;
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.leaderboard < b.leaderboard; });
  return out;
}

void LocalGameService::ShowLeaderboard(const std::string& leaderboardName, bool allTime) {
  // A refused call leaves overlay_ as it was, so a screen that is already open stays open.
  if (!signedIn_) {
    LogInfo("game service: not signed in; no leaderboard shown");
    return;
  }
  GameServiceOverlay o;
  o.kind = GameServiceOverlay::Kind::Leaderboard;
  // An empty name is kept empty and not sent through LeaderboardId, because an empty board is the
  // mark for every board.
  o.board = leaderboardName.empty() ? "" : LeaderboardId(leaderboardName);
  o.allTime = allTime;   // the local boards keep only the best score ever, so every scope shows it
  // A named board without a stored score gives no rows, but the overlay still opens under that
  // board's id.
  for (const ScoreRecord& r : Scores())
    if (o.board.empty() || r.leaderboard == o.board) o.rows.push_back({r.leaderboard, std::to_string(r.score)});
  overlay_ = std::move(o);
}

void LocalGameService::ShowAchievements() {
  if (!signedIn_) {
    LogInfo("game service: not signed in; no achievements shown");
    return;
  }
  GameServiceOverlay o;
  o.kind = GameServiceOverlay::Kind::Achievements;
  for (const AchievementRecord& a : Achievements()) o.rows.push_back({a.id, PercentText(a.percent)});
  overlay_ = std::move(o);
}

std::string LocalGameService::DisplayName() { return Platform::DisplayName(); }

}  // namespace engine
