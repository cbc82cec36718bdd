// Registration of the table's templates with the resources.
#include "table/table_templates.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "table/card.h"
#include "table/chip.h"
#include "table/deck.h"
#include "table/effects.h"
#include "table/level_ring.h"
#include "table/table_keys.h"

namespace {
// Fills the resources with what the table later loads by path. Card designs come first, each read
// from its folder's manifest; then every chip folder is combined with every denomination, followed
// by the level rings and the effects. The refresh effect goes last because its template, kept in a
// static, tells later calls that the set is already there.
const char* const kCardFolders[13] = {"Cards", "CardsBlack", "CardsLUX", "CardsCMYK", "CardsVintage",
                                      "CardsWood", "CardsNOX", "CardsMinimal", "CardsCasino", "CardsGrandeur",
                                      "CardsShadow", "CardsFeral", "CardsGilded"};
const char* const kChipFolders[6] = {"ChipsOriginal", "ChipsBlack", "ChipsLegacy", "ChipsWood", "ChipsNight",
                                     "ChipsStandard"};

void RegisterCardDesign(const std::string& folder) {
  const nlohmann::json& manifest = engine::Resources::LoadSettings(folder + "/manifest");
  auto cards = manifest.find("cards");
  // A design without a card array is logged and left out; the remaining designs still register.
  if (cards == manifest.end() || !cards->is_array()) {
    engine::LogWarning("table: card design \"" + folder + "\" has no card list");
    return;
  }
  // One material for every card of the design: all cards on the table fade together.
  engine::MaterialPtr shared = engine::MakeMaterial(folder);
  for (const nlohmann::json& card : *cards) {
    // The object test must come first, since value() throws on anything else. A missing key yields
    // a null, which fails the type test just as a wrong type does, so the get calls below cannot
    // throw; a bad entry is skipped silently.
    if (!card.is_object() || !card.value("name", nlohmann::json()).is_string() ||
        !card.value("tag", nlohmann::json()).is_string() || !card.value("face", nlohmann::json()).is_number_integer())
      continue;
    std::string name = card["name"].get<std::string>();
    std::string path = folder + "/" + name;
    engine::Resources::RegisterTemplate(
        path, MakeCardTemplate(name, card["tag"].get<std::string>(), card["face"].get<int>(), path, shared));
  }
}
}  // namespace

void RegisterTableTemplates() {
  // The last registration marks the set; a test that clears the registrations makes it register again.
  static engine::Template marker;
  // On the first call the marker is empty and the lookup is not made.
  if (marker && engine::Resources::LoadTemplate("Effects/refresh") == marker) return;
  for (const char* folder : kCardFolders) RegisterCardDesign(folder);
  for (const char* folder : kChipFolders)
    for (int v : Deck::kDenominations) {
      // The value 50 in "ChipsWood" gives the path "ChipsWood/chip50", while the template's own
      // name, "chip50", is the same in every set.
      std::string path = std::string(folder) + "/chip" + std::to_string(v);
      engine::Resources::RegisterTemplate(path, MakeChipTemplate("chip" + std::to_string(v), v, path));
    }
  engine::Resources::RegisterTemplate("LevelBar", MakeLevelRingTemplate("LevelBar", "LevelBar", "Table/levelButton"));
  engine::Resources::RegisterTemplate("LevelBarBlack",
                                      MakeLevelRingTemplate("LevelBarBlack", "LevelBarBlack", "Table/levelButtonBlack"));
  engine::Resources::RegisterTemplate("Effects/spark", MakeSparkleTemplate("spark", 0, false, table_names::NaturalSparkTag));
  engine::Resources::RegisterTemplate("Effects/dust", MakeSparkleTemplate("dust", 1, true, nullptr));
  engine::Resources::RegisterTemplate("Effects/trail", MakeTrailTemplate());
  // Set only after the other registrations, so if one of them throws, the next call starts again
  // from the first card design.
  marker = MakeRefreshTemplate();
  engine::Resources::RegisterTemplate("Effects/refresh", marker);
}
