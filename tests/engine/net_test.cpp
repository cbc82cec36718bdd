// Web requests against a loopback server started here, file addresses, refusals, the body cap,
// timeouts, shutdown, and the reachability rules.
#include "engine/net/net.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/settings.h"
#include "engine/routine/routine.h"

namespace engine {
namespace {

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port; one thread per connection.
class LoopbackServer {
 public:
  // What the server sends for one path. The constructor is implicit, so a braced list such as
  // {404, "text"} can be passed to Route directly; delayMs and streamBytes are left out of it and
  // are set on a named Reply before routing.
  struct Reply {
    Reply(int status = 200, std::string body = "", bool sendLength = true, std::string extraHeaders = "")
        : status(status), body(std::move(body)), sendLength(sendLength), extraHeaders(std::move(extraHeaders)) {}
    int status;
    std::string body;
    bool sendLength;               // false: the body ends when the connection closes
    std::string extraHeaders;
    int delayMs = 0;               // wait (interruptibly) before answering
    size_t streamBytes = 0;        // instead of body: this many bytes of 'x', written in chunks
  };

  // Port 0 lets the kernel pick a free port, which getsockname then reads back for Url(). The
  // socket is already listening when the constructor returns, so a request sent before the accept
  // thread first polls waits in the backlog instead of being refused.
  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 16);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because the thread uses listener_ at once and every other member must be ready
    // by then.
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  // Stops in a fixed order: raise the flag, wake delayed replies, join the acceptor, then join the
  // connections. The acceptor goes first because it appends to connections_, and the listener is
  // closed last because the acceptor polls it.
  ~LoopbackServer() {
    {
      // Setting the flag under the lock keeps a Serve thread from checking it just before the
      // change and then sleeping through the notification.
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    acceptor_.join();
    for (auto& t : connections_) t.join();
    close(listener_);
  }
  // May be called while the server runs. A second call for the same path replaces the reply for
  // later requests.
  void Route(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(reply);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Looking up a path that was not requested inserts a zero count, which is why this is not const.
  int hits(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return hits_[path];
  }

 private:
  void AcceptLoop() {
    while (true) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
      }
      pollfd p{listener_, POLLIN, 0};
      // The 20 ms limit lets the loop come back to stop_ even if nobody connects; a blocking
      // accept would hang the destructor's join.
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      // The descriptor is captured by value since the local ends with this pass. No lock is needed
      // for connections_: the destructor reads it only after joining this thread.
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }
  // Answers one request and closes. It reads up to the blank line that ends the headers, looks the
  // path up, waits if the reply asks for it, then sends the head and the body.
  void Serve(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<size_t>(n));
    }
    std::string path;
    // The path lies between the first two spaces. In "GET /old HTTP/1.1" they are at 3 and 8, so
    // it takes 8 - 3 - 1 = 4 characters from index 4, giving "/old".
    if (size_t sp = request.find(' '); sp != std::string::npos) path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
    Reply reply{404, "no such file"};
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Counted before the delay, so a test can use hits() to learn that a slow request has
      // arrived while its reply is still pending.
      ++hits_[path];
      // The reply is copied under the lock, so sending it later needs no lock and is untouched by
      // a new Route call.
      if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
      // The wait releases the lock, so other connections and hits() carry on meanwhile. It gives
      // true only when the server is stopping, and then the connection closes with no answer; when
      // the delay simply runs out, the reply is sent.
      if (reply.delayMs > 0 && wake_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [&] { return stop_; })) {
        close(fd);
        return;
      }
    }
    // The extra headers are pasted in as they are, so each one has to bring its own "\r\n".
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n" + reply.extraHeaders;
    size_t size = reply.streamBytes ? reply.streamBytes : reply.body.size();
    if (reply.sendLength) head += "Content-Length: " + std::to_string(size) + "\r\n";
    head += "\r\n";
    bool ok = Send(fd, head);
    if (reply.streamBytes) {
      std::string chunk(16 * 1024, 'x');
      // Stops at the first failed send, so a client that gives up early also ends the stream
      // early. Whole chunks are sent: 256 MiB is 16384 of them.
      for (size_t sent = 0; ok && sent < reply.streamBytes; sent += chunk.size()) ok = Send(fd, chunk);
    } else if (ok) {
      Send(fd, reply.body);
    }
    shutdown(fd, SHUT_WR);
    close(fd);
  }
  // Loops because send may take just part of the data. MSG_NOSIGNAL turns writing to a closed
  // connection into an error return; otherwise SIGPIPE would end the whole test program.
  static bool Send(int fd, const std::string& data) {
    size_t off = 0;
    while (off < data.size()) {
      ssize_t n = send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;   // the client hung up (a capped body)
      off += static_cast<size_t>(n);
    }
    return true;
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
  // Guards stop_, routes_ and hits_, which the test thread shares with the server's threads.
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::map<std::string, Reply> routes_;
  std::map<std::string, int> hits_;
};

// Drains the main-thread queue until the request is done (or 5 s pass, which fails the test).
void WaitDone(const std::shared_ptr<WebRequest>& r) {
  // The steady clock is used so that a change of the system time can neither stretch nor cut the
  // wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
    DrainMainThreadQueue();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A failed ASSERT leaves this helper only, so the calling test goes on to its own checks after a
  // timeout.
  ASSERT_TRUE(r->isDone()) << r->url();
}

// Waits for the transfers without draining the main-thread queue, so a test can look at the moment
// when the work is over but the result is still undelivered. It returns quietly after 5 s.
void WaitWorkersIdle() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Net::RunningTransfers() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Net, WebRequest and Settings keep process-wide state, so the fixture puts it back before and
// after each test. Otherwise a short timeout or a forced reachability would leak into the next
// one.
class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    DrainMainThreadQueue();
    Settings::Clear();
    unsetenv("CORVELLE_CONTENT_URL");
    // Makes Net accept requests again even if an earlier test ended between Shutdown and its own
    // Restart.
    Net::Restart();
    Net::SetReachabilityForTests(std::nullopt);
    Net::SetInterfaceCheckForTests(nullptr);
  }
  void TearDown() override {
    WebRequest::maxBodyBytes = 64 * 1024;
    WebRequest::timeoutMilliseconds = 10000;
    Net::SetReachabilityForTests(std::nullopt);
    Net::SetInterfaceCheckForTests(nullptr);
    Settings::Clear();
    unsetenv("CORVELLE_CONTENT_URL");
    // The wait comes before the drain: a transfer that finished after the drain would leave its
    // result in the queue for the next test.
    WaitWorkersIdle();
    DrainMainThreadQueue();
  }
  // Writes the content byte for byte into a folder named after the process id, so test programs
  // running side by side do not share files. The stream is a temporary that closes at the end of
  // its statement, so the file is complete on return. The caller removes the folder.
  std::filesystem::path TempFile(const std::string& name, const std::string& content) {
    auto dir = std::filesystem::temp_directory_path() / ("corvelle_net_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

TEST_F(NetTest, ServedTextArrivesOnlyAtTheMainThreadDrain) {
  LoopbackServer server;
  server.Route("/s/AllGames.txt", {200, "com.a\ncom.b\n"});
  auto r = WebRequest::Get(server.Url("/s/AllGames.txt"));
  // The transfer is over here, yet nothing has drained the queue, so an early isDone() would mean
  // the worker published the result itself.
  WaitWorkersIdle();
  EXPECT_FALSE(r->isDone()) << "the result must wait for the main thread";
  WaitDone(r);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->text(), "com.a\ncom.b\n");
  EXPECT_EQ(r->responseCode(), 200);
}

TEST_F(NetTest, EveryFailingReplyIsAnErrorWithoutText) {
  LoopbackServer server;
  server.Route("/500", {500, "server broke"});
  server.Route("/403", {403, "forbidden page"});
  // The length is given because the text holds NUL bytes, where a plain literal would be cut.
  server.Route("/binary", {200, std::string("\x89PNG\r\n\x1a\n\x00\x00", 10)});
  server.Route("/latin1", {200, "caf\xE9"});
  // These two bytes would spell "/" in a longer form than needed, and UTF-8 allows only the
  // shortest form.
  server.Route("/overlong", {200, "\xC0\xAF"});
  // A redirect from the web to a local file must not be followed, so the request ends with the
  // redirect's own code, 302.
  server.Route("/to-file", {302, "", true, "Location: file:///etc/hostname\r\n"});
  struct Case { const char* path; long code; const char* errorPart; };
  for (const Case& c : std::vector<Case>{{"/missing", 404, "404"},
                                         {"/500", 500, "500"},
                                         {"/403", 403, "403"},
                                         {"/binary", 200, "UTF-8"},
                                         {"/latin1", 200, "UTF-8"},
                                         {"/overlong", 200, "UTF-8"},
                                         {"/to-file", 302, ""}}) {
    auto r = WebRequest::Get(server.Url(c.path));
    WaitDone(r);
    EXPECT_NE(r->error(), "") << c.path;
    // An empty errorPart is found in any text, so the "/to-file" row demands just some error,
    // whatever its wording.
    EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << c.path << ": " << r->error();
    EXPECT_EQ(r->text(), "") << c.path << ": an error page is never content";
    EXPECT_EQ(r->responseCode(), c.code) << c.path;
  }
}

TEST_F(NetTest, RedirectsOverHttpAreFollowedAndAByteOrderMarkIsDropped) {
  LoopbackServer server;
  // The relative Location has to be resolved against the address first asked for.
  server.Route("/old", {301, "", true, "Location: /new\r\n"});
  server.Route("/new", {200, "\xEF\xBB\xBFnewGameIndicator=false \xC3\xA7"});
  auto r = WebRequest::Get(server.Url("/old"));
  WaitDone(r);
  EXPECT_EQ(r->error(), "");
  // The three mark bytes are gone, while the two-byte letter at the end is unchanged.
  EXPECT_EQ(r->text(), "newGameIndicator=false \xC3\xA7");
}

TEST_F(NetTest, BodyCapHoldsWithAndWithoutAnAnnouncedLength) {
  LoopbackServer server;
  // Read from the class, so the sizes below stay right at the border if the cap changes: exactly
  // cap bytes pass and cap + 1 fail.
  const size_t cap = WebRequest::maxBodyBytes;
  server.Route("/exact", {200, std::string(cap, 'a')});
  server.Route("/over", {200, std::string(cap + 1, 'a')});
  // Without an announced length the client cannot know the size beforehand, so the excess shows
  // only while the bytes are being counted.
  server.Route("/exact-unannounced", {200, std::string(cap, 'b'), false});
  server.Route("/over-unannounced", {200, std::string(cap + 1, 'b'), false});
  LoopbackServer::Reply endless{200, "", false};
  endless.streamBytes = size_t(256) << 20;   // 256 MiB: only an early abort ends this quickly
  server.Route("/huge", endless);
  struct Case { const char* path; bool ok; };
  for (const Case& c : std::vector<Case>{{"/exact", true}, {"/over", false}, {"/exact-unannounced", true},
                                         {"/over-unannounced", false}, {"/huge", false}}) {
    auto r = WebRequest::Get(server.Url(c.path));
    WaitDone(r);
    if (c.ok) {
      EXPECT_EQ(r->error(), "") << c.path;
      EXPECT_EQ(r->text().size(), cap) << c.path;
    } else {
      EXPECT_NE(r->error().find("over"), std::string::npos) << c.path << ": " << r->error();
      EXPECT_EQ(r->text(), "") << c.path << ": a capped body is not a truncated success";
    }
  }
}

TEST_F(NetTest, SlowServerTimesOutAndUnreachableServerFails) {
  LoopbackServer server;
  LoopbackServer::Reply slow{200, "late"};
  // Far beyond the 200 ms timeout set below. The server's destructor wakes the waiting thread, so
  // the test does not last the full 5 s.
  slow.delayMs = 5000;
  server.Route("/slow", slow);
  WebRequest::timeoutMilliseconds = 200;
  auto r = WebRequest::Get(server.Url("/slow"));
  WaitDone(r);
  EXPECT_NE(r->error(), "");
  EXPECT_EQ(r->text(), "");

  // A port that was just closed: nothing listens there.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  // The kernel chose the port at bind, and addr still holds the number after the socket is gone.
  close(fd);
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/s/AllGames.txt");
  WaitDone(refused);
  EXPECT_NE(refused->error(), "");
  // No HTTP reply came at all, so there is no status to report.
  EXPECT_EQ(refused->responseCode(), 0);
}

TEST_F(NetTest, FileAddressesReadTextAndReportMissingOrBinaryFiles) {
  auto text = TempFile("values.txt", "line1\nnewGameIndicator=false\n");
  auto binary = TempFile("image.bin", std::string("\x00\xff\x00\xfe", 4));
  // All three requests start before the first wait. WaitDone drains a shared queue, so waiting for
  // one may complete the others too, and the order does not matter.
  auto ok = WebRequest::Get("file://" + text.string());
  auto missing = WebRequest::Get("file://" + text.string() + ".absent");
  auto bin = WebRequest::Get("file://" + binary.string());
  WaitDone(ok);
  WaitDone(missing);
  WaitDone(bin);
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->text(), "line1\nnewGameIndicator=false\n");
  EXPECT_NE(missing->error(), "");
  EXPECT_NE(bin->error(), "");
  EXPECT_EQ(bin->text(), "");
  // Both files came from TempFile and share its folder, so this removes them together.
  std::filesystem::remove_all(text.parent_path());
}

TEST_F(NetTest, OtherSchemesAreRefusedWithoutATransfer) {
  for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "dict://127.0.0.1/", "javascript:alert(1)",
                          "/s/AllGames.txt", "", "127.0.0.1/s/AllGames.txt", "scp://host/file"}) {
    auto r = WebRequest::Get(url);
    // Checked straight after Get, which shows that no worker was started for the refused address.
    EXPECT_EQ(Net::RunningTransfers(), 0) << url;
    EXPECT_FALSE(r->isDone()) << url << ": even a refusal arrives through the main thread";
    WaitDone(r);
    EXPECT_NE(r->error(), "") << url;
  }
}

TEST_F(NetTest, ARoutineAwaitingARequestResumesAfterItIsDone) {
  LoopbackServer server;
  server.Route("/s/ValuesCorvelle.txt", {200, "newGameIndicator=false"});
  std::string seen;
  bool finished = false;
  // A lambda's coroutine reaches its captures through the lambda object, so that object is kept in
  // a named variable that outlives the routine.
  auto routine = [&]() -> Routine {
    auto request = WebRequest::Get(server.Url("/s/ValuesCorvelle.txt"));
    co_await WaitFor(request);
    seen = request->error().empty() ? request->text() : "error: " + request->error();
    finished = true;
  };
  StartCoroutine(nullptr, routine());
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!finished && std::chrono::steady_clock::now() < deadline) {
    FrameLoop::Frame(0.001f);   // drains the queue, then resumes the routines that are due
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(seen, "newGameIndicator=false");
  // Ends the routine before the locals it refers to go away, which matters if the loop above ran
  // out of time.
  StopAllRoutines();
}

TEST_F(NetTest, ShutdownAbortsRunningTransfersAndRefusesNewOnes) {
  LoopbackServer server;
  LoopbackServer::Reply slow{200, "late"};
  slow.delayMs = 8000;
  server.Route("/slow", slow);
  // The loop below waits until the server has counted the request, so Shutdown meets a transfer
  // that is really under way.
  auto r = WebRequest::Get(server.Url("/slow"));
  while (server.hits("/slow") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Net::Shutdown();   // waits at most about a second, far less than the server's delay
  EXPECT_EQ(Net::RunningTransfers(), 0);
  // A result that had been queued despite the shutdown would be published here and show up in
  // isDone().
  DrainMainThreadQueue();
  EXPECT_FALSE(r->isDone()) << "after shutdown a result is dropped, not published";
  // A request made after shutdown still completes through the queue, with an error, so a caller
  // waiting for it is not left hanging.
  auto late = WebRequest::Get(server.Url("/slow"));
  WaitDone(late);
  EXPECT_NE(late->error(), "");
  Net::Restart();
}

TEST_F(NetTest, ContentUrlComesFromTheEnvironmentOrTheSettingsWithoutATrailingSlash) {
  EXPECT_EQ(Net::ContentUrl(), "");
  // One usable line among three malformed ones, which must not keep it from being read.
  Settings::LoadText("this line is garbage\ncontent_url = http://content.example/base/\n[broken\n=novalue\n");
  EXPECT_EQ(Net::ContentUrl(), "http://content.example/base");
  // The environment wins although the setting is still there, and its trailing slash is dropped as
  // well.
  setenv("CORVELLE_CONTENT_URL", "http://127.0.0.1:9/", 1);
  EXPECT_EQ(Net::ContentUrl(), "http://127.0.0.1:9");
}

// As a phone reports its carrier or Wi-Fi: the machine is online while an interface other than loopback
// is up, whatever the content server; the setting "offline" says otherwise when it is set.
TEST_F(NetTest, ReachabilityIsTheMachinesUnlessTheOfflineSettingSaysOtherwise) {
  Net::Install();
  constexpr auto kOn = NetworkReachability::ReachableViaLocalAreaNetwork, kOff = NetworkReachability::NotReachable;
  // A null offline or contentUrl means the setting is absent, which is a different case from any
  // text it could hold.
  struct Case { bool interfaceUp; const char* offline; const char* contentUrl; NetworkReachability expected; } cases[] = {
      {true, nullptr, nullptr, kOn},                      // a fresh install on a machine that is online
      {true, nullptr, "http://content.example", kOn},
      {false, nullptr, nullptr, kOff},
      {false, nullptr, "http://127.0.0.1:8080", kOff},    // a server on this machine does not make it online
      {false, nullptr, "file:///srv/content", kOff},
      {true, "1", nullptr, kOff},                         // to try the no-connection messages
      {true, "yes", "http://content.example", kOff},
      {false, "0", nullptr, kOn},                         // to try the online paths without a network
      {true, "0", nullptr, kOn},
      {false, "maybe", nullptr, kOff},                    // not a switch: the machine's answer (logged)
      {true, "maybe", nullptr, kOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.interfaceUp ? "interface up" : "no interface") + ", offline = " +
                 (c.offline ? c.offline : "(none)") + ", content_url = " + (c.contentUrl ? c.contentUrl : "(none)"));
    Settings::Clear();
    if (c.offline) Settings::Set(Net::kOfflineSetting, c.offline);
    if (c.contentUrl) Settings::Set("content_url", c.contentUrl);
    // The check refers to the current row and is replaced on the next pass; TearDown removes the
    // last one.
    Net::SetInterfaceCheckForTests([&] { return c.interfaceUp; });
    EXPECT_EQ(Application::internetReachability(), c.expected);
  }
  // No row above expects the carrier value, so getting it proves that the forced answer outranks
  // both the interface check and the setting.
  Net::SetReachabilityForTests(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork) << "forced by a test";
}

}  // namespace
}  // namespace engine
