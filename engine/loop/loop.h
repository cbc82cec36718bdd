// The application and its frame loop, the screen, and the hooks that other modules plug in
// (GUI passes, rendering, reachability, pause and quit listeners).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct Screen {
  static inline int width = 720;
  static inline int height = 1280;
  static inline int refreshRate = 0;            // Hz of the display's mode; 0 when unknown
  static inline float dpi = 320;
};

class Application {
 public:
  static inline int targetFrameRate = -1;       // -1: the platform default
  static inline bool isPlaying = true;
  static void Quit();                           // ends the program after this frame (store committed)
  static bool quitRequested();
  static NetworkReachability internetReachability();
  static void SetReachabilityProvider(std::function<NetworkReachability()> provider);
  static void Pause(bool paused);               // the app goes to (true) or comes back from (false) the background
  static void OnPause(std::function<void(bool)> listener);   // engine listeners (store commit, ads)
  static void OnQuit(std::function<void()> listener);
  static void NotifyQuit();                     // run quit listeners once (program end)
  static void ResetForTests();
};

// One frame: input → main-thread queue → fixed steps due → Update → routines → GUI passes →
// end-of-frame routines → destruction and scene load.
class FrameLoop {
 public:
  static void Frame(float realDeltaSeconds);
  static int maxFixedStepsPerFrame;            // the cap on catching up (default 8)
  using GuiRunner = std::function<void(const std::vector<Behaviour*>&)>;
  static void SetGuiRunner(GuiRunner runner);  // the GUI module runs the passes of a frame
  static void AddFrameHook(std::function<void()> hook);   // called after input, before fixed steps (store tick)
  static void ResetForTests();
};

}  // namespace engine
