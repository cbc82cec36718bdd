// corvelle: the desktop program. Starts the start scene like a phone launch and runs the frame loop
// in a window, or headless for scripts, screenshots and tests.
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/options.h"
#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/backend/sdl_window.h"
#include "engine/backend/software_renderer.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/script/script.h"
#include "engine/net/net.h"
#include "engine/services/services.h"
#include "engine/store/store.h"

using namespace engine;

int main(int argc, char** argv) {
  ProgramOptions o;
  std::string error;
  if (!ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "corvelle: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (o.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }

  std::vector<ScriptCommand> commands;
  if (!o.script.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(o.script, ec)) {
      std::fprintf(stderr, "corvelle: the script \"%s\" is a folder, not a file\n", o.script.c_str());
      return 2;
    }
    std::ifstream in(o.script);
    if (!in) {
      std::fprintf(stderr, "corvelle: cannot read the script \"%s\"\n", o.script.c_str());
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!ParseScript(text.str(), commands, error)) {
      std::fprintf(stderr, "corvelle: %s\n", error.c_str());
      return 2;
    }
  }

  // The data folder is this program's alone while it runs, and a session that could not be saved is
  // not started: both stop the program before its store or log is touched.
  Platform::SetDataDir(o.dataDir);
  const std::string dataDir = Platform::DataDir();
  if (!Platform::LockDataDir(dataDir, error)) {
    std::fprintf(stderr, "corvelle: %s\n", error.c_str());
    return 1;
  }
  SetLogFile(dataDir + "/corvelle.log");
  Settings::Load(dataDir + "/" + Settings::FileName());
  Culture::SetCurrent(o.culture);
  Platform::SetDeviceLanguage(o.lang);
  Random::SeedAll(o.seed >= 0 ? static_cast<uint64_t>(o.seed) : std::random_device{}());
  const std::string storePath = dataDir + "/prefs.sqlite3";
  if (!PlayerPrefs::Open(storePath, &error)) {
    LogError("app: the program stops: a session whose chips could not be saved is not started");
    std::fprintf(stderr, "corvelle: cannot use the store %s: %s\n", storePath.c_str(), error.c_str());
    return 1;
  }
  Net::Install();        // real reachability; transfers end at quit
  Services::Install();   // the providers' clocks and screens, once a frame

  Screen::width = o.width;
  Screen::height = o.height;
  Audio::Init(o.headless);
  Resources::Init();
  GUI::Install();
  RegisterScenes();

  std::string first = o.scene.empty() ? FirstSceneName() : o.scene;
  if (!SceneManager::HasScene(first)) {
    std::fprintf(stderr, "corvelle: no scene named \"%s\"\n", first.c_str());
    return 2;
  }

  // Without a display a window would be invisible (or none at all): say so rather than play unseen.
  SdlWindow window;
  if (!o.headless && !window.Open(o.width, o.height, "Corvelle")) {
    LogError("app: no window could be opened: " + window.openError());
    std::fprintf(stderr, "corvelle: no display; use --headless (%s)\n", window.openError().c_str());
    PlayerPrefs::Close();
    return 1;
  }
  if (!o.headless) {
    Screen::refreshRate = window.RefreshRate();
    GUI::SetTextInputHook([&window](bool on) { window.SetTextInput(on); });
  }

  SoftwareRenderer software;
  bool recordFailed = false;   // a screenshot or text list asked for and not written fails the run
  // In a window a screenshot holds the window's own pixels, as its renderer drew them; headless, the
  // software renderer's.
  auto screenshot = [&](const std::string& path) {
    if (window.isOpen() ? window.Screenshot(GUI::LastDisplayList(), path)
                        : software.Screenshot(GUI::LastDisplayList(), path, Screen::width, Screen::height)) {
      LogInfo(std::string(window.isOpen() ? "app: the window's screenshot written to " : "app: screenshot written to ") + path);
    } else {
      std::fprintf(stderr, "corvelle: cannot write the screenshot %s\n", path.c_str());
      recordFailed = true;
    }
  };

  // The texts of the last frame's controls, one a line (a control's line breaks become spaces), so a
  // script's run can be checked for what each screen showed.
  auto texts = [&](const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    for (const DrawItem& item : GUI::LastDisplayList().items) {
      if (item.plainText.empty()) continue;
      std::string line = item.plainText;
      for (char& c : line) if (c == '\n' || c == '\r') c = ' ';
      out << line << '\n';
    }
    if (!out.flush()) {
      std::fprintf(stderr, "corvelle: cannot write the texts %s\n", path.c_str());
      recordFailed = true;
    }
  };

  ScriptPlayer script(commands);
  const bool scripted = !commands.empty();
  // Headless with nothing to stop it: five seconds of play, so a bare run always ends.
  if (o.headless && !scripted && o.frames < 0 && o.seconds < 0) o.frames = 300;

  SceneManager::LoadNow(first);

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  long frame = 0;
  double elapsed = 0;
  while (true) {
    float dt;
    if (o.headless) {
      dt = 1.0f / 60.0f;
    } else {
      auto now = clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (!window.PollEvents()) break;
    }
    script.BeforeFrame(dt);
    FrameLoop::Frame(dt);
    Audio::Update();
    if (!o.headless) window.Present(GUI::LastDisplayList());
    script.AfterFrame(screenshot, texts);
    ++frame;
    elapsed += dt;
    if (Application::quitRequested() || script.quitAsked()) break;
    if (o.frames >= 0 && frame >= o.frames) break;
    if (o.seconds >= 0 && elapsed >= o.seconds) break;
    if (scripted && script.finished() && o.headless && o.frames < 0 && o.seconds < 0) break;
    if (!o.headless && Application::targetFrameRate > 0) {
      // vsync paces the window; this only keeps a display without vsync from spinning.
      auto budget = std::chrono::duration<double>(1.0 / Application::targetFrameRate);
      auto spent = clock::now() - last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  if (!o.screenshot.empty()) screenshot(o.screenshot);
  Application::NotifyQuit();
  // The scene objects go while every module they use (the store, the mixer) is still there.
  StopAllRoutines();
  World::Get().Clear();
  PlayerPrefs::Close();
  Audio::Shutdown();
  window.Close();
  return recordFailed ? 1 : 0;
}
