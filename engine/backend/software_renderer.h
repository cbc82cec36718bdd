// The software drawing backend: paints the scene's sprites and then the GUI display list into an RGBA8
// texture, with no display and no SDL video. Used for headless runs, screenshots and tests.
#pragma once
#include <string>
#include <vector>

#include "engine/backend/gui_quads.h"
#include "engine/gui/display_list.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"

namespace engine {

enum class TextureFilter { Bilinear, Nearest };

class SoftwareRenderer {
 public:
  TextureFilter filter = TextureFilter::Bilinear;   // sampling of scaled or rotated pictures
  bool drawScene = true;                            // false: only the GUI (over the current target pixels)
  // A full frame: clears the target to the main camera's background (opaque black without a camera),
  // draws the scene's sprites, then the GUI items in order. The target keeps its size; when it is empty it
  // becomes gui.width x gui.height (or Screen::width x Screen::height when the list has no size).
  void Render(const DisplayList& gui, Texture& target);
  void RenderScene(Texture& target);                // clear + sprites only
  void RenderGui(const DisplayList& gui, Texture& target);   // GUI items over what the target holds
  // Renders a frame of width x height (0: the screen's size) and writes it as PNG; false and a log line on failure.
  bool Screenshot(const DisplayList& gui, const std::string& path, int width = 0, int height = 0);

  // Drawing primitives (also used by tests). Rectangles are in target pixels, y down; colours are clamped.
  void FillRect(Texture& target, Rect rect, Color color, Rect clip = {0, 0, -1, -1});
  void DrawSprite(Texture& target, const SpriteDraw& quad, Rect clip = {0, 0, -1, -1});
  void DrawItem(Texture& target, const engine::DrawItem& item);   // one GUI control: background, then text
  void SetThreads(int count) { threads_ = count; }   // bands painted in parallel; 0: up to 8 by the machine, 1: none

 private:
  void CollectSceneQuads(int width, int height, std::vector<PaintQuad>& out, uint32_t& clearWord);
  void Paint(Texture& target, const std::vector<PaintQuad>& quads, const uint32_t* clearWord);
  int threads_ = 0;
};

}  // namespace engine
