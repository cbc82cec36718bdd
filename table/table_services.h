// What the table asks of the app's services: analytics, the online game service, the bonus factor and
// the panel scale. The default goes straight to the engine's providers and the store; the app shell can
// install its own so that the calls pass through its services object instead.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TableServices {
 public:
  virtual ~TableServices() = default;
  // One analytics event named `action`, with the player's name, chips and level added.
  virtual void SendAnalytics(const std::string& category, const std::string& action, const std::string& label,
                             int64_t value);
  virtual bool IsSignedIn();                                   // signed in to the online game service
  virtual void ReportProgress(const std::string& achievement); // achievement at 100 %, result ignored
  virtual void ReportScore(const std::string& board, int64_t value);  // leaderboard score, result ignored
  virtual int GameCount();                                     // 1 + the maker's other apps found installed
  virtual float ScaleFactor();                                 // scale of the GUI panels about their pivot
  virtual bool IsRewardedVideoAvailable();                     // the ads service could show a video now
  virtual void ShowRewardedVideo();                            // asks for a video; the reward comes later as "OnVideoFinished"

  static TableServices& Get();                                 // the services in use
  static void Set(std::shared_ptr<TableServices> services);    // replaces them (nullptr: the default)
};

// Services that send nothing and answer as a lone player offline: no analytics, no game service, no
// video, one game, panels at full scale. The simulator and the benchmarks use them.
class SilentTableServices : public TableServices {
 public:
  void SendAnalytics(const std::string&, const std::string&, const std::string&, int64_t) override {}
  bool IsSignedIn() override { return false; }
  void ReportProgress(const std::string&) override {}
  void ReportScore(const std::string&, int64_t) override {}
  int GameCount() override { return 1; }
  float ScaleFactor() override { return 1; }
  bool IsRewardedVideoAvailable() override { return false; }
  void ShowRewardedVideo() override {}
};
