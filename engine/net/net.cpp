// Web requests over libcurl, one worker thread per transfer, and the reachability test.
#include "engine/net/net.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

// Workers outlive nothing they touch: their shared state is held here for the life of the program, and
// a worker that finishes after a shutdown only drops its result.
struct Workers {
  std::mutex mutex;
  std::condition_variable idle;
  int running = 0;
  std::atomic<bool> stopping{false};
};
Workers& W() {
  static Workers* w = new Workers;   // never destroyed: abandoned workers may still touch it at exit
  return *w;
}

std::once_flag curlInit;

struct Transfer {
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->body.size() + n > t->cap) {
    t->overCap = true;
    return 0;   // ends the transfer now: a long body is never read to its end
  }
  t->body.append(data, n);
  return n;
}

int Progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return W().stopping.load() ? 1 : 0;   // non-zero aborts the transfer (shutdown)
}

bool IsUtf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n = s.size(), i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c == 0) return false;   // a NUL byte means binary data, not text
    if (c < 0x80) { ++i; continue; }
    int len;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
    else return false;
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;   // overlong
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string Scheme(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  std::string s = url.substr(0, colon);
  for (char& c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return "";
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return s;
}

struct Result {
  std::string text, error;
  long code = 0;
};

Result Fetch(const std::string& url, std::size_t cap, long timeoutMs, long redirects) {
  Result r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "net: could not start a transfer";
    return r;
  }
  Transfer t;
  t.cap = cap;
  char curlError[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");   // a redirect never reaches a local file
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, redirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));   // refused early when the size is announced
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Corvelle");
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");   // gzip and friends, decoded before the cap counts

  CURLcode rc = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.code);
  curl_easy_cleanup(curl);

  if (t.overCap || rc == CURLE_FILESIZE_EXCEEDED) {
    r.error = "net: body over " + std::to_string(cap) + " bytes";
  } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
    r.error = "net: abandoned at shutdown";
  } else if (rc != CURLE_OK) {
    r.error = std::string("net: ") + (curlError[0] ? curlError : curl_easy_strerror(rc));
  } else if (r.code >= 400) {
    r.error = "net: HTTP " + std::to_string(r.code);
  } else {
    if (t.body.compare(0, 3, "\xEF\xBB\xBF") == 0) t.body.erase(0, 3);   // a byte-order mark is not text
    if (!IsUtf8(t.body)) r.error = "net: the reply is not UTF-8 text";
    else r.text = std::move(t.body);
  }
  return r;
}

std::optional<NetworkReachability> forcedReachability;

}  // namespace

void WebRequest::Finish(std::string text, std::string error, long code) {
  text_ = std::move(text);
  error_ = std::move(error);
  responseCode_ = code;
  done_ = true;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  auto request = std::make_shared<WebRequest>(url);
  std::string scheme = Scheme(url);
  std::string refusal;
  if (scheme != "http" && scheme != "https" && scheme != "file") refusal = "net: unsupported address \"" + url + "\"";
  else if (W().stopping.load()) refusal = "net: shutting down";
  if (!refusal.empty()) {
    LogWarning(refusal);
    PostToMainThread([request, refusal] { request->Finish("", refusal, 0); });
    return request;
  }

  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  {
    std::lock_guard<std::mutex> lock(W().mutex);
    ++W().running;
  }
  std::size_t cap = maxBodyBytes;
  long timeoutMs = timeoutMilliseconds, redirects = maxRedirects;
  std::thread([request, url, cap, timeoutMs, redirects] {
    Result r = Fetch(url, cap, timeoutMs, redirects);
    Workers& w = W();
    {
      std::lock_guard<std::mutex> lock(w.mutex);
      // After a shutdown the main loop is gone: the result is dropped, not posted.
      if (!w.stopping.load()) {
        PostToMainThread([request, text = std::move(r.text), error = std::move(r.error), code = r.code]() mutable {
          if (!error.empty()) LogWarning(error + " (" + request->url() + ")");   // logged on the main thread
          request->Finish(std::move(text), std::move(error), code);
        });
      }
      --w.running;
    }
    w.idle.notify_all();
  }).detach();
  return request;
}

namespace Net {

std::string ContentUrl() {
  std::string url;
  if (const char* env = std::getenv("CORVELLE_CONTENT_URL"); env && *env) url = env;
  else url = Settings::Get("content_url", "");
  while (!url.empty() && (url.back() == '/' || url.back() == ' ')) url.pop_back();
  while (!url.empty() && url.front() == ' ') url.erase(0, 1);
  return url;
}

namespace {

// The machine's own answer: an interface other than loopback that is up, running and has an address.
bool MachineHasNetworkInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    if (!(a->ifa_flags & IFF_RUNNING)) continue;
    int family = a->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) found = true;
  }
  freeifaddrs(list);
  return found;
}

std::function<bool()> interfaceCheckForTests;

// The interface list is read at most once a second: the game asks every GUI pass.
bool CachedMachineInterfaces() {
  using clock = std::chrono::steady_clock;
  static clock::time_point last{};
  static bool haveLast = false, up = false;
  auto now = clock::now();
  if (!haveLast || now - last > std::chrono::seconds(1)) {
    up = MachineHasNetworkInterface();
    last = now;
    haveLast = true;
  }
  return up;
}

}  // namespace

bool NetworkInterfaceUp() { return interfaceCheckForTests ? interfaceCheckForTests() : CachedMachineInterfaces(); }

// As a phone reports its carrier or Wi-Fi, not a server's answer: the content server plays no part.
NetworkReachability Reachability() {
  if (forcedReachability) return *forcedReachability;
  bool online = NetworkInterfaceUp();
  if (Settings::Has(kOfflineSetting)) online = !Settings::GetBool(kOfflineSetting, !online);
  return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Install() {
  Application::SetReachabilityProvider(&Reachability);
  static bool quitListener = false;
  if (!quitListener) {
    quitListener = true;
    Application::OnQuit(&Shutdown);
  }
}

void Shutdown() {
  Workers& w = W();
  std::unique_lock<std::mutex> lock(w.mutex);
  w.stopping.store(true);
  // Transfers see the flag in their progress callback within moments; one stuck in a name lookup is left behind.
  if (!w.idle.wait_for(lock, std::chrono::seconds(1), [&] { return w.running == 0; }))
    LogWarning("net: " + std::to_string(w.running) + " transfer(s) abandoned at shutdown");
}

void Restart() { W().stopping.store(false); }

int RunningTransfers() {
  std::lock_guard<std::mutex> lock(W().mutex);
  return W().running;
}

void SetReachabilityForTests(std::optional<NetworkReachability> forced) { forcedReachability = forced; }

void SetInterfaceCheckForTests(std::function<bool()> check) { interfaceCheckForTests = std::move(check); }

}  // namespace Net
}  // namespace engine
