// The chip piece and the chip templates.
#include "table/chip.h"

#include <map>
#include <string>

#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "shell/ease.h"
#include "shell/shell_keys.h"
#include "table/deck.h"
#include "table/table_labels.h"

namespace {
// The table's Deck. Every chip asks each frame, so the one found is kept and looked up by its tag again
// only once it is gone, inactive or retagged.
Deck* TableDeck() {
  static engine::Ref<Deck> kept;
  if (Deck* d = kept.get(); d && d->gameObject()->activeInHierarchy() && d->gameObject()->CompareTag(shell_names::DeckTag)) return d;
  engine::GameObject* table = engine::FindWithTag(shell_names::DeckTag);
  Deck* d = table ? table->GetComponent<Deck>() : nullptr;
  // A null result is kept as well, so while no active table carries the tag, the next call
  // searches again.
  kept = d;
  return d;
}
}  // namespace

void Chip::Awake() {
  // Called for its effect, with the result dropped: the renderer gets its own material here, so
  // the alpha faded in Update belongs to this chip alone.
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->material();
}

void Chip::Start() {
  if (engine::Camera* cam = engine::Camera::main()) cam->transparencySortMode = engine::TransparencySortMode::Orthographic;
  engine::RandomGenerator& rng = engine::Random::Cosmetic();
  timer = 0.55f;
  rand = rng.Range(-120, 120);
  int spot = 0;
  if (Deck* deck = TableDeck()) spot = deck->selectedBetCircle;
  engine::Vector3 c = BetCircleCentre(spot);
  // A small scatter about the circle's centre, so chips on one spot do not cover each other
  // exactly. Without a table the spot is 0.
  x = rng.Range(c.x - 0.1f, c.x + 0.1f);
  y = rng.Range(c.y - 0.05f, c.y + 0.05f);
  myChipX = rng.Range(-0.5f, 0.5f);
  // The range stays above the removal height of -7 in Update, so a paid chip rests here until
  // `clear` is set. A retrieved chip aims 2 lower, at -8.5 to -7.9, and so crosses -7 and is
  // removed.
  myChipY = rng.Range(-6.5f, -5.9f);
  dealerChipX = rng.Range(-4.75f, -4.25f);
  dealerChipY = rng.Range(6.05f, 6.45f);
}

void Chip::Update() {
  engine::Transform* t = transform();
  float dt = engine::Time::deltaTime;
  timer -= dt;
  if (timer > 0) {
    engine::Vector3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, e.y, e.z + static_cast<float>(rand) * dt});
  }
  Deck* deck = TableDeck();
  engine::Vector3 p = t->position();
  engine::Vector3 target{x, y, 0};
  float rate = 5;
  // Tested before `chipRetrieved`, so during the payout a retrieved chip follows the payout too.
  if (deck && deck->resetting && deck->showCooldown < 0) {
    // The payout: every chip on the table goes the same way, whichever spot it lies on.
    auto* r = GetComponent<engine::SpriteRenderer>();
    if (r) r->sortingOrder = 40;
    if (deck->prizeInt == 0) {
      target = {dealerChipX, dealerChipY, 0};
      // The target is below 0 so that the alpha passes through 0 rather than only nearing it.
      if (r) r->material()->color.a = Eased(r->material()->color.a, -0.3f, 1);
    } else {
      target = {myChipX, myChipY, 0};
    }
    rate = 3;
  } else if (chipRetrieved) {
    target = {myChipX, myChipY - 2, 0};
    rate = 4;
  }
  p = Eased(p, target, rate);
  p.z = 0;
  t->SetPosition(p);
  if (clear || p.y < -7) engine::Destroy(gameObject());
}

engine::Template MakeChipTemplate(const std::string& name, int value, const std::string& spritePath) {
  return engine::MakeTemplate(name, [value, spritePath](engine::GameObject& o) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::Load<engine::Sprite>(spritePath);
    o.AddComponent<Chip>()->chipValue = value;
  });
}

// One template per denomination: a second call with the same value returns the one already made.
// For 5 the name is "chip5" and the picture "ChipsOriginal/chip5".
engine::Template BuiltInChipTemplate(int value) {
  static std::map<int, engine::Template> made;
  auto it = made.find(value);
  if (it != made.end()) return it->second;
  engine::Template t = MakeChipTemplate("chip" + std::to_string(value), value, "ChipsOriginal/chip" + std::to_string(value));
  made.emplace(value, t);
  return t;
}
