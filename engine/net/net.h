// Web requests (libcurl on worker threads, results handed to the main thread), the content server's
// address and the network reachability that Application::internetReachability() reports.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/loop.h"

namespace engine {

// One GET of a text. Started by Get; the transfer runs on a worker thread, and its result is published
// through the main-thread queue, so isDone() and the result only change while the frame loop drains it.
// Awaited by a routine with `co_await WaitFor(request)`.
class WebRequest {
 public:
  static std::shared_ptr<WebRequest> Get(const std::string& url);   // http:, https: or file: only
  bool isDone() const { return done_; }                 // true once the result reached the main thread
  const std::string& text() const { return text_; }     // the body as UTF-8 text ("" on any error)
  const std::string& error() const { return error_; }   // "" on success; a reason for every failure
  long responseCode() const { return responseCode_; }   // HTTP status (0 for file: and transport errors)
  const std::string& url() const { return url_; }       // the address asked for

  static inline std::size_t maxBodyBytes = 64 * 1024;   // a longer body is an error, not a truncated text
  static inline long timeoutMilliseconds = 10000;       // whole transfer, connection included
  static inline long maxRedirects = 5;                  // redirects followed (to http: and https: only)

  explicit WebRequest(std::string url) : url_(std::move(url)) {}   // use Get
  void Finish(std::string text, std::string error, long code);     // main thread: publishes a result

 private:
  std::string url_;
  std::string text_;
  std::string error_;
  long responseCode_ = 0;
  bool done_ = false;
};

namespace Net {

std::string ContentUrl();               // content server base (env CORVELLE_CONTENT_URL, else setting "content_url"); "" = none; no trailing "/"
inline constexpr char kOfflineSetting[] = "offline";   // setting: 1 counts as offline, 0 as online, whatever the machine says
bool NetworkInterfaceUp();              // a network interface other than loopback is up, running and has an address
NetworkReachability Reachability();     // what internetReachability reports: the setting "offline" if set, else NetworkInterfaceUp
void SetInterfaceCheckForTests(std::function<bool()> check);   // replaces the machine's interface list (nullptr: the machine's)
void Install();                         // registers Reachability with Application and Shutdown as a quit listener
void Shutdown();                        // aborts running transfers and waits for them at most ~1 s; later Gets fail at once
void Restart();                         // undoes Shutdown (tests)
int RunningTransfers();                 // worker threads still busy
void SetReachabilityForTests(std::optional<NetworkReachability> forced);   // nullopt: back to the real test

}  // namespace Net
}  // namespace engine
