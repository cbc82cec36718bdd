// Immediate-mode GUI: presses, hit tests through the matrix, pass order and depth, text placement rules,
// styles that persist, text fields, scroll views, skins and the display list queries.
//
// Index
// [SECTION] presses
// [SECTION] the matrix
// [SECTION] passes
// [SECTION] drawing rules
// [SECTION] styles
// [SECTION] text fields
// [SECTION] groups and scroll views
// [SECTION] skins
// [SECTION] the frame loop and the caches
// [SECTION] queries
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A component whose OnGUI is a lambda given by the test. The lambda runs once in each pass, so
// several times a frame, and a counter inside it has to depend on a control's result or on the
// event type.
class GuiProbe : public Behaviour {
 public:
  std::function<void(GuiProbe&)> draw;
  std::vector<EventType> passes;   // the event type each pass started with
  void OnGUI() override {
    // Noted before drawing, because a control that takes the event changes the current type to
    // Used.
    passes.push_back(Event::current.type);
    if (draw) draw(*this);
  }
};

// Builders for the input events of one frame, with positions in screen coordinates. Text and key
// events leave the position at its default: they go to the focused field, not to what lies under
// the pointer.
InputEvent Down(float x, float y) { return {InputEvent::Type::MouseDown, {x, y}, KeyCode::None, ""}; }
InputEvent Up(float x, float y) { return {InputEvent::Type::MouseUp, {x, y}, KeyCode::None, ""}; }
InputEvent Drag(float x, float y) { return {InputEvent::Type::MouseDrag, {x, y}, KeyCode::None, ""}; }
InputEvent Typed(const std::string& s) { return {InputEvent::Type::Text, {}, KeyCode::None, s}; }
InputEvent Key(KeyCode k) { return {InputEvent::Type::KeyDown, {}, k, ""}; }

// Feeds events straight into the GUI passes, without the frame loop or the input module. The world
// and the GUI state are shared by the whole process, so both are cleared before and after each
// test.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    World::Get().Clear();
    GUI::Reset();
  }
  void TearDown() override {
    World::Get().Clear();
    GUI::Reset();
  }
  // Pending starts are run at once, so the component takes part in the very next Frame. The lambda
  // usually captures locals of the test by reference; these must outlive the last frame that draws
  // it.
  GuiProbe* Add(std::function<void(GuiProbe&)> draw) {
    GuiProbe* p = World::Get().Create("gui")->AddComponent<GuiProbe>();
    p->draw = std::move(draw);
    World::Get().RunPendingStarts();
    return p;
  }
  // Without events the components still get their layout and repaint passes, which is enough to
  // fill the display list.
  void Frame(std::vector<InputEvent> events = {}) { GUI::RunPasses(World::Get().Behaviours(), events); }
};

// [SECTION] presses

struct PressCase {
  const char* name;
  // The outer list holds frames, the inner ones the events of a single frame. An empty inner list
  // is a frame in which nothing happens while a press may still be held.
  std::vector<std::vector<InputEvent>> frames;
  int presses;
};

class PressCases : public GuiTest, public ::testing::WithParamInterface<PressCase> {};

// The button covers x 10 to 110 and y 10 to 50, so (50, 20), (55, 25) and (60, 30) are inside.
// Each pass in which it returns true is recorded, so a press reported in two passes of one frame
// would fail the count.
TEST_P(PressCases, ReleaseInsideAfterPressInsideIsOnePress) {
  std::vector<EventType> pressedIn;
  Add([&](GuiProbe&) {
    if (GUI::Button({10, 10, 100, 40}, "OK")) pressedIn.push_back(Event::current.type);
  });
  for (const auto& f : GetParam().frames) Frame(f);
  EXPECT_EQ(static_cast<int>(pressedIn.size()), GetParam().presses);
  for (EventType t : pressedIn) EXPECT_EQ(t, EventType::Used);   // reported in the release's pass, which it used
}

// A press belongs to the button it began on, and the place of the release decides: dragging out
// and back still counts, while ending outside or starting outside does not. The last lambda names
// each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PressCases,
    ::testing::Values(
        PressCase{"tapInOneFrame", {{Down(50, 20), Up(50, 20)}}, 1},
        PressCase{"holdOverFrames", {{Down(50, 20)}, {}, {}, {Up(60, 30)}}, 1},
        PressCase{"releaseOutside", {{Down(50, 20)}, {Up(300, 300)}}, 0},
        PressCase{"pressOutside", {{Down(300, 300)}, {Up(50, 20)}}, 0},
        PressCase{"dragOutAndBack", {{Down(50, 20), Drag(300, 20)}, {Drag(55, 25), Up(55, 25)}}, 1},
        PressCase{"twoTaps", {{Down(50, 20), Up(50, 20)}, {Down(50, 20), Up(50, 20)}}, 2},
        PressCase{"releaseWithoutPress", {{Up(50, 20)}, {Up(50, 20)}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiTest, OneEventPressesAtMostOneButton) {
  int first = 0, second = 0, topmost = 0;
  Add([&](GuiProbe&) {
    GUI::depth = 5;
    if (GUI::Button({0, 0, 100, 100}, "a")) ++first;
    // Within one component the control drawn first gets the event, so of two buttons on the same
    // rectangle the second never sees it.
    if (GUI::Button({0, 0, 100, 100}, "b")) ++second;   // overlaps the first one
  });
  Add([&](GuiProbe&) {
    GUI::depth = 1;   // drawn above the other component
    if (GUI::Button({50, 50, 100, 100}, "top")) ++topmost;
  });
  Frame();   // depths take effect from the next round
  // The point (60, 60) lies in all three buttons, and the component with the lower depth must win.
  // The point (10, 10) further down lies outside the top button, which starts at 50, so the press
  // reaches the first button below.
  Frame({Down(60, 60), Up(60, 60)});
  EXPECT_EQ(topmost, 1);
  EXPECT_EQ(first + second, 0);
  Frame({Down(10, 10), Up(10, 10)});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(GuiTest, RepeatButtonIsTrueInEveryPassWhileHeldInside) {
  std::vector<EventType> trueIn;
  Add([&](GuiProbe&) {
    if (GUI::RepeatButton({0, 0, 50, 50}, "+")) trueIn.push_back(Event::current.type);
  });
  Frame({Down(10, 10)});
  // The frame has four passes, but the layout ahead of the press is not in the list because
  // nothing was held yet. The press's own pass shows as Used, since the button took the event.
  EXPECT_EQ(trueIn, (std::vector<EventType>{EventType::Used, EventType::Layout, EventType::Repaint}));
  trueIn.clear();
  Frame();
  EXPECT_EQ(trueIn.size(), 2u);   // layout and repaint of a frame without events
  trueIn.clear();
  // The list must stay empty even for the layout pass that runs ahead of the drag event itself.
  Frame({Drag(200, 200)});
  EXPECT_TRUE(trueIn.empty());    // held outside
  // Back inside and released within one frame: the passes before the release may give true and are
  // not checked. By the repaint the button has been let go, so neither this frame's repaint nor
  // the next one's may appear.
  Frame({Drag(20, 20), Up(20, 20)});
  Frame();
  EXPECT_EQ(std::count(trueIn.begin(), trueIn.end(), EventType::Repaint), 0);
}

TEST_F(GuiTest, ToggleFlipsOnPress) {
  bool value = false;
  // The control keeps no value of its own: the caller passes the old one in and stores what comes
  // back. The flip happens in the release's pass, so the repaint of the same frame already draws
  // the new state.
  Add([&](GuiProbe&) { value = GUI::Toggle({0, 0, 50, 20}, value, "sound"); });
  Frame({Down(5, 5), Up(5, 5)});
  EXPECT_TRUE(value);
  EXPECT_TRUE(GUI::FindButtonByText("sound")->on);
  // A press that ends outside leaves the value as it was.
  Frame({Down(5, 5), Up(100, 100)});
  EXPECT_TRUE(value);
}

// [SECTION] the matrix

struct MatrixCase {
  const char* name;
  // Called inside OnGUI ahead of the button, since each pass starts again with the identity matrix
  // and a transform set from outside would be lost.
  std::function<void()> transform;
  Vector2 tap;
  bool pressed;
};

class MatrixCases : public GuiTest, public ::testing::WithParamInterface<MatrixCase> {};

// The untransformed button covers x 100 to 150 and y 100 to 110, while taps are given in screen
// coordinates. A scale of zero on either axis leaves the matrix without an inverse, so no point
// can hit the button, not even the pivot.
TEST_P(MatrixCases, HitTestsGoThroughTheInverseMatrix) {
  int presses = 0;
  Add([&](GuiProbe&) {
    GetParam().transform();
    if (GUI::Button({100, 100, 50, 10}, "b")) ++presses;
  });
  Vector2 p = GetParam().tap;
  Frame({Down(p.x, p.y), Up(p.x, p.y)});
  EXPECT_EQ(presses, GetParam().pressed ? 1 : 0);
}

// Scaled twice about the origin the button covers x 200 to 300 and y 200 to 220, which holds (290,
// 215). Scaled three times about its centre (125, 105) it covers x 50 to 200 and y 90 to 120,
// which holds (170, 113).
INSTANTIATE_TEST_SUITE_P(
    Transforms, MatrixCases,
    ::testing::Values(
        MatrixCase{"identityInside", [] {}, {120, 105}, true},
        MatrixCase{"scaledTwiceAboutOrigin", [] { GUIUtility::ScaleAroundPivot({2, 2}, {0, 0}); }, {290, 215}, true},
        MatrixCase{"scaledAwayFromOldPlace", [] { GUIUtility::ScaleAroundPivot({2, 2}, {0, 0}); }, {120, 105}, false},
        MatrixCase{"scaledAboutItsCentre", [] { GUIUtility::ScaleAroundPivot({3, 3}, {125, 105}); }, {170, 113}, true},
        // Clockwise a quarter turn about the top-left corner: the button now hangs downwards, left of x 100.
        MatrixCase{"rotatedClockwise", [] { GUIUtility::RotateAroundPivot(90, {100, 100}); }, {95, 140}, true},
        MatrixCase{"rotatedOldPlace", [] { GUIUtility::RotateAroundPivot(90, {100, 100}); }, {120, 105}, false},
        MatrixCase{"rotationInsideScale", [] {
          // The scale moves the button's corner to (200, 200) and makes it 100 by 20. The quarter
          // turn about that corner then puts it at x 180 to 200 and y 200 to 300, so (190, 280) is
          // a hit.
          GUIUtility::ScaleAroundPivot({2, 2}, {0, 0});
          GUIUtility::RotateAroundPivot(90, {200, 200});   // pivot in screen terms: the button's corner
        }, {190, 280}, true},
        MatrixCase{"rotatedAndBack", [] {
          // Two opposite turns about the same pivot cancel out, so the tap at the old place hits
          // again.
          GUIUtility::RotateAroundPivot(37, {10, 10});
          GUIUtility::RotateAroundPivot(-37, {10, 10});
        }, {120, 105}, true},
        MatrixCase{"collapsedScale", [] { GUIUtility::ScaleAroundPivot({0, 0}, {125, 105}); }, {125, 105}, false},
        MatrixCase{"collapsedWidth", [] { GUIUtility::ScaleAroundPivot({0, 1}, {125, 105}); }, {125, 105}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuiTest, ScreenRectIsTheBoundsAfterTheMatrix) {
  Add([&](GuiProbe&) {
    // The turn swings the 50 x 10 box about its top-left corner, so it hangs down from there: x 90
    // to 100, y 100 to 150.
    GUIUtility::RotateAroundPivot(90, {100, 100});
    GUI::Box({100, 100, 50, 10}, "turned");
    // Transforms add up within a pass, so the turn has to be dropped before the scale for the
    // second box is set.
    GUI::matrix = Matrix4x4::identity();
    GUIUtility::ScaleAroundPivot({0, 0}, {10, 10});
    GUI::Box({0, 0, 40, 40}, "gone");
  });
  Frame();
  const DrawItem* t = GUI::FindText("turned");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->screenRect.x, 90, 1e-3);
  EXPECT_NEAR(t->screenRect.y, 100, 1e-3);
  EXPECT_NEAR(t->screenRect.width, 10, 1e-3);
  EXPECT_NEAR(t->screenRect.height, 50, 1e-3);
  // The item keeps the rectangle as the caller gave it; the matrix shows in screenRect alone.
  EXPECT_EQ(t->rect, Rect(100, 100, 50, 10));
  const DrawItem* g = GUI::FindText("gone");
  ASSERT_NE(g, nullptr);   // drawn (as nothing) without trouble
  EXPECT_EQ(g->screenRect.width, 0);
}

// [SECTION] passes

TEST_F(GuiTest, EachEventGetsALayoutAndItsPassThenLayoutAndRepaint) {
  // Neither probe draws anything; the recorded event types are all that is compared.
  GuiProbe* withLayout = Add(nullptr);
  GuiProbe* without = Add(nullptr);
  without->useGUILayout = false;
  Frame({Down(1, 1), Up(1, 1)});
  using E = EventType;
  EXPECT_EQ(withLayout->passes, (std::vector<E>{E::Layout, E::MouseDown, E::Layout, E::MouseUp, E::Layout, E::Repaint}));
  EXPECT_EQ(without->passes, (std::vector<E>{E::MouseDown, E::MouseUp, E::Repaint}));
  // The count is per component and pass: six for the first probe and three for the one without
  // layout.
  EXPECT_EQ(GUI::lastPassCount(), 9);
}

TEST_F(GuiTest, EveryPassStartsWhiteWithTheIdentityMatrix) {
  // Leaves its colour and matrix changed on purpose, so that anything carried over would show in
  // the component drawn after it.
  Add([](GuiProbe&) {
    GUI::color = Color(1, 0, 0, 0.5f);
    GUIUtility::ScaleAroundPivot({2, 2}, {5, 5});
    GUI::Box({0, 0, 10, 10}, "first");
  });
  // Overwritten in each pass, so the values checked are those of the last one, the repaint.
  Color seen;
  Matrix4x4 seenMatrix;
  Add([&](GuiProbe&) {
    seen = GUI::color;
    seenMatrix = GUI::matrix;
    GUI::Box({0, 0, 10, 10}, "second");
  });
  Frame({Down(1, 1)});
  EXPECT_EQ(seen, Color::white());
  EXPECT_TRUE(seenMatrix.IsIdentity());
  EXPECT_EQ(GUI::FindText("first")->color, Color(1, 0, 0, 0.5f));
}

TEST_F(GuiTest, LowerDepthIsDrawnLastAndDepthCarriesToTheNextRound) {
  Add([](GuiProbe&) { GUI::depth = 0; GUI::Box({0, 0, 1, 1}, "front"); });
  Add([](GuiProbe&) { GUI::depth = 10; GUI::Box({0, 0, 1, 1}, "back"); });
  // Sets its depth after drawing, which shows that the order comes from the depth a component
  // ended its earlier pass with, not from a sort of the items within the current pass.
  Add([](GuiProbe&) { GUI::Box({0, 0, 1, 1}, "middle"); GUI::depth = 5; });
  auto order = [] {
    std::string s;
    for (const auto& i : GUI::LastDisplayList().items) s += i.plainText + " ";
    return s;
  };
  Frame();
  EXPECT_EQ(order(), "front back middle ");   // all at depth 0 before their first pass: creation order
  Frame();
  // Depths 10, 5 and 0 are now known, and the highest is drawn first.
  EXPECT_EQ(order(), "back middle front ");
  const DrawItem* back = GUI::FindText("back");
  EXPECT_EQ(back->depth, 10);
  // The index is the component's place in this round's drawing order, not in the order of
  // creation: the back one was created second and now has index 0.
  EXPECT_EQ(back->componentIndex, 0);
  EXPECT_EQ(GUI::FindText("front")->componentIndex, 2);
}

TEST_F(GuiTest, DisabledOrInactiveComponentsGetNoPasses) {
  GuiProbe* off = Add(nullptr);
  GuiProbe* hidden = Add(nullptr);
  off->SetEnabled(false);
  hidden->gameObject()->SetActive(false);
  Frame({Down(1, 1)});
  EXPECT_TRUE(off->passes.empty());
  EXPECT_TRUE(hidden->passes.empty());
}

// [SECTION] drawing rules

TEST_F(GuiTest, ZeroSizeRectanglesAnchorTextAtThePointAndTakeNoPresses) {
  GUIStyle style;
  style.name = "anchor";
  style.fontSize = 20;
  style.wordWrap = true;
  style.clipping = TextClipping::Clip;   // a zero-width rectangle still shows its text
  int presses = 0;
  Add([&](GuiProbe&) {
    struct { TextAnchor a; const char* text; } cases[] = {
        {TextAnchor::MiddleCenter, "centre"}, {TextAnchor::MiddleLeft, "left"}, {TextAnchor::LowerRight, "lowright"}};
    for (auto& c : cases) {
      // One style object serves all three labels; each item keeps the alignment that was set when
      // it was drawn.
      style.alignment = c.a;
      GUI::Label({200, 300, 0, 0}, c.text, style);
    }
    style.alignment = TextAnchor::MiddleCenter;
    // The press is exactly at the button's position, yet an empty rectangle contains no point.
    if (GUI::Button({200, 300, 0, 0}, "nothing", style)) ++presses;
  });
  Frame({Down(200, 300), Up(200, 300)});
  EXPECT_EQ(presses, 0);
  const DrawItem* c = GUI::FindText("centre");
  ASSERT_TRUE(c && c->textLayout);
  // The origin is the text block's top-left corner, so adding half its size gives the centre,
  // which must fall on the anchor point.
  EXPECT_NEAR(c->textOrigin.x + c->textLayout->width / 2, 200, 0.01);
  EXPECT_NEAR(c->textOrigin.y + c->textLayout->height / 2, 300, 0.01);
  // A negative clip width stands for no clipping.
  EXPECT_LT(c->textClip.width, 0);
  EXPECT_EQ(c->textLayout->lines.size(), 1u);   // no width to wrap to
  const DrawItem* l = GUI::FindText("left");
  EXPECT_FLOAT_EQ(l->textOrigin.x, 200);
  const DrawItem* r = GUI::FindText("lowright");
  // Lower right alignment puts the end of the text at the point, so it reaches left and up from
  // there.
  EXPECT_FLOAT_EQ(r->textOrigin.x + r->textLayout->width, 200);
  EXPECT_FLOAT_EQ(r->textOrigin.y + r->textLayout->height, 300);
}

TEST_F(GuiTest, ZeroHighWrappedTextRunsDownwardsFromTheTop) {
  GUIStyle tip;
  tip.fontSize = 20;
  tip.wordWrap = true;
  tip.alignment = TextAnchor::MiddleCenter;
  // The rectangle has a width to wrap to but no height, so the two axes are treated differently:
  // the lines are centred across the 200 pixels, while the vertical alignment is not applied.
  Add([&](GuiProbe&) { GUI::Label({100, 400, 200, 0}, "^ Tip: a long tip of the day that wraps over lines", tip); });
  Frame();
  // FindText accepts a part of the plain text.
  const DrawItem* d = GUI::FindText("Tip:");
  ASSERT_TRUE(d && d->textLayout);
  EXPECT_GE(d->textLayout->lines.size(), 2u);
  // Centred vertically, two or more lines would begin above 400.
  EXPECT_FLOAT_EQ(d->textOrigin.y, 400);
  EXPECT_NEAR(d->textOrigin.x + d->textLayout->width / 2, 200, 0.01);   // the column still centres it
  EXPECT_LE(d->textLayout->width, 200);
  EXPECT_LT(d->textClip.width, 0);
}

TEST_F(GuiTest, OnePixelHighLabelsOverflowUnlessTheStyleClips) {
  GUIStyle loose, clipped;
  loose.fontSize = clipped.fontSize = 30;
  loose.alignment = clipped.alignment = TextAnchor::MiddleCenter;
  clipped.clipping = TextClipping::Clip;
  // Both rectangles are far lower than text of size 30, so the labels differ in whether the style
  // lets the text run out of them.
  Add([&](GuiProbe&) {
    GUI::Label({100, 100, 1, 1}, "loose", loose);
    GUI::Label({100, 200, 100, 1}, "clipped", clipped);
  });
  Frame();
  const DrawItem* a = GUI::FindText("loose");
  EXPECT_LT(a->textClip.width, 0);
  // The middle of a one-pixel rectangle at 100 is 100.5.
  EXPECT_NEAR(a->textOrigin.y + a->textLayout->height / 2, 100.5f, 0.01);   // centred around the point
  const DrawItem* b = GUI::FindText("clipped");
  // With clipping on, the clip is the label's own rectangle, 100 by 1, which leaves a single row
  // of the text.
  EXPECT_FLOAT_EQ(b->textClip.height, 1);
  EXPECT_FLOAT_EQ(b->textClip.width, 100);
}

TEST_F(GuiTest, NegativeSizesReachLeftAndUp) {
  GUIStyle pointer;
  pointer.name = "pointer";
  pointer.normal.background = std::make_shared<Texture>(4, 4);
  int presses = 0;
  Add([&](GuiProbe&) {
    // A width of -40 from x 100 covers x 60 to 100. In the same way a height of -60 from y 150
    // covers y 90 to 150, and the button below covers 250 to 300 on both axes, so the tap at 270
    // hits it.
    GUI::Box({100, 50, -40, 20}, GUIContent(), pointer);
    GUI::Box({100, 150, 30, -60}, "up", pointer);
    if (GUI::Button({300, 300, -50, -50}, "", pointer)) ++presses;
  });
  Frame({Down(270, 270), Up(270, 270)});
  auto boxes = GUI::FindAllByStyle("pointer");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0]->screenRect, Rect(60, 50, 40, 20));
  EXPECT_EQ(boxes[0]->backgroundRect, Rect(100, 50, -40, 20));   // the backend mirrors the picture
  EXPECT_EQ(boxes[1]->screenRect, Rect(100, 90, 30, 60));
  EXPECT_EQ(presses, 1);
}

TEST_F(GuiTest, ColoursAreRecordedUnclamped) {
  Add([](GuiProbe&) {
    // Channels above 1 and below 0 must arrive in the display list as they were set; limiting them
    // is left to whatever draws the list.
    GUI::color = Color(1.2f, 1, 1, -0.3f);
    GUI::backgroundColor = Color(0, 2, 0, 1);
    GUI::Box({0, 0, 5, 5}, "fade");
  });
  Frame();
  const DrawItem* d = GUI::FindText("fade");
  EXPECT_EQ(d->color, Color(1.2f, 1, 1, -0.3f));
  EXPECT_EQ(d->backgroundColor, Color(0, 2, 0, 1));
}

// [SECTION] styles

TEST_F(GuiTest, StyleChangesPersistAcrossPassesButDrawnItemsKeepTheirLook) {
  GUIStyle style;
  style.name = "money";
  style.fontSize = 20;
  style.alignment = TextAnchor::MiddleCenter;
  int frame = 0;
  Add([&](GuiProbe&) {
    GUI::Label({0, 0, 200, 50}, "before", style);
    // Changed in the repaint pass after the label was drawn, so the first frame is small
    // throughout and the new look first shows in the second frame.
    if (frame == 0 && Event::current.type == EventType::Repaint) {
      style.fontSize = 40;   // set in one pass, never set back
      style.alignment = TextAnchor::UpperLeft;
    }
  });
  Frame();
  // The height is copied out because the next frame builds a new display list, and the item found
  // here belongs to the old one.
  float small = GUI::FindText("before")->textLayout->height;
  ++frame;
  Frame();
  const DrawItem* d = GUI::FindText("before");
  EXPECT_GT(d->textLayout->height, small * 1.5f);
  EXPECT_FLOAT_EQ(d->textOrigin.y, 0);
  EXPECT_EQ(style.fontSize, 40);

  // An item drawn before a change keeps the look it was drawn with.
  GUIStyle shared;
  shared.fontSize = 10;
  // Removes the first probe, which would otherwise go on drawing its label next to the new one.
  World::Get().Clear();
  Add([&](GuiProbe&) {
    GUI::Label({0, 0, 300, 50}, "small one", shared);
    shared.fontSize = 30;
    GUI::Label({0, 60, 300, 50}, "big one", shared);
    shared.fontSize = 10;
  });
  Frame();
  // Size 10 against size 30: the smaller text must be less than half as high although both labels
  // share one style object.
  EXPECT_LT(GUI::FindText("small")->textLayout->height * 2, GUI::FindText("big")->textLayout->height);
}

TEST_F(GuiTest, PressedStateUsesTheActiveBackground) {
  GUIStyle button;
  button.name = "chip";
  // The two pictures are told apart as objects, by comparing pointers; their sizes play no part.
  button.normal.background = std::make_shared<Texture>(2, 2);
  button.active.background = std::make_shared<Texture>(3, 3);
  Add([&](GuiProbe&) { GUI::Button({0, 0, 50, 50}, "", button); });
  // Pressed without a release, so the repaint at the end of the frame still finds the button held.
  Frame({Down(10, 10)});
  const DrawItem* d = GUI::FindByStyle("chip");
  EXPECT_TRUE(d->pressed);
  EXPECT_EQ(d->texture, button.active.background);
  // With the pointer off the button the pressed look goes, even though no release has come yet.
  Frame({Drag(100, 100)});
  EXPECT_FALSE(GUI::FindByStyle("chip")->pressed);
  EXPECT_EQ(GUI::FindByStyle("chip")->texture, button.normal.background);
}

TEST_F(GuiTest, CalcHeightGrowsAsTheWidthShrinksAndCountsPadding) {
  GUIStyle s;
  s.fontSize = 16;
  s.wordWrap = true;
  // Left and right add up to 10, and so do top and bottom. A width of 150 therefore leaves 140 for
  // the text, and each height is 10 more than that of the lines.
  s.padding = {5, 5, 7, 3};
  GUIContent text("Design and development: a credits text long enough to wrap over several lines");
  float wide = s.CalcHeight(text, 2000), narrow = s.CalcHeight(text, 150);
  EXPECT_FLOAT_EQ(wide, s.lineHeight() + 10);
  EXPECT_GT(narrow, wide * 2.5f);
  EXPECT_FLOAT_EQ(narrow, MeasureText(text.text, s.TextSettingsFor(140)).y + 10);
  Vector2 size = s.CalcSize(GUIContent("ab"));
  EXPECT_FLOAT_EQ(size.x, MeasureText("ab", s.TextSettingsFor(0)).x + 10);
  // Without wrapping the width has no effect, so 150 gives the same single line as 2000 did.
  s.wordWrap = false;
  EXPECT_FLOAT_EQ(s.CalcHeight(text, 150), wide);
}

// [SECTION] text fields

TEST_F(GuiTest, TextFieldTakesTypingOnlyWhileFocused) {
  std::string text = "ab";
  std::string shown = "id-7";
  Add([&](GuiProbe&) {
    // The field returns the edited text and the caller has to store it, or the edit is gone by the
    // next pass.
    text = GUI::TextField({0, 0, 200, 30}, text);
    GUI::TextField({0, 100, 200, 30}, shown);   // the caller keeps nothing: it shows its own value again
  });
  // No field has been tapped yet, so the typed letter goes nowhere.
  Frame({Typed("x")});
  EXPECT_EQ(text, "ab");
  // The tap sets the focus within the same frame, so the text events after it already arrive. The
  // line feed is dropped, while the tag is kept as ordinary characters.
  Frame({Down(10, 10), Up(10, 10), Typed("ğ1\n"), Typed("<b>")});
  EXPECT_EQ(text, "abğ1<b>");
  // Takes away the characters of <b> and then the 1. The next Backspace removes ğ, two bytes in
  // UTF-8, in one go.
  Frame({Key(KeyCode::Backspace), Key(KeyCode::Backspace), Key(KeyCode::Backspace), Key(KeyCode::Backspace)});
  EXPECT_EQ(text, "abğ");
  Frame({Key(KeyCode::Backspace)});
  EXPECT_EQ(text, "ab");
  // Tapping the second field moves the focus there, so the first one stays as it is. The second
  // returns the typed text, but nobody stores it and its old value is shown.
  Frame({Down(10, 110), Up(10, 110), Typed("zz")});
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(shown, "id-7");
  const DrawItem* d = GUI::FindText("id-7");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, DrawItem::Kind::TextField);
}

TEST_F(GuiTest, FocusEndsWhenTheFieldIsNoLongerDrawn) {
  std::vector<bool> textInput;
  // The hook is told about changes of focus: true when a field gains it, false when the field is
  // gone.
  GUI::SetTextInputHook([&](bool on) { textInput.push_back(on); });
  bool open = true;
  std::string text;
  Add([&](GuiProbe&) {
    if (open) text = GUI::TextField({0, 0, 200, 30}, text);
  });
  Frame({Down(5, 5), Up(5, 5)});
  EXPECT_EQ(textInput, std::vector<bool>{true});
  open = false;
  Frame();
  EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
  open = true;
  // Drawing the field again does not bring the focus back; it would need another tap.
  Frame({Typed("lost")});
  EXPECT_EQ(text, "");
  // The hook refers to a local vector and TearDown still resets the GUI after this function
  // returns, so it is taken off first.
  GUI::SetTextInputHook(nullptr);
}

TEST_F(GuiTest, TextFieldKeepsTagsAsTextAndRespectsMaxLength) {
  std::string text;
  Add([&](GuiProbe&) { text = GUI::TextField({0, 0, 200, 30}, text, 3, GUI::skin->textField); });
  // The limit of 3 cuts the four typed characters to <b>. The plain text below still holds the
  // tag, whereas a label's plain text has its markup removed.
  Frame({Down(5, 5), Up(5, 5), Typed("<b>x")});
  EXPECT_EQ(text, "<b>");
  EXPECT_EQ(GUI::LastDisplayList().items[0].plainText, "<b>");
}

// [SECTION] groups and scroll views

TEST_F(GuiTest, GroupsOffsetAndClipTheirContent) {
  int presses = 0;
  Add([&](GuiProbe&) {
    // Inside the group positions count from its corner, so the button lies at x 110 to 210. The
    // group ends at x 150, so the first tap, at 170, is on the button but cut off.
    GUI::BeginGroup({100, 100, 50, 50});
    if (GUI::Button({10, 10, 100, 20}, "in group")) ++presses;
    GUI::EndGroup();
  });
  Frame({Down(170, 115), Up(170, 115)});   // on the button but outside the group
  EXPECT_EQ(presses, 0);
  Frame({Down(120, 115), Up(120, 115)});
  EXPECT_EQ(presses, 1);
  const DrawItem* d = GUI::FindText("in group");
  EXPECT_EQ(d->rect, Rect(110, 110, 100, 20));
  EXPECT_EQ(d->clip, Rect(100, 100, 50, 50));
}

TEST_F(GuiTest, ScrollViewKeepsItsPositionWithinTheContent) {
  Vector2 pos{0, 50};
  Add([&](GuiProbe&) {
    // The view is 200 high and the content 2000, so the vertical position runs from 0 to 1800. A
    // row at content y 100 with position 50 is drawn at 40 + 100 - 50 = 90.
    pos = GUI::BeginScrollView({40, 40, 200, 200}, pos, {0, 0, 400, 2000});
    GUI::Box({0, 100, 380, 30}, "row");
    GUI::EndScrollView();
  });
  Frame();
  EXPECT_EQ(GUI::FindText("row")->rect, Rect(40, 90, 380, 30));
  EXPECT_EQ(GUI::FindText("row")->clip, Rect(40, 40, 200, 200));
  // Out of range on both axes: -5 is raised to 0 and 99999 is lowered to 1800.
  pos = {-5, 99999};
  Frame();
  EXPECT_EQ(pos, Vector2(0, 1800));
}

TEST_F(GuiTest, LayoutScrollViewNeverGoesBelowZeroAndStacksLabels) {
  GUIStyle credits;
  credits.fontSize = 18;
  credits.wordWrap = true;
  Vector2 pos{3, -40};
  float measured = 0;
  Add([&](GuiProbe&) {
    GUILayout::BeginArea({50, 100, 300, 400});
    pos = GUILayout::BeginScrollView(pos, GUILayout::Width(300), GUILayout::Height(200));
    // Measured with the view's own width, as the height the layout should give the first label;
    // the second label must start right below it.
    measured = credits.CalcHeight(GUIContent("first label, which is long enough to wrap in the view"), 300);
    GUILayout::Label("first label, which is long enough to wrap in the view", credits);
    GUILayout::Label("second", credits);
    GUILayout::EndScrollView();
    GUILayout::EndArea();
  });
  Frame();
  // The negative vertical position is raised to 0, while the horizontal one is kept.
  EXPECT_EQ(pos, Vector2(3, 0));
  const DrawItem* first = GUI::FindText("first label");
  const DrawItem* second = GUI::FindText("second");
  ASSERT_TRUE(first && second);
  EXPECT_FLOAT_EQ(first->rect.y, 100);
  EXPECT_FLOAT_EQ(first->rect.height, measured);
  EXPECT_FLOAT_EQ(second->rect.y, 100 + measured);
  EXPECT_EQ(first->clip, Rect(50, 100, 300, 200));
  pos = {0, 5000};   // the far end is the caller's to limit
  Frame();
  EXPECT_FLOAT_EQ(pos.y, 5000);
}

// [SECTION] skins

TEST_F(GuiTest, SkinsLoadStylesWithPicturesThroughTheLoader) {
  std::string path = std::string(CORVELLE_BINARY_DIR) + "/gui_test_skin.json";
  {
    std::ofstream out(path);
    // The last style has three faults: a size that is text, an unknown alignment and an unknown
    // padding side. Each must give one log line and leave the default; the padding stays at its
    // default as a whole, although its left value was good.
    out << R"({"name": "t", "font": "DejaVuSans-Bold", "styles": {
      "box": {"wordWrap": true},
      "styleBubble": {"fontSize": 24, "alignment": "MiddleCenter", "padding": [1, 2, 3, 4],
                      "normal": {"background": "bubbleRight", "textColor": "#ff000080"},
                      "active": {"background": null}, "clipping": "Clip", "fontStyle": "Italic"},
      "styleCopy": {"base": "styleBubble", "fontSize": 12},
      "styleBad": {"fontSize": "big", "alignment": "Sideways", "padding": {"left": 3, "middle": 2}}}})";
  }
  std::vector<std::string> asked;
  // Stands in for reading picture files: it notes each name asked for and hands out a fresh small
  // texture.
  SetTextureLoader([&](const std::string& p) {
    asked.push_back(p);
    return std::make_shared<Texture>(2, 2);
  });
  std::vector<std::string> logged;
  SetLogSink([&](LogLevel, const std::string& m) { logged.push_back(m); });
  GUISkin skin = GUISkin::Load(path);
  // Sink and loader both refer to local vectors, so they are removed before the first ASSERT that
  // could leave the function.
  SetLogSink(nullptr);
  SetTextureLoader(nullptr);
  std::remove(path.c_str());

  EXPECT_TRUE(skin.box.wordWrap);
  EXPECT_EQ(skin.font, "DejaVuSans-Bold");
  EXPECT_EQ(skin.FindStyle("styleBubble")->font, "DejaVuSans-Bold");   // styles without a font take the skin's
  const GUIStyle* b = skin.FindStyle("styleBubble");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->fontSize, 24);
  EXPECT_EQ(b->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(b->padding, RectOffset(1, 2, 3, 4));
  EXPECT_EQ(b->clipping, TextClipping::Clip);
  EXPECT_EQ(b->fontStyle, FontStyle::Italic);
  EXPECT_NE(b->normal.background, nullptr);
  EXPECT_EQ(b->normal.backgroundPath, "bubbleRight");
  // The colour's last byte is its alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(b->normal.textColor.a, 0.5f, 0.01f);
  // One request in all: the style based on styleBubble does not ask again, and a null background
  // asks for nothing.
  EXPECT_EQ(asked, std::vector<std::string>{"bubbleRight"});
  const GUIStyle* copy = skin.FindStyle("styleCopy");
  EXPECT_EQ(copy->fontSize, 12);
  EXPECT_EQ(copy->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(copy->name, "styleCopy");
  const GUIStyle* bad = skin.FindStyle("styleBad");
  EXPECT_EQ(bad->fontSize, 0);
  EXPECT_EQ(bad->alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(bad->padding, RectOffset());
  EXPECT_EQ(logged.size(), 3u);
  for (const auto& m : logged) EXPECT_EQ(m.rfind("gui: ", 0), 0u) << m;

  GUIStyle mine = skin.GetStyle("styleBubble");   // a copy of its own
  mine.fontSize = 99;
  EXPECT_EQ(skin.FindStyle("styleBubble")->fontSize, 24);
}

TEST_F(GuiTest, MissingOrBrokenSkinGivesTheDefaultAndOneLogLine) {
  std::vector<std::string> logged;
  SetLogSink([&](LogLevel, const std::string& m) { logged.push_back(m); });
  GUISkin missing = GUISkin::Load("/nonexistent/skin.json");
  std::string path = std::string(CORVELLE_BINARY_DIR) + "/gui_test_broken.json";
  { std::ofstream(path) << "{ not json"; }
  GUISkin broken = GUISkin::Load(path);
  std::remove(path.c_str());
  SetLogSink(nullptr);
  // One line for each of the two loads; both still return a usable skin with its built-in styles
  // named.
  EXPECT_EQ(logged.size(), 2u);
  EXPECT_EQ(missing.button.name, "button");
  EXPECT_EQ(broken.label.name, "label");
  // For an unknown name FindStyle returns null, while GetStyle returns a style that carries the
  // name asked for.
  EXPECT_EQ(missing.FindStyle("styleWhite"), nullptr);
  EXPECT_EQ(missing.GetStyle("styleWhite").name, "styleWhite");
}

TEST_F(GuiTest, ShippedSkinsHoldTheNamedStyles) {
  for (const char* name : {"table", "lobby"}) {
    std::string file = GUISkin::FindSkinFile(name);
    ASSERT_FALSE(file.empty()) << name;
    std::vector<std::string> logged;
    // A stub picture for any name, so a log line can come from the skin's text but not from a
    // picture that fails to load.
    SetTextureLoader([](const std::string&) { return std::make_shared<Texture>(1, 1); });
    SetLogSink([&](LogLevel, const std::string& m) { logged.push_back(m); });
    GUISkin skin = GUISkin::Load(file);
    SetLogSink(nullptr);
    SetTextureLoader(nullptr);
    EXPECT_TRUE(logged.empty()) << name << ": " << (logged.empty() ? "" : logged[0]);
    EXPECT_GT(skin.customStyles.size(), 40u) << name;
  }
  GUISkin table = GUISkin::Load(GUISkin::FindSkinFile("table"));
  for (const char* style : {"styleWhite", "styleBubble", "styleWhiteGradient", "styleEarnLabel", "style1000000", "plusStyle"})
    EXPECT_NE(table.FindStyle(style), nullptr) << style;
  GUISkin lobby = GUISkin::Load(GUISkin::FindSkinFile("lobby"));
  for (const char* style : {"earnChipLabel", "earnChipHeader", "styleTextField", "backButton", "styleChipOnyx"})
    EXPECT_NE(lobby.FindStyle(style), nullptr) << style;
}

// [SECTION] the frame loop and the caches

TEST_F(GuiTest, InstalledRunnerTakesTheFramesInputEvents) {
  // Clears the pointer state, which is shared like the GUI's, so no press from elsewhere enters
  // the first frame.
  Input::Reset();
  GUI::Install();
  int presses = 0;
  Add([&](GuiProbe&) {
    if (GUI::Button({100, 100, 80, 40}, "Deal")) ++presses;
  });
  Input::FeedPointerDown(0, {120, 110});
  // The press is fed before the frame and read by the runner that Install set. It is still held
  // when the frame ends, so the button looks pressed but has not reported yet.
  FrameLoop::Frame(1 / 60.f);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(GUI::FindButtonByText("Deal")->pressed);
  Input::FeedPointerUp(0, {125, 115});
  FrameLoop::Frame(1 / 60.f);
  EXPECT_EQ(presses, 1);
  // A further frame without input must not report the same press again.
  FrameLoop::Frame(1 / 60.f);
  EXPECT_EQ(presses, 1);
  // The runner stays in the frame loop until it is taken out, and would go on for later tests that
  // use the loop.
  FrameLoop::SetGuiRunner(nullptr);
  Input::Reset();
}

TEST_F(GuiTest, RepaintOfUnchangedTextMeasuresNothingAgain) {
  GUIStyle wrap;
  wrap.wordWrap = true;
  wrap.fontSize = 18;
  Add([&](GuiProbe&) {
    GUI::Label({0, 0, 200, 100}, "<b>Hand history</b> of the last rounds", wrap);
    GUI::Button({0, 120, 100, 30}, "<color=lime>Deal</color>");
    GUI::Box({50, 200, 0, 0}, "cards left: 312", wrap);
  });
  // The first frame fills the layout cache; the counts are taken after it, so they cover the next
  // two frames alone.
  Frame();
  TextCacheStats before = GetTextCacheStats();
  Frame({Down(5, 5), Up(5, 5)});
  Frame();
  TextCacheStats after = GetTextCacheStats();
  EXPECT_EQ(after.layoutMisses, before.layoutMisses);
  // Three texts in two frames make six lookups. The first of these frames has extra passes for its
  // two events, so the layouts are looked up once a frame and not in each pass.
  EXPECT_EQ(after.layoutHits, before.layoutHits + 6);
}

// [SECTION] queries

TEST_F(GuiTest, QueriesFindByPlainTextAndStyle) {
  GUIStyle white;
  white.name = "styleWhite";
  Add([&](GuiProbe&) {
    GUI::Label({0, 0, 100, 20}, "<b>Deal</b> now", white);
    GUI::Button({0, 30, 100, 20}, "<color=lime>Deal</color>");
  });
  Frame();
  // Both texts contain Deal, so the longer text picks out the label, and the button query passes
  // the label over.
  EXPECT_EQ(GUI::FindText("Deal now")->kind, DrawItem::Kind::Label);
  EXPECT_EQ(GUI::FindButtonByText("Deal")->kind, DrawItem::Kind::Button);
  // The item's text keeps the markup as given, while plainText, which the searches use, is without
  // it.
  EXPECT_EQ(GUI::FindByStyle("styleWhite")->text, "<b>Deal</b> now");
  // A button drawn without a style of its own takes the skin's, which is named button.
  EXPECT_EQ(GUI::FindByStyle("button")->plainText, "Deal");
  EXPECT_EQ(GUI::FindText("nothing"), nullptr);
}

}  // namespace
}  // namespace engine
