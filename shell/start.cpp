// The launch sequence of the start scene.
#include "shell/start.h"

#include <string>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/shell_keys.h"

using namespace engine;

namespace {
constexpr int kUnknownRefreshRate = 60;    // what a display that reports no refresh rate is taken to run at
constexpr int kFirstLaunchTheme = 1;
constexpr int kDefaultDeckCount = 6;
constexpr int kDefaultPenetration = 70;
constexpr int kDefaultCommission = 500;    // hundredths of a percent
}  // namespace

int Start::LanguageIndex(const DeviceLanguageInfo& device) {
  // First match wins; Chinese counts only when reported without a script or region.
  static const struct {
    const char* code;
    int index;
  } table[] = {{"tr", 0}, {"es", 2}, {"pt", 3}, {"fr", 4}, {"ru", 5}, {"zh", 6}, {"ja", 7}};
  for (const auto& row : table) {
    if (device.code != row.code) continue;
    if (row.index == 6 && !device.IsPlainChinese()) continue;
    return row.index;
  }
  return 1;
}

void Start::Awake() {
  Application::targetFrameRate = Screen::refreshRate > 0 ? Screen::refreshRate : kUnknownRefreshRate;

  PlayerPrefs::SetInt(shell_keys::GameStartCount, PlayerPrefs::GetInt(shell_keys::GameStartCount) + 1);
  if (PlayerPrefs::GetInt(shell_keys::GameStartCount) == 1) PlayerPrefs::SetInt(shell_keys::Theme, kFirstLaunchTheme);

  PlayerPrefs::SetInt(shell_keys::JustStarted, 1);

  if (PlayerPrefs::GetInt(shell_keys::RulesReset) == 0) {
    PlayerPrefs::SetInt(shell_keys::DeckCount, kDefaultDeckCount);
    PlayerPrefs::SetInt(shell_keys::PenetrationPercentage, kDefaultPenetration);
    PlayerPrefs::SetInt(shell_keys::Commission, kDefaultCommission);
    PlayerPrefs::SetInt(shell_keys::RulesReset, 1);
  }

  // No network test: a failed sign-in is ignored when its report arrives.
  if (!Services::Games().IsSignedIn()) {
    DataScript::gameServicesIntent = shell_names::IntentLogin;
    Services::Games().SignIn();
  }

  if (PlayerPrefs::GetInt(shell_keys::ChangeLanguage) == 1) {
    int next = PlayerPrefs::GetInt(shell_keys::LanguageNextTime);
    if (next >= 0 && next <= 7) PlayerPrefs::SetInt(shell_keys::Language, next);
    else LogWarning("shell: stored LanguageNextTime " + std::to_string(next) + " is no language; the language stays");
    PlayerPrefs::SetInt(shell_keys::ChangeLanguage, 0);
  } else if (PlayerPrefs::GetInt(shell_keys::LanguageChosen) != 1) {
    PlayerPrefs::SetInt(shell_keys::Language, LanguageIndex(Platform::DeviceLanguage()));
    PlayerPrefs::SetInt(shell_keys::TipOfTheDay, -1);
    PlayerPrefs::SetInt(shell_keys::LanguageChosen, 1);
  }

  StartCoroutine(this, Continue());
}

Routine Start::Continue() {
  co_await WaitForEndOfFrame{};
  SceneManager::LoadScene(shell_names::MainMenuScene);
}
