// The chip piece.
#include "table/chip.h"

#include <map>
#include <string>

void Chip::Update() {
  if (clear || chipRetrieved) engine::Destroy(gameObject());
}

engine::Template BuiltInChipTemplate(int value) {
  static std::map<int, engine::Template> made;
  auto it = made.find(value);
  if (it != made.end()) return it->second;
  engine::Template t = engine::MakeTemplate("chip" + std::to_string(value), [value](engine::GameObject& o) {
    o.AddComponent<Chip>()->chipValue = value;
  });
  made.emplace(value, t);
  return t;
}
