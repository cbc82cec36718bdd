// The services object's two downloads from the content server: the games list, whose length tells the
// lobby which of the maker's apps to look for, and the values file, which can switch the lobby's
// invitations off. Each runs once per launch and changes nothing unless its own request had no error.
#include <memory>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/net/net.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"

using namespace engine;

namespace {

// The request for one remote file, or null when the network is down or no server is configured.
std::shared_ptr<WebRequest> RequestRemoteFile(const char* path) {
  if (Application::internetReachability() == NetworkReachability::NotReachable) return nullptr;
  std::string base = Net::ContentUrl();
  if (base.empty()) {
    LogOnce(LogLevel::Info, "shell: no content server configured (setting content_url); remote files skipped");
    return nullptr;
  }
  return WebRequest::Get(base + path);
}

}  // namespace

std::vector<std::string> DataScript::SplitLines(const std::string& text) {
  // A carriage return stays in its line; a closing line feed gives one more, empty, line.
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (true) {
    std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

void DataScript::ReadGamesList(const std::string& text) {
  allGames = SplitLines(text);
  const int n = static_cast<int>(allGames.size());
  for (const std::string& line : allGames) {
    if (line.find(shell_names::GamesListMarker) == std::string::npos) continue;
    // Only the first line that names an app acts; the count never goes down. It is compared as stored: a
    // count above the four that ReadGamesCount reads stays above them.
    bool had = PlayerPrefs::HasKey(shell_keys::AvailableGameCount);
    if (settings::ReadWhole(shell_keys::AvailableGameCount) < n) PlayerPrefs::SetInt(shell_keys::AvailableGameCount, n);
    if (!had && SceneManager::activeSceneName() == shell_names::MainMenuScene)
      if (GameObject* camera = FindWithTag(shell_names::MainCameraTag))
        camera->SendMessage(shell_names::CheckGamesMessage);
    return;
  }
}

void DataScript::ReadValues(const std::string& text) {
  if (text.find(shell_names::NoNewGameMarker) != std::string::npos) newGameIndicator = false;
}

Routine DataScript::DownloadGamesList() {
  auto request = RequestRemoteFile(shell_names::GamesListPath);
  if (!request) co_return;
  co_await WaitFor(request);
  if (!request->error().empty()) co_return;
  ReadGamesList(request->text());
}

Routine DataScript::DownloadValues() {
  auto request = RequestRemoteFile(shell_names::ValuesPath);
  if (!request) co_return;
  co_await WaitFor(request);
  if (!request->error().empty()) co_return;
  ReadValues(request->text());
}
