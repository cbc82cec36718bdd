// Scene drawing: sprites, sprite renderers with shared or own materials, the orthographic camera, a small
// particle emitter and the ambient light. `CollectScene` turns the live scene into a sorted list of quads
// that both drawing backends (engine/backend/) paint the same way.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

// A picture cut from a texture. `rect` is in texture pixels, y down from the texture's top-left corner;
// `pivot` is the anchor in the rect, (0, 0) its bottom-left and (1, 1) its top-right corner.
struct Sprite {
  TexturePtr texture;                  // null or empty: the sprite draws nothing
  Rect rect;                           // the part of the texture shown
  Vector2 pivot{0.5f, 0.5f};           // anchor, in fractions of the rect (y up)
  float pixelsPerUnit = 100;           // texture pixels per world unit
  std::string name;                    // resource path or sheet entry name
  Vector2 size() const;                // world size at scale 1 (rect / pixelsPerUnit)
  bool drawable() const;               // has pixels to show
};
using SpritePtr = std::shared_ptr<Sprite>;

SpritePtr MakeSprite(TexturePtr texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                     std::string name = "");       // a sprite of part of a texture
SpritePtr MakeSprite(TexturePtr texture);          // the whole texture, centred pivot, 100 px per unit

// How a renderer's pixels are coloured and ordered. Colours may leave [0, 1] (fades overshoot); drawing clamps.
class Material {
 public:
  std::string name;
  Color color = Color::white();        // "_Color": multiplies every pixel
  int renderQueue = 3000;              // lower queues draw first (a rug at 1, a ring at 4000)
  TexturePtr mainTexture;              // when set, drawn instead of the sprite's picture: the whole texture, tiled
  Vector2 mainTextureScale{1, 1};      // tiling of mainTexture (2 = the picture repeats twice)
  bool lit = false;                    // lit materials are also tinted by RenderSettings::ambientLight
  void SetColor(const std::string& property, Color c);   // "_Color" sets `color`; "_TintColor" also multiplies
  Color GetColor(const std::string& property) const;     // `color` for "_Color"; clear when never set
  bool HasColor(const std::string& property) const;
  void SetFloat(const std::string& property, float v);   // "_Cutoff": texels whose alpha is below it are not drawn
  float GetFloat(const std::string& property) const;     // 0 when never set
  bool HasFloat(const std::string& property) const;
  Color DrawTint() const;              // color x "_TintColor" (unclamped)
  float Cutoff() const;                // the alpha threshold, or -1 when "_Cutoff" was never set
 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};
using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(std::string name = "");   // a fresh material (white, queue 3000)
const MaterialPtr& DefaultSpriteMaterial();        // the one every renderer shares until given another

// Draws a sprite at its object's world transform (position, rotation, lossy scale) while `enabled` and the
// object is active in the hierarchy. A template that wants all its copies to fade together gives each copy
// the same material with SetSharedMaterial (one MaterialPtr captured by the template's builder).
class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  SpritePtr sprite;                    // null: draws nothing
  Color color = Color::white();        // tint; may leave [0, 1], clamped when drawn
  int sortingOrder = 0;                // higher draws later (on top) within a render queue
  bool enabled = true;
  bool flipX = false, flipY = false;   // mirror the picture about the pivot
  const MaterialPtr& sharedMaterial() const { return shared_; }   // the material in use (shared or own)
  void SetSharedMaterial(MaterialPtr m);   // use this material (shared with whoever else holds it); null: the default
  Material* material();                // an own copy, made from the current material on first access
  bool hasOwnMaterial() const { return own_; }
  uint64_t creationIndex() const { return serial_; }   // ties in the draw order go by creation
 private:
  MaterialPtr shared_;
  bool own_ = false;
  uint64_t serial_;
};

enum class TransparencySortMode { Default, Perspective, Orthographic };

// An orthographic camera at its object's transform, looking along its forward axis (+z at no rotation);
// a rotation about z turns the view. Screen points are pixels from the bottom-left corner, y up, with z the
// distance in front of the camera; the screen is Screen::width x Screen::height.
class Camera : public Component {
 public:
  Camera();
  bool enabled = true;
  bool orthographic = true;            // the backends draw orthographic views only
  float orthographicSize = 5;          // half the view height in world units
  Color backgroundColor{0, 0, 0, 1};   // what the view is cleared to
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;  // sprites always sort by view depth
  static Camera* main();               // the camera on the first active object tagged "MainCamera", or null
  int pixelWidth() const;              // the view's size in pixels (the screen's)
  int pixelHeight() const;
  float aspect() const;                // width / height
  Vector3 ScreenToWorldPoint(Vector3 screen) const;   // pixels (y up) and a distance -> world
  Vector3 WorldToScreenPoint(Vector3 world) const;    // world -> pixels (y up) and the distance in front
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;   // (0..1, 0..1, distance) -> world
  Vector3 WorldToViewportPoint(Vector3 world) const;
};

// A burst of small particles that fly out from a point, fade over their life and are gone; optionally
// destroys its object once the last one has died (self-removing effects).
class ParticleEmitter : public Behaviour {
 public:
  struct Particle {
    Vector3 position, velocity;
    float age = 0, life = 1;
    float size = 0.1f;
    float angle = 0, spin = 0;         // degrees, degrees per second
  };
  int count = 20;                      // particles per burst
  float lifetime = 1;                  // seconds a particle lives (each varies by up to -25 %)
  float speed = 2;                     // world units per second, in a random direction in the x-y plane
  float size = 0.12f;                  // world height of a particle
  float gravity = 0;                   // world units per second squared, downwards
  Color color = Color::white();        // fades to transparent over a particle's life
  SpritePtr sprite;                    // null: plain squares of `color`
  int sortingOrder = 0;
  int renderQueue = 3000;
  bool playOnStart = true;             // a burst at the object's position when it starts
  bool destroyWhenDone = false;        // destroy the object once a burst has ended
  void Play();                         // a burst at the object's position
  void Play(Vector3 position);         // a burst at this world point (the object moves there)
  void Stop();                         // removes every particle
  bool isPlaying() const { return !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  void Start() override;
  void Update() override;              // moves and ages the particles by Time::deltaTime
  uint64_t creationIndex() const { return serial_; }
  ParticleEmitter();
 private:
  std::vector<Particle> particles_;
  bool played_ = false;
  uint64_t serial_;
};

struct RenderSettings {
  static inline Color ambientLight = Color::white();   // tints sprites whose material is `lit`
};

// One picture quad of the scene, ready to paint: a parallelogram in target pixels (y down) from `origin`
// along `axisU` (the source's +x) and `axisV` (the source's +y, downwards in the texture).
struct SpriteDraw {
  const Texture* texture = nullptr;    // never null or empty in a collected list
  Rect src;                            // texture pixels; may exceed the texture when `wrap`
  bool wrap = false;                   // repeat the texture (tiled main texture) instead of clamping to `src`
  Vector2 origin, axisU, axisV;
  Color color;                         // final tint, clamped to [0, 1]
  float cutoff = -1;                   // texels with alpha below this are skipped (< 0: none)
};

struct SceneFrame {
  bool hasCamera = false;              // false: nothing but the clear colour
  Color background{0, 0, 0, 1};        // the camera's background, clamped
  std::vector<SpriteDraw> sprites;     // in draw order
};

// The scene as the main camera sees it, for a target of width x height pixels: sprites sorted by render queue,
// then sortingOrder, then view depth (farther first), then creation order; particles take part the same way.
SceneFrame CollectScene(int width, int height);

}  // namespace engine
