// The two remote text files: splitting and reading them, and fetching them from a file: server.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/shell/shell_fixture.h"

using namespace engine;

namespace {

TEST(RemoteFilesSplit, LinesAreSplitAtLineFeedsOnly) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(DataScript::SplitLines(""), Lines{""});
  EXPECT_EQ(DataScript::SplitLines("com.a\ncom.b\n"), (Lines{"com.a", "com.b", ""}));
  EXPECT_EQ(DataScript::SplitLines("a\r\nb"), (Lines{"a\r", "b"}));
  EXPECT_EQ(DataScript::SplitLines("\n\n"), (Lines{"", "", ""}));
}

class RemoteFilesTest : public ShellTest {
 protected:
  RemoteFilesTest() {
    RegisterRecorderScene("MainMenu", 1, {"MainCamera"});
    RegisterRecorderScene("Table", 2, {"MainCamera", "deck"});
  }
  int CheckGamesSent() {
    int n = 0;
    for (const char* tag : {"MainCamera", "deck"})
      if (MessageRecorder* r = Recorder(tag)) n += static_cast<int>(std::count(r->received.begin(), r->received.end(), "CheckGames"));
    return n;
  }
};

TEST_F(RemoteFilesTest, GamesListStoresItsLengthAndAsksTheLobbyToCountOnce) {
  struct Case { const char* text; std::optional<int> stored; const char* scene; std::optional<int> count; int sent; };
  const Case cases[] = {
      {"com.a\ncom.b\n", std::nullopt, "MainMenu", 3, 1},   // the closing line feed counts as a line
      {"com.a\ncom.b\n", 4, "MainMenu", 4, 0},              // never decreases; the key was there
      {"com.a\ncom.b\n", std::nullopt, "Table", 3, 0},      // not sent outside the lobby
      {"x\ny\ncom.z", std::nullopt, "MainMenu", 3, 1},       // every line counts, not only those with "com"
      {"x\ny", std::nullopt, "MainMenu", std::nullopt, 0},   // no app named: nothing stored
      {"com.a", 2, "MainMenu", 2, 0},                        // a shorter list leaves the count
      {"com.a\ncom.b\ncom.c", 2, "MainMenu", 3, 0},          // grows, but the key was stored before
      {"com.a\ncom.b\ncom.c\ncom.d\ncom.e", 7, "MainMenu", 7, 0},   // a count read as 4 never decreases either
      {"Com.a\nCOM.b", std::nullopt, "MainMenu", std::nullopt, 0},   // case-sensitive
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    if (c.stored) SetInt("AvailableGameCount", *c.stored);
    SceneManager::LoadNow(c.scene);
    DataScript::ReadGamesList(c.text);
    EXPECT_EQ(PlayerPrefs::HasKey("AvailableGameCount"), c.count.has_value()) << c.text;
    EXPECT_EQ(c.count.value_or(0), Int("AvailableGameCount")) << c.text;
    EXPECT_EQ(CheckGamesSent(), c.sent) << c.text << " in " << c.scene;
  }
  EXPECT_EQ(DataScript::allGames, (std::vector<std::string>{"Com.a", "COM.b"}));
}

TEST_F(RemoteFilesTest, ValuesFileSwitchesTheInvitationsOffOnlyWithTheExactMarker) {
  DataScript::ReadValues("speed=2\nnewGameIndicator=False\n");
  EXPECT_TRUE(DataScript::newGameIndicator);
  DataScript::ReadValues("speed=2\nnewGameIndicator=false\n");
  EXPECT_FALSE(DataScript::newGameIndicator);
  DataScript::ReadValues("newGameIndicator=true");
  EXPECT_FALSE(DataScript::newGameIndicator);   // never set back within the launch
}

// A content server in a temporary folder, reached through file: addresses.
class RemoteDownloadTest : public RemoteFilesTest {
 protected:
  RemoteDownloadTest() {
    root = std::filesystem::temp_directory_path() /
           ("corvelle-remote-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "s");
    Settings::Set("content_url", "file://" + root.string());
    Net::SetReachabilityForTests(NetworkReachability::ReachableViaLocalAreaNetwork);   // online, whatever the test machine
  }
  ~RemoteDownloadTest() override { std::filesystem::remove_all(root); }
  void Serve(const std::string& name, const std::string& text) { std::ofstream(root / "s" / name, std::ios::binary) << text; }
  // Starts a services object in the lobby and runs frames until both downloads are done.
  void RunDownloads() {
    SceneManager::LoadNow("MainMenu");
    World::Get().Create("DataScript")->AddComponent<DataScript>();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    harness.Frame();
    while ((Net::RunningTransfers() > 0 || ActiveRoutineCount() > 0) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      harness.Frame();
    }
    harness.Frame();
  }
  std::filesystem::path root;
};

TEST_F(RemoteDownloadTest, BothFilesAreReadAfterRequestsWithoutError) {
  Serve("AllGames.txt", "com.halvorn.tallowin\ncom.quenbygames.wrenfield\n");
  Serve("ValuesCorvelle.txt", "x=1\nnewGameIndicator=false\n");
  RunDownloads();
  EXPECT_EQ(Int("AvailableGameCount"), 3);
  EXPECT_EQ(CheckGamesSent(), 1);
  EXPECT_FALSE(DataScript::newGameIndicator);
}

TEST_F(RemoteDownloadTest, EachFileIsReadOnlyWhenItsOwnRequestHadNoError) {
  Serve("ValuesCorvelle.txt", "newGameIndicator=false");   // the games list is missing
  RunDownloads();
  EXPECT_FALSE(PlayerPrefs::HasKey("AvailableGameCount"));
  EXPECT_EQ(CheckGamesSent(), 0);
  EXPECT_FALSE(DataScript::newGameIndicator);
}

TEST_F(RemoteDownloadTest, AnOversizedValuesFileCountsAsAnError) {
  Serve("AllGames.txt", "com.a\ncom.b");
  Serve("ValuesCorvelle.txt", "newGameIndicator=false\n" + std::string(WebRequest::maxBodyBytes, 'x'));
  RunDownloads();
  EXPECT_EQ(Int("AvailableGameCount"), 2);
  EXPECT_TRUE(DataScript::newGameIndicator);
}

TEST_F(RemoteDownloadTest, NothingIsFetchedWithoutANetwork) {
  Serve("AllGames.txt", "com.a\ncom.b");
  Serve("ValuesCorvelle.txt", "newGameIndicator=false");
  Net::SetReachabilityForTests(NetworkReachability::NotReachable);
  RunDownloads();
  EXPECT_FALSE(PlayerPrefs::HasKey("AvailableGameCount"));
  EXPECT_TRUE(DataScript::newGameIndicator);
  EXPECT_TRUE(DataScript::allGames.empty());
}

}  // namespace
