// The one persistent services object: class-wide state shared by every scene, the GUI scale factor,
// game-service sign-in and its reports, analytics, the installed-app check, the remote text files and
// the facade of the rewarded-video service.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/services/game_service.h"

class DataScript : public engine::Behaviour {
 public:
  // Class-wide state, at its launch values (set once per process; ResetClassFields restores them).
  static inline engine::Ref<DataScript> instance;           // the one services object (null until created)
  static inline float scaleFactor = 1;                       // scale of GUI panels about their pivot
  static inline int gameCount = 1;                           // 1 + the maker's other apps found installed (the lobby sets it)
  static inline bool justLaunched = true;                    // false once play was pressed in the lobby
  static inline std::string gameServicesIntent;              // why the last sign-in was asked: "Login", "Leaderboard", "Achievement"
  static inline bool newGameIndicator = true;                // false: the remote values file switched the invitations off
  static inline std::vector<std::string> allGames;           // the lines of the last games list fetched
  static void ResetClassFields();                            // back to the launch values (tests)

  // Developer switches (scene data).
  bool languageTesting = false;                              // the lobby shows its developer overlay
  bool notificationTesting = false;                          // the spin reminder is due in 30 s

  static engine::Color SetAlpha(engine::Color c, float a);   // c with its alpha replaced by a
  static bool AppInstalled(const std::string& bundleID);     // another app is installed on the device
  static float ComputeScaleFactor(int width, int height);    // min(1.78 / (H / W), 0.9)

  struct Analytics {
    // One event named eventAction with "nickname", "chips", "level", "event_category", "event_label", "event_value"
    // (the one place this list is built). Event values are 32-bit: a larger sum is sent held at the limits.
    static void SendEvent(const std::string& eventCategory, const std::string& eventAction,
                          const std::string& eventLabel, int64_t eventValue);
  };

  void OnAuthStatusChange(engine::AuthStatus result, const std::string& error);   // a sign-in status report
  static void HandleAchievementProgressResponse(bool success, const std::string& error);  // ignores the result
  static void HandleScoreResponse(bool success, const std::string& error);                // ignores the result

  // Rewarded videos (the ads facade).
  bool IsRewardedVideoAvailable();                           // the ads service could show a video now
  void ShowRewardedVideo();                                  // asks for a video; the reward comes later
  void RewardedVideoResult(const std::string& result);       // "FINISHED": "OnVideoFinished" to the loaded scene
  void SetGDPRConsent();                                     // pushes the stored consent to the ads service
  void HideBanner();                                         // hides any banner

  // Remote text files (one routine each, started at Start).
  engine::Routine DownloadGamesList();                       // "/s/AllGames.txt": "AvailableGameCount", "CheckGames"
  engine::Routine DownloadValues();                          // "/s/ValuesCorvelle.txt": newGameIndicator
  static void ReadGamesList(const std::string& text);        // what a games list without error changes
  static void ReadValues(const std::string& text);           // what a values file without error changes
  static std::vector<std::string> SplitLines(const std::string& text);   // at every line feed; "" gives one empty line

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void SignInAtStart();
  engine::GameService* subscribedTo_ = nullptr;
  int authToken_ = 0;
};
