// The persistent store of small typed values (ints, floats, strings by key), read from an in-memory
// cache and committed to an SQLite file in the player's data folder, or kept in memory for tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What a key holds: nothing, one of the three types, or a row of the file the store could not read (kept
// in the file, read as absent by every Get and by HasKey, replaced by the next write of the key).
enum class StoredType { None, Int, Float, String, Unreadable };

// Typed values by key. Keys are case-sensitive and may hold any text ("/", digits). Each key has one
// type, set by its last write. Reading a key as another type than it holds gives the default passed
// (an int key read by GetFloat reads as the default, not as the int converted). All reads come from the
// cache; writes go to the cache at once and reach the file by Save, on pause, on quit, or by the frame
// hook once the oldest unsaved change is a second old. Main thread only.
class PlayerPrefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);                 // int value, else the default
  static void SetInt(std::string_view key, int32_t value);                               // writes an int
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);                // float value, else the default
  static void SetFloat(std::string_view key, float value);                               // writes a float
  static std::string GetString(std::string_view key, std::string_view defaultValue = ""); // string value, else the default
  static void SetString(std::string_view key, std::string_view value);                   // writes a string
  static bool HasKey(std::string_view key);                                              // the key holds a value of any type
  static StoredType TypeOf(std::string_view key);                                        // what the key holds
  static void DeleteKey(std::string_view key);                                           // removes the key
  static void DeleteAll();                                                               // removes every key
  static void Save();                                                                    // commits every pending change in one transaction

  static void UseMemory();                                  // commits and closes any file; an empty in-memory store
  // Opens (or creates) the store file, replacing the cache. A file SQLite finds damaged is moved aside and
  // a fresh one starts; one that cannot be opened or written is left as it is: false, the reason logged
  // and in `error`, and an empty in-memory store until the next Open.
  static bool Open(const std::string& path, std::string* error = nullptr);
  static void Close();                                      // commits and closes the file; an empty in-memory store follows
  static std::string FilePath();                            // the open file, "" for the memory store
  static void Tick();                                       // frame hook: commits when the oldest pending change is >= 1 s old
  static bool HasPendingChanges();                          // changes not yet committed (tests, diagnostics)
  static int CommitCount();                                 // commits made since start, on either backend (tests, benchmarks)
  // What the commits so far left in the file, or on the memory backend in the record it keeps of them as
  // a file would: a test tells a value on disk from one still waiting in the cache. Absent or of another
  // type: the default.
  static int32_t CommittedInt(std::string_view key, int32_t defaultValue = 0);
  static std::string CommittedString(std::string_view key, std::string_view defaultValue = "");
  // A batch tool that no player watches (corvelle-sim) holds the commits: Save, pause, quit and the frame
  // hook then commit nothing until Close (or the hold is let go). Opening or closing a store lets it go.
  static void HoldCommits(bool hold);
};

}  // namespace engine
