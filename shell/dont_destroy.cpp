// The keep-one component.
#include "shell/dont_destroy.h"

// The first holder claims instance; later ones destroy their own object.
void DontDestroy::Awake() {
  if (instance) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}
