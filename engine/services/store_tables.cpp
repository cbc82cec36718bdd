// The providers' tables live beside the store's own "prefs" table, in the same file.
#include "engine/services/store_tables.h"

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/store/store_db.h"
#include "engine/time/time.h"

namespace engine::services_detail {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS game_achievements("
    " id TEXT PRIMARY KEY, percent REAL NOT NULL, updated TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_scores("
    " leaderboard TEXT PRIMARY KEY, score INTEGER NOT NULL, updated TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS local_notifications("
    " id TEXT PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, sound TEXT NOT NULL,"
    " large_icon TEXT NOT NULL, due_at REAL NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);";

}  // namespace

sqlite3* Database() {
  sqlite3* db = StoreDatabase();
  if (!db) return nullptr;
  // Checked every time (a no-op once the tables exist): the store may have reopened a fresh file.
  char* error = nullptr;
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    LogOnce(LogLevel::Error, std::string("services: cannot create the service tables: ") + (error ? error : "?"));
    sqlite3_free(error);
    return nullptr;   // the providers keep their data in memory meanwhile
  }
  return db;
}

std::string Now() { return DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"); }

std::string Choice(const std::string& key, const std::string& fallback, std::initializer_list<const char*> allowed) {
  std::string value = Settings::Get(key, fallback);
  for (const char* a : allowed)
    if (value == a) return value;
  LogOnce(LogLevel::Warning, "services: setting " + key + " = \"" + value + "\" is not one of the known values; using \"" + fallback + "\"");
  return fallback;
}

}  // namespace engine::services_detail
