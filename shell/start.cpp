// The launch sequence of the start scene.
#include "shell/start.h"

#include <string>

#include "engine/core/log.h"
#include "engine/loop/loop.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "shell/data_script.h"
#include "shell/language.h"
#include "shell/shell_keys.h"
#include "shell/stored_settings.h"

using namespace engine;

namespace {
constexpr int kUnknownRefreshRate = 60;    // what a display that reports no refresh rate is taken to run at
}  // namespace

void Start::Awake() {
  Application::targetFrameRate = Screen::refreshRate > 0 ? Screen::refreshRate : kUnknownRefreshRate;

  if (settings::AddToCount(shell_keys::GameStartCount) == 1)
    PlayerPrefs::SetInt(shell_keys::Theme, settings::kTheme.defaultValue);

  PlayerPrefs::SetInt(shell_keys::JustStarted, 1);

  if (!settings::ReadFlag(shell_keys::RulesReset)) {
    settings::StoreTableRuleDefaults();
    PlayerPrefs::SetInt(shell_keys::RulesReset, 1);
  }

  // No network test: a failed sign-in is ignored when its report arrives.
  if (!Services::Games().IsSignedIn()) {
    DataScript::gameServicesIntent = shell_names::IntentLogin;
    Services::Games().SignIn();
  }

  if (settings::ReadFlag(shell_keys::ChangeLanguage)) {
    // A pending language that is none of the eight (logged by the reader) leaves the language as it is.
    const int next = settings::ReadPendingLanguage();
    if (lang::IsLanguage(next)) PlayerPrefs::SetInt(shell_keys::Language, next);
    PlayerPrefs::SetInt(shell_keys::ChangeLanguage, 0);
  } else if (!settings::ReadFlag(shell_keys::LanguageChosen)) {
    PlayerPrefs::SetInt(shell_keys::Language, lang::FromDevice(Platform::DeviceLanguage()));
    PlayerPrefs::SetInt(shell_keys::TipOfTheDay, -1);
    PlayerPrefs::SetInt(shell_keys::LanguageChosen, 1);
  }

  StartCoroutine(this, Continue());
}

Routine Start::Continue() {
  co_await WaitForEndOfFrame{};
  SceneManager::LoadScene(shell_names::MainMenuScene);
}
