// Scenes registered by name and build index, each built by a function; one loaded at a time.
#pragma once
#include <functional>
#include <string>

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;          // creates the scene's objects with World::Create/Instantiate
  static void Register(const std::string& name, int buildIndex, Builder build);   // a name or index used twice logs an error
  static void LoadScene(const std::string& name); // acts at the end of this frame; repeats before then load once
  static void LoadScene(int buildIndex);
  static void LoadNow(const std::string& name);   // loads at once (program start, tests)
  static const std::string& activeSceneName();
  static int activeSceneIndex();
  static bool HasScene(const std::string& name);
  static bool loadPending();
  static void ProcessPendingLoad();               // loop internal: end of frame
  static void Reset();                            // forget registrations and the active scene (tests)
};

}  // namespace engine
