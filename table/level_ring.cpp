// The level ring: fill by "_Cutoff", the turn at a level-up and the level button of its own GUI pass.
#include "table/level_ring.h"

#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "shell/ease.h"
#include "shell/shell_keys.h"
#include "table/deck.h"
#include "table/table_keys.h"

namespace {
// The ring and its faint track share this queue, which leaves their order to the track's
// sortingOrder of -1.
constexpr int kRingQueue = 4000;
constexpr engine::Color kHighLevelGreen{0.08235294f, 0.88235295f, 0, 1};

// The table's Deck. The ring asks every step and frame, so the one found is kept and looked up by its
// tag again only once it is gone, inactive or retagged.
Deck* TableDeck() {
  static engine::Ref<Deck> kept;
  if (Deck* d = kept.get(); d && d->gameObject()->activeInHierarchy() && d->gameObject()->CompareTag(shell_names::DeckTag)) return d;
  engine::GameObject* o = engine::FindWithTag(shell_names::DeckTag);
  Deck* d = o ? o->GetComponent<Deck>() : nullptr;
  // A failed search stores null, so the next call searches again and finds a Deck that appears
  // later.
  kept = d;
  return d;
}

// From level 100 the third digit needs a smaller font to fit the same button: at a height of 1000
// the size drops from 21 to 16.
int LevelFontSize(int level) {
  float H = static_cast<float>(engine::Screen::height);
  return engine::Mathf::RoundToInt(H * (level <= 99 ? 0.021f : 0.016f));
}
}  // namespace

// Must name the same template as the levelRing column of kFeltThemes for each theme. Any other
// number gives an empty path.
std::string LevelRingTemplatePath(int theme) {
  switch (theme) {
    case 0: case 1: case 4: return "LevelBar";
    case 2: case 3: return "LevelBarBlack";
  }
  return "";
}

void LifeBar::Awake() {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->material()->renderQueue = kRingQueue;
  float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height);
  if (engine::Camera* cam = engine::Camera::main()) {
    // The centre sits 4% of the screen height in from the right and top edges, 40 pixels at a
    // height of 1000. Both offsets use the height, so the corner gap is the same on any aspect
    // ratio.
    engine::Vector3 p = cam->ScreenToWorldPoint({W - 0.04f * H, 0.96f * H, 0});
    p.z = -3;
    transform()->SetPosition(p);
    // The starting scale is the world distance covered by 3% of the screen height. It is only a
    // start, since Update eases the scale to 0.3.
    engine::Vector3 a = cam->ScreenToWorldPoint({0.03f * H, 0.03f * H, 0});
    engine::Vector3 b = cam->ScreenToWorldPoint({0, 0, 0});
    transform()->SetLocalScale({a.x - b.x, a.y - b.y, a.z - b.z});
  }
  levelStyle->fontSize = LevelFontSize(1);
  OnMessage(table_names::RotateOnceMessage, [this](const engine::MessageArg&) { RotateOnce(); });
}

// Copies the Deck's state for Update and OnGUI to use. While no Deck is found the last copies
// stay, so the ring keeps showing them.
void LifeBar::FixedUpdate() {
  if (Deck* deck = TableDeck()) {
    level = deck->level;
    deckViewPoints = static_cast<int>(deck->viewPoints);
    exitScreen = deck->upPressed == 1;
    bankrupt = deck->bankrupt;
  }
  levelStyle->fontSize = LevelFontSize(level);
}

// The cutoff falls as points grow, from 1 at no points. At level 3 the full count is 300, so 150
// points give (300 - 147) / 300 = 0.51, and 300 points give 0.02. Points beyond that clamp to 0,
// and level 0 returns early to avoid dividing by zero.
float LifeBar::Cutoff() const {
  float full = static_cast<float>(level) * 100;
  if (level * 100 == 0) return 0;
  return engine::Mathf::Clamp01((full - 0.98f * static_cast<float>(viewPoints)) / full);
}

// The shown points stop short when a step is under one point: at dt 0.02 a tenth of the gap is
// added, so 91 on the way to 100 becomes 91.9 and is cut back to 91.
void LifeBar::Update() {
  engine::Transform* t = transform();
  float dt = engine::Time::deltaTime;
  t->SetLocalScale(Eased(t->localScale(), {0.3f, 0.3f, 0}, 2));
  // Truncated toward zero on purpose: the shown points may stay a few short of the target.
  viewPoints = static_cast<int>(static_cast<float>(viewPoints) +
                                static_cast<float>(deckViewPoints - viewPoints) * engine::Mathf::Clamp01(5 * dt));
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->material()->SetFloat("_Cutoff", Cutoff());
  factor = Eased(factor, 1, 5);
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::Vector3 s = cam->WorldToScreenPoint(t->position());
    screenPos = {s.x, s.y};
  }
  // targetAngle grows by 360 per turn and is never wrapped, so a second tap during a turn adds a
  // whole turn. The minus sign makes it clockwise.
  currentAngle = Eased(currentAngle, static_cast<float>(-targetAngle), 4);
  t->SetRotation(engine::Quaternion::Euler(0, 0, currentAngle));
}

// Runs for the level-up message and for a tap alike. The factor doubles the button at once and
// Update eases it back to 1.
void LifeBar::RotateOnce() {
  factor = 2;
  targetAngle += 360;
}

void LifeBar::OnGUI() {
  float H = static_cast<float>(engine::Screen::height);
  if (level >= 100) engine::GUI::color = kHighLevelGreen;
  // Set after the green, which carries an alpha of 1 and would otherwise undo the fading.
  // Bankruptcy wins over the exit screen.
  engine::GUI::color.a = bankrupt ? 0.f : (exitScreen ? 0.1f : 1.f);
  // Follows the ring's own scale: at the resting 0.3 the button has its plain size, at 0.4 it is
  // 1.4 times as large, and a turn multiplies that by up to 2.
  float s = ((transform()->localScale().x - 0.3f) * 4 + 1) * factor;
  // GUI y runs down from the top while the screen point's y runs up, hence H - y here and in the
  // rectangle.
  engine::GUIUtility::ScaleAroundPivot({s, s}, {screenPos.x, H - screenPos.y});
  engine::Rect rect{screenPos.x - 0.025f * H, H - screenPos.y - 0.025f * H, 0.05f * H, 0.05f * H};
  // The alpha does not disable the button: an invisible one still turns the ring.
  if (engine::GUI::Button(rect, std::to_string(level), *levelStyle)) {
    if (Deck* deck = TableDeck()) {
      deck->buttonPressed = true;
      Deck::PlaySound(deck->buttonSound);
    }
    RotateOnce();
  }
  // Without this reset the scaling would carry over to whatever is drawn next in the pass.
  engine::GUI::matrix = engine::Matrix4x4::identity();
}

engine::Template MakeLevelRingTemplate(const std::string& name, const std::string& ringPicture,
                                       const std::string& buttonPicture) {
  return engine::MakeTemplate(name, [ringPicture, buttonPicture](engine::GameObject& o) {
    o.tag = table_names::LevelBarTag;
    // A faint full ring under the fill.
    engine::GameObject* track = engine::World::Get().Create("levelTrack");
    // As a child the track moves, grows and turns with the ring.
    track->transform()->SetParent(o.transform(), false);
    auto* tr = track->AddComponent<engine::SpriteRenderer>();
    tr->sprite = engine::Resources::Load<engine::Sprite>("Table/levelTrack");
    tr->material()->renderQueue = kRingQueue;
    tr->sortingOrder = -1;
    // Added before LifeBar, whose Awake looks for this renderer to set its queue.
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::Load<engine::Sprite>(ringPicture);
    auto* bar = o.AddComponent<LifeBar>();
    bar->levelStyle->name = "levelStyle";
    bar->levelStyle->alignment = engine::TextAnchor::MiddleCenter;
    bar->levelStyle->fontStyle = engine::FontStyle::Bold;
    bar->levelStyle->normal.background = engine::Resources::Load<engine::Texture>(buttonPicture);
    bar->levelStyle->normal.backgroundPath = buttonPicture;
    bar->levelStyle->normal.textColor = engine::Color::white();
    // Copied last, once the normal state is complete, so a pressed button looks the same as an
    // idle one.
    bar->levelStyle->active = bar->levelStyle->normal;
  });
}
