// The bet glows: colour by spot, the pop on a move and the fade when hidden.
#include "table/bet_glow.h"
#include "table/table_labels.h"

#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "shell/ease.h"
#include "shell/stored_settings.h"
#include "table/table_keys.h"

namespace {
constexpr engine::Color kHidden{0, 0, 0, 0};
constexpr engine::Color kRed{1, 0.1f, 0.1f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 1, 0, 1};
}  // namespace

std::string BetGlowPicturePath(int theme) {
  switch (theme) {
    case 0: case 1: case 3: return "Labels/betGlow";
    case 2: return "Labels/betGlowWreath";
    case 4: return "Labels/betGlowRose";
  }
  return "";
}

void BetGlow::Awake() {
  // The resting size is taken here rather than at start: the table's start-up may pop the glow
  // (SetPosition) before the glow's own start runs, and a popped size must not become the rest.
  defaultScale = transform()->localScale();
  if (auto* r = GetComponent<engine::SpriteRenderer>()) {
    engine::Color c = r->color;
    c.a = 0;
    r->color = c;
  }
}

void BetGlow::Start() {
  // On its row's printed circles (the pair row for type 1).
  engine::Vector3 p = transform()->position();
  p.y = BetSpotLayoutPoint(type == 1 ? 3 : 0).y;
  transform()->SetPosition(p);
  std::string path = BetGlowPicturePath(settings::Read(settings::kTheme));
  auto* r = GetComponent<engine::SpriteRenderer>();
  if (!r || path.empty()) return;
  engine::SpritePtr loaded = engine::Resources::Load<engine::Sprite>(path);
  r->sprite = loaded;
}

engine::Color BetGlow::TargetColor() const {
  if (situation != 1) return kHidden;
  if (type == 0) {
    switch (betCircle) {
      case 0: return kRed;
      case 1: return kWhite;
      case 2: return kYellow;
    }
    return kHidden;
  }
  switch (betCircle) {
    case 3: return kRed;
    case 4: return kYellow;
  }
  return kHidden;
}

void BetGlow::Update() {
  transform()->SetLocalScale(Eased(transform()->localScale(), defaultScale, 7));
  if (situation != 0 && situation != 1) return;   // no other value is used; it leaves the colour as it is
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->color = Eased(r->color, TargetColor(), 7);
}

void BetGlow::SetPosition(int c) {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->color = kHidden;
  if (situation == 1) {
    transform()->SetLocalScale(defaultScale * 1.3f);
    betCircle = c;
  }
  float x = transform()->position().x;
  bool moved = false;
  if (type == 0 && c >= 0 && c <= 2) {
    x = c == 0 ? -1.5f : (c == 1 ? 0.f : 1.5f);
    moved = true;
  } else if (type == 1 && (c == 3 || c == 4)) {
    x = c == 3 ? -2.f : 2.f;
    moved = true;
  }
  if (moved) {
    engine::Vector3 p = transform()->position();
    p.x = x;
    transform()->SetPosition(p);
  }
}
