// Drawing of the local providers' screens with the engine's GUI.
#include "engine/services/service_overlay.h"

#include <string>

#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/platform/platform.h"
#include "engine/services/services.h"

namespace engine {
namespace {

// Draws the rewarded video's countdown and the game service's lists over the whole screen. Ensure
// makes one object that outlives scene loads; its OnGUI asks the services for their state on each
// call, draws nothing when no screen is open, and puts the video first when both are. The buttons
// only call Skip or CloseOverlay, and the next OnGUI sees the result. Only the scroll position is
// kept between calls. TextId values are the row numbers of kTexts, so the two must keep the same
// order.
enum TextId { kVideoTitle, kSkip, kClose, kLeaderboards, kAchievements, kNothingYet, kAllTime, kTextCount };

// One row per text, the eight languages side by side: Turkish, English, Spanish, Portuguese, French,
// Russian, Chinese, Japanese.
constexpr const char* kTexts[kTextCount][8] = {
    {"Ödüllü video", "Rewarded video", "Vídeo con recompensa", "Vídeo premiado", "Vidéo récompensée",
     "Видео с наградой", "奖励视频", "リワード動画"},
    {"Geç", "Skip", "Omitir", "Pular", "Passer", "Пропустить", "跳过", "スキップ"},
    {"Kapat", "Close", "Cerrar", "Fechar", "Fermer", "Закрыть", "关闭", "閉じる"},
    {"Skor tabloları", "Leaderboards", "Clasificaciones", "Placares", "Classements", "Таблицы рекордов", "排行榜",
     "リーダーボード"},
    {"Başarılar", "Achievements", "Logros", "Conquistas", "Succès", "Достижения", "成就", "実績"},
    {"Henüz kayıt yok", "Nothing yet", "Todavía nada", "Nada ainda", "Rien pour l'instant", "Пока ничего нет",
     "暂无记录", "まだありません"},
    {"Tüm zamanlar", "All time", "Histórico", "Todos os tempos", "Depuis toujours", "За всё время", "历史总榜",
     "全期間"},
};

// An id and not a pointer, so that IsAlive can tell when the object has been destroyed and a new
// one is needed. Zero means none was made yet.
uint64_t overlayObjectId = 0;

bool IsPress(EventType t) { return t == EventType::MouseDown || t == EventType::MouseUp || t == EventType::MouseDrag; }

}  // namespace

const char* ServiceOverlay::Text(int textId, int language) {
  // kTextCount is the number of rows and so is itself out of range. A bad text gives "", while a
  // bad language falls back to column 1, English.
  if (textId < 0 || textId >= kTextCount) return "";
  if (language < 0 || language > 7) language = 1;
  return kTexts[textId][language];
}

int ServiceOverlay::DeviceLanguageIndex() { return Platform::UiLanguageIndex(Platform::DeviceLanguage()); }

void ServiceOverlay::Ensure() {
  World& world = World::Get();
  if (overlayObjectId && world.IsAlive(overlayObjectId)) return;
  GameObject* obj = world.Create("ServiceOverlay");
  obj->AddComponent<ServiceOverlay>();
  world.DontDestroyOnLoad(obj);
  overlayObjectId = obj->id();
}

void ServiceOverlay::OnGUI() {
  GUI::depth = kDepth;
  VideoOverlay video = Services::Ads().VideoOverlayState();
  GameServiceOverlay screen = Services::Games().OverlayState();
  // Returns before any event is used, so the game gets its presses as usual while no screen is
  // open.
  if (!video.active && screen.kind == GameServiceOverlay::Kind::None) return;

  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  const int lang = DeviceLanguageIndex();
  // Copies of the skin's styles, so the sizes and colours set here do not reach other GUI code.
  // Sizes follow the screen height: at 1080 they come to 49, 27 and 30.
  GUIStyle big(GUI::skin->label), small(GUI::skin->label), button(GUI::skin->button);
  big.fontSize = static_cast<int>(h / 22);
  big.alignment = TextAnchor::MiddleCenter;
  big.normal.textColor = Color::white();
  small.fontSize = static_cast<int>(h / 40);
  small.wordWrap = false;
  small.normal.textColor = Color::white();
  button.fontSize = static_cast<int>(h / 36);

  GUI::color = Color(0, 0, 0, 0.92f);
  GUI::Box({0, 0, w, h}, GUIContent::none());
  // The dark colour is meant for the backdrop alone, so white is set again before the texts and
  // buttons are drawn.
  GUI::color = Color::white();
  // Runs from 66% to 96% of the width. Skip and Close share it, as only one of them is drawn at a
  // time.
  const Rect corner{w - w * 0.34f, h * 0.04f, w * 0.3f, h * 0.06f};

  if (video.active) {
    GUI::Label({0, h * 0.35f, w, h * 0.08f}, Text(kVideoTitle, lang), big);
    // Rounds up so the count does not reach 0 early: 4.2 seconds left shows 5, exactly 5 shows 5,
    // and 0 shows 0.
    GUI::Label({0, h * 0.45f, w, h * 0.1f}, std::to_string(static_cast<int>(video.secondsLeft + 0.999f)), big);
    if (video.skipVisible && GUI::Button(corner, Text(kSkip, lang), button)) Services::Ads().Skip();
  } else {
    const bool boards = screen.kind == GameServiceOverlay::Kind::Leaderboard;
    std::string title = boards ? (screen.board.empty() ? Text(kLeaderboards, lang) : screen.board) : Text(kAchievements, lang);
    GUI::Label({0, h * 0.1f, w, h * 0.07f}, title, big);
    if (boards && screen.allTime) {
      GUIStyle centred(small);
      centred.alignment = TextAnchor::MiddleCenter;
      GUI::Label({0, h * 0.17f, w, h * 0.04f}, Text(kAllTime, lang), centred);
    }
    // The list runs from 23% to 95% of the height, which fits about 13 rows.
    const float rowH = h / 18, top = h * 0.23f, viewH = h * 0.72f;
    if (screen.rows.empty()) {
      GUIStyle centred(small);
      centred.alignment = TextAnchor::MiddleCenter;
      GUI::Label({0, top, w, rowH}, Text(kNothingYet, lang), centred);
    } else {
      GUIStyle right(small);
      right.alignment = TextAnchor::MiddleRight;
      small.alignment = TextAnchor::MiddleLeft;
      // At a height of 900 a row is 50 high, so 20 rows need 1000 against a view of 648 and the
      // list scrolls.
      float contentH = rowH * static_cast<float>(screen.rows.size());
      scroll_ = GUI::BeginScrollView({0, top, w, viewH}, scroll_, {0, 0, w - 20, contentH});
      for (size_t i = 0; i < screen.rows.size(); ++i) {
        float y = rowH * static_cast<float>(i);
        GUI::Label({w * 0.08f, y, w * 0.6f, rowH}, screen.rows[i].label, small);
        GUI::Label({w * 0.62f, y, w * 0.3f, rowH}, screen.rows[i].value, right);
      }
      GUI::EndScrollView();
    }
    if (GUI::Button(corner, Text(kClose, lang), button)) {
      Services::Games().CloseOverlay();
      // Without this the next list would open at the old scroll position.
      scroll_ = {};
    }
  }
  // Must stay last: used any earlier, the press would be gone before the buttons and the scroll
  // view could react. It also covers the press that closes the screen, so that one does not reach
  // the game.
  if (IsPress(Event::current.type)) Event::current.Use();   // nothing below takes a press while a screen is open
}

}  // namespace engine
