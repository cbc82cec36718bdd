// The card piece and the card templates' rank and suit.
#include "table/card.h"

#include <map>

#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "shell/ease.h"

namespace {
// The turn of a card in the shoe and on its way back to it (worked out once: cards ask every frame).
const engine::Quaternion& ShoeRotation() {
  static const engine::Quaternion rotation = engine::Quaternion::Euler(0, 0, 20);
  return rotation;
}
}  // namespace

const char* const kCardRanks[13] = {"ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};

void Card::Awake() {
  owner = "Player";
  originalPos = transform()->position();
  transform()->SetPosition(kShoePosition);
  clear = false;
}

void Card::Start() {
  SetSharedAlpha(1);   // dealing makes every card on the table opaque, fading ones included
  transform()->SetRotation(ShoeRotation());
}

float Card::SharedAlpha() const {
  auto* r = GetComponent<engine::SpriteRenderer>();
  if (!r || !r->sharedMaterial()) return clearTimer;   // a card without a picture fades by its own timer
  return r->sharedMaterial()->color.a;
}

void Card::SetSharedAlpha(float a) {
  auto* r = GetComponent<engine::SpriteRenderer>();
  if (r && r->sharedMaterial()) r->sharedMaterial()->color.a = a;
}

void Card::Update() {
  engine::Transform* t = transform();
  float dt = engine::Time::deltaTime;
  if (!clear) {
    t->SetPosition(Eased(t->position(), {originalPos.x + offset, originalPos.y, 0}, 5));
    // The hand fans about its middle card: 4 degrees between neighbours.
    float tilt = originalRot.z - 4 * (static_cast<float>(cardOrder) - 0.5f * currentCardOrder);
    engine::Quaternion target = engine::Quaternion::Euler(originalRot.x, t->eulerAngles().y, tilt);
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), target, engine::Mathf::Clamp01(5 * dt)));
  } else {
    clearTimer -= 2 * dt;
    SetSharedAlpha(clearTimer);
    t->SetPosition(Eased(t->position(), {2.29f, 3.14f, 0}, 7));
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), ShoeRotation(), engine::Mathf::Clamp01(6 * dt)));
  }
}

void Card::FixedUpdate() {
  if (SharedAlpha() < 0) engine::Destroy(gameObject());
}

engine::Template MakeCardTemplate(const std::string& name, const std::string& tag, int face,
                                  const std::string& spritePath, engine::MaterialPtr shared) {
  return engine::MakeTemplate(name, [tag, face, spritePath, shared](engine::GameObject& o) {
    o.tag = tag;
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->SetSharedMaterial(shared);
    r->sprite = engine::Resources::Load<engine::Sprite>(spritePath);
    o.AddComponent<Card>()->face = face;
  });
}

namespace {
// Keyed by the template's address; the template itself is held so that the address stays its own.
std::map<const engine::TemplateDef*, std::pair<engine::Template, CardInfo>>& InfoCache() {
  static std::map<const engine::TemplateDef*, std::pair<engine::Template, CardInfo>> cache;
  return cache;
}
}  // namespace

const CardInfo& CardInfoOf(const engine::Template& t) {
  static const CardInfo none;
  if (!t) return none;
  auto& cache = InfoCache();
  auto it = cache.find(t.get());
  if (it != cache.end()) return it->second.second;
  // Build the template once on an inactive object (no callbacks run) and read what it made.
  CardInfo info;
  engine::GameObject* probe = engine::World::Get().Create(t->name);
  probe->SetActive(false);
  if (t->build) t->build(*probe);
  info.tag = probe->tag;
  if (Card* c = probe->GetComponent<Card>()) info.face = c->face;
  engine::World::Get().Destroy(probe);
  return cache.emplace(t.get(), std::make_pair(t, info)).first->second.second;
}

const std::vector<engine::Template>& BuiltInCardTemplates() {
  static const std::vector<engine::Template> set = [] {
    // The plain set wears the classic pictures and shares one material of its own.
    static const char* const suits[4] = {"spades", "hearts", "diamonds", "clubs"};
    engine::MaterialPtr shared = engine::MakeMaterial("cards");
    std::vector<engine::Template> out;
    for (int suit = 0; suit < 4; ++suit)
      for (const char* rank : kCardRanks) {
        std::string tag = rank;
        std::string picture = tag + "_" + suits[suit];
        out.push_back(MakeCardTemplate("card_" + tag + "_" + std::to_string(suit), tag, suit, "Cards/" + picture, shared));
        InfoCache().emplace(out.back().get(), std::make_pair(out.back(), CardInfo{tag, suit}));
      }
    return out;
  }();
  return set;
}
