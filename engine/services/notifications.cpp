// The local notification provider: the schedule in the store's file, due ones shown on the desktop.
#include "engine/services/notifications.h"

#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/services/store_tables.h"
#include "engine/time/time.h"

// Keeps local notifications in a table of the store's database, or in memory_ when Database()
// gives null, and shows them once they fall due. Schedule stores an absolute due time; Tick calls
// CheckDue at most once a second, which marks due entries as delivered and hands them to the
// presenter or to ShowOnDesktop. Delivered entries stay listed until RemoveDelivered or a new
// Schedule of the same id. Processes started for the desktop go into a shared pid list that
// CheckDue clears of finished ones, and they inherit the game's environment through environ.
extern char** environ;

namespace engine {
namespace {

using services_detail::Database;

// Calendar time, because due times are stored and compared again in later runs. The once-a-second
// limit in Tick uses CurrentClock instead.
double NowSeconds() { return static_cast<double>(DateTime::Now().ToUnixSeconds()); }

std::string Column(sqlite3_stmt* s, int i) {
  const unsigned char* t = sqlite3_column_text(s, i);
  return t ? reinterpret_cast<const char*>(t) : "";
}

void Bind(sqlite3_stmt* s, int i, const std::string& v) {
  sqlite3_bind_text(s, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

// Runs a statement with text parameters bound as ?1, ?2, ...; logs (once per message) when it fails.
bool Exec(sqlite3* db, const char* sql, std::initializer_list<std::string> texts,
          std::function<void(sqlite3_stmt*)> bindMore = nullptr) {
  sqlite3_stmt* s = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK;
  if (ok) {
    int i = 1;
    for (const std::string& t : texts) Bind(s, i++, t);
    // Runs after the texts are bound, so it must use the numbers that follow them: Schedule passes
    // five texts as ?1 to ?5 and binds the due time as ?6.
    if (bindMore) bindMore(s);
    // Only SQLITE_DONE counts as success, so this helper suits statements that return no rows.
    ok = sqlite3_step(s) == SQLITE_DONE;
  }
  // Read before the finalize, since the message describes the latest call on the connection.
  if (!ok) LogOnce(LogLevel::Warning, std::string("notifications: ") + sqlite3_errmsg(db));
  sqlite3_finalize(s);
  return ok;
}

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return "";
  std::string dirs = path;
  size_t start = 0;
  // The "<=" lets the last entry end at the end of the string. For "/a:/b", start goes 0, 3 and
  // then 6, which is past the size of 5 and ends the loop.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Empty entries, as in "/a::/b", are skipped and not taken as the current directory.
    if (!dir.empty()) {
      std::string full = dir + "/" + program;
      if (access(full.c_str(), X_OK) == 0) return full;
    }
    start = end + 1;
  }
  return "";
}

// One list for the whole process, because ShowOnDesktop is static and has no instance to keep pids
// in.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapChildren() {
  auto& pids = Children();
  // With WNOHANG, waitpid gives 0 while the child still runs, so that pid stays. A pid means it
  // has ended and -1 that there is nothing to wait for; both leave the list. Without this call
  // finished children would remain as zombies.
  pids.erase(std::remove_if(pids.begin(), pids.end(), [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
             pids.end());
}

}  // namespace

void LocalNotifications::RequestAuthorization(AuthorizationOptions, std::function<void(AuthorizationStatus)> answer) {
  std::string s = services_detail::Choice("notifications_permission", "authorized",
                                          {"authorized", "provisional", "denied", "notDetermined"});
  AuthorizationStatus status = s == "provisional" ? AuthorizationStatus::Provisional
                               : s == "denied"    ? AuthorizationStatus::Denied
                               : s == "notDetermined" ? AuthorizationStatus::NotDetermined
                                                      : AuthorizationStatus::Authorized;
  if (answer) PostToMainThread([answer, status] { answer(status); });
}

void LocalNotifications::Schedule(const std::string& id, const std::string& title, const std::string& body,
                                  const std::string& soundFile, const std::string& largeIcon, double delaySeconds) {
  // An infinite delay would give a due time that never comes, so any value that is not finite
  // becomes 0.
  if (!std::isfinite(delaySeconds)) {
    LogWarning("notifications: \"" + id + "\" has no valid delay; due now");
    delaySeconds = 0;
  }
  // The delay becomes a fixed moment: at time 1000, a delay of 90 is due at 1090, and a delay of
  // -5 is due at 1000.
  LocalNotification n{id, title, body, soundFile, largeIcon, NowSeconds() + std::max(0.0, delaySeconds), false};
  if (sqlite3* db = Database()) {
    // The whole row is replaced, delivered flag included, so scheduling an id that was already
    // shown makes it pending again and takes it off the delivered list.
    Exec(db,
         "INSERT OR REPLACE INTO local_notifications(id, title, body, sound, large_icon, due_at, delivered) "
         "VALUES(?1, ?2, ?3, ?4, ?5, ?6, 0)",
         {n.id, n.title, n.body, n.soundFile, n.largeIcon},
         [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 6, n.dueAt); });
    return;
  }
  memory_.erase(std::remove_if(memory_.begin(), memory_.end(), [&](auto& m) { return m.id == id; }), memory_.end());
  memory_.push_back(std::move(n));
}

// Touches pending entries only; one already shown stays in the delivered list. An unknown id
// matches nothing and is no error.
void LocalNotifications::Cancel(const std::string& id) {
  if (sqlite3* db = Database()) {
    Exec(db, "DELETE FROM local_notifications WHERE id = ?1 AND delivered = 0", {id});
    return;
  }
  memory_.erase(std::remove_if(memory_.begin(), memory_.end(), [&](auto& m) { return m.id == id && !m.delivered; }),
                memory_.end());
}

void LocalNotifications::RemoveDelivered() {
  if (sqlite3* db = Database()) {
    Exec(db, "DELETE FROM local_notifications WHERE delivered = 1", {});
    return;
  }
  memory_.erase(std::remove_if(memory_.begin(), memory_.end(), [](auto& m) { return m.delivered; }), memory_.end());
}

// Both branches sort by due time and then id. Scheduled keeps that order when it filters, and
// CheckDue depends on it to stop early.
std::vector<LocalNotification> LocalNotifications::All() {
  std::vector<LocalNotification> out;
  if (sqlite3* db = Database()) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT id, title, body, sound, large_icon, due_at, delivered FROM local_notifications "
                           "ORDER BY due_at, id",
                           -1, &s, nullptr) == SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW)
        out.push_back({Column(s, 0), Column(s, 1), Column(s, 2), Column(s, 3), Column(s, 4),
                       sqlite3_column_double(s, 5), sqlite3_column_int(s, 6) != 0});
    }
    sqlite3_finalize(s);
    return out;
  }
  out = memory_;
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.id < b.id; });
  return out;
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
  auto all = All();
  all.erase(std::remove_if(all.begin(), all.end(), [](auto& n) { return n.delivered; }), all.end());
  return all;
}

std::vector<LocalNotification> LocalNotifications::Delivered() {
  auto all = All();
  all.erase(std::remove_if(all.begin(), all.end(), [](auto& n) { return !n.delivered; }), all.end());
  return all;
}

void LocalNotifications::Tick() {
  double now = CurrentClock().Seconds();
  // lastCheck_ starts at -1e300, so the first Tick goes straight through to the check.
  if (now - lastCheck_ < 1.0) return;   // the schedule is looked at once a second
  lastCheck_ = now;
  CheckDue();
}

void LocalNotifications::CheckDue() {
  ReapChildren();
  double now = NowSeconds();
  // Scheduled returns copies, so a presenter may call Schedule or Cancel without upsetting this
  // loop. An entry it adds waits for the next check.
  for (LocalNotification& n : Scheduled()) {
    if (n.dueAt > now) break;   // sorted by due time
    // Marked before it is shown, so a presenter that asks for the delivered list already finds it
    // there.
    if (sqlite3* db = Database()) {
      Exec(db, "UPDATE local_notifications SET delivered = 1 WHERE id = ?1", {n.id});
    } else {
      for (auto& m : memory_)
        if (m.id == n.id) m.delivered = true;
    }
    n.delivered = true;
    if (presenter_) presenter_(n);
    else ShowOnDesktop(n);
  }
}

void LocalNotifications::SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

void LocalNotifications::ShowOnDesktop(const LocalNotification& n) {
  const std::string program = FindOnPath("notify-send");   // looked up when one is due (rare), so PATH changes count
  if (program.empty()) {
    LogInfo("notifications: due \"" + n.id + "\": " + n.title + " | " + n.body + " (no notify-send on PATH)");
    return;
  }
  // Spawned directly, never through a shell: the texts are arguments, after "--" so none reads as an option.
  std::vector<std::string> args = {"notify-send", "--app-name=Corvelle", "--", n.title, n.body};
  std::vector<char*> argv;
  // These point into the strings of args, so args must stay unchanged until the spawn. The null at
  // the end is how posix_spawn finds the end of the list.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawn returns the error number itself. Zero means only that the process was started; its
  // exit status is not looked at later.
  if (rc != 0) {
    LogWarning("notifications: could not start notify-send for \"" + n.id + "\"");
    return;
  }
  Children().push_back(pid);
  LogInfo("notifications: shown \"" + n.id + "\"");
}

}  // namespace engine
