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
std::string MakeTempDir(const std::string& prefix);   // a new folder under /tmp, removed when the test program ends
int TodaysDay();                               // today's day of the month in local time (as "BonusDate" holds it)
bool ReadPngSize(const std::string& path, int& width, int& height);

// A player's store file read and written with SQLite, as any client of it would.
std::map<std::string, int> ReadStoreInts(const std::string& path);   // the int values by key (empty if unreadable)
bool WriteStoreInts(const std::string& path, const std::map<std::string, int>& values);  // insert or replace (a new file gets the table)
bool WriteStoreStrings(const std::string& path, const std::map<std::string, std::string>& values);   // the same for strings
std::string ReadStoreString(const std::string& path, const std::string& key);   // "" if absent
