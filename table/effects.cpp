// The reshuffle mark, the sparkle and dust bursts and the swipe trail.
#include "table/effects.h"

#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/scenes/scenes.h"
#include "shell/data_script.h"
#include "shell/ease.h"
#include "shell/shell_keys.h"

// ---- Refresh ----

void Refresh::Start() {
  // The x and y scale start at 0 and z is kept, because Update eases only x and y and passes z
  // through.
  myTransform = transform();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  engine::Vector3 s = myTransform->localScale();
  myTransform->SetLocalScale({0, 0, s.z});
  if (spriteRenderer) spriteRenderer->color = DataScript::SetAlpha(spriteRenderer->color, 0);
  engine::StartCoroutine(this, StartRoutine());
}

void Refresh::Update() {
  float dt = engine::Time::deltaTime;
  engine::Vector3 s = myTransform->localScale();
  // Fading in stops at the first alpha of 0.7 or more, reached after about 0.35 s. Fading out at 1
  // a second then takes about 0.7 s, so the mark is invisible before its routine destroys it 1 s
  // after kill.
  if (!kill) {
    if (spriteRenderer && spriteRenderer->color.a < 0.7f)
      spriteRenderer->color = DataScript::SetAlpha(spriteRenderer->color, spriteRenderer->color.a + 2 * dt);
    myTransform->SetLocalScale({Eased(s.x, 0.95f, 4), Eased(s.y, 0.95f, 4), s.z});
  } else {
    if (spriteRenderer) spriteRenderer->color = DataScript::SetAlpha(spriteRenderer->color, spriteRenderer->color.a - dt);
    myTransform->SetLocalScale({Eased(s.x, 0.001f, 3), Eased(s.y, 0.001f, 3), s.z});
  }
  // Outside the branch, so the mark keeps turning while it shrinks.
  engine::Vector3 e = myTransform->localEulerAngles();
  myTransform->SetLocalEulerAngles({e.x, e.y, e.z + 360 * dt});
}

engine::Routine Refresh::StartRoutine() {
  co_await engine::WaitForSeconds{2};
  kill = true;
  co_await engine::WaitForSeconds{1};
  engine::Destroy(gameObject());
}

// ---- SparkleDeath ----

void SparkleDeath::PlaceAtScreenPoint() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  float W = static_cast<float>(engine::Screen::width);
  // The product is taken before the division: a height of 1350 gives 8100 / 8 = 1012, the half
  // pixel dropped. Screen y counts from the bottom, so the point is in the upper part.
  float H = static_cast<float>(engine::Screen::height * 6 / 8);   // 6/8 of H in whole-number division
  engine::Vector3 p = cam->ScreenToWorldPoint({W * 0.5f, H, 0});
  p.z = 0;
  myTransform->SetPosition(p);
}

// The mode and the particle kind are settled here because StartRoutine reads both after its first
// wait. An x of 2 overrides the kind the template gave.
void SparkleDeath::Start() {
  myTransform = transform();
  if (!dust && engine::SceneManager::activeSceneName() == shell_names::MainMenuScene) {
    mainMenu = true;
    PlaceAtScreenPoint();
  }
  if (x == 2) particle = 2;
  engine::StartCoroutine(this, StartRoutine());
}

void SparkleDeath::Update() {
  // Repeated each frame so the burst holds its place on the screen even if the camera moves or the
  // screen size changes.
  if (mainMenu) PlaceAtScreenPoint();
}

// In lobby mode StartRoutine returns early, so this is what removes the effect. One emitter still
// alive is enough to keep it, and an emitter that was never set counts as gone.
void SparkleDeath::FixedUpdate() {
  if (!mainMenu) return;
  bool first = pe1 && engine::World::Get().IsAlive(pe1->id());
  bool second = pe2 && engine::World::Get().IsAlive(pe2->id());
  if (!first && !second) engine::Destroy(gameObject());
}

engine::Routine SparkleDeath::StartRoutine() {
  // This short wait lets the code that made the burst set special afterwards and still be heeded.
  // It adds to the times below, so kind 1 lasts about 1.5 s in all and kind 2 about 1.6 s.
  co_await engine::WaitForSeconds{0.1f};
  if (mainMenu || special) co_return;
  float wait = 0;
  switch (particle) {
    case 0: wait = 6; break;
    case 1: wait = 1.4f; break;
    case 2: wait = 1.5f; break;
    default: co_return;   // no timed end: only the table's clear or a scene change removes it
  }
  co_await engine::WaitForSeconds{wait};
  Kill();
}

void SparkleDeath::Kill() { engine::Destroy(gameObject()); }

// ---- Trail ----

void Trail::Start() {
  myRenderer = GetComponent<engine::SpriteRenderer>();
  if (myRenderer) myRenderer->material();
}

// From alpha 1 the fade takes about 3.3 s. The test comes before the step, so the object goes on
// the frame after alpha has passed below 0.
void Trail::Update() {
  if (!myRenderer) return;
  engine::Material* m = myRenderer->material();
  if (m->color.a < 0) engine::Destroy(gameObject());
  else m->color.a -= 0.3f * engine::Time::deltaTime;
}

// ---- templates ----

engine::Template MakeRefreshTemplate() {
  return engine::MakeTemplate("refresh", [](engine::GameObject& o) {
    o.transform()->SetPosition({0, 1.2f, -1});
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::Load<engine::Sprite>("Effects/refresh");
    r->sortingOrder = 60;
    o.AddComponent<Refresh>();
  });
}

// The path and tag are copied into strings that the builder captures by value, so the caller's
// pointers need not outlive this call. A null tag becomes an empty one and the object stays
// untagged.
engine::Template MakeSparkleTemplate(const char* picture, int particle, bool dust, const char* tag) {
  std::string path = std::string("Effects/") + picture;
  std::string objectTag = tag ? tag : "";
  return engine::MakeTemplate(picture, [path, particle, dust, objectTag](engine::GameObject& o) {
    if (!objectTag.empty()) o.tag = objectTag;
    auto* effect = o.AddComponent<SparkleDeath>();
    effect->particle = particle;
    effect->dust = dust;
    engine::SpritePtr sprite = engine::Resources::Load<engine::Sprite>(path);
    // Two bursts: a wide slow one and a tight quick one, each removing its emitter when done.
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* e = engine::World::Get().Create(i == 0 ? "pe1" : "pe2");
      // As children the emitters move with the effect; passing false keeps their local placement
      // relative to it.
      e->transform()->SetParent(o.transform(), false);
      auto* pe = e->AddComponent<engine::ParticleEmitter>();
      pe->sprite = sprite;
      // The count is per emitter. Dust ignores the index and makes two equal bursts, 16 particles
      // in all, against 24 + 12 = 36 for a sparkle.
      pe->count = dust ? 8 : (i == 0 ? 24 : 12);
      pe->lifetime = dust ? 0.6f : (i == 0 ? 1.2f : 0.7f);
      pe->speed = dust ? 0.8f : (i == 0 ? 2.2f : 1.1f);
      pe->size = dust ? 0.12f : (i == 0 ? 0.16f : 0.1f);
      pe->color = dust ? engine::Color{1, 1, 1, 0.6f} : engine::Color{1, 0.92f, 0.55f, 1};
      pe->sortingOrder = 70;
      // The lobby mode depends on this: SparkleDeath::FixedUpdate waits for both emitter objects
      // to disappear.
      pe->destroyWhenDone = true;
      (i == 0 ? effect->pe1 : effect->pe2) = e;
    }
  });
}

engine::Template MakeTrailTemplate() {
  return engine::MakeTemplate("trail", [](engine::GameObject& o) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::Load<engine::Sprite>("Effects/trail");
    // Between the reshuffle mark at 60 and the particles at 70, so a trail is drawn over the mark
    // and under the bursts.
    r->sortingOrder = 65;
    o.AddComponent<Trail>();
  });
}
