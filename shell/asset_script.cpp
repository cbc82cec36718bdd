// The asset holder and its scene data.
#include "shell/asset_script.h"

#include "engine/gui/gui.h"
#include "engine/platform/settings.h"
#include "shell/maker_links.h"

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
  // Names and addresses are configuration: "asset.<field>.android" / "asset.<field>.ios" in the settings.
  // The store links are web addresses or nothing (a desktop has no opener for a "market:" page), and none
  // is built in: a prompt whose point is one of them is offered only while it is set.
  gameServicesName.android = Settings::Get("asset.gameServicesName.android", "Game Services");
  gameServicesName.iOS = Settings::Get("asset.gameServicesName.ios", "");
  const struct {
    PlatformDependantString* record;
    const char* field;
  } links[] = {
      {&otherGamesLink, "otherGamesLink"},
      {&tallowinLink, "tallowinLink"},
      {&corvelleLink, "corvelleLink"},
      {&moonkiteLink, "moonkiteLink"},
  };
  for (const auto& link : links) {
    const std::string key = std::string("asset.") + link.field;
    link.record->android = WebLinkSetting(key + ".android");
    link.record->iOS = WebLinkSetting(key + ".ios");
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
