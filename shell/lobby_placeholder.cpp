// The stand-in lobby.
#include "shell/lobby_placeholder.h"

#include <string>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/scenes/scenes.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "shell/asset_script.h"
#include "shell/data_script.h"
#include "shell/local_notification_script.h"
#include "shell/shell_keys.h"
#include "shell/shell_scenes.h"

using namespace engine;

namespace {
constexpr int kFirstChips = 100;
// Highest tip index: the stored tip runs from 0 to 16, then starts again at 0.
constexpr int kLastTip = 16;
}  // namespace

void LobbyPlaceholder::Awake() {
  OnMessage(shell_names::CheckGamesMessage, [this](const MessageArg&) { CheckGames(); });
  OnMessage(shell_names::OnVideoFinishedMessage, [this](const MessageArg& arg) {
    // get_if gives null when the message carries something other than a bool, so only an explicit
    // true is counted.
    const bool* shown = std::get_if<bool>(&arg);
    if (!shown || !*shown) return;
    ++videosFinished;
    LogInfo("shell: the stand-in lobby got a finished video (no reward here)");
  });
}

void LobbyPlaceholder::Start() {
  // Tests for the key, not its value, so progress already stored is never reset.
  if (!PlayerPrefs::HasKey(shell_keys::Level)) {
    PlayerPrefs::SetInt(shell_keys::Level, 1);
    PlayerPrefs::SetInt(shell_keys::HighestLevel, 1);
  }
  if (!PlayerPrefs::HasKey(shell_keys::TotalRound)) PlayerPrefs::SetInt(shell_keys::TotalRound, 1);

  const int today = DateTime::Now().day;
  // The stored day number gates the reminder and the tip: further starts on the same day skip
  // both.
  if (PlayerPrefs::GetInt(shell_keys::BonusDate) != today) {
    if (PlayerPrefs::GetInt(shell_keys::NotificationsDisabled) == 0)
      if (auto* reminders = GetComponent<LocalNotificationScript>()) reminders->ScheduleNotification();
    PlayerPrefs::SetInt(shell_keys::BonusDate, today);
    // A stored 15 becomes 16; a stored 16 gives 17, which is past kLastTip, and wraps to 0.
    int tip = PlayerPrefs::GetInt(shell_keys::TipOfTheDay) + 1;
    PlayerPrefs::SetInt(shell_keys::TipOfTheDay, tip > kLastTip ? 0 : tip);
  }

  // DataScript::OnAuthStatusChange reads these two flags, so the next successful sign-in reports
  // the Like and Follow achievements.
  PlayerPrefs::SetInt(shell_keys::FacebookLike, 1);
  PlayerPrefs::SetInt(shell_keys::TwitterFollow, 1);
  // Counts at once from the stored number; a CheckGames message repeats the count later.
  CheckGames();
  PlayerPrefs::SetInt(shell_keys::JustStarted, 0);
}

// Polls until signed in; doneOnce then spares further queries and writes.
// DataScript::SignInAtStart signs in at launch only when this key is set.
void LobbyPlaceholder::FixedUpdate() {
  if (doneOnce || !Services::Games().IsSignedIn()) return;
  PlayerPrefs::SetInt(shell_keys::OnceAuthenticated, 1);
  doneOnce = true;
}

void LobbyPlaceholder::CheckGames() {
  // The stored count selects which of the maker's apps to look for. The installation bonus and its
  // stored keys are the real lobby's; this stand-in only counts.
  static const char* const apps[] = {shell_names::TallowinPackage, shell_names::WrenfieldPackage,
                                     shell_names::BrimblePackage};
  // Restarts from 1, this game itself, so repeated calls do not add up.
  DataScript::gameCount = 1;
  int available = PlayerPrefs::GetInt(shell_keys::AvailableGameCount);
  // The stored number includes this game: 2 looks for the first app, 4 for all three. Anything
  // else looks for none, which also keeps the index inside the array.
  int lookFor = available >= 2 && available <= 4 ? available - 1 : 0;
  for (int i = 0; i < lookFor; ++i)
    if (DataScript::AppInstalled(apps[i])) ++DataScript::gameCount;
}

void LobbyPlaceholder::PressPlay() {
  // Chips are given only to someone who has not played yet and holds none; a player who lost
  // everything gets no refill here.
  if (PlayerPrefs::GetInt(shell_keys::PlayedOnce) == 0 && PlayerPrefs::GetInt(shell_keys::Cash) <= 0)
    PlayerPrefs::SetInt(shell_keys::Cash, kFirstChips);
  DataScript::justLaunched = false;
  if (SceneManager::HasScene(shell_names::TableScene)) SceneManager::LoadScene(shell_names::TableScene);
  else LogInfo("shell: no table scene yet; the stand-in lobby stays");
}

void LobbyPlaceholder::OnGUI() {
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  // The empty name marks styles not built yet, so they are made on the first GUI pass and keep the
  // sizes taken from the screen height then.
  if (playStyle.name.empty()) {
    titleStyle.name = "lobbyTitle";
    titleStyle.fontSize = Screen::height / 14;
    titleStyle.fontStyle = FontStyle::Bold;
    titleStyle.alignment = TextAnchor::MiddleCenter;
    titleStyle.normal.textColor = Color(1, 0.84f, 0.35f);
    // A copy of the skin's button, so the changes below leave the shared style alone. The name is
    // set after the copy, which would overwrite it.
    playStyle = GUISkin::Default().button;
    playStyle.name = "lobbyPlay";
    playStyle.fontSize = Screen::height / 24;
    playStyle.fontStyle = FontStyle::Bold;
  }
  GUI::Label(Rect(0, h * 0.25f, w, h * 0.1f), "Corvelle", titleStyle);
  // The play button's word in the eight UI languages.
  static const char* const kPlay[8] = {"Oyna", "Play", "Jugar", "Jogar", "Jouer", "Играть", "开始游戏", "プレイ"};
  int language = PlayerPrefs::GetInt(shell_keys::Language);
  // A stored language outside 0..7 falls back to index 1, English.
  const char* play = kPlay[language >= 0 && language < 8 ? language : 1];
  if (GUI::Button(Rect(w * 0.3f, h * 0.45f, w * 0.4f, h * 0.1f), play, playStyle)) PressPlay();
}

void BuildLobbyPlaceholderScene() {
  CreatePersistentObjects();   // present already after a launch; made here when a run starts in this scene
  GameObject* camera = World::Get().Create("Main Camera");
  // DataScript::RewardedVideoResult finds its receiver in this scene by this tag; without it a
  // finished video is only logged.
  camera->tag = shell_names::MainCameraTag;
  camera->transform()->SetPosition({0, 0, -10});
  // The lobby looks down on the same table as the table scene: the kept felt shows, dimmed, behind it.
  camera->AddComponent<Camera>()->orthographicSize = 6.4f;
  camera->AddComponent<LobbyPlaceholder>();
  // Must share the lobby's object: LobbyPlaceholder::Start looks it up with GetComponent and
  // schedules no reminder when it is absent.
  camera->AddComponent<LocalNotificationScript>();
  GameObject* assets = World::Get().Create("Assets");
  assets->AddComponent<AssetScript>()->FillFromSettings();
}
