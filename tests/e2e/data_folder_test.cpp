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
  const std::string dir = MakeTempDir("corvelle-lock");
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
  fs::remove_all(dir);
}

TEST(DataFolder, AStoreOrFolderThatCannotBeUsedStopsTheProgramAndIsLeftAlone) {
  const std::string dir = MakeTempDir("corvelle-unusable");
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
  after.erase(dir + "/corvelle.log");
  EXPECT_EQ(after, before) << "the folder changed";

  // A data folder that cannot be made: its path runs through a file.
  std::ofstream(dir + "/plain") << "a file";
  r = RunProgram(Corvelle(), {"--headless", "--data-dir", dir + "/plain/data", "--frames", "5"});
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find(dir + "/plain/data"), std::string::npos) << r.output;
  fs::remove_all(dir);
}
