// Sprites, materials, renderers, the orthographic camera, the particle emitter and the collection of the
// scene into sorted quads for the backends.
#include "engine/render/render.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/loop.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// One counter for every drawable kind, so ties in the draw order follow creation across kinds.
uint64_t NextRenderSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Negating x, y and z gives the inverse only for a quaternion of length 1, so callers must pass
// normalised rotations.
Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

// A 1x1 white picture for particles without a sprite.
const Texture& WhitePixel() {
  // Built on the first call and then kept at one address, because draw entries hold plain pointers
  // to it.
  static const Texture white = [] {
    Texture t(1, 1);
    t.SetPixel(0, 0, 0xFFFFFFFFu);
    t.name = "white";
    return t;
  }();
  return white;
}

}  // namespace

// ---- Sprite ----

Vector2 Sprite::size() const {
  // A zero or negative pixelsPerUnit counts as 100, which also keeps the division below defined: a
  // rect 64 wide is then 0.64 units wide. A negative rect side still gives a positive size.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return {std::fabs(rect.width) / ppu, std::fabs(rect.height) / ppu};
}

bool Sprite::drawable() const {
  return texture && !texture->empty() && rect.width != 0 && rect.height != 0;
}

SpritePtr MakeSprite(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  s->name = std::move(name);
  return s;
}

SpritePtr MakeSprite(TexturePtr texture) {
  // The size and name are read here because the texture is moved away in the call below. A null
  // texture gives a sprite whose drawable() is false.
  Rect r = texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect();
  std::string name = texture ? texture->name : "";
  return MakeSprite(std::move(texture), r, {0.5f, 0.5f}, 100, std::move(name));
}

// ---- Material ----

void Material::SetColor(const std::string& property, Color c) {
  // "_Color" lives in the public field and not in the map, so setting it by name or directly
  // changes the same value.
  if (property == "_Color") color = c;
  else colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
  if (property == "_Color") return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::clear() : it->second;
}

bool Material::HasColor(const std::string& property) const {
  return property == "_Color" || colors_.count(property) > 0;
}

void Material::SetFloat(const std::string& property, float v) { floats_[property] = v; }

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

Color Material::DrawTint() const {
  // Looks in the map itself, as GetColor answers clear for an unset property and multiplying by
  // that would hide every sprite without a "_TintColor".
  auto it = colors_.find("_TintColor");
  return it == colors_.end() ? color : color * it->second;
}

float Material::Cutoff() const {
  // Unset must differ from 0 here, so GetFloat's default of 0 won't do: a negative cutoff switches
  // the alpha test off.
  auto it = floats_.find("_Cutoff");
  return it == floats_.end() ? -1.0f : it->second;
}

MaterialPtr MakeMaterial(std::string name) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  return m;
}

const MaterialPtr& DefaultSpriteMaterial() {
  // A single instance for the whole program: changing it through this pointer shows on every
  // renderer still using it.
  static const MaterialPtr material = MakeMaterial("Sprites-Default");
  return material;
}

// ---- SpriteRenderer ----

SpriteRenderer::SpriteRenderer() : shared_(DefaultSpriteMaterial()), serial_(NextRenderSerial()) {}

void SpriteRenderer::SetSharedMaterial(MaterialPtr m) {
  // Null turns into the default, so shared_ is never null and can be dereferenced without a check.
  // Clearing own_ makes the next material() call copy again instead of editing the material passed
  // in.
  shared_ = m ? std::move(m) : DefaultSpriteMaterial();
  own_ = false;
}

// Copies on the first call and returns the same copy afterwards, so changes made through it leave
// the other renderers alone. The renderer owns the result; a later SetSharedMaterial may free it,
// so don't hold on to the pointer.
Material* SpriteRenderer::material() {
  if (!own_) {
    shared_ = std::make_shared<Material>(*shared_);
    own_ = true;
  }
  return shared_.get();
}

// ---- Camera ----

Camera::Camera() = default;

Camera* Camera::main() {
  // Pieces ask for the camera every frame: the last answer is kept while it is still a live, active,
  // enabled camera on an object tagged "MainCamera", so the search over every object runs only when
  // that changes.
  static Camera* cached = nullptr;
  static uint64_t cachedId = 0;
  // The id is tested before the pointer is followed, because the cache does not keep the camera's
  // object alive.
  if (cached && World::Get().IsAlive(cachedId)) {
    GameObject* obj = cached->gameObject();
    if (obj->tag == "MainCamera" && obj->activeInHierarchy() && cached->enabled) return cached;
  }
  // Cleared first, so a search that finds nothing leaves no stale camera behind and the next call
  // searches again.
  cached = nullptr;
  for (GameObject* obj : World::Get().FindGameObjectsWithTag("MainCamera")) {
    if (obj->destroyed() || !obj->activeInHierarchy()) continue;
    if (Camera* cam = obj->GetComponent<Camera>(); cam && cam->enabled) {
      cached = cam;
      cachedId = obj->id();
      return cam;
    }
  }
  return nullptr;
}

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

float Camera::aspect() const {
  int h = pixelHeight();
  return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // Maps 0..1 to -1..1 and scales by the half extents: with size 5 and aspect 2, viewport (0.75,
  // 0.5) becomes local (5, 0). Only rotation and position follow; the object's scale plays no
  // part.
  Vector3 local{(vp.x * 2 - 1) * halfW, (vp.y * 2 - 1) * halfH, vp.z};
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // Undoes ViewportToWorldPoint in reverse order: first the position is taken off, then the
  // rotation.
  Vector3 local = Inverse(transform()->rotation()) * (world - transform()->position());
  // A view with no extent puts every point at the centre, 0.5, instead of dividing by zero.
  float vx = halfW != 0 ? (local.x / halfW + 1) * 0.5f : 0.5f;
  float vy = halfH != 0 ? (local.y / halfH + 1) * 0.5f : 0.5f;
  return {vx, vy, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = float(pixelWidth()), h = float(pixelHeight());
  return ViewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 vp = WorldToViewportPoint(world);
  return {vp.x * float(pixelWidth()), vp.y * float(pixelHeight()), vp.z};
}

// ---- ParticleEmitter ----

ParticleEmitter::ParticleEmitter() : serial_(NextRenderSerial()) {}

void ParticleEmitter::Start() {
  if (playOnStart) Play();
}

void ParticleEmitter::Play(Vector3 position) {
  // The move must come first, since Play() takes the burst's origin from the transform.
  transform()->SetPosition(position);
  Play();
}

void ParticleEmitter::Play() {
  // Set even when the burst adds no particle, so with destroyWhenDone an empty burst still ends in
  // the next Update.
  played_ = true;
  Vector3 origin = transform()->position();
  RandomGenerator& rng = Random::Cosmetic();
  // New particles join those still in flight. Each one takes six random numbers in a fixed order,
  // even if it is then dropped, so reordering these lines changes the look of a burst for the same
  // generator state.
  for (int i = 0; i < count; ++i) {
    Particle p;
    float angle = rng.Range(0.0f, 2 * Mathf::PI);
    float v = speed * rng.Range(0.5f, 1.0f);
    p.position = origin;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0};
    p.life = lifetime * rng.Range(0.75f, 1.0f);
    p.size = size * rng.Range(0.7f, 1.0f);
    p.angle = rng.Range(0.0f, 360.0f);
    p.spin = rng.Range(-180.0f, 180.0f);
    // A lifetime of 0 or less adds nothing, which keeps p.age / p.life well defined later.
    if (p.life > 0) particles_.push_back(p);
  }
}

// played_ stays set, so with destroyWhenDone the next Update destroys the object after a Stop.
void ParticleEmitter::Stop() { particles_.clear(); }

void ParticleEmitter::Update() {
  float dt = Time::deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already acts in the first step: from rest with
    // gravity 10 and dt 0.1, the speed becomes -1 and the particle drops 0.1.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  // played_ keeps an emitter that was never played from destroying itself, and clearing it makes
  // the request go out once per burst.
  if (played_ && particles_.empty() && destroyWhenDone) {
    played_ = false;
    Destroy(gameObject());
  }
}

// ---- Collection ----

namespace {

// The camera's state, taken once per collection. halfW and halfH must not be zero, as ToPixels
// divides by them.
struct View {
  Vector3 position;
  Quaternion inverseRotation;
  float halfW, halfH;
  float width, height;
  // World point to target pixels (y down); z is the distance in front of the camera.
  Vector3 ToPixels(Vector3 world) const {
    Vector3 local = inverseRotation * (world - position);
    // y is flipped here: with halfH 5 and height 600, a point 2.5 above the centre lands at pixel
    // row 150.
    return {(local.x / halfW + 1) * 0.5f * width, (1 - local.y / halfH) * 0.5f * height, local.z};
  }
};

// The four sort keys next to the quad they order; only `draw` reaches the frame.
struct Entry {
  int queue, order;
  float depth;
  uint64_t serial;
  SpriteDraw draw;
};

Color Clamp(Color c) { return c.Clamped(); }

// Three corners are enough, since the transforms used keep parallel sides parallel and the fourth
// follows from the axes. A null `t` means the corners are already in world space.
void AddQuad(const View& view, const Transform* t, Vector3 topLeft, Vector3 topRight, Vector3 bottomLeft,
             Entry& e) {
  Vector3 o = view.ToPixels(t ? t->TransformPoint(topLeft) : topLeft);
  Vector3 u = view.ToPixels(t ? t->TransformPoint(topRight) : topRight);
  Vector3 v = view.ToPixels(t ? t->TransformPoint(bottomLeft) : bottomLeft);
  e.draw.origin = {o.x, o.y};
  e.draw.axisU = {u.x - o.x, u.y - o.y};
  e.draw.axisV = {v.x - o.x, v.y - o.y};
}

void CollectRenderer(const View& view, const SpriteRenderer& r, std::vector<Entry>& out) {
  if (!r.enabled || !r.sprite) return;
  const Sprite& s = *r.sprite;
  const Material& m = *r.sharedMaterial();
  // A usable main texture wins even when the sprite's own picture is missing, but the rect must
  // still have an area because the quad's size comes from it.
  const Texture* tex = m.mainTexture && !m.mainTexture->empty() ? m.mainTexture.get()
                                                                 : (s.drawable() ? s.texture.get() : nullptr);
  if (!tex || s.rect.width == 0 || s.rect.height == 0) return;
  // The renderer's colour is clamped before the multiplication: alpha 1.5 with a material alpha of
  // 0.5 gives 0.5, not 0.75. The material's tint may exceed 1 until the final clamp.
  Color tint = Clamp(r.color) * m.DrawTint();
  if (m.lit) tint = tint * RenderSettings::ambientLight.Clamped();
  tint = Clamp(tint);
  if (tint.a <= 0) return;

  Entry e;
  e.queue = m.renderQueue;
  e.order = r.sortingOrder;
  e.serial = r.creationIndex();
  const Transform* t = r.transform();
  e.depth = view.ToPixels(t->position()).z;
  e.draw.texture = tex;
  e.draw.color = tint;
  e.draw.cutoff = m.Cutoff();
  if (tex == m.mainTexture.get()) {
    // Tiling as on a textured quad: the bottom edge shows the picture's bottom and repeats go upwards.
    // Tiling is held to 16 repeats each way (more would only shimmer) and a NaN counts as 1.
    auto tiles = [](float v) { return std::isfinite(v) ? Mathf::Clamp(v, -16.0f, 16.0f) : 1.0f; };
    float w = float(tex->width()) * tiles(m.mainTextureScale.x), h = float(tex->height()) * tiles(m.mainTextureScale.y);
    // For a texture 64 high tiled twice, h is 128 and the source runs from y = -64 to 64, so the
    // bottom edge stays at the picture's bottom.
    e.draw.src = {0, float(tex->height()) - h, w, h};
    e.draw.wrap = true;
  } else {
    e.draw.src = s.rect;
  }
  Vector2 size = s.size();
  // Corners are measured from the pivot, which sits at the local origin: pivot 0.25 on a width of
  // 2 gives -0.5 to 1.5. Negating them for a flip therefore mirrors about the pivot.
  float left = -s.pivot.x * size.x, right = (1 - s.pivot.x) * size.x;
  float bottom = -s.pivot.y * size.y, top = (1 - s.pivot.y) * size.y;
  float fx = r.flipX ? -1.0f : 1.0f, fy = r.flipY ? -1.0f : 1.0f;
  AddQuad(view, t, {fx * left, fy * top, 0}, {fx * right, fy * top, 0}, {fx * left, fy * bottom, 0}, e);
  out.push_back(e);
}

void CollectEmitter(const View& view, const ParticleEmitter& pe, std::vector<Entry>& out) {
  if (pe.particles().empty()) return;
  const Texture* tex = &WhitePixel();
  Rect src{0, 0, 1, 1};
  float aspect = 1;
  if (pe.sprite && pe.sprite->drawable()) {
    tex = pe.sprite->texture.get();
    src = pe.sprite->rect;
    aspect = std::fabs(src.width / src.height);
  }
  // One depth serves the whole emitter, so its particles sort against the scene as a group.
  float depth = view.ToPixels(pe.transform()->position()).z;
  Color base = Clamp(pe.color);
  for (const auto& p : pe.particles()) {
    // Alpha falls linearly with age: a quarter of the way through its life a particle keeps 0.75
    // of the base alpha.
    float fade = p.life > 0 ? 1 - p.age / p.life : 0;
    Color c{base.r, base.g, base.b, base.a * Mathf::Clamp01(fade)};
    if (c.a <= 0) continue;
    Entry e;
    e.queue = pe.renderQueue;
    e.order = pe.sortingOrder;
    e.serial = pe.creationIndex();
    e.depth = depth;
    e.draw.texture = tex;
    e.draw.src = src;
    e.draw.color = c;
    // p.size is the full height, and the width follows the sprite's proportions.
    float hh = p.size * 0.5f, hw = hh * aspect;
    float rad = p.angle * Mathf::PI / 180;
    Vector3 ax{std::cos(rad), std::sin(rad), 0}, ay{-std::sin(rad), std::cos(rad), 0};
    Vector3 tl = p.position - ax * hw + ay * hh, tr = p.position + ax * hw + ay * hh, bl = p.position - ax * hw - ay * hh;
    // Particle positions are in world space, hence no transform: moving the emitter doesn't drag
    // along particles already in flight.
    AddQuad(view, nullptr, tl, tr, bl, e);
    out.push_back(e);
  }
}

}  // namespace

SceneFrame CollectScene(int width, int height) {
  SceneFrame frame;
  Camera* cam = Camera::main();
  if (!cam || width <= 0 || height <= 0) return frame;
  frame.hasCamera = true;
  frame.background = cam->backgroundColor.Clamped();

  View view;
  view.position = cam->transform()->position();
  view.inverseRotation = Inverse(cam->transform()->rotation());
  view.width = float(width);
  view.height = float(height);
  // A size of 0 becomes a tiny one, so ToPixels never divides by zero.
  view.halfH = cam->orthographicSize != 0 ? cam->orthographicSize : 1e-6f;
  // The aspect comes from the target's own size, not from Camera::aspect(), so a target shaped
  // unlike the screen isn't stretched.
  view.halfW = view.halfH * (float(width) / float(height));

  std::vector<Entry> entries;
  for (GameObject* obj : World::Get().Objects()) {
    if (obj->destroyed() || !obj->activeInHierarchy()) continue;
    for (const auto& c : obj->components()) {
      if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) CollectRenderer(view, *r, entries);
      else if (auto* pe = dynamic_cast<const ParticleEmitter*>(c.get())) CollectEmitter(view, *pe, entries);
    }
  }
  // Stability matters: particles of one emitter tie on all four keys and must keep their emission
  // order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;   // farther first
    return a.serial < b.serial;
  });
  frame.sprites.reserve(entries.size());
  // The quads carry plain texture pointers, so the frame must be painted while those textures
  // still exist.
  for (auto& e : entries) frame.sprites.push_back(e.draw);
  return frame;
}

}  // namespace engine
