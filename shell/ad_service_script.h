// The rewarded-video service's bootstrap: pushes the consent, initialises the service, forwards app
// pauses, and turns the service's events into calls on the services object's ads facade.
#pragma once
#include "engine/scene/scene.h"
#include "engine/services/ads.h"

class AdServiceScript : public engine::Behaviour {
 public:
  static inline engine::Ref<AdServiceScript> instance;   // set at creation

  void Awake() override;                                 // instance; kept across scene loads
  void OnEnable() override;                              // subscribes to the reward and banner events
  void Start() override;                                 // consent first, then the service is initialised
  void OnDisable() override;                             // unsubscribes
  void OnApplicationPause(bool paused) override;         // tells the service

 private:
  engine::AdsService* subscribedTo_ = nullptr;
  int rewardToken_ = 0, bannerToken_ = 0;
};
