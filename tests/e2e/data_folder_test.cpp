// The program and its data folder: one program per folder, and a store or folder that cannot be used
// stops the program with the path and the reason, leaving the folder as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/run_program.h"

namespace fs = std::filesystem;

namespace {
std::string Corvelle() { return BinaryDir() + "/app/corvelle"; }

// True once some program holds the folder's lock (tried without taking it for long).
bool LockHeld(const std::string& dir) {
  int fd = open((dir + "/corvelle.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);   // closing lets go of a lock this test took by chance
  return held;
}

std::map<std::string, std::string> FolderContents(const std::string& dir) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    contents[entry.path().string()] =
        entry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "(folder)";
  }
  return contents;
}
}  // namespace

TEST(DataFolder, ASecondProgramOnTheFolderIsRefusedUntilTheFirstIsGone) {
  const TempFolder folder("corvelle-lock");
  const std::string& dir = folder.path();
  int first = StartProgram(Corvelle(), {"--headless", "--data-dir", dir, "--frames", "100000000"});
  ASSERT_GT(first, 0);
  for (int i = 0; i < 200 && !LockHeld(dir); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(LockHeld(dir)) << "the first program did not take the folder";

  auto second = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--frames", "5"});
  EXPECT_EQ(second.exitCode, 1) << second.output;
  EXPECT_NE(second.output.find("the data folder " + dir + " is in use"), std::string::npos) << second.output;

  // Killed, the first program leaves its lock file behind, but not the lock.
  kill(first, SIGKILL);
  int status = 0;
  waitpid(first, &status, 0);
  auto third = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--frames", "5"});
  EXPECT_EQ(third.exitCode, 0) << third.output;
}

TEST(DataFolder, AStoreOrFolderThatCannotBeUsedStopsTheProgramAndIsLeftAlone) {
  const TempFolder folder("corvelle-unusable");
  const std::string& dir = folder.path();
  // A folder where the store file should be (what permissions alone cannot show when run as root).
  fs::create_directory(dir + "/prefs.sqlite3");
  std::ofstream(dir + "/prefs.sqlite3/mine.txt") << "the player's";
  const auto before = FolderContents(dir);
  auto r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--frames", "5"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("cannot use the store " + dir + "/prefs.sqlite3"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Is a directory"), std::string::npos) << r.output;
  auto after = FolderContents(dir);
  after.erase(dir + "/corvelle.lock");
  const std::string log = after[dir + "/corvelle.log"];
  after.erase(dir + "/corvelle.log");
  EXPECT_EQ(after, before) << "the folder changed";
  // The log says what happens: the program stops; it does not promise a session kept in memory.
  EXPECT_NE(log.find("store: cannot use " + dir + "/prefs.sqlite3"), std::string::npos) << log;
  EXPECT_NE(log.find("the program stops"), std::string::npos) << log;
  EXPECT_EQ(log.find("memory"), std::string::npos) << log;

  // A data folder that cannot be made: its path runs through a file.
  std::ofstream(dir + "/plain") << "a file";
  r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir + "/plain/data", "--frames", "5"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find(dir + "/plain/data"), std::string::npos) << r.output;
}

// A settings file with control bytes and a NUL, or a folder in its place: the game plays on its defaults,
// and every line of the log is one line of text that says what was wrong.
TEST(DataFolder, ASettingsFileThatIsGarbledOrAFolderIsReportedInTheLog) {
  struct Case { const char* name; std::string ini; const char* logged; } cases[] = {
      {"control bytes and a NUL",
       std::string("display_name = Ay\x1b[2J\xfe\n"
                   "content_url = http://a.example\0.evil.example\n"
                   "\x01\x02\n"
                   "offline = \x07\n", 83),
       ":2: ignored line \"content_url = http://a.example\\x00.evil.example\" (it holds a NUL byte)"},
      {"a folder", "", "corvelle.ini is a folder, not a settings file; using defaults"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder("corvelle-ini");
    const std::string& dir = folder.path();
    if (c.ini.empty()) fs::create_directory(dir + "/corvelle.ini");
    else std::ofstream(dir + "/corvelle.ini", std::ios::binary) << c.ini;
    auto r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir, "--frames", "30"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string log = ReadText(dir + "/corvelle.log");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(line.rfind("[info] ", 0) == 0 || line.rfind("[warning] ", 0) == 0 || line.rfind("[error] ", 0) == 0)
          << line;
      for (unsigned char byte : line) EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << "byte " << int(byte) << " in " << line;
    }
  }
}
