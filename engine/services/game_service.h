// The online game service: sign-in with status reports, achievement progress, leaderboard scores and the
// service's own leaderboard and achievement screens. The local provider keeps its achievements and scores
// in tables of the store's file (in memory on the memory store).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/event.h"

namespace engine {

enum class AuthStatus { Unauthenticated, Authenticating, Authenticated };

using ReportCallback = std::function<void(bool success, const std::string& error)>;   // main thread

struct GameServiceOverlay {             // what the renderer draws while a service screen is open
  enum class Kind { None, Leaderboard, Achievements };
  struct Row {
    std::string label;                  // achievement or leaderboard id
    std::string value;                  // "100%" or the score
  };
  Kind kind = Kind::None;
  std::string board;                    // the leaderboard's id; "" = every board (and for achievements)
  bool allTime = true;
  std::vector<Row> rows;
};

struct AchievementRecord { std::string id; double percent = 0; };
struct ScoreRecord { std::string leaderboard; int64_t score = 0; };

class GameService : public ServiceProvider {
 public:
  virtual bool IsSignedIn() = 0;
  virtual void SignIn() = 0;                            // each call is answered by one status report, later
  virtual void ReportProgress(const std::string& achievementName, double percent, ReportCallback callback) = 0;
  virtual void ReportScore(const std::string& leaderboardName, int64_t score, ReportCallback callback) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardName, bool allTime) = 0;   // "" = all boards
  virtual void ShowAchievements() = 0;
  virtual std::string DisplayName() = 0;                // the player's name on the game account
  virtual GameServiceOverlay OverlayState() { return {}; }   // the open screen (None elsewhere)
  virtual void CloseOverlay() {}
  virtual std::vector<AchievementRecord> Achievements() { return {}; }   // what is stored, by id
  virtual std::vector<ScoreRecord> Scores() { return {}; }                // best score per board id

  int OnAuthStatusChanged(ServiceEvent<AuthStatus, std::string>::Handler h) { return authStatus.Subscribe(std::move(h)); }   // (status, error or "")
  void Unsubscribe(int token) { authStatus.Unsubscribe(token); }

 protected:
  ServiceEvent<AuthStatus, std::string> authStatus;
};

std::string AchievementId(const std::string& name);     // setting "achievement.<name>", else the name
std::string LeaderboardId(const std::string& name);     // setting "leaderboard.<name>", else the name

// The desktop provider. Setting "game_service_signin": "ok" (default), "fail" (not signed in, no error)
// or "error" (not signed in, with an error). Reports while signed out fail. Progress never goes down
// and a board keeps its best score.
class LocalGameService : public GameService {
 public:
  bool IsSignedIn() override { return signedIn_; }
  void SignIn() override;
  void ReportProgress(const std::string& achievementName, double percent, ReportCallback callback) override;
  void ReportScore(const std::string& leaderboardName, int64_t score, ReportCallback callback) override;
  void ShowLeaderboard(const std::string& leaderboardName, bool allTime) override;
  void ShowAchievements() override;
  std::string DisplayName() override;
  GameServiceOverlay OverlayState() override { return overlay_; }
  void CloseOverlay() override { overlay_ = {}; }
  std::vector<AchievementRecord> Achievements() override;
  std::vector<ScoreRecord> Scores() override;
  void SignOut() { signedIn_ = false; }

 private:
  bool signedIn_ = false;
  GameServiceOverlay overlay_;
  std::vector<AchievementRecord> memoryAchievements_;   // used while the store has no file
  std::vector<ScoreRecord> memoryScores_;
};

}  // namespace engine
