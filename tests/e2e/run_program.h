// Runs a built program of ours with arguments (no shell) and collects its exit code and output.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProgramResult {
  int exitCode = -1;
  std::string output;   // standard output and standard error together
};

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args);
// The same with changes to the environment: a name with a value sets it, a name with nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args, const EnvChanges& env);
int StartProgram(const std::string& path, const std::vector<std::string>& args);   // runs it in the background: its pid, output dropped
std::string BinaryDir();                       // the build folder

// A folder of the temporary folder ("$TMPDIR/PREFIX-XXXXXX", else "/tmp/...") for one test's runs,
// removed with this object; when the test has failed by then it is kept for a look, and the test's
// output says where.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix);
  TempFolder(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  TempFolder& operator=(TempFolder&&) = delete;
  ~TempFolder();
  const std::string& path() const { return path_; }   // "" when it could not be made

 private:
  std::string path_;
};

std::string ReadText(const std::string& path);  // a file's bytes ("" when it cannot be read)
int TodaysDay();                               // today's day of the month in local time (as "BonusDate" holds it)
bool ReadPngSize(const std::string& path, int& width, int& height);

// A player's store file read and written with SQLite, as any client of it would.
std::map<std::string, int> ReadStoreInts(const std::string& path);   // the int values by key (empty if unreadable)
bool WriteStoreInts(const std::string& path, const std::map<std::string, int>& values);  // insert or replace (a new file gets the table)
bool WriteStoreStrings(const std::string& path, const std::map<std::string, std::string>& values);   // the same for strings
std::string ReadStoreString(const std::string& path, const std::string& key);   // "" if absent
