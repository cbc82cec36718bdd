// The SDL2 window: a resizable window with a vsync renderer that paints the same quads as the software
// renderer (SDL_RenderGeometry for rotated, tinted pictures), and the event pump that feeds the engine.
#include "engine/backend/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/backend/gui_quads.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr int64_t kEvictAfterFrames = 600;   // GPU copies of pictures unused this long are freed

// A GPU copy of one texture. The texture's backendHandle holds our token, so a new texture that reuses
// the address of a destroyed one is recognised as new (we never read through the handle).
struct Upload {
  SDL_Texture* gpu = nullptr;
  uintptr_t token = 0;
  uint64_t version = 0;
  int width = 0, height = 0;
  int cutoff = -1;                // alpha-tested copies: the threshold they were made for
  int64_t lastFrame = 0;
};

SDL_Color ToSdl(Color c) {
  c = c.Clamped();
  auto q = [](float v) { return Uint8(std::lround(v * 255.0f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace

struct SdlWindow::State {
  std::string openError;        // why the last Open failed
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  float scale = 1;
  bool quit = false;
  bool paused = false;
  bool minimised = false;
  bool mouseDown = false;
  int64_t frame = 0;
  uintptr_t nextToken = 1;
  std::unordered_map<const Texture*, Upload> plain, cut;
  std::map<SDL_FingerID, int> fingers;   // SDL finger -> our finger id (1..)
  Vector3 tilt{0, 0, -1};
  bool haveClip = false;
  SDL_Rect clip{};
  std::vector<PaintQuad> quads;

  SDL_Texture* Get(const Texture* tex, float cutoff);
  void Evict();
  bool SetClip(Rect r);   // false: the clip leaves nothing visible
  void Draw(const SpriteDraw& q);
  void DrawPart(const SpriteDraw& q, SDL_Texture* gpu, float s0, float s1, float t0, float t1, float u0, float u1,
                float v0, float v1);
  void SetPause(bool on);
  void DrawFrame(const DisplayList& gui);   // clear, sprites, GUI list; not shown
  void UpdateTilt();
};

SDL_Texture* SdlWindow::State::Get(const Texture* tex, float cutoff) {
  int cutLevel = cutoff >= 0 ? int(std::lround(std::clamp(cutoff, 0.0f, 2.0f) * 256)) : -1;
  auto& cache = cutLevel >= 0 ? cut : plain;
  auto* owner = const_cast<Texture*>(tex);   // backendHandle belongs to the window backend
  auto token = reinterpret_cast<uintptr_t>(owner->backendHandle);
  if (token == 0) {
    token = nextToken++;
    owner->backendHandle = reinterpret_cast<void*>(token);
  }
  auto it = cache.find(tex);
  if (it != cache.end() && it->second.token != token) {   // a new texture at a freed one's address
    if (it->second.gpu) SDL_DestroyTexture(it->second.gpu);
    cache.erase(it);
    it = cache.end();
  }
  if (it == cache.end()) {
    Upload fresh;
    fresh.token = token;
    it = cache.emplace(tex, fresh).first;
  }
  Upload& up = it->second;
  up.lastFrame = frame;
  if (up.gpu && up.version == tex->version() && up.cutoff == cutLevel && up.width == tex->width() &&
      up.height == tex->height())
    return up.gpu;
  if (up.gpu && (up.width != tex->width() || up.height != tex->height())) {
    SDL_DestroyTexture(up.gpu);
    up.gpu = nullptr;
  }
  if (!up.gpu) {
    up.gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width(), tex->height());
    if (!up.gpu) {
      LogOnce(LogLevel::Warning, std::string("render: cannot make a GPU picture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(up.gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(up.gpu, SDL_ScaleModeLinear);
    up.width = tex->width();
    up.height = tex->height();
  }
  if (cutLevel < 0) {
    SDL_UpdateTexture(up.gpu, nullptr, tex->pixels(), tex->width() * 4);
  } else {
    // Alpha-tested copy: texels below the threshold vanish, the rest are opaque (as the software path draws them).
    std::vector<uint8_t> px(tex->pixels(), tex->pixels() + size_t(tex->width()) * tex->height() * 4);
    for (size_t i = 3; i < px.size(); i += 4) {
      int a = px[i];
      px[i] = (a == 0 || a + (a >> 7) < cutLevel) ? 0 : 255;
    }
    SDL_UpdateTexture(up.gpu, nullptr, px.data(), tex->width() * 4);
  }
  up.version = tex->version();
  up.cutoff = cutLevel;
  owner->backendVersion = tex->version();
  return up.gpu;
}

void SdlWindow::State::Evict() {
  for (auto* cache : {&plain, &cut})
    for (auto it = cache->begin(); it != cache->end();) {
      if (frame - it->second.lastFrame > kEvictAfterFrames) {
        if (it->second.gpu) SDL_DestroyTexture(it->second.gpu);
        it = cache->erase(it);
      } else {
        ++it;
      }
    }
}

bool SdlWindow::State::SetClip(Rect r) {
  if (r.width < 0 || r.height < 0) {
    if (haveClip) SDL_RenderSetClipRect(renderer, nullptr);
    haveClip = false;
    return true;
  }
  SDL_Rect c{int(std::ceil(r.xMin() - 0.5f)), int(std::ceil(r.yMin() - 0.5f)), 0, 0};
  c.w = std::max(0, int(std::ceil(r.xMax() - 0.5f)) - c.x);
  c.h = std::max(0, int(std::ceil(r.yMax() - 0.5f)) - c.y);
  if (c.w == 0 || c.h == 0) return false;   // SDL would take an empty rectangle as no clip at all
  if (haveClip && c.x == clip.x && c.y == clip.y && c.w == clip.w && c.h == clip.h) return true;
  clip = c;
  haveClip = true;
  SDL_RenderSetClipRect(renderer, &clip);
  return true;
}

// The part of the quad between s0..s1 and t0..t1 (fractions of its sides) with texture coordinates u, v.
void SdlWindow::State::DrawPart(const SpriteDraw& q, SDL_Texture* gpu, float s0, float s1, float t0, float t1,
                                float u0, float u1, float v0, float v1) {
  SDL_Color c = ToSdl(q.color);
  auto at = [&](float s, float t) {
    return SDL_FPoint{q.origin.x + q.axisU.x * s + q.axisV.x * t, q.origin.y + q.axisU.y * s + q.axisV.y * t};
  };
  SDL_Vertex v[4] = {{at(s0, t0), c, {u0, v0}}, {at(s1, t0), c, {u1, v0}}, {at(s0, t1), c, {u0, v1}},
                     {at(s1, t1), c, {u1, v1}}};
  static const int idx[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer, gpu, v, 4, idx, 6);
}

void SdlWindow::State::Draw(const SpriteDraw& q) {
  const Texture* tex = q.texture;
  if (!tex || tex->empty() || q.src.width == 0 || q.src.height == 0) return;
  if (std::fabs(q.axisU.x * q.axisV.y - q.axisU.y * q.axisV.x) < 1e-9f) return;
  SDL_Texture* gpu = Get(tex, q.cutoff);
  if (!gpu) return;
  float tw = float(tex->width()), th = float(tex->height());
  if (!q.wrap) {
    DrawPart(q, gpu, 0, 1, 0, 1, q.src.x / tw, (q.src.x + q.src.width) / tw, q.src.y / th,
             (q.src.y + q.src.height) / th);
    return;
  }
  // Repeats: one piece per whole copy of the picture the source range crosses (the GPU clamps, it does not wrap).
  auto cells = [](float start, float len, float size, std::vector<std::pair<float, float>>& out) {
    float a = std::min(start, start + len), b = std::max(start, start + len);
    int guard = 0;
    for (float k = std::floor(a / size) * size; k < b && guard < 64; k += size, ++guard)
      out.push_back({std::max(a, k), std::min(b, k + size)});
  };
  std::vector<std::pair<float, float>> xs, ys;
  cells(q.src.x, q.src.width, tw, xs);
  cells(q.src.y, q.src.height, th, ys);
  for (auto [ya, yb] : ys)
    for (auto [xa, xb] : xs) {
      float s0 = (xa - q.src.x) / q.src.width, s1 = (xb - q.src.x) / q.src.width;
      float t0 = (ya - q.src.y) / q.src.height, t1 = (yb - q.src.y) / q.src.height;
      float kx = std::floor(xa / tw) * tw, ky = std::floor(ya / th) * th;
      DrawPart(q, gpu, s0, s1, t0, t1, (xa - kx) / tw, (xb - kx) / tw, (ya - ky) / th, (yb - ky) / th);
    }
}

void SdlWindow::State::SetPause(bool on) {
  if (on == paused) return;
  paused = on;
  Application::Pause(on);
}

void SdlWindow::State::UpdateTilt() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  float x = float(keys[SDL_SCANCODE_RIGHT]) - float(keys[SDL_SCANCODE_LEFT]);
  float y = float(keys[SDL_SCANCODE_UP]) - float(keys[SDL_SCANCODE_DOWN]);
  // Flat on its back reads (0, 0, -1); an arrow key held tips the device that way.
  Vector3 g{0.8f * x, 0.8f * y, -1};
  if (g == tilt) return;
  tilt = g;
  Input::SetAcceleration(g);
}

SdlWindow::SdlWindow() : s_(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::isOpen() const { return s_->window != nullptr; }

const std::string& SdlWindow::openError() const { return s_->openError; }

float SdlWindow::viewScale() const { return s_->scale; }

bool SdlWindow::Open(int width, int height, const std::string& title) {
  if (isOpen()) Close();
  auto fail = [this](const std::string& why) {
    s_->openError = why;
    LogWarning("render: " + why);
    return false;
  };
  if (width <= 0 || height <= 0) return fail("bad window size " + std::to_string(width) + "x" + std::to_string(height));
  // Touches arrive as finger events only; the mouse is the primary pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(std::string("no video: ") + SDL_GetError());
  // With no display SDL falls back to a driver that shows nothing; only a user who asks for it by
  // SDL_VIDEODRIVER gets that invisible window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0)) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked || !SDL_strcasestr(asked, driver)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return fail(std::string("no display: SDL chose its ") + driver + " video driver");
    }
  }
  // A screen taller than the desktop is shown scaled down to fit.
  float scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::min({1.0f, 0.95f * float(usable.w) / float(width), 0.92f * float(usable.h) / float(height)});
  s_->scale = scale;
  s_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))),
                                SDL_WINDOW_RESIZABLE);
  if (!s_->window) {
    std::string why = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }
  s_->renderer = SDL_CreateRenderer(s_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!s_->renderer) s_->renderer = SDL_CreateRenderer(s_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!s_->renderer) {
    std::string why = std::string("cannot make a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(s_->window);
    s_->window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }
  SDL_SetRenderDrawBlendMode(s_->renderer, SDL_BLENDMODE_BLEND);
  // Drawing and mouse positions in screen pixels, whatever the window's real size.
  SDL_RenderSetLogicalSize(s_->renderer, width, height);
  Screen::width = width;
  Screen::height = height;
  Screen::refreshRate = RefreshRate();
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s_->window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    Screen::dpi = ddpi;
  SDL_StartTextInput();
  s_->openError.clear();
  s_->quit = false;
  s_->paused = false;
  LogInfo("render: window " + std::to_string(width) + "x" + std::to_string(height) +
          (scale < 1 ? " shown at " + std::to_string(int(std::lround(scale * 100))) + "%" : ""));
  return true;
}

void SdlWindow::Close() {
  if (!s_->window) return;
  for (auto* cache : {&s_->plain, &s_->cut}) {
    for (auto& [tex, up] : *cache)
      if (up.gpu) SDL_DestroyTexture(up.gpu);
    cache->clear();
  }
  SDL_StopTextInput();
  SDL_DestroyRenderer(s_->renderer);
  SDL_DestroyWindow(s_->window);
  s_->renderer = nullptr;
  s_->window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::RefreshRate() const {
  if (!s_->window) return 0;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(s_->window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void SdlWindow::SetTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

bool SdlWindow::PollEvents() {
  if (!s_->window) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        s_->quit = true;
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            s_->quit = true;
            Application::Quit();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The screen follows the window (at the same view scale); scenes read it when they start.
            int w = std::max(1, int(std::lround(e.window.data1 / s_->scale)));
            int h = std::max(1, int(std::lround(e.window.data2 / s_->scale)));
            if (w != Screen::width || h != Screen::height) {
              Screen::width = w;
              Screen::height = h;
              SDL_RenderSetLogicalSize(s_->renderer, w, h);
            }
            break;
          }
          case SDL_WINDOWEVENT_MINIMIZED: s_->minimised = true; s_->SetPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: s_->minimised = false; s_->SetPause(false); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: s_->SetPause(true); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: if (!s_->minimised) s_->SetPause(false); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        s_->mouseDown = true;
        Input::FeedPointerDown(0, {float(e.button.x), float(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !s_->mouseDown) break;
        Input::FeedPointerMove(0, {float(e.motion.x), float(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s_->mouseDown) break;
        s_->mouseDown = false;
        Input::FeedPointerUp(0, {float(e.button.x), float(e.button.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vector2 p{e.tfinger.x * float(Screen::width), e.tfinger.y * float(Screen::height)};
        auto it = s_->fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
          int id = 1;   // the lowest free id from 1 (0 is the mouse)
          for (bool taken = true; taken; ) {
            taken = false;
            for (auto& [sdl, ours] : s_->fingers)
              if (ours == id) { taken = true; ++id; break; }
          }
          s_->fingers[e.tfinger.fingerId] = id;
          Input::FeedPointerDown(id, p);
        } else if (it != s_->fingers.end()) {
          if (e.type == SDL_FINGERMOTION) {
            Input::FeedPointerMove(it->second, p);
          } else {
            Input::FeedPointerUp(it->second, p);
            s_->fingers.erase(it);
          }
        }
        break;
      }
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
          if (!e.key.repeat) Input::FeedKey(KeyCode::Escape);
        } else if (k == SDLK_F1 || k == SDLK_MENU || (k == SDLK_m && GUIUtility::keyboardControl == 0)) {
          // "M" is the Menu key unless a text field is taking typed text.
          if (!e.key.repeat) Input::FeedKey(KeyCode::Menu);
        } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
          Input::FeedKey(KeyCode::Return);
        } else if (k == SDLK_BACKSPACE) {
          Input::FeedKey(KeyCode::Backspace);
        } else if (k == SDLK_LEFT) {
          Input::FeedKey(KeyCode::Left);
        } else if (k == SDLK_RIGHT) {
          Input::FeedKey(KeyCode::Right);
        } else if (k == SDLK_UP) {
          Input::FeedKey(KeyCode::Up);
        } else if (k == SDLK_DOWN) {
          Input::FeedKey(KeyCode::Down);
        } else if (k == SDLK_TAB) {
          Input::FeedKey(KeyCode::Tab);
        }
        break;
      }
      case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        break;
      default:
        break;
    }
  }
  s_->UpdateTilt();
  return !s_->quit && !Application::quitRequested();
}

void SdlWindow::State::DrawFrame(const DisplayList& gui) {
  int w = Screen::width, h = Screen::height;
  SceneFrame scene = CollectScene(w, h);
  SDL_Color bg = ToSdl(scene.hasCamera ? scene.background : Color::black());
  SetClip({0, 0, -1, -1});
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer);
  // The scene's sprites (unclipped), then the GUI's quads; pictures never shown before are decoded
  // together before any is uploaded.
  quads.clear();
  for (const SpriteDraw& q : scene.sprites) quads.push_back(PaintQuad{q});
  for (const DrawItem& item : gui.items) AppendItemQuads(item, quads);
  DecodeQuadPictures(quads);
  for (const PaintQuad& pq : quads)
    if (SetClip(pq.clip)) Draw(pq.quad);
  quads.clear();
  SetClip({0, 0, -1, -1});
}

void SdlWindow::Present(const DisplayList& gui) {
  if (!s_->window) return;
  ++s_->frame;
  s_->DrawFrame(gui);
  SDL_RenderPresent(s_->renderer);
  if (s_->frame % 60 == 0) s_->Evict();
}

bool SdlWindow::Screenshot(const DisplayList& gui, const std::string& path) {
  if (!s_->window) return false;
  // The back buffer is read before it is shown (after a present its content is undefined), over the
  // whole window: the logical size is lifted for the read and set again after it.
  s_->DrawFrame(gui);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(s_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    LogWarning(std::string("render: no window size for the screenshot: ") + SDL_GetError());
    return false;
  }
  Texture image(w, h);
  image.name = path;
  SDL_RenderSetLogicalSize(s_->renderer, 0, 0);
  bool read = SDL_RenderReadPixels(s_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels(), w * 4) == 0;
  if (!read) LogWarning(std::string("render: cannot read the window's pixels: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(s_->renderer, Screen::width, Screen::height);
  if (!read) return false;
  for (int i = 3; i < w * h * 4; i += 4) image.pixels()[i] = 255;   // the window is opaque
  return SaveTexturePNG(image, path);
}

}  // namespace engine
