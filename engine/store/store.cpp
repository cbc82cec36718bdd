// The store: a typed cache in memory, committed to SQLite in one transaction per save. Opening checks
// the file; one that SQLite reads and finds damaged is moved aside and a fresh store starts. A file that
// cannot be opened or written (permissions, a folder in its place) is never touched: Open fails.
//
// Index:
// [SECTION] State and cache
// [SECTION] Committing
// [SECTION] Opening and checking a file
// [SECTION] Reads and writes
// [SECTION] Backends and hooks
#include "engine/store/store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/store/store_db.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// [SECTION] State and cache

constexpr double kAutoCommitSeconds = 1.0;   // a change reaches the file at most this long after it was made
constexpr int kBusyTimeoutMs = 2000;          // another connection (a service, a tool) may hold the lock briefly
constexpr int kMaxBadRowLogs = 5;

// Unreadable: a row of the file that LoadRows could not read; never written back, read as absent.
enum class ValueType : unsigned char { Int, Float, String, Unreadable };

struct Entry {
  ValueType type = ValueType::Int;
  bool dirty = false;
  int32_t i = 0;
  float f = 0;
  std::string s;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// Everything the store holds. Used from the main thread only.
struct Store {
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> cache;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> pendingDeletes;
  bool pendingDeleteAll = false;
  bool pending = false;              // something changed since the last commit
  double pendingSince = 0;           // clock seconds of the oldest uncommitted change
  bool lastSaveFailed = false;
  bool held = false;                 // a batch tool holds the commits until Close
  int commits = 0;
  // The memory backend's record of what its commits left, as a file would hold it.
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> committed;

  sqlite3* db = nullptr;
  std::string path;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;

  std::vector<std::function<void(sqlite3*)>> openedListeners;
  std::vector<std::function<void(sqlite3*)>> closingListeners;
  bool hooksRegistered = false;
};

Store& S() {
  static Store store;
  return store;
}

const char* TypeName(ValueType t) {
  switch (t) {
    case ValueType::Int: return "int";
    case ValueType::Float: return "float";
    case ValueType::String: return "string";
    case ValueType::Unreadable: break;
  }
  return "int";
}

void MarkChanged() {
  Store& s = S();
  if (s.pending) return;
  s.pending = true;
  s.pendingSince = CurrentClock().Seconds();
}

// The entry to write for a key: the existing one, or a new one (created = true).
Entry& Slot(std::string_view key, bool& created) {
  auto& cache = S().cache;
  auto it = cache.find(key);
  created = it == cache.end();
  if (created) it = cache.emplace(std::string(key), Entry{}).first;
  return it->second;
}

void MarkDirty(Entry& e) {
  e.dirty = true;
  MarkChanged();
}

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return rc == SQLITE_OK;
}

// [SECTION] Committing

bool BindEntry(sqlite3_stmt* st, const std::string& key, const Entry& e) {
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(st, 2, TypeName(e.type), -1, SQLITE_STATIC);
  switch (e.type) {
    case ValueType::Int: sqlite3_bind_int64(st, 3, e.i); break;
    case ValueType::Float:
      // SQLite turns a NaN into NULL, which the NOT NULL column refuses and which would fail the
      // whole transaction; it is kept as text and read back as NaN.
      if (std::isnan(e.f)) sqlite3_bind_text(st, 3, "NaN", -1, SQLITE_STATIC);
      else sqlite3_bind_double(st, 3, static_cast<double>(e.f));
      break;
    case ValueType::String:
      sqlite3_bind_text(st, 3, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
      break;
    case ValueType::Unreadable: return false;   // never dirty: only a write of the key replaces it
  }
  return sqlite3_step(st) == SQLITE_DONE;
}

// Writes every pending change in one transaction; on failure nothing is written and the changes stay
// pending for the next try.
bool Commit(bool quiet) {
  Store& s = S();
  if (!s.pending) return true;
  if (!s.db) {
    if (s.pendingDeleteAll) s.committed.clear();
    for (const std::string& key : s.pendingDeletes) s.committed.erase(key);
    for (auto& [key, e] : s.cache) {
      if (e.dirty) s.committed[key] = e;
      e.dirty = false;
    }
    s.pendingDeletes.clear();
    s.pendingDeleteAll = false;
    s.pending = false;
    ++s.commits;
    return true;
  }
  std::string error;
  const bool began = Exec(s.db, "BEGIN IMMEDIATE", &error);
  bool ok = began;
  if (ok && s.pendingDeleteAll) ok = Exec(s.db, "DELETE FROM prefs", &error);
  if (ok) {
    for (const std::string& key : s.pendingDeletes) {
      sqlite3_reset(s.remove);
      sqlite3_bind_text(s.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (sqlite3_step(s.remove) != SQLITE_DONE) { ok = false; error = sqlite3_errmsg(s.db); break; }
    }
  }
  if (ok) {
    for (const auto& [key, e] : s.cache) {
      if (!e.dirty) continue;
      if (!BindEntry(s.upsert, key, e)) { ok = false; error = sqlite3_errmsg(s.db); break; }
    }
  }
  sqlite3_reset(s.remove);
  sqlite3_reset(s.upsert);
  if (ok) ok = Exec(s.db, "COMMIT", &error);
  if (!ok) {
    if (began && !sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
    // Retried by the frame hook a second later; logged once per run of failures. (Quiet at program
    // exit, when the clock may already be gone.)
    if (!quiet) s.pendingSince = CurrentClock().Seconds();
    if (!s.lastSaveFailed && !quiet) LogError("store: could not save to " + s.path + ": " + error + "; will retry");
    s.lastSaveFailed = true;
    return false;
  }
  if (s.lastSaveFailed && !quiet) LogInfo("store: saving to " + s.path + " works again");
  s.lastSaveFailed = false;
  for (auto& [key, e] : s.cache) e.dirty = false;
  s.pendingDeletes.clear();
  s.pendingDeleteAll = false;
  s.pending = false;
  ++s.commits;
  return true;
}

// [SECTION] Opening and checking a file

enum class OpenResult { Ok, Damaged, Failed };

struct Attempt {
  OpenResult result = OpenResult::Ok;
  std::string reason;
};

// Only what SQLite read and found broken counts as damage; a file it may not open or write is the
// player's to mend (permissions, a folder in its place), and moving it aside would lose every value.
bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Attempt Fail(sqlite3* db, int rc, const std::string& what) {
  Attempt a;
  a.result = IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
  a.reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  // The system's own reason ("Is a directory", "Permission denied") tells the player what to mend.
  if (int os = db ? sqlite3_system_errno(db) : 0; os != 0) a.reason += std::string(" (") + std::strerror(os) + ")";
  return a;
}

// The prefs table has the three columns the store reads and writes, with the key as primary key.
bool SchemaMatches(sqlite3* db, std::string& reason) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(db);
    return false;
  }
  static const char* expected[] = {"key", "type", "value"};
  int column = 0;
  bool ok = true;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    int pk = sqlite3_column_int(st, 5);
    if (column >= 3 || !name || std::string(name) != expected[column] || (column == 0) != (pk == 1)) ok = false;
    ++column;
  }
  sqlite3_finalize(st);
  if (!ok || column != 3) {
    reason = "the prefs table has other columns than (key, type, value)";
    return false;
  }
  return true;
}

// Runs a one-row pragma or query and gives its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  out.clear();
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    if (text) out = reinterpret_cast<const char*>(text);
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return rc;
}

// Reads every row into the cache. A row the store cannot read is logged, left in the file and marked in
// the cache as unreadable, so a reader can tell it from an absent key.
void LoadRows(sqlite3* db, std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>& cache) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return;
  int bad = 0;
  auto badRow = [&bad, &cache](const std::string& key, const std::string& why) {
    if (++bad <= kMaxBadRowLogs) LogWarning("store: ignoring stored \"" + key + "\": " + why);
    Entry unreadable;
    unreadable.type = ValueType::Unreadable;
    cache[key] = unreadable;
  };
  while (sqlite3_step(st) == SQLITE_ROW) {
    if (sqlite3_column_type(st, 0) == SQLITE_NULL) {
      if (++bad <= kMaxBadRowLogs) LogWarning("store: ignoring a stored row without a key");
      continue;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    const unsigned char* typeText = sqlite3_column_text(st, 1);
    std::string type = typeText ? reinterpret_cast<const char*>(typeText) : "";
    int valueType = sqlite3_column_type(st, 2);
    Entry e;
    if (type == "int") {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      if (valueType != SQLITE_INTEGER) { badRow(key, "an int that is not a whole number"); continue; }
      if (v < INT32_MIN || v > INT32_MAX) { badRow(key, "an int outside 32 bits"); continue; }
      e.type = ValueType::Int;
      e.i = static_cast<int32_t>(v);
    } else if (type == "float") {
      e.type = ValueType::Float;
      if (valueType == SQLITE_INTEGER || valueType == SQLITE_FLOAT) {
        e.f = static_cast<float>(sqlite3_column_double(st, 2));
      } else if (valueType == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        char* end = nullptr;
        e.f = std::strtof(text, &end);
        if (end == text || *end != '\0') { badRow(key, "a float that is not a number"); continue; }
      } else {
        badRow(key, "a float that is not a number");
        continue;
      }
    } else if (type == "string") {
      if (valueType == SQLITE_NULL) { badRow(key, "a string without a value"); continue; }
      e.type = ValueType::String;
      const void* bytes = valueType == SQLITE_BLOB ? sqlite3_column_blob(st, 2) : sqlite3_column_text(st, 2);
      e.s.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
    } else {
      badRow(key, "unknown type \"" + type + "\"");
      continue;
    }
    cache[key] = std::move(e);
  }
  if (bad > kMaxBadRowLogs) LogWarning("store: " + std::to_string(bad) + " stored values ignored in all");
  sqlite3_finalize(st);
}

void CloseHandle(sqlite3* db) {
  if (db) sqlite3_close_v2(db);
}

// Opens and checks the file; on success the store's handle, statements and cache are set.
Attempt TryOpen(const std::string& path) {
  Store& s = S();
  // A file that does not start as a database is told without letting SQLite touch its companions.
  {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    if (in && in.read(header, sizeof header).gcount() > 0 &&
        (in.gcount() < 16 || std::memcmp(header, "SQLite format 3", 16) != 0))
      return {OpenResult::Damaged, "not a database"};
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Attempt a = Fail(db, rc, "cannot open");
    CloseHandle(db);
    return a;
  }
  // A file found damaged is closed without writing into it, so it is moved aside as it was.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);

  std::string check;
  rc = QueryText(db, "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) { Attempt a = Fail(db, rc, "cannot read"); CloseHandle(db); return a; }
  if (check != "ok") {
    CloseHandle(db);
    for (char& c : check) if (c == '\n' || c == '\r') c = ' ';
    return {OpenResult::Damaged, "integrity check failed: " + check.substr(0, 160)};
  }

  std::string kind;
  rc = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", kind);
  if (rc != SQLITE_OK) { Attempt a = Fail(db, rc, "cannot read the schema"); CloseHandle(db); return a; }
  if (sqlite3_db_readonly(db, "main") == 1) {
    CloseHandle(db);
    return {OpenResult::Failed, "the file cannot be written"};
  }
  std::string reason;
  if (kind.empty()) {
    std::string error;
    if (!Exec(db,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
              "CHECK (type IN ('int','float','string')), value NOT NULL)",
              &error)) {
      int code = sqlite3_extended_errcode(db);
      Attempt a = Fail(db, code, "cannot create the prefs table");
      CloseHandle(db);
      return a;
    }
  } else if (kind != "table" || !SchemaMatches(db, reason)) {
    CloseHandle(db);
    return {OpenResult::Damaged, kind != "table" ? "\"prefs\" is a " + kind + ", not a table" : reason};
  }

  s.cache.clear();
  LoadRows(db, s.cache);

  std::string mode;
  QueryText(db, "PRAGMA journal_mode=WAL", mode);
  if (mode != "wal") LogWarning("store: " + path + " cannot use a write-ahead log (journal mode \"" + mode + "\")");
  Exec(db, "PRAGMA synchronous=NORMAL");

  const char* upsertSql =
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  if (sqlite3_prepare_v3(db, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.remove,
                         nullptr) != SQLITE_OK) {
    Attempt a = Fail(db, sqlite3_extended_errcode(db), "cannot prepare statements");
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    s.upsert = s.remove = nullptr;
    s.cache.clear();
    CloseHandle(db);
    return a;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  s.db = db;
  s.path = path;
  return {};
}

// Renames the file and its -wal, -shm and -journal companions to "<file>.damaged-<unix time>...".
bool MoveAside(const std::string& path, std::string& moved) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  moved = base;
  for (int n = 2; fs::exists(moved, ec); ++n) moved = base + "-" + std::to_string(n);
  if (fs::exists(path, ec)) {
    fs::rename(path, moved, ec);
    if (ec) {
      LogError("store: cannot move " + path + " aside: " + ec.message());
      return false;
    }
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::string companion = path + suffix;
    if (fs::exists(companion, ec)) {
      fs::rename(companion, moved + suffix, ec);
      if (ec) LogWarning("store: cannot move " + companion + " aside: " + ec.message());
    }
  }
  return true;
}

// Commits and closes the file. At program exit (atExit) nothing is logged and no listener is told,
// since their objects may already be gone.
void CloseFile(bool atExit = false) {
  Store& s = S();
  if (!s.db) return;
  Commit(atExit);
  if (!atExit)
    for (auto& listener : s.closingListeners) listener(s.db);
  sqlite3_finalize(s.upsert);
  sqlite3_finalize(s.remove);
  s.upsert = s.remove = nullptr;
  sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.path.clear();
}

// Starts an empty in-memory store.
void ResetToMemory() {
  Store& s = S();
  s.cache.clear();
  s.pendingDeletes.clear();
  s.pendingDeleteAll = false;
  s.pending = false;
  s.lastSaveFailed = false;
  s.held = false;
  s.committed.clear();
}

void RegisterHooks() {
  Store& s = S();
  if (s.hooksRegistered) return;
  s.hooksRegistered = true;
  FrameLoop::AddFrameHook([] { PlayerPrefs::Tick(); });
  Application::OnPause([](bool paused) {
    if (paused) PlayerPrefs::Save();
  });
  Application::OnQuit([] { PlayerPrefs::Save(); });
  // A program that ends without the quit path still commits what it changed.
  std::atexit([] { CloseFile(true); });
}

}  // namespace

// [SECTION] Reads and writes

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  auto& cache = S().cache;
  auto it = cache.find(key);
  return it != cache.end() && it->second.type == ValueType::Int ? it->second.i : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  bool created = false;
  Entry& e = Slot(key, created);
  // Writing the value a key already holds changes nothing and costs no commit.
  bool changed = created || e.type != ValueType::Int || e.i != value;
  e.type = ValueType::Int;
  e.i = value;
  e.s.clear();
  if (changed) MarkDirty(e);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  auto& cache = S().cache;
  auto it = cache.find(key);
  return it != cache.end() && it->second.type == ValueType::Float ? it->second.f : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  bool created = false;
  Entry& e = Slot(key, created);
  bool changed = created || e.type != ValueType::Float || !(e.f == value) || std::signbit(e.f) != std::signbit(value);
  e.type = ValueType::Float;
  e.f = value;
  e.s.clear();
  if (changed) MarkDirty(e);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto& cache = S().cache;
  auto it = cache.find(key);
  return it != cache.end() && it->second.type == ValueType::String ? it->second.s : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  bool created = false;
  Entry& e = Slot(key, created);
  bool changed = created || e.type != ValueType::String || e.s != value;
  e.type = ValueType::String;
  e.s.assign(value);
  if (changed) MarkDirty(e);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  auto it = S().cache.find(key);
  return it != S().cache.end() && it->second.type != ValueType::Unreadable;
}

StoredType PlayerPrefs::TypeOf(std::string_view key) {
  auto it = S().cache.find(key);
  if (it == S().cache.end()) return StoredType::None;
  switch (it->second.type) {
    case ValueType::Int: return StoredType::Int;
    case ValueType::Float: return StoredType::Float;
    case ValueType::String: return StoredType::String;
    case ValueType::Unreadable: break;
  }
  return StoredType::Unreadable;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = S();
  auto it = s.cache.find(key);
  if (it == s.cache.end()) return;
  s.cache.erase(it);
  if (!s.pendingDeleteAll) s.pendingDeletes.emplace(key);
  MarkChanged();
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  s.cache.clear();
  s.pendingDeletes.clear();
  s.pendingDeleteAll = true;
  MarkChanged();
}

void PlayerPrefs::Save() {
  if (!S().held) Commit(false);
}

// [SECTION] Backends and hooks

void PlayerPrefs::UseMemory() {
  CloseFile();
  ResetToMemory();
}

bool PlayerPrefs::Open(const std::string& path, std::string* error) {
  namespace fs = std::filesystem;
  // The schema's CHECK (type IN (...)) gives every written row a small temporary b-tree; without a
  // bulk page-cache allocation for each of them a save of 100 keys stays well under a millisecond.
  // Only possible before SQLite's first use in the process; otherwise SQLite keeps its default.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
  (void)configured;
  CloseFile();
  ResetToMemory();
  RegisterHooks();
  Store& s = S();

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec)) fs::create_directories(parent, ec);

  // An empty file is a store that was never written (or was emptied): it starts afresh, and says so.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec)
    LogWarning("store: " + path + " is empty; starting a fresh store in it");

  Attempt attempt = TryOpen(path);
  if (attempt.result == OpenResult::Damaged && !fs::exists(path, ec)) attempt.result = OpenResult::Failed;
  if (attempt.result == OpenResult::Damaged) {
    std::string moved;
    if (MoveAside(path, moved)) {
      LogWarning("store: " + path + " cannot be used (" + attempt.reason + "); moved it to " + moved +
                 " and started a fresh store");
      attempt = TryOpen(path);
    } else {
      attempt.result = OpenResult::Failed;
    }
  }
  if (attempt.result != OpenResult::Ok) {
    s.cache.clear();
    // The caller decides what follows (the game stops): the line names only the file and the reason.
    LogError("store: cannot use " + path + " (" + attempt.reason + ")");
    if (error) *error = attempt.reason;
    return false;
  }
  if (error) error->clear();
  for (auto& listener : s.openedListeners) listener(s.db);
  return true;
}

void PlayerPrefs::Close() {
  CloseFile();
  ResetToMemory();
}

std::string PlayerPrefs::FilePath() { return S().path; }

void PlayerPrefs::Tick() {
  Store& s = S();
  if (!s.pending || s.held) return;
  if (CurrentClock().Seconds() - s.pendingSince >= kAutoCommitSeconds) Commit(false);
}

bool PlayerPrefs::HasPendingChanges() { return S().pending; }

int PlayerPrefs::CommitCount() { return S().commits; }

namespace {

// The committed entry of a key: from the memory backend's record, or read back from the file.
std::optional<Entry> CommittedEntry(std::string_view key) {
  Store& s = S();
  if (!s.db) {
    auto it = s.committed.find(key);
    return it == s.committed.end() ? std::nullopt : std::optional<Entry>(it->second);
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.db, "SELECT type, value FROM prefs WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK)
    return std::nullopt;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  std::optional<Entry> found;
  if (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* type = sqlite3_column_text(st, 0);
    const std::string typeName = type ? reinterpret_cast<const char*>(type) : "";
    Entry e;
    if (typeName == "int") {
      e.type = ValueType::Int;
      e.i = static_cast<int32_t>(sqlite3_column_int64(st, 1));
      found = e;
    } else if (typeName == "string") {
      e.type = ValueType::String;
      const unsigned char* text = sqlite3_column_text(st, 1);
      e.s = text ? reinterpret_cast<const char*>(text) : "";
      found = e;
    }
  }
  sqlite3_finalize(st);
  return found;
}

}  // namespace

int32_t PlayerPrefs::CommittedInt(std::string_view key, int32_t defaultValue) {
  const std::optional<Entry> e = CommittedEntry(key);
  return e && e->type == ValueType::Int ? e->i : defaultValue;
}

std::string PlayerPrefs::CommittedString(std::string_view key, std::string_view defaultValue) {
  const std::optional<Entry> e = CommittedEntry(key);
  return e && e->type == ValueType::String ? e->s : std::string(defaultValue);
}

void PlayerPrefs::HoldCommits(bool hold) { S().held = hold; }

sqlite3* StoreDatabase() { return S().db; }

void OnStoreOpened(std::function<void(sqlite3*)> listener) { S().openedListeners.push_back(std::move(listener)); }

void OnStoreClosing(std::function<void(sqlite3*)> listener) { S().closingListeners.push_back(std::move(listener)); }

}  // namespace engine
