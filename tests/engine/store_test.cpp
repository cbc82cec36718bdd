// The store: typed values from the cache, commits to the SQLite file (one transaction per save, a
// second after a change, on pause and quit, surviving a kill), and damaged files moved aside.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/store/store.h"
#include "engine/store/store_db.h"
#include "engine/time/time.h"

// Exercises PlayerPrefs against real SQLite files in a temporary folder. Each StoreTest test gets
// its own folder, a clock that moves only when told to, and a captured log. Values go in through
// PlayerPrefs and are checked after a close and reopen, or through Reader, whose separate
// connection sees only committed rows. The store, clock and log sink are shared by the whole
// process, so the fixture resets them before and after each test. The kill test starts this same
// executable again as a child process and then opens the file the child left.
extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Its presence tells the helper test that it runs as the child, and its value is the path of the
// store to write.
constexpr const char* kChildEnv = "CORVELLE_STORE_KILL_CHILD";

// mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer. A failure
// comes back as an empty string, which SetUp asserts against.
std::string MakeTempDir() {
  std::string templ = (fs::temp_directory_path() / "corvelle-store-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  return made ? made : "";
}

// Binary mode and a stream-buffer iterator keep every byte, whitespace and NULs included, so
// results can be compared exactly. A file that cannot be read gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The string's length decides how much is written, so a run of zero bytes
// is written in full.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A second, independent connection to a store file: what any SQLite client would see.
class Reader {
 public:
  // The create flag lets a test build a store file from nothing before PlayerPrefs sees it, and
  // write access lets it take the write lock.
  explicit Reader(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }
  ~Reader() { sqlite3_close_v2(db_); }
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // The stored (type, value as text) of a key; "absent" when there is no row.
  std::string Row(const std::string& key) {
    sqlite3_stmt* st = nullptr;
    // The cast makes SQLite format numbers as text, so an int row of -250 comes back as "int:-250"
    // and a float of 0.5 as "float:0.5".
    sqlite3_prepare_v2(db_, "SELECT type, CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &st, nullptr);
    // A length of -1 binds up to the first NUL, so a key with a NUL inside cannot be looked up
    // here.
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string out = "absent";
    // If the query could not be prepared, the statement is null and the step fails, so a file
    // without a usable prefs table also reads as "absent".
    if (sqlite3_step(st) == SQLITE_ROW)
      out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ":" +
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    // Finalizing also ends the read transaction. Left open, it would pin this connection to an old
    // snapshot or stand in the way of the store's next commit.
    sqlite3_finalize(st);
    return out;
  }
  // Gives the first column of the first row. A query that fails gives -1, which cannot be mistaken
  // for a count of zero.
  int Count(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    path = dir + "/prefs.sqlite3";
    clock = std::make_shared<ManualClock>();
    SetClock(clock);
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    SetLogSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
    PlayerPrefs::UseMemory();
  }
  void TearDown() override {
    // Several tests end with the store still open on its file, so the store goes back to memory
    // before the folder is deleted.
    PlayerPrefs::UseMemory();
    SetLogSink(nullptr);
    SetClock(nullptr);
    // The error_code overload reports a failed cleanup through ec where the other one would throw
    // out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // rfind with position 0 can match only at the start of the line, so this is a prefix test.
  bool Logged(const std::string& start) const {
    for (const std::string& line : logs)
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
  // The files "prefs.sqlite3.damaged-*" beside the store, by name.
  std::vector<std::string> DamagedFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) == 0)
        found.push_back(entry.path().filename().string());
    // A name sorts before longer names that begin with it, so the database comes ahead of its own
    // "-shm" and "-wal" companions and element 0 is the database itself.
    std::sort(found.begin(), found.end());
    return found;
  }

  // SetUp only names the store file and does not create it, so a test can put its own file at the
  // path first.
  std::string dir, path;
  std::shared_ptr<ManualClock> clock;
  std::vector<std::string> logs;
};

// The close and reopen matter: without them the getters could answer from the cache and prove
// nothing about the file.
TEST_F(StoreTest, ValuesSurviveAReopen) {
  const std::vector<std::pair<std::string, int32_t>> ints = {
      {"zero", 0}, {"negative", -1}, {"min", INT32_MIN}, {"max", INT32_MAX}, {"Hand30", 53120}};
  // These are compared for exact equality, so no digits may be lost on the way through the file.
  // One third has no finite decimal form, and 3.4e38 lies just under the largest float.
  const std::vector<std::pair<std::string, float>> floats = {
      {"half", 0.5f}, {"negative/float", -2.75f}, {"tiny", 1e-30f}, {"huge", 3.4e38f}, {"third", 1.0f / 3.0f}};
  // The explicit lengths 10 and 3 keep the characters after the NUL, which a plain literal would
  // cut off. The quoted text would break any statement that pasted values into its SQL.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"quotes", "say \"hi\" and 'bye'; DROP TABLE prefs; --"},
      {"unicode", "Türkçe ğüşıİ, Русский, 中文, 日本語, 🎲"},
      {"SpinBonusTime", "2026-01-15 12:00:00"},
      {"multi\nline key", "line1\nline2"},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)}};
  ASSERT_TRUE(PlayerPrefs::Open(path));
  for (auto& [k, v] : ints) PlayerPrefs::SetInt(k, v);
  for (auto& [k, v] : floats) PlayerPrefs::SetFloat(k, v);
  for (auto& [k, v] : strings) PlayerPrefs::SetString(k, v);
  PlayerPrefs::SetInt("15/01/2026", -250);
  // Keys differ by case: these two make separate entries, and "Case" must match neither.
  PlayerPrefs::SetInt("case", 1);
  PlayerPrefs::SetInt("CASE", 2);
  PlayerPrefs::Close();

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::FilePath(), path);
  for (auto& [k, v] : ints) EXPECT_EQ(PlayerPrefs::GetInt(k), v) << k;
  for (auto& [k, v] : floats) EXPECT_EQ(PlayerPrefs::GetFloat(k), v) << k;
  for (auto& [k, v] : strings) EXPECT_EQ(PlayerPrefs::GetString(k), v) << k;
  EXPECT_EQ(PlayerPrefs::GetInt("15/01/2026"), -250);
  EXPECT_EQ(PlayerPrefs::GetInt("case"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CASE"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("Case"));

  // Any SQLite client reads the same rows.
  PlayerPrefs::Close();
  Reader reader(path);
  EXPECT_EQ(reader.Row("min"), "int:-2147483648");
  EXPECT_EQ(reader.Row("half"), "float:0.5");
  EXPECT_EQ(reader.Row("SpinBonusTime"), "string:2026-01-15 12:00:00");
  EXPECT_EQ(reader.Row("15/01/2026"), "int:-250");
}

TEST_F(StoreTest, AbsentKeysAndOtherTypesReadAsTheDefault) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("none"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("none", "x"), "x");

  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 2.5f);
  // The text looks like a number but is not parsed, so reading it as an int gives the caller's
  // default of -1.
  PlayerPrefs::SetString("s", "12");
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);   // an int key is not converted
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");

  // The last write decides the type, also after a reopen.
  PlayerPrefs::SetFloat("i", 0.25f);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetFloat("i"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
}

TEST_F(StoreTest, HasKeyDeleteKeyAndDeleteAllReachTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("zero", 0);
  PlayerPrefs::SetInt("gone", 3);
  PlayerPrefs::SetString("kept", "k");
  EXPECT_TRUE(PlayerPrefs::HasKey("zero"));   // a stored 0 is told from an absent key
  EXPECT_FALSE(PlayerPrefs::HasKey("never"));
  // Puts "gone" into the file first, so the delete below has to remove a stored row and not just
  // cancel a waiting write.
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("gone");
  // Deleting a key that was never set must do no harm to the save that follows.
  PlayerPrefs::DeleteKey("never");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  PlayerPrefs::Close();

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_TRUE(PlayerPrefs::HasKey("zero"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetString("kept"), "k");

  // Everything goes; a key written after DeleteAll stays.
  PlayerPrefs::DeleteAll();
  // The clearing and this write wait for the same commit, so their order has to be kept. Clearing
  // last would lose "after", and skipping the clearing would bring back "zero" and "kept".
  PlayerPrefs::SetInt("after", 1);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_FALSE(PlayerPrefs::HasKey("zero"));
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(StoreTest, SaveWritesEveryChangeInOneTransaction) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  for (int i = 0; i < 10; ++i) PlayerPrefs::SetInt("old" + std::to_string(i), i);
  // Commits the ten old rows before the hook is installed, so they do not count towards the one
  // expected commit.
  PlayerPrefs::Save();

  int commits = 0;
  // SQLite calls the hook for each commit on the store's own connection. Returning 0 lets the
  // commit go on, while any other value would turn it into a rollback.
  sqlite3_commit_hook(StoreDatabase(), [](void* n) { ++*static_cast<int*>(n); return 0; }, &commits);
  for (int i = 0; i < 100; ++i) PlayerPrefs::SetInt("Key" + std::to_string(i), i * 7);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::DeleteKey("old3");
  PlayerPrefs::Save();
  EXPECT_EQ(commits, 1);
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());

  Reader reader(path);
  // Ten old rows less the deleted old3, plus 100 new keys, plus "f", make 110.
  EXPECT_EQ(reader.Count("SELECT COUNT(*) FROM prefs"), 10 - 1 + 100 + 1);
  EXPECT_EQ(reader.Row("Key99"), "int:693");
  EXPECT_EQ(reader.Row("old3"), "absent");

  // Nothing changed, or only the same values written again: no transaction.
  PlayerPrefs::SetInt("Key5", 35);
  PlayerPrefs::SetFloat("f", 1.5f);
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
  PlayerPrefs::Save();
  EXPECT_EQ(commits, 1);
  // The hook points at a local variable, so it has to go before the test returns and the store
  // commits again.
  sqlite3_commit_hook(StoreDatabase(), nullptr, nullptr);
}

// The age is counted from the oldest waiting change. Cash is set at 0 s and Level at 0.5 s. Ticks
// at 0.5 s and 0.9 s write nothing, and the tick at 1.0 s commits both, though Level is only half
// a second old.
TEST_F(StoreTest, ChangesCommitOnceASecondOldAndOnPauseAndQuit) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  Reader reader(path);

  PlayerPrefs::SetInt("Cash", 100);
  clock->Advance(0.5);
  PlayerPrefs::SetInt("Level", 2);    // a later change does not delay the first one
  PlayerPrefs::Tick();
  EXPECT_EQ(reader.Row("Cash"), "absent");
  clock->Advance(0.4);
  PlayerPrefs::Tick();
  EXPECT_EQ(reader.Row("Cash"), "absent");
  clock->Advance(0.1);
  PlayerPrefs::Tick();
  EXPECT_EQ(reader.Row("Cash"), "int:100");
  EXPECT_EQ(reader.Row("Level"), "int:2");

  // The frame loop runs the same tick.
  PlayerPrefs::SetInt("Cash", 90);
  // The second that makes the change old enough comes from the manual clock, while the 0.016
  // passed below is only the frame's step.
  clock->Advance(1.0);
  FrameLoop::Frame(0.016f);
  EXPECT_EQ(reader.Row("Cash"), "int:90");

  // The clock stands still from here on, so only the pause, and further down the quit, can account
  // for the commit.
  PlayerPrefs::SetInt("Cash", 80);
  Application::Pause(true);
  EXPECT_EQ(reader.Row("Cash"), "int:80");
  Application::Pause(false);

  PlayerPrefs::SetInt("Cash", 70);
  Application::ResetForTests();
  Application::NotifyQuit();
  EXPECT_EQ(reader.Row("Cash"), "int:70");
  Application::ResetForTests();
}

// SQLite turns a NaN bound as a double into NULL, which a NOT NULL column refuses. As a save is
// one transaction, one refused row would lose its neighbours too, which is why "other" is checked.
TEST_F(StoreTest, NotANumberFloatDoesNotFailTheSave) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetFloat("nan", std::nanf(""));
  PlayerPrefs::SetFloat("inf", -INFINITY);
  PlayerPrefs::SetInt("other", 5);
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // NaN compares unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -INFINITY);
  EXPECT_EQ(PlayerPrefs::GetInt("other"), 5);
}

TEST_F(StoreTest, AFailedSaveKeepsTheChangesForTheNextTry) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  sqlite3_busy_timeout(StoreDatabase(), 10);   // the lock below would otherwise be waited for 2 s
  Reader other(path);
  // BEGIN IMMEDIATE takes the write lock at once, without having to write anything.
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));   // another writer holds the file
  PlayerPrefs::SetInt("Cash", 500);
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
  EXPECT_TRUE(Logged("store: could not save"));
  // The failed commit leaves the cached value readable, so the game carries on with 500.
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 500);
  ASSERT_TRUE(other.Exec("ROLLBACK"));

  // The lock is already gone, so a commit could succeed now. Only the wait after the failure keeps
  // the change pending.
  PlayerPrefs::Tick();   // retried a second after the failure, not at once
  EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
  clock->Advance(1.0);
  PlayerPrefs::Tick();
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
  EXPECT_EQ(other.Row("Cash"), "int:500");
}

// Run by the kill test in a process of its own: writes, lets a second pass, and is killed.
TEST(StoreKillChild, WritesThenDies) {
  const char* target = std::getenv(kChildEnv);
  // In an ordinary run of the whole suite the variable is not set and this test steps aside, so it
  // never kills the main test process.
  if (!target) GTEST_SKIP() << "helper of StoreTest.AChangeSurvivesAKillASecondLater";
  // There is no fixture here to install a clock, and the path comes from the parent, so the helper
  // sets up for itself.
  auto clock = std::make_shared<ManualClock>();
  SetClock(clock);
  PlayerPrefs::Open(target);
  PlayerPrefs::SetInt("Cash", 4242);
  PlayerPrefs::SetString("SpinBonusTime", "2026-01-15 12:00:00");
  clock->Advance(1.0);
  // The frame's tick commits Cash and SpinBonusTime, which are now a full second old.
  FrameLoop::Frame(0.016f);
  PlayerPrefs::SetInt("Late", 1);   // younger than a second when the process dies
  // SIGKILL cannot be caught, so no destructor, Close or quit handler runs. Only what the frame
  // has already committed can be found in the file.
  kill(getpid(), SIGKILL);
}

TEST_F(StoreTest, AChangeSurvivesAKillASecondLater) {
  // On Linux this link names the running executable, so the child is the same test program.
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=StoreKillChild.WritesThenDies";
  std::vector<char*> argv = {self.data(), filter.data(), nullptr};
  // The child gets the store path as an extra variable ahead of a copy of the parent's whole
  // environment.
  std::vector<std::string> env = {std::string(kChildEnv) + "=" + path};
  for (char** e = environ; *e; ++e) env.push_back(*e);
  std::vector<char*> envp;
  // Pointers are taken only once env is complete. Adding a string could move the earlier ones and
  // leave these pointers dangling.
  for (auto& e : env) envp.push_back(e.data());
  // posix_spawn finds the end of the list by this null entry, as it does for argv.
  envp.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child that skipped the helper or exited normally would stop the test here, before the file
  // is judged.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the helper was not killed";

  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 4242);
  EXPECT_EQ(PlayerPrefs::GetString("SpinBonusTime"), "2026-01-15 12:00:00");
  EXPECT_FALSE(PlayerPrefs::HasKey("Late"));
  // What a killed process leaves behind must open as a normal store, not be taken for a damaged
  // one.
  EXPECT_TRUE(DamagedFiles().empty());
}

// A file the store cannot use is kept beside under a new name and a fresh store starts.
TEST_F(StoreTest, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
  // A real store file to damage.
  std::string valid;
  {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // 300 values of 200 characters are at least 60,000 bytes, enough to reach well past the first
    // 4096 bytes, which the scrambling case leaves alone.
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("k" + std::to_string(i), std::string(200, 'x'));
    PlayerPrefs::Close();
    valid = ReadBytes(path);
    ASSERT_GT(valid.size(), 16384u);
    fs::remove(path);
  }
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool withCompanions = false;   // -wal and -shm files lie beside it
  };
  // Each entry writes one kind of unusable file at the given path. Those that capture by reference
  // use the valid bytes made above.
  const std::vector<Case> cases = {
      {"garbage bytes", [](const std::string& p) { WriteBytes(p, std::string(5000, '\x5a') + "not a database"); }},
      {"empty header page", [&](const std::string& p) { WriteBytes(p, std::string(valid.size(), '\0')); }},
      {"wrong prefs table",
       [](const std::string& p) {
         // This is a sound SQLite file, but its prefs table has columns the store does not know.
         Reader r(p);
         r.Exec("CREATE TABLE prefs(name TEXT, amount INTEGER)");
         r.Exec("INSERT INTO prefs VALUES('Cash', 5)");
       }},
      {"prefs is a view",
       [](const std::string& p) {
         // The view has the expected column names, so checking names alone would accept it
         // although rows cannot be inserted into it.
         Reader r(p);
         r.Exec("CREATE TABLE t(x)");
         r.Exec("CREATE VIEW prefs AS SELECT x AS key, x AS type, x AS value FROM t");
       }},
      {"scrambled pages",
       [&](const std::string& p) {
         // The first 4096 bytes, SQLite's header among them, stay whole. From there every seventh
         // byte is changed, so the harm lies deeper than a look at the header would show.
         std::string bytes = valid;
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(bytes[i] ^ 0x5c);
         WriteBytes(p, bytes);
       }},
      {"garbage with a write-ahead log",
       [](const std::string& p) {
         // The file starts with SQLite's own signature text but is no database. The companions
         // hold plain words so they can be recognised after the move.
         WriteBytes(p, "SQLite format 3?????????????????");
         WriteBytes(p + "-wal", "wal bytes");
         WriteBytes(p + "-shm", "shm bytes");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case moved aside, so that moved[0] below belongs to this case.
    for (const std::string& f : DamagedFiles()) fs::remove(dir + "/" + f);
    fs::remove(path);
    logs.clear();
    c.make(path);
    // Taken before Open, as the reference for showing that the moved file is byte for byte what
    // was found.
    const std::string original = ReadBytes(path);

    EXPECT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::FilePath(), path);
    // Neither the row of the wrong table nor the keys of the scrambled store may leak into the
    // fresh one.
    EXPECT_FALSE(PlayerPrefs::HasKey("Cash"));
    EXPECT_FALSE(PlayerPrefs::HasKey("k1"));
    EXPECT_TRUE(Logged("store: ")) << "no log line";
    PlayerPrefs::SetInt("Cash", 10);
    PlayerPrefs::Close();

    std::vector<std::string> moved = DamagedFiles();
    // Has to stop the test when nothing was moved, since moved[0] is read next.
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(ReadBytes(dir + "/" + moved[0]) == original) << "the damaged file was changed";
    if (c.withCompanions) {
      // SQLite finds these companions by the database's name plus a suffix, so they must move
      // under the same new name. Left at the old path, they would lie beside the fresh store as if
      // they were its own.
      EXPECT_EQ(ReadBytes(dir + "/" + moved[0] + "-wal"), "wal bytes");
      EXPECT_EQ(ReadBytes(dir + "/" + moved[0] + "-shm"), "shm bytes");
      EXPECT_FALSE(fs::exists(path + "-wal"));
    }
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 10);
    PlayerPrefs::Close();
  }
}

// The names and bytes of every file under the store's folder, to show that nothing in it changed.
std::map<std::string, std::string> FolderContents(const std::string& dir) {
  // Keyed by full path, so comparing two of these maps shows added, missing and renamed files as
  // well as changed bytes.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    contents[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path().string()) : "(folder)";
  return contents;
}

// A store the program may not open or write is the player's to mend: it is never moved aside or
// replaced, and Open says why it failed.
TEST_F(StoreTest, AStoreThatCannotBeOpenedIsNeverReplaced) {
  {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("Cash", 7);
    PlayerPrefs::Close();
  }
  const std::string valid = ReadBytes(path);
  const bool root = geteuid() == 0;   // permissions do not stop root: only the folder case applies
  struct Case {
    const char* name;
    bool folder;          // a folder (holding a file) where the store file should be, else the valid file
    fs::perms perms;      // the file's permissions while it is opened
    const char* reason;   // part of the reason given
  } cases[] = {
      {"a folder in the file's place", true, fs::perms::owner_all, "Is a directory"},
      {"a file that may not be written", false, fs::perms::owner_read, "cannot be written"},
      {"a file that may not be read", false, fs::perms::none, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder case is the one with owner_all, so it still runs for root.
    if (c.perms != fs::perms::owner_all && root) continue;
    // The previous case may have left a folder with a file in it, which a plain remove would
    // refuse.
    fs::remove_all(path);
    if (c.folder) {
      fs::create_directory(path);
      WriteBytes(path + "/notes", "mine");
    } else {
      WriteBytes(path, valid);
    }
    // Read while the permissions are still open. With none, the file would read as empty and the
    // comparison would show nothing.
    const auto before = FolderContents(dir);
    fs::permissions(path, c.perms);
    std::string error;
    EXPECT_FALSE(PlayerPrefs::Open(path, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(PlayerPrefs::FilePath(), "");
    PlayerPrefs::SetInt("Cash", 1000);   // a session from memory writes nothing
    PlayerPrefs::Close();
    // Access is given back before the second look at the folder, so both snapshots read the real
    // bytes.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_EQ(FolderContents(dir), before);
  }
}

// SQLite accepts a file of no bytes as a new database, so there is nothing to move aside. The log
// line is the only sign that a store may have lost its contents.
TEST_F(StoreTest, AnEmptyFileStartsAfreshAndSaysSo) {
  WriteBytes(path, "");
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_TRUE(Logged("store: " + path + " is empty"));
  EXPECT_TRUE(DamagedFiles().empty());
  PlayerPrefs::SetInt("Cash", 3);
  PlayerPrefs::Close();
  // The first Open's message would otherwise still be in the list and match the last check.
  logs.clear();
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 3);
  EXPECT_FALSE(Logged("store: " + path + " is empty"));
}

TEST_F(StoreTest, OtherTablesInTheFileAreKept) {
  {
    // A valid database without a prefs table is not a damaged one: the store has to add its own
    // table beside what is there.
    Reader r(path);
    r.Exec("CREATE TABLE local_notifications(id TEXT PRIMARY KEY)");
    r.Exec("INSERT INTO local_notifications VALUES('day1')");
  }
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("Cash", 1);
  PlayerPrefs::Close();
  EXPECT_TRUE(DamagedFiles().empty());
  Reader reader(path);
  EXPECT_EQ(reader.Count("SELECT COUNT(*) FROM local_notifications"), 1);
  EXPECT_EQ(reader.Row("Cash"), "int:1");
}

TEST_F(StoreTest, UnreadableRowsReadAsAbsentAndStayInTheFile) {
  {
    Reader r(path);
    r.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)");
    // 1099511627776 is 2 to the power 40, too wide for a 32-bit int. "abc" and "x1" are not
    // numbers, and "colour" is not a type the store knows. "real" holds the integer 7 under the
    // float type, which is accepted and reads as 7.0.
    r.Exec("INSERT INTO prefs VALUES('wide', 'int', 1099511627776), ('word', 'int', 'abc'),"
           " ('odd', 'colour', 'red'), ('f', 'float', 'x1'), ('good', 'int', 3), ('real', 'float', 7)");
  }
  ASSERT_TRUE(PlayerPrefs::Open(path));
  EXPECT_FALSE(PlayerPrefs::HasKey("wide"));
  EXPECT_FALSE(PlayerPrefs::HasKey("word"));
  EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("real"), 7.0f);
  EXPECT_TRUE(Logged("store: ignoring stored \"wide\""));
  // A reader can tell such a row from an absent key, so it can read it as its key's default.
  for (const char* key : {"wide", "word", "odd", "f"}) EXPECT_EQ(PlayerPrefs::TypeOf(key), StoredType::Unreadable) << key;
  EXPECT_EQ(PlayerPrefs::TypeOf("never"), StoredType::None);
  EXPECT_EQ(PlayerPrefs::TypeOf("good"), StoredType::Int);
  EXPECT_EQ(PlayerPrefs::TypeOf("real"), StoredType::Float);
  // Saving a neighbouring key must not sweep away the rows that could not be read, which "wide"
  // shows at the end.
  PlayerPrefs::SetInt("good", 4);
  PlayerPrefs::SetString("word", "mended");   // a write of the key replaces the row
  PlayerPrefs::DeleteKey("odd");              // and a delete removes it
  EXPECT_EQ(PlayerPrefs::TypeOf("word"), StoredType::String);
  PlayerPrefs::Close();
  Reader reader(path);
  EXPECT_EQ(reader.Row("wide"), "int:1099511627776");
  EXPECT_EQ(reader.Row("good"), "int:4");
  EXPECT_EQ(reader.Row("word"), "string:mended");
  EXPECT_EQ(reader.Row("odd"), "absent");
  EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(StoreTest, AnUnusablePlaceFallsBackToMemory) {
  // A file sits where the path needs a folder, so the store file can be neither found nor created
  // there.
  WriteBytes(dir + "/blocker", "a file where a folder should be");
  EXPECT_FALSE(PlayerPrefs::Open(dir + "/blocker/prefs.sqlite3"));
  EXPECT_TRUE(Logged("store: "));
  EXPECT_EQ(PlayerPrefs::FilePath(), "");
  EXPECT_EQ(StoreDatabase(), nullptr);
  PlayerPrefs::SetInt("Cash", 5);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 5);
  // The file in the way must be neither removed nor overwritten to make room for the store.
  EXPECT_EQ(ReadBytes(dir + "/blocker"), "a file where a folder should be");
}

TEST_F(StoreTest, MemoryStoreKeepsValuesUntilReplaced) {
  EXPECT_EQ(PlayerPrefs::FilePath(), "");
  EXPECT_EQ(StoreDatabase(), nullptr);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  // A save counts as done in memory too, so nothing stays pending although no file exists.
  EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
  PlayerPrefs::UseMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

// On both backends a value reads as committed only once a commit took it: a test tells a value on disk
// from one still waiting in the cache.
TEST_F(StoreTest, CommittedValuesAreTheOnesACommitTook) {
  for (const bool file : {false, true}) {
    SCOPED_TRACE(file ? "file" : "memory");
    if (file) ASSERT_TRUE(PlayerPrefs::Open(path));
    else PlayerPrefs::UseMemory();
    // Only the difference is checked, so commits counted earlier do not matter.
    const int commits = PlayerPrefs::CommitCount();
    PlayerPrefs::SetInt("Cash", 100);
    PlayerPrefs::SetString("SpinBonusTime", "2026-01-15 12:00:00");
    // The default of -1 shows that the 100 is still only in the cache.
    EXPECT_EQ(PlayerPrefs::CommittedInt("Cash", -1), -1);
    EXPECT_EQ(PlayerPrefs::CommittedString("SpinBonusTime"), "");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::CommitCount(), commits + 1);
    EXPECT_EQ(PlayerPrefs::CommittedInt("Cash"), 100);
    EXPECT_EQ(PlayerPrefs::CommittedString("SpinBonusTime"), "2026-01-15 12:00:00");
    EXPECT_EQ(PlayerPrefs::CommittedInt("SpinBonusTime", -1), -1);   // another type reads as the default

    PlayerPrefs::SetInt("Cash", 50);
    PlayerPrefs::DeleteKey("SpinBonusTime");
    // Between a change and its save the committed view keeps the old value, for an overwrite and
    // for a delete alike.
    EXPECT_EQ(PlayerPrefs::CommittedInt("Cash"), 100);
    EXPECT_EQ(PlayerPrefs::CommittedString("SpinBonusTime"), "2026-01-15 12:00:00");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::CommittedInt("Cash"), 50);
    EXPECT_EQ(PlayerPrefs::CommittedString("SpinBonusTime", "absent"), "absent");

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::CommittedInt("Cash", -1), -1);
    EXPECT_EQ(PlayerPrefs::CommittedInt("Level"), 3);
  }
  PlayerPrefs::UseMemory();
  EXPECT_EQ(PlayerPrefs::CommittedInt("Level", -1), -1);   // a fresh memory store has committed nothing
}

// A batch tool's held commits reach the file only when the store closes, whatever asks for them before.
TEST_F(StoreTest, HeldCommitsWaitForTheClose) {
  ASSERT_TRUE(PlayerPrefs::Open(path));
  // The hold is set after Open because opening a store starts without one.
  PlayerPrefs::HoldCommits(true);
  Reader reader(path);
  PlayerPrefs::SetInt("Cash", 100);
  PlayerPrefs::Save();
  // Five seconds is well past the one-second limit, so the tick below would commit if nothing held
  // it.
  clock->Advance(5);
  PlayerPrefs::Tick();
  Application::Pause(true);
  Application::Pause(false);
  EXPECT_EQ(reader.Row("Cash"), "absent");
  EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
  PlayerPrefs::Close();
  EXPECT_EQ(reader.Row("Cash"), "int:100");

  // Let go, the store commits again; a store opened afresh does not inherit a hold.
  ASSERT_TRUE(PlayerPrefs::Open(path));
  PlayerPrefs::SetInt("Cash", 90);
  PlayerPrefs::Save();
  EXPECT_EQ(reader.Row("Cash"), "int:90");
  PlayerPrefs::HoldCommits(true);
  PlayerPrefs::SetInt("Cash", 80);
  PlayerPrefs::Save();
  EXPECT_EQ(reader.Row("Cash"), "int:90");
  // Letting go keeps the waiting 80, and the next Save writes it.
  PlayerPrefs::HoldCommits(false);
  PlayerPrefs::Save();
  EXPECT_EQ(reader.Row("Cash"), "int:80");
}

TEST_F(StoreTest, ServicesSeeTheFileOpenAndClose) {
  // Listeners stay registered for the whole program, so they report into a list that outlives the test.
  static auto events = std::make_shared<std::vector<std::string>>();
  // Each listener keeps its own shared pointer to the list, so the list stays alive as long as the
  // listener does.
  OnStoreOpened([list = events](sqlite3* db) { list->push_back(db ? "opened" : "opened null"); });
  OnStoreClosing([list = events](sqlite3* db) { list->push_back(db ? "closing" : "closing null"); });
  ASSERT_TRUE(PlayerPrefs::Open(path));
  ASSERT_NE(StoreDatabase(), nullptr);
  // A listener's service can keep tables of its own in the store's file through this handle.
  EXPECT_EQ(sqlite3_exec(StoreDatabase(), "CREATE TABLE IF NOT EXISTS extra(x)", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::Close();
  // Exact equality shows that each listener ran once, in this order, and with a live handle both
  // times, closing included.
  EXPECT_EQ(*events, (std::vector<std::string>{"opened", "closing"}));
}

}  // namespace
