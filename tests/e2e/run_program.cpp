// Process helpers for the end-to-end tests.
#include "tests/e2e/run_program.h"

#include <ctime>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <gtest/gtest.h>

namespace {
// Starts child programs by fork and exec, and gives tests temporary folders and direct SQLite
// access to a store file. A test typically writes store rows, runs the program to its end and
// reads the rows back. Each store helper opens and closes its own connection, so none stays open
// while a program runs. Exec is the child's last step in both launchers: it replaces the process
// or ends it, so control never falls back into the test code.
[[noreturn]] void Exec(const std::string& path, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  // Reached only when execv fails. _exit skips exit handlers and the flushing of stdio buffers
  // inherited through fork, which would otherwise print the test's pending output twice; the
  // parent sees 127.
  _exit(127);
}
}  // namespace

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args) {
  return RunProgram(path, args, {});
}

// Returns without waiting, so ending and reaping the child is left to the caller.
int StartProgram(const std::string& path, const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    Exec(path, args);
  }
  return pid;
}

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args, const EnvChanges& env) {
  ProgramResult r;
  int fds[2];
  if (pipe(fds) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    // Applied after the fork, so the changes reach the child only and the test's own environment
    // stays as it was.
    for (const auto& [name, value] : env) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    Exec(path, args);
  }
  // read reports the end only once every write end is closed; with this copy still open the loop
  // below would never finish.
  close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) r.output.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waiting comes after the pipe is drained: a child with more output than the pipe holds would
  // block in write and never exit.
  waitpid(pid, &status, 0);
  // A child that exits with 2 gives 2; one killed by a signal gives -1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string BinaryDir() { return CORVELLE_BINARY_DIR; }

TempFolder::TempFolder(const std::string& prefix) {
  // mkdtemp replaces the six X's in place, so it needs this writable copy.
  std::string templ = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(templ.data())) path_ = templ;
  EXPECT_FALSE(path_.empty()) << "cannot make a folder " << templ;
}

// A moved-from string has no guaranteed content; clearing it leaves one owner, so the folder isn't
// removed twice.
TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  if (::testing::Test::HasFailure()) {
    std::printf("[   KEPT   ] the failed test's files are in %s\n", path_.c_str());
    return;
  }
  // With an error code, a failed removal is ignored rather than thrown out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ReadPngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  // A PNG has an 8-byte signature, then the IHDR chunk's length and type (4 bytes each), so the
  // big-endian width starts at 16 and the height at 20. Bytes 00 00 02 D0 give 512 + 208 = 720.
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return false;
  width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
  height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
  return true;
}

std::map<std::string, int> ReadStoreInts(const std::string& path) {
  std::map<std::string, int> values;
  sqlite3* db = nullptr;
  // Opening read-only makes a missing file an error instead of creating an empty store.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE type = 'int'", -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int(st, 1);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return values;
}

namespace {

// Inserts or replaces rows of one type; `bind` puts the value of one row into the statement's second slot.
template <class Value, class Bind>
bool WriteStoreRows(const std::string& path, const char* type, const std::map<std::string, Value>& values, Bind bind) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
  // A store the program has not made yet gets the program's own table.
  ok = ok && sqlite3_exec(db,
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                          "('int','float','string')), value NOT NULL)",
                          nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  // The type is spliced into the SQL, so it must be a fixed word that the table's CHECK accepts;
  // keys and values are bound.
  const std::string sql = std::string("INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?, '") + type + "', ?)";
  ok = ok && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
  for (const auto& [key, value] : values) {
    if (!ok) break;
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    bind(st, value);
    // Each row commits by itself, so rows written before a failing one stay in the store.
    ok = sqlite3_step(st) == SQLITE_DONE;
    // A stepped statement must be reset before it takes new bindings.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

}  // namespace

bool WriteStoreInts(const std::string& path, const std::map<std::string, int>& values) {
  return WriteStoreRows(path, "int", values, [](sqlite3_stmt* st, int v) { sqlite3_bind_int(st, 2, v); });
}

bool WriteStoreStrings(const std::string& path, const std::map<std::string, std::string>& values) {
  return WriteStoreRows(path, "string", values, [](sqlite3_stmt* st, const std::string& v) {
    sqlite3_bind_text(st, 2, v.c_str(), -1, SQLITE_TRANSIENT);
  });
}

std::string ReadStoreString(const std::string& path, const std::string& key) {
  std::string value;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    // A key stored under another type counts as absent.
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ? AND type = 'string'", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

int TodaysDay() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}
