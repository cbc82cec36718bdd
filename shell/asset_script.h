// The per-platform asset holder: the pictures, names and store links that the lobby shows, one record
// per value with an Android and an iOS member, of which the Android one is picked.
#pragma once
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

class AssetScript : public engine::Behaviour {
 public:
  static inline engine::Ref<AssetScript> instance;   // set at each creation

  struct PlatformDependantTexture {
    engine::TexturePtr thisPlatform, android, iOS;
  };
  struct PlatformDependantString {
    std::string thisPlatform, android, iOS;
  };

  PlatformDependantTexture textureGameServices;              // game-service button
  PlatformDependantTexture textureGameServicesLogin;         // sign-in button
  PlatformDependantTexture textureGameServicesLoginPressed;  // sign-in button, pressed
  PlatformDependantString gameServicesName;                  // the online game service's name
  PlatformDependantString otherGamesLink;                    // store page of the maker's other games
  PlatformDependantString tallowinLink;                      // store page of Tallowin
  PlatformDependantString corvelleLink;                      // store page of this app
  PlatformDependantString moonkiteLink;                      // store page of Wrenfield

  void Awake() override;                                     // instance; every thisPlatform := android
  void FillFromSettings();                                   // scene data: pictures by path, names and links from the settings
  void PickThisPlatform();                                   // every thisPlatform := android
};
