// The desktop window backend: an SDL2 window with a vsync renderer that draws the scene's sprites and the
// GUI display list, and turns SDL events into input, quit, resize and pause for the engine.
#pragma once
#include <memory>
#include <string>

#include "engine/gui/display_list.h"

namespace engine {

class SdlWindow {
 public:
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens a resizable window showing a width x height screen (scaled down to fit a smaller desktop) with a
  // vsync renderer; sets Screen::width/height and Screen::refreshRate. False and a log line on failure,
  // also when there is no display and SDL picked its offscreen or dummy driver without SDL_VIDEODRIVER
  // asking for it (such a window would never be seen).
  bool Open(int width, int height, const std::string& title);
  const std::string& openError() const;  // why the last Open failed ("" after a success)
  void Close();                        // destroys the window (also done by the destructor)
  bool isOpen() const;
  // Handles every pending SDL event: mouse = finger 0 and touch fingers 1.. (Input::FeedPointer...),
  // Esc = Back, F1 and M = Menu, Return, Backspace, typed text, arrow keys tilt the accelerometer,
  // window close = Application::Quit(), resize = new Screen::width/height, minimise or focus loss =
  // Application::Pause(true) and back = Pause(false). Returns false once a quit was asked for.
  bool PollEvents();
  // Draws a frame (the main camera's sprites, then the GUI list) and shows it.
  void Present(const DisplayList& gui);
  // Draws the same frame again without showing it and writes the window's own pixels, read back from its
  // renderer, as PNG; false and a log line on failure.
  bool Screenshot(const DisplayList& gui, const std::string& path);
  int RefreshRate() const;             // Hz of the window's display mode; 0 when unknown
  float viewScale() const;             // window pixels per screen pixel (below 1 when scaled to fit)
  void SetTextInput(bool on);          // start or stop SDL text input (typed text reaches Input::FeedText)
 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
