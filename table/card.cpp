// The card piece and the card templates' rank and suit.
#include "table/card.h"

#include <map>

#include "engine/time/time.h"

const char* const kCardRanks[13] = {"ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};

void Card::Awake() { originalPos = transform()->position(); }

void Card::Update() {
  if (!clear) return;
  clearTimer -= 2 * engine::Time::deltaTime;
  if (clearTimer < 0) engine::Destroy(gameObject());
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
    std::vector<engine::Template> out;
    for (int suit = 0; suit < 4; ++suit)
      for (const char* rank : kCardRanks) {
        std::string tag = rank;
        out.push_back(engine::MakeTemplate("card_" + tag + "_" + std::to_string(suit), [tag, suit](engine::GameObject& o) {
          o.tag = tag;
          o.AddComponent<Card>()->face = suit;
        }));
        InfoCache().emplace(out.back().get(), std::make_pair(out.back(), CardInfo{tag, suit}));
      }
    return out;
  }();
  return set;
}
