// The demo scene: a panel of styled controls, greetings in the eight languages with rich text, a button
// turned about its centre, one scaled about its centre, a scroll view of lines and a text field.
#include "app/demo_scene.h"

#include <cmath>
#include <string>

#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"

using namespace engine;

namespace {
// Each entry is UTF-8 text with bold tags around the language name. The count must match the loop
// in OnGUI that draws the rows.
const char* const kGreetings[8] = {
    "<b>Türkçe</b>: Masaya hoş geldiniz",        "<b>English</b>: Welcome to the table",
    "<b>Español</b>: Bienvenido a la mesa",      "<b>Português</b>: Bem-vindo à mesa",
    "<b>Français</b>: Bienvenue à la table",     "<b>Русский</b>: Добро пожаловать за стол",
    "<b>中文</b>：欢迎来到牌桌",                  "<b>日本語</b>：テーブルへようこそ",
};

// Immediate-mode panel: every OnGUI call lays out and draws all controls anew, so whatever must
// outlast a call (the press count, the scroll offset, the typed text) lives in fields.
class DemoGui : public Behaviour {
 public:
  // Font sizes are taken from the screen height once, by whole division: a height of 1280 gives
  // 53, 32 and 35. OnGUI reads the size again on each call, so a later resize would move the
  // controls but leave these fonts as they are.
  void Awake() override {
    title.fontSize = Screen::height / 24;
    title.fontStyle = FontStyle::Bold;
    title.alignment = TextAnchor::MiddleCenter;
    title.normal.textColor = Color(1, 0.85f, 0.3f);
    title.name = "demoTitle";
    line.fontSize = Screen::height / 40;
    line.normal.textColor = Color::white();
    line.name = "demoLine";
    button = GUISkin::Default().button;
    button.fontSize = Screen::height / 36;
    button.name = "demoButton";
  }
  void OnGUI() override {
    const float H = static_cast<float>(Screen::height), W = static_cast<float>(Screen::width);
    GUI::Box(Rect(0, 0, W, H), "");
    GUI::Label(Rect(0, H * 0.02f, W, H * 0.06f), "<color=#ffd24d>Corvelle</color> <size=" +
               std::to_string(static_cast<int>(H / 48)) + ">engine demo</size>", title);
    // Eight rows of 0.04 H from 0.10 H end at 0.42 H, clear of the buttons centred on 0.5 H.
    for (int i = 0; i < 8; ++i)
      GUI::Label(Rect(W * 0.06f, H * (0.1f + 0.04f * i), W * 0.9f, H * 0.04f), kGreetings[i], line);

    Vector2 c1{W * 0.28f, H * 0.5f};
    // The pivot is also the centre of the button's rectangle, so the button turns in place instead
    // of swinging round the screen's corner.
    GUIUtility::RotateAroundPivot(-12, c1);
    if (GUI::Button(Rect(c1.x - W * 0.2f, c1.y - H * 0.03f, W * 0.4f, H * 0.06f), "Rotated", button)) ++presses;
    // The matrix applies to whatever is drawn next, so it is reset before the second button and
    // again before the labels.
    GUI::matrix = Matrix4x4::identity();
    Vector2 c2{W * 0.72f, H * 0.5f};
    // Swings between 0.92 and 1.08, about once every 2.1 seconds (2π / 3).
    float pulse = 1.0f + 0.08f * static_cast<float>(std::sin(Time::time * 3));
    GUIUtility::ScaleAroundPivot({pulse, pulse}, c2);
    if (GUI::Button(Rect(c2.x - W * 0.2f, c2.y - H * 0.03f, W * 0.4f, H * 0.06f), "Scaled", button)) ++presses;
    GUI::matrix = Matrix4x4::identity();
    GUI::Label(Rect(0, H * 0.55f, W, H * 0.04f), "Presses: " + std::to_string(presses), line);

    Rect view(W * 0.06f, H * 0.61f, W * 0.88f, H * 0.22f);
    float rowH = H * 0.035f;
    // Rows are placed in content coordinates, from 0. Thirty rows of 0.035 H make 1.05 H inside a
    // view of 0.22 H, so about six show at once. The returned offset has to be stored, or
    // scrolling would not carry over to the next call.
    scroll = GUI::BeginScrollView(view, scroll, Rect(0, 0, view.width - 20, rowH * 30));
    for (int i = 0; i < 30; ++i)
      GUI::Label(Rect(4, rowH * i, view.width - 24, rowH), "Hand " + std::to_string(i + 1), line);
    GUI::EndScrollView();

    text = GUI::TextField(Rect(W * 0.06f, H * 0.86f, W * 0.88f, H * 0.05f), text);
  }
  GUIStyle title, line, button;
  int presses = 0;
  Vector2 scroll;
  std::string text = "Type here";
};
}  // namespace

void RegisterDemoScene() {
  SceneManager::Register("Demo", 99, [] {
    World::Get().Create("DemoGui")->AddComponent<DemoGui>();
  });
}
