// The asset holder and its scene data.
#include "shell/asset_script.h"

#include "engine/gui/gui.h"
#include "engine/platform/settings.h"

using namespace engine;

void AssetScript::Awake() {
  instance = this;
  PickThisPlatform();
}

void AssetScript::PickThisPlatform() {
  for (PlatformDependantTexture* t : {&textureGameServices, &textureGameServicesLogin, &textureGameServicesLoginPressed})
    t->thisPlatform = t->android;
  for (PlatformDependantString* s : {&gameServicesName, &otherGamesLink, &tallowinLink, &corvelleLink, &moonkiteLink})
    s->thisPlatform = s->android;
}

void AssetScript::FillFromSettings() {
  // Addresses and names are configuration: "asset.<field>.android" / "asset.<field>.ios" in the settings,
  // with the store pages of the known package ids as the Android defaults.
  const struct {
    PlatformDependantString* record;
    const char* field;
    const char* androidDefault;
  } strings[] = {
      {&gameServicesName, "gameServicesName", "Game Services"},
      {&otherGamesLink, "otherGamesLink", ""},
      {&tallowinLink, "tallowinLink", "market://details?id=com.halvorn.tallowin"},
      {&corvelleLink, "corvelleLink", ""},
      {&moonkiteLink, "moonkiteLink", "market://details?id=com.quenbygames.wrenfield"},
  };
  for (const auto& s : strings) {
    std::string key = std::string("asset.") + s.field;
    s.record->android = Settings::Get(key + ".android", s.androidDefault);
    s.record->iOS = Settings::Get(key + ".ios", "");
  }
  const struct {
    PlatformDependantTexture* record;
    const char* path;
  } pictures[] = {
      {&textureGameServices, "GUI/gameServices"},
      {&textureGameServicesLogin, "GUI/button"},
      {&textureGameServicesLoginPressed, "GUI/buttonPressed"},
  };
  for (const auto& p : pictures) {
    p.record->android = LoadGuiTexture(p.path);
    p.record->iOS = p.record->android;
  }
  PickThisPlatform();   // the holder was created before its values were filled
}
