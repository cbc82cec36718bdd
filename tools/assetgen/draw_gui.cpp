// GUI pictures: the table's wood and black button sets, banners, bubbles, panels, flags, the app icon
// and the generic backgrounds and icons that the GUI skins use.
// [SECTION] icons
// [SECTION] buttons and panels
// [SECTION] flags
// [SECTION] jobs
#include <algorithm>
#include <cmath>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/gen.h"

namespace assetgen {
namespace {

// Draws the table's and the menus' GUI pictures from formulas and saves each under the name the
// game loads it by. The icon functions return a signed distance, negative inside the shape, for a
// design in a 128-unit box that the caller places by corner and scale. The button, panel and badge
// functions paint such shapes on a Canvas from back to front, so the order of the fills decides
// what stays visible. AddGuiJobs hands this work to AddJob in four named groups, and SaveNine adds
// a stretch border to the pictures whose corners must keep their size. Apart from constants the
// functions share no state, so one picture can be changed without touching the next.
constexpr float PI = 3.14159265f;
const RGBA kWhite = {1, 1, 1, 1};
// Its zero alpha also serves as a signal: Icon128 takes a disc colour without alpha to mean that
// no disc is wanted.
const RGBA kClear = {0, 0, 0, 0};

// ---- [SECTION] icons: shapes in a 128 x 128 box, placed by (x, y, scale) ----

using Icon = std::function<Sdf(float x, float y, float s)>;   // top-left corner and scale of the 128 box

// The outline is a radius that depends on the angle. cos(a * 8) peaks eight times in a turn,
// giving eight teeth, and the threshold 0.3 makes each about 18 of its 45 degrees wide. Teeth
// reach radius 40; between them the radius is 32, but the united circle of 34 covers that, so the
// teeth stand out by 6 units. The hub hole is cut last, or the circle would fill it again.
Sdf Gear(float x, float y, float s) {
  float cx = x + 64 * s, cy = y + 64 * s;
  Sdf teeth = [=](float px, float py) {
    float a = std::atan2(py - cy, px - cx), r = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    float tooth = std::cos(a * 8) > 0.3f ? 40 * s : 32 * s;
    return r - tooth;
  };
  return Subtract(Union(teeth, Circle(cx, cy, 34 * s)), Circle(cx, cy, 14 * s));
}
// The three bars share one baseline: top plus height is 102 for each (70 + 32, 48 + 54, 28 + 74).
// When a bar's height changes, its top must move by the same amount the other way.
Sdf Bars(float x, float y, float s) {
  return Union(Union(RoundRect(x + 26 * s, y + 70 * s, 18 * s, 32 * s, 3 * s), RoundRect(x + 55 * s, y + 48 * s, 18 * s, 54 * s, 3 * s)),
               RoundRect(x + 84 * s, y + 28 * s, 18 * s, 74 * s, 3 * s));
}
// Cutting the inner rectangle leaves a frame 10 units thick. The arrow is added after the cut,
// because its shaft starts inside the doorway at x 56 and crosses the right post to end in a point
// at x 110.
Sdf ExitDoor(float x, float y, float s) {
  Sdf door = Subtract(RoundRect(x + 22 * s, y + 22 * s, 54 * s, 84 * s, 6 * s), RoundRect(x + 32 * s, y + 32 * s, 34 * s, 64 * s, 3 * s));
  Sdf arrow = Union(Segment(x + 56 * s, y + 64 * s, x + 100 * s, y + 64 * s, 6 * s),
                    Polygon({x + 88 * s, y + 46 * s, x + 110 * s, y + 64 * s, x + 88 * s, y + 82 * s}));
  return Union(door, arrow);
}
// The keyhole is a real hole in the shape, not a second colour, so whatever was painted before the
// icon shows through it: the disc in Icon128, the button face in MarkButton.
Sdf Shield(float x, float y, float s) {
  Sdf body = Polygon({x + 64 * s, y + 16 * s, x + 104 * s, y + 30 * s, x + 100 * s, y + 72 * s, x + 64 * s, y + 112 * s,
                      x + 28 * s, y + 72 * s, x + 24 * s, y + 30 * s});
  Sdf hole = Union(Circle(x + 64 * s, y + 56 * s, 10 * s), Polygon({x + 58 * s, y + 60 * s, x + 70 * s, y + 60 * s, x + 74 * s, y + 86 * s, x + 54 * s, y + 86 * s}));
  return Subtract(body, hole);
}
// The chip's centre is at (56, 70) and not in the middle of the box, which frees the upper right
// corner for the plus around (104, 28).
Sdf ChipPlus(float x, float y, float s) {
  float cx = x + 56 * s, cy = y + 70 * s;
  // Only the sign matters here: +1 removes the rim and -1 keeps it when intersected. The cosine
  // has a period of 60 degrees and exceeds 0.55 for about 19 of them, so each gap is about 19
  // degrees wide, the first one centred on the right-hand side.
  Sdf notches = [=](float px, float py) {   // six gaps in the rim, as on a chip's edge
    float a = std::atan2(py - cy, px - cx);
    return std::cos(a * 6) > 0.55f ? 1.0f : -1.0f;
  };
  Sdf rim = Intersect(Subtract(Circle(cx, cy, 40 * s), Circle(cx, cy, 30 * s)), notches);
  Sdf chip = Union(rim, Subtract(Circle(cx, cy, 24 * s), Circle(cx, cy, 18 * s)));
  Sdf plus = Union(Segment(x + 104 * s, y + 12 * s, x + 104 * s, y + 44 * s, 6 * s), Segment(x + 88 * s, y + 28 * s, x + 120 * s, y + 28 * s, 6 * s));
  return Union(chip, plus);
}
// Both strokes use the point (52, 90), so the corner of the tick closes without a notch. Move that
// point in both segments together.
Sdf TickIcon(float x, float y, float s) {
  return Union(Segment(x + 28 * s, y + 66 * s, x + 52 * s, y + 90 * s, 9 * s), Segment(x + 52 * s, y + 90 * s, x + 100 * s, y + 38 * s, 9 * s));
}
Sdf CrossIcon(float x, float y, float s) {
  return Union(Segment(x + 34 * s, y + 34 * s, x + 94 * s, y + 94 * s, 9 * s), Segment(x + 94 * s, y + 34 * s, x + 34 * s, y + 94 * s, 9 * s));
}
// An open ring with an arrowhead at one end. The ring's centre is at y 66 and its radius is 34, so
// its top lies at y 32, which is also the middle of the arrowhead's upright base from y 14 to 50.
// The head points right, into the gap, and so shows a clockwise turn.
Sdf RestartIcon(float x, float y, float s) {
  float cx = x + 64 * s, cy = y + 66 * s;
  Sdf arc = [=](float px, float py) {
    float a = std::atan2(py - cy, px - cx);
    float r = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    // The gap runs from -90 to -30 degrees. Since y grows downward, that is from the top of the
    // ring towards the upper right. The value 30 * s is only tested for being positive; its size
    // has no effect on the gap.
    float gap = (a > -PI / 2 && a < -PI / 6) ? 30 * s : 0;
    // The maximum of two distances is their intersection: a band 7 units to either side of radius
    // 34, kept only where the second term is negative.
    return std::max(std::fabs(r - 34 * s) - 7 * s, gap > 0 ? 1.0f : -1.0f);
  };
  Sdf head = Polygon({x + 64 * s, y + 14 * s, x + 92 * s, y + 32 * s, x + 64 * s, y + 50 * s});
  return Union(arc, head);
}
Sdf VideoIcon(float x, float y, float s) {
  Sdf frame = Subtract(RoundRect(x + 16 * s, y + 28 * s, 96 * s, 72 * s, 12 * s), RoundRect(x + 24 * s, y + 36 * s, 80 * s, 56 * s, 7 * s));
  return Union(frame, Polygon({x + 54 * s, y + 46 * s, x + 82 * s, y + 64 * s, x + 54 * s, y + 82 * s}));
}
Sdf BookIcon(float x, float y, float s) {
  Sdf pages = Subtract(RoundRect(x + 22 * s, y + 22 * s, 84 * s, 84 * s, 8 * s), RoundRect(x + 30 * s, y + 30 * s, 68 * s, 68 * s, 4 * s));
  Sdf lines = Union(Union(Segment(x + 42 * s, y + 48 * s, x + 86 * s, y + 48 * s, 4 * s), Segment(x + 42 * s, y + 64 * s, x + 86 * s, y + 64 * s, 4 * s)),
                    Segment(x + 42 * s, y + 80 * s, x + 72 * s, y + 80 * s, 4 * s));
  return Union(pages, lines);
}
Sdf Hamburger(float x, float y, float s) {
  Sdf a = Segment(x + 30 * s, y + 40 * s, x + 98 * s, y + 40 * s, 7 * s);
  Sdf b = Segment(x + 30 * s, y + 64 * s, x + 98 * s, y + 64 * s, 7 * s);
  Sdf c = Segment(x + 30 * s, y + 88 * s, x + 98 * s, y + 88 * s, 7 * s);
  return Union(Union(a, b), c);
}
Sdf Chevron(float x, float y, float s) { return Polygon({x + 40 * s, y + 18 * s, x + 100 * s, y + 64 * s, x + 40 * s, y + 110 * s}); }
Sdf BackArrow(float x, float y, float s) {
  return Union(Segment(x + 40 * s, y + 64 * s, x + 96 * s, y + 64 * s, 8 * s),
               Union(Segment(x + 40 * s, y + 64 * s, x + 64 * s, y + 40 * s, 8 * s), Segment(x + 40 * s, y + 64 * s, x + 64 * s, y + 88 * s, 8 * s)));
}
// The hook is a ring of radius 20 that is open from 90 to 171 degrees, the lower left because y
// grows downward. Its remaining end lies straight below the centre at y 48 + 20 = 68, exactly
// where the stem begins, so a change of radius or centre must move the stem as well.
Sdf Question(float x, float y, float s) {
  Sdf hook = [=](float px, float py) {
    float cx = x + 64 * s, cy = y + 48 * s;
    float a = std::atan2(py - cy, px - cx), r = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    float inArc = (a > -PI || a < PI * 0.5f) && !(a > PI * 0.5f && a < PI * 0.95f) ? -1.0f : 1.0f;
    return std::max(std::fabs(r - 20 * s) - 7 * s, inArc);
  };
  return Union(Union(hook, Segment(x + 64 * s, y + 68 * s, x + 64 * s, y + 80 * s, 7 * s)), Circle(x + 64 * s, y + 100 * s, 7 * s));
}
// The bowl is a circle cut by a rectangle: the cut at y 22 gives the flat rim, while the circle's
// own lower edge at y 74 gives the round bottom. The stem starts at y 72, two units inside the
// bowl, so no gap opens between them. The inner halves of the two handle rings vanish in the bowl.
Sdf Trophy(float x, float y, float s) {
  Sdf cup = Intersect(Circle(x + 64 * s, y + 34 * s, 40 * s), RoundRect(x + 24 * s, y + 22 * s, 80 * s, 60 * s, 4 * s));
  Sdf handles = Union(Ring(x + 28 * s, y + 44 * s, 14 * s, 4 * s), Ring(x + 100 * s, y + 44 * s, 14 * s, 4 * s));
  Sdf stem = Union(RoundRect(x + 56 * s, y + 72 * s, 16 * s, 22 * s, 2 * s), RoundRect(x + 38 * s, y + 94 * s, 52 * s, 14 * s, 4 * s));
  return Union(Union(cup, Intersect(handles, RoundRect(x, y + 20 * s, 128 * s, 50 * s, 0))), stem);
}
Sdf Bag(float x, float y, float s) {
  Sdf body = RoundRect(x + 24 * s, y + 44 * s, 80 * s, 66 * s, 10 * s);
  Sdf handle = Intersect(Ring(x + 64 * s, y + 44 * s, 22 * s, 5 * s), RoundRect(x, y, 128 * s, 44 * s, 0));
  return Union(body, handle);
}
// The parts overlap so that their union is one silhouette. The finger reaches up to y 12 while the
// two knuckles stop at y 48 and 52, which makes it read as a pointing hand.
Sdf Hand(float x, float y, float s) {
  Sdf palm = RoundRect(x + 36 * s, y + 58 * s, 58 * s, 52 * s, 16 * s);
  Sdf finger = RoundRect(x + 40 * s, y + 12 * s, 18 * s, 62 * s, 9 * s);
  Sdf knuckles = Union(RoundRect(x + 60 * s, y + 48 * s, 16 * s, 30 * s, 8 * s), RoundRect(x + 78 * s, y + 52 * s, 16 * s, 28 * s, 8 * s));
  Sdf thumb = Rotated(RoundRect(x + 18 * s, y + 62 * s, 34 * s, 16 * s, 8 * s), x + 36 * s, y + 70 * s, -30);
  return Union(Union(palm, finger), Union(knuckles, thumb));
}
Sdf Gamepad(float x, float y, float s) {
  Sdf body = RoundRect(x + 14 * s, y + 38 * s, 100 * s, 56 * s, 26 * s);
  Sdf dpad = Union(RoundRect(x + 32 * s, y + 60 * s, 26 * s, 10 * s, 2 * s), RoundRect(x + 40 * s, y + 52 * s, 10 * s, 26 * s, 2 * s));
  Sdf buttons = Union(Circle(x + 86 * s, y + 58 * s, 6 * s), Circle(x + 98 * s, y + 72 * s, 6 * s));
  return Subtract(body, Union(dpad, buttons));
}
Sdf Medal(float x, float y, float s) {
  Sdf ribbon = Union(Polygon({x + 40 * s, y + 10 * s, x + 58 * s, y + 10 * s, x + 70 * s, y + 54 * s, x + 54 * s, y + 58 * s}),
                     Polygon({x + 70 * s, y + 10 * s, x + 88 * s, y + 10 * s, x + 74 * s, y + 58 * s, x + 58 * s, y + 54 * s}));
  return Union(ribbon, Subtract(Circle(x + 64 * s, y + 82 * s, 30 * s), Star(x + 64 * s, y + 82 * s, 18 * s, 8 * s, 5)));
}
Sdf Envelope(float x, float y, float s) {
  Sdf body = Subtract(RoundRect(x + 16 * s, y + 32 * s, 96 * s, 66 * s, 8 * s), RoundRect(x + 23 * s, y + 39 * s, 82 * s, 52 * s, 4 * s));
  Sdf flap = Union(Segment(x + 22 * s, y + 38 * s, x + 64 * s, y + 70 * s, 4 * s), Segment(x + 64 * s, y + 70 * s, x + 106 * s, y + 38 * s, 4 * s));
  return Union(body, flap);
}
Sdf CodeIcon(float x, float y, float s) {
  Sdf l = Union(Segment(x + 44 * s, y + 40 * s, x + 22 * s, y + 64 * s, 6 * s), Segment(x + 22 * s, y + 64 * s, x + 44 * s, y + 88 * s, 6 * s));
  Sdf r = Union(Segment(x + 84 * s, y + 40 * s, x + 106 * s, y + 64 * s, 6 * s), Segment(x + 106 * s, y + 64 * s, x + 84 * s, y + 88 * s, 6 * s));
  return Union(Union(l, r), Segment(x + 72 * s, y + 32 * s, x + 56 * s, y + 96 * s, 5 * s));
}
Sdf DownArrow(float x, float y, float s) {
  return Union(Union(Segment(x + 64 * s, y + 22 * s, x + 64 * s, y + 78 * s, 8 * s), Polygon({x + 38 * s, y + 66 * s, x + 90 * s, y + 66 * s, x + 64 * s, y + 96 * s})),
               Segment(x + 30 * s, y + 106 * s, x + 98 * s, y + 106 * s, 6 * s));
}
Sdf ThumbUp(float x, float y, float s) {
  Sdf fist = RoundRect(x + 48 * s, y + 52 * s, 52 * s, 54 * s, 10 * s);
  Sdf thumb = Rotated(RoundRect(x + 54 * s, y + 18 * s, 20 * s, 46 * s, 10 * s), x + 64 * s, y + 52 * s, 18);
  Sdf cuff = RoundRect(x + 24 * s, y + 56 * s, 18 * s, 50 * s, 4 * s);
  return Union(Union(fist, thumb), cuff);
}
// The shoulders are the top of a circle of radius 38 around y 110, cut flat at y 104. They begin
// at y 72, 10 units below the head's lower edge at y 62, and this gap keeps head and body apart in
// a single ink.
Sdf PersonPlus(float x, float y, float s) {
  Sdf head = Circle(x + 52 * s, y + 44 * s, 18 * s);
  Sdf body = Intersect(Circle(x + 52 * s, y + 110 * s, 38 * s), RoundRect(x, y, 128 * s, 104 * s, 0));
  Sdf plus = Union(Segment(x + 100 * s, y + 40 * s, x + 100 * s, y + 72 * s, 6 * s), Segment(x + 84 * s, y + 56 * s, x + 116 * s, y + 56 * s, 6 * s));
  return Union(Union(head, body), plus);
}
Sdf CardsIcon(float x, float y, float s) {
  Sdf a = Rotated(RoundRect(x + 30 * s, y + 26 * s, 48 * s, 70 * s, 6 * s), x + 54 * s, y + 61 * s, -12);
  // The front card. It is also used, grown by 4 units, to cut the rear card, which leaves a clear
  // line between the two. Without it both would merge into one blot, since an icon is filled in
  // one colour.
  Sdf b = Rotated(RoundRect(x + 52 * s, y + 30 * s, 48 * s, 70 * s, 6 * s), x + 76 * s, y + 65 * s, 10);
  return Union(Subtract(a, Offset(b, 4 * s)), b);
}
// The movement arc is what remains of a ring of radius 54 to the right of x 90, about 60 degrees
// up and down from the horizontal. The rectangle only limits the ring, so the phone must stay
// outside that intersection.
Sdf PhoneTilt(float x, float y, float s) {
  Sdf phone = Rotated(Subtract(RoundRect(x + 40 * s, y + 16 * s, 48 * s, 92 * s, 8 * s), RoundRect(x + 46 * s, y + 26 * s, 36 * s, 68 * s, 3 * s)), x + 64 * s, y + 62 * s, -20);
  Sdf arrow = Intersect(Ring(x + 64 * s, y + 62 * s, 54 * s, 4 * s), RoundRect(x + 90 * s, y, 40 * s, 128 * s, 0));
  return Union(phone, arrow);
}
Sdf Speaker(float x, float y, float s) {
  Sdf body = Polygon({x + 22 * s, y + 50 * s, x + 44 * s, y + 50 * s, x + 70 * s, y + 26 * s, x + 70 * s, y + 102 * s,
                      x + 44 * s, y + 78 * s, x + 22 * s, y + 78 * s});
  const float cx = x + 70 * s, cy = y + 64 * s;
  // A half plane: the value turns negative, which means inside, once px passes x 78. The rings are
  // centred on the speaker's mouth at x 70, so the cut also keeps them 8 units clear of the body.
  Sdf right = [=](float px, float) { return cx + 8 * s - px; };   // the waves' right-hand half
  Sdf waves = Intersect(Union(Ring(cx, cy, 20 * s, 4.5f * s), Ring(cx, cy, 36 * s, 4.5f * s)), right);
  return Union(body, waves);
}
// The skirt starts 56 units wide, from x 36 to 92, which is the diameter of the dome's circle, so
// the sides run on without a step.
Sdf Bell(float x, float y, float s) {
  Sdf dome = Union(Circle(x + 64 * s, y + 50 * s, 28 * s), Polygon({x + 36 * s, y + 52 * s, x + 92 * s, y + 52 * s,
                                                                      x + 104 * s, y + 92 * s, x + 24 * s, y + 92 * s}));
  Sdf rim = RoundRect(x + 18 * s, y + 88 * s, 92 * s, 10 * s, 5 * s);
  return Union(Union(dome, rim), Union(Circle(x + 64 * s, y + 106 * s, 9 * s), Circle(x + 64 * s, y + 20 * s, 7 * s)));
}
// The lines are clipped to the globe's circle because they are drawn at full width. The two outer
// parallels lie 22 units from the centre, where the circle is only about 76 units wide, yet their
// segments are 88 long and would stick out at both sides.
Sdf Globe(float x, float y, float s) {
  const float cx = x + 64 * s, cy = y + 64 * s;
  Sdf meridians = Intersect(Union(Outline(Ellipse(cx, cy, 20 * s, 44 * s), 3.5f * s), Segment(cx, cy - 44 * s, cx, cy + 44 * s, 3.5f * s)),
                            Circle(cx, cy, 44 * s));
  Sdf parallels = Intersect(Union(Segment(cx - 44 * s, cy, cx + 44 * s, cy, 3.5f * s),
                                  Union(Segment(cx - 44 * s, cy - 22 * s, cx + 44 * s, cy - 22 * s, 3.5f * s),
                                        Segment(cx - 44 * s, cy + 22 * s, cx + 44 * s, cy + 22 * s, 3.5f * s))),
                            Circle(cx, cy, 44 * s));
  return Union(Ring(cx, cy, 44 * s, 4.5f * s), Union(meridians, parallels));
}
Sdf LevelStar(float x, float y, float s) { return Star(x + 64 * s, y + 68 * s, 50 * s, 21 * s, 5); }

// ---- [SECTION] buttons and panels ----

enum class Skin { Wood, Black };

// The colours and seed are captured by value, so the returned paint stays usable after this call.
// It works in picture pixels, not in units of the button's design, so a button of 256 pixels shows
// about twice as many grain lines as one of 128.
Paint WoodGrain(RGBA light, RGBA dark, uint32_t seed) {
  return [=](float x, float y) {
    // The noise changes five times more slowly along x than along y, which draws the grain out
    // sideways.
    float n = Fbm(x * 0.01f, y * 0.05f, seed, 3);
    // Without the noise the sine repeats about every 26 pixels of height; adding n * 10 bends and
    // crowds these bands so they look grown and not ruled.
    float grain = 0.5f + 0.5f * std::sin((y * 0.12f + n * 10) * 2.0f);
    // Squaring narrows the dark lines, and the share of the dark colour stays between 0.2 and 0.8.
    // A middle grain of 0.5 gives 0.2 + 0.6 * 0.25 = 0.35, still nearer to the light colour.
    return Mix(light, dark, 0.2f + 0.6f * grain * grain);
  };
}

// A square icon button of the table's interface sets.
Canvas SkinButton(Skin skin, const Icon& icon, bool pressed, int size = 128) {
  Canvas c(size, size);
  // Measures below are in units of a 128-pixel design and are multiplied by s, so a 256-pixel
  // button looks the same, only finer. The inset shrinks the pressed face by 2 units on each side.
  float s = size / 128.0f, inset = pressed ? 2 * s : 0;
  Sdf body = RoundRect(6 * s + inset, 6 * s + inset, 116 * s - 2 * inset, 116 * s - 2 * inset, 24 * s);
  // The shadow stays in place when the button is pressed and only gets fainter. It ends at y 126
  // and the resting face at y 122, so 4 units of it show below.
  c.Fill(Offset(RoundRect(6 * s, 10 * s, 116 * s, 116 * s, 24 * s), 0), {0, 0, 0, pressed ? 0.2f : 0.4f}, Whole(c));
  Paint face = skin == Skin::Wood ? WoodGrain(Hex(0xB07A44), Hex(0x7A4C24), 41) : Linear(0, 0, Hex(0x3A3A40), 0, size, Hex(0x121214));
  c.Fill(body, face, Whole(c));
  c.Fill(Outline(body, 2 * s), skin == Skin::Wood ? Hex(0x4A2C12) : Hex(0x6A6A72), Whole(c));
  c.Fill(Outline(Offset(body, -5 * s), 1 * s), skin == Skin::Wood ? Hex(0xE0B070, 0.5f) : Hex(0xFFFFFF, 0.12f), Whole(c));
  RGBA ink = skin == Skin::Wood ? Hex(0xFFF2D8) : Hex(0xF2F2F2);
  if (pressed) ink = Shade(ink, 0.82f);
  // The icon's box is 62 percent of the button and centred: at 128 pixels it is about 79 wide and
  // starts at about 24. Adding the inset moves the pressed mark right and down with the press.
  float k = 0.62f * s, off = (size - 128 * k) / 2 + inset;
  // The icon is placed when its function is called, so it is built twice: a dark copy one unit low
  // and then the ink one unit high, which makes the mark look raised. Swapping the two fills would
  // put the shadow over the ink.
  c.Fill(icon(off, off + 1 * s, k), {0, 0, 0, 0.35f}, Whole(c));
  c.Fill(icon(off, off - 1 * s, k), ink, Whole(c));
  // This veil comes last so that it dims the face, its border lines and the mark together, on top
  // of the ink's own darkening.
  if (pressed) c.Fill(body, {0, 0, 0, 0.18f}, Whole(c));
  return c;
}

// A wide rounded button (nine-slice) with a vertical gradient.
Canvas PlainButton(int w, int h, RGBA top, RGBA bottom, RGBA border, bool pressed, float radius) {
  Canvas c(w, h);
  // Here the measures are plain pixels and do not grow with w and h, because the picture is
  // stretched by its borders and not scaled as a whole.
  float inset = pressed ? 2 : 0;
  c.Fill(RoundRect(3, 5, w - 6, h - 6, radius), {0, 0, 0, pressed ? 0.15f : 0.3f}, Whole(c));
  // The height loses the inset once, not twice, so a pressed button keeps its lower edge while its
  // top sinks. With h = 96 the face runs from y 3 to 91 at rest and from y 5 to 91 pressed.
  Sdf body = RoundRect(3 + inset, 3 + inset, w - 6 - 2 * inset, h - 8 - inset, radius);
  c.Fill(body, Linear(0, 0, pressed ? Shade(top, 0.85f) : top, 0, h, pressed ? Shade(bottom, 0.85f) : bottom), Whole(c));
  c.Fill(Outline(body, 1.5f), border, Whole(c));
  // A faint gloss over the upper 45 percent. The face is shrunk by 3 pixels first, so the gloss
  // stays off the border line.
  c.Fill(Intersect(Offset(body, -3), RoundRect(0, 0, w, h * 0.45f, 0)), {1, 1, 1, 0.12f}, Whole(c));
  return c;
}

// The pixel size of the square answer buttons: about the largest they are drawn at on a 2400-pixel-high
// screen, so they are never enlarged much there.
constexpr int kMarkButtonSize = 256;

// A square answer button (a yes or a no): a rounded face in `face`'s colour with its mark in white,
// drawn over a soft shadow. It has no stretch border: a square control shows it scaled alike both ways,
// so the mark keeps its shape at every size. Pressed, the face sinks a little and darkens.
Canvas MarkButton(RGBA face, const Icon& mark, bool pressed) {
  const int size = kMarkButtonSize;
  Canvas c(size, size);
  const float s = size / 128.0f, inset = pressed ? 2 * s : 0;
  // The pressed look comes from the gradient: both ends get darker, from 1.15 and 0.8 of the
  // face's colour to 1.0 and 0.7. No veil is laid over the mark as in SkinButton; the mark gets
  // its own slightly grey white instead.
  const RGBA top = Shade(face, pressed ? 1.0f : 1.15f), bottom = Shade(face, pressed ? 0.7f : 0.8f);
  c.Fill(RoundRect(6 * s, 10 * s, 116 * s, 114 * s, 26 * s), {0, 0, 0, pressed ? 0.2f : 0.35f}, Whole(c));
  // The inset is taken twice from the height, so this face shrinks evenly: y 6 to 120 at rest, y 8
  // to 118 pressed, in design units.
  Sdf body = RoundRect(6 * s + inset, 6 * s + inset, 116 * s - 2 * inset, 114 * s - 2 * inset, 26 * s);
  c.Fill(body, Linear(0, 6 * s, top, 0, 120 * s, bottom), Whole(c));
  c.Fill(Outline(body, 1.5f * s), Shade(face, 0.5f), Whole(c));
  c.Fill(Intersect(Offset(body, -4 * s), RoundRect(0, 0, size, 52 * s, 0)), {1, 1, 1, 0.14f}, Whole(c));
  // With s = 2 the scale is 1.28 and the mark's box about 164 pixels, so it starts at about 46 at
  // rest and, with an inset of 4 pixels, at about 50 when pressed.
  const float k = 0.64f * s, off = (size - 128 * k) / 2 + inset;
  c.Fill(mark(off, off + 2.5f * s, k), {0, 0, 0, 0.3f}, Whole(c));   // the mark's shadow, for contrast
  c.Fill(mark(off, off, k), pressed ? Hex(0xE6E6E6) : kWhite, Whole(c));
  return c;
}

// A borderWidth of 0 skips the outline, and the border colour then has no effect. The body keeps 2
// pixels away from the picture's edge on each side, which leaves room for the outline.
Canvas Panel(int w, int h, RGBA fill, RGBA border, float radius, float borderWidth = 2) {
  Canvas c(w, h);
  Sdf body = RoundRect(2, 2, w - 4, h - 4, radius);
  c.Fill(body, fill, Whole(c));
  if (borderWidth > 0) c.Fill(Outline(body, borderWidth), border, Whole(c));
  return c;
}

Canvas SkinPanel(Skin skin, int w, int h) {
  Canvas c(w, h);
  // Both rounded lines end their corners 30 pixels from the edge: 2 + 28 for this body and 12 + 18
  // for the fine inner line. The border of 40 given to SaveNine covers that. Larger radii here
  // need a larger border there, or the corners are distorted when the panel is stretched.
  Sdf body = RoundRect(2, 2, w - 4, h - 4, 28);
  c.Fill(body, skin == Skin::Wood ? WoodGrain(Hex(0x8A5A30), Hex(0x5A3618), 77) : Linear(0, 0, Hex(0x2A2A2E, 0.97f), 0, h, Hex(0x0E0E10, 0.97f)), Whole(c));
  c.Fill(Outline(body, 3), skin == Skin::Wood ? Hex(0xD8A868) : Hex(0x707078), Whole(c));
  c.Fill(Outline(RoundRect(12, 12, w - 24, h - 24, 18), 1), skin == Skin::Wood ? Hex(0xF0C888, 0.4f) : Hex(0xFFFFFF, 0.1f), Whole(c));
  return c;
}

Canvas TopBar(Skin skin) {
  Canvas c(360, 100);
  c.FillAll(skin == Skin::Wood ? WoodGrain(Hex(0x9A6A3A), Hex(0x6A4220), 13) : Linear(0, 0, Hex(0x2C2C30), 0, 100, Hex(0x101012)));
  // The dark edge and the light line above it take up y 88 to 100. They lie within the bottom
  // border of 24 pixels that the jobs save with this picture, so a taller bar does not thicken
  // them.
  c.Fill(RoundRect(0, 92, 360, 8, 0), skin == Skin::Wood ? Hex(0x3A220E) : Hex(0x000000), Whole(c));
  c.Fill(RoundRect(0, 88, 360, 3, 0), skin == Skin::Wood ? Hex(0xE0B070, 0.6f) : Hex(0x808088, 0.6f), Whole(c));
  return c;
}

Canvas Banner(RGBA col) {
  Canvas c(512, 128);
  Box all = Whole(c);
  RGBA dark = Shade(col, 0.55f);
  // The tails go first because they reach to x 70 while the ribbon's body starts at x 48: the body
  // must cover these 22 pixels for the tails to seem to come from behind it. The point at (24, 72)
  // cuts the swallowtail notch.
  c.Fill(Polygon({0, 34, 70, 34, 70, 110, 0, 110, 24, 72}), dark, all);         // the ribbon's tails
  c.Fill(Polygon({512, 34, 442, 34, 442, 110, 512, 110, 488, 72}), dark, all);
  // The two small triangles are the folds between tail and body, darker than either. Their upper
  // edge at y 98 is hidden by the body, which ends at y 100.
  c.Fill(Polygon({48, 98, 70, 110, 70, 98}), Shade(col, 0.35f), all);
  c.Fill(Polygon({464, 98, 442, 110, 442, 98}), Shade(col, 0.35f), all);
  Sdf body = RoundRect(48, 14, 416, 86, 10);
  c.Fill(body, Linear(0, 14, Shade(col, 1.2f), 0, 100, Shade(col, 0.85f)), all);
  c.Fill(Outline(RoundRect(56, 22, 400, 70, 6), 1.2f), {1, 1, 1, 0.5f}, all);
  return c;
}

Canvas Bubble(int tail) {   // tail: 1 right, -1 left, 0 none
  Canvas c(256, 176);
  Sdf body = RoundRect(8, 8, 240, 124, 30);
  // The tail starts at y 120, inside the body that ends at y 132, and is united with it before
  // painting, so neither a seam nor an outline crosses the joint. The left tail mirrors the right
  // one: each x is 256 minus its partner. Without a tail the picture keeps its full height, so the
  // three kinds are interchangeable.
  if (tail > 0) body = Union(body, Polygon({182, 120, 232, 120, 236, 170}));
  if (tail < 0) body = Union(body, Polygon({74, 120, 24, 120, 20, 170}));
  c.Fill(Offset(body, 1), {0, 0, 0, 0.25f}, {0, 0, 256, 176});
  c.Fill(body, Linear(0, 8, Hex(0xFFFFFF), 0, 170, Hex(0xEDEDED)), Whole(c));
  c.Fill(Outline(body, 1.5f), Hex(0xB8B8B8), Whole(c));
  return c;
}

// On a disc the icon shrinks to 66 percent, a box of about 84 pixels starting at about 22, so that
// it stays within the circle. Without a disc it uses the full 128 pixels and starts at 0.
Canvas Icon128(const Icon& icon, RGBA ink, RGBA disc = kClear) {
  Canvas c(128, 128);
  if (disc.a > 0) c.Fill(Circle(64, 64, 60), Linear(0, 0, Shade(disc, 1.15f), 0, 128, Shade(disc, 0.8f)), Whole(c));
  float k = disc.a > 0 ? 0.66f : 1.0f, off = (128 - 128 * k) / 2;
  c.Fill(icon(off, off, k), ink, Whole(c));
  return c;
}

// The settings card's picture column: one white mark on a dark disc beside each of the eight rows (hand
// and finger gestures, sound, level bonus, card totals, reminders, learning mode, language), drawn in the
// shape of the column's box (0.09375 H by 0.45 H) so the marks keep their shape, each at its row's height.
Canvas SettingsColumn() {
  constexpr int kWidth = 100, kHeight = 480;   // the box's 5 : 24
  // The centre of each row as a share of the column's height, paired with marks by index, so both
  // arrays must change together. Neighbours are about 61 pixels apart, which leaves about 15 clear
  // between marks 46 pixels high.
  constexpr float kRowShare[8] = {0.0486f, 0.1764f, 0.3042f, 0.4319f, 0.5597f, 0.6875f, 0.8153f, 0.9431f};
  const Icon marks[8] = {PhoneTilt, Hand, Speaker, LevelStar, CardsIcon, Bell, BookIcon, Globe};
  Canvas c(kWidth, kHeight);
  for (int row = 0; row < 8; ++row) {
    const Canvas mark = Icon128(marks[row], kWhite, Hex(0x3A3A42));
    // The share gives the mark's centre and half its side leads to the top: the first row is
    // 0.0486 * 480 - 23, or about 0.3. The clamp keeps a mark whole inside the picture should a
    // share come closer to either end.
    const float side = 46, top = std::clamp(kRowShare[row] * kHeight - side / 2, 0.0f, kHeight - side);
    c.Draw(mark, (kWidth - side) / 2, top, side / 128);
  }
  return c;
}

// The small mark at the foot of a learning-mode bubble, drawn tinted black: a "more" triangle pointing
// down, with clear room around it, so it reads as a mark and not as a blot.
Canvas BubbleMark() {
  Canvas c(64, 64);
  c.Fill(Polygon({14, 20, 50, 20, 32, 46}), kWhite, Whole(c));
  return c;
}

// A done mark in the lower-right corner of a clear square, so the item it is drawn over still shows.
Canvas DoneBadge() {
  Canvas c(128, 128);
  const float cx = 94, cy = 94, r = 30;
  c.Fill(Circle(cx, cy, r + 5), kWhite, Whole(c));
  const RGBA green = Hex(0x2EAA4A);
  c.Fill(Circle(cx, cy, r), Linear(0, cy - r, Shade(green, 1.15f), 0, cy + r, Shade(green, 0.8f)), Whole(c));
  // The tick's box is 70 percent of the disc's diameter, 42 pixels. Since the icon is placed by
  // its corner, half the box, 64 * k = 21, is taken from the centre.
  const float k = 2 * r * 0.7f / 128;
  c.Fill(TickIcon(cx - 64 * k, cy - 64 * k, k), kWhite, Whole(c));
  return c;
}

// ---- [SECTION] flags (each 128 x 80, rounded) ----

Canvas Flag(int lang) {
  const int W = 128, H = 80;
  // The flag is painted with square corners on this canvas and rounded once at the end, so the
  // single fills need not care about the corners.
  Canvas f(W, H);
  Box all = Whole(f);
  auto stripes = [&](std::vector<RGBA> cols, bool vertical) {
    // The cast makes the division a floating-point one; whole numbers would give 0 for each start.
    // Every stripe is widened by half a pixel on both sides, because an edge such as 128 / 3 falls
    // within a pixel and would otherwise let a thin seam through.
    for (size_t i = 0; i < cols.size(); ++i) {
      float a = static_cast<float>(i) / cols.size(), b = static_cast<float>(i + 1) / cols.size();
      if (vertical) f.Fill(RoundRect(a * W - 0.5f, 0, (b - a) * W + 1, H, 0), cols[i], all);
      else f.Fill(RoundRect(0, a * H - 0.5f, W, (b - a) * H + 1, 0), cols[i], all);
    }
  };
  // The number is also the picture's file name under Languages, so the order of the cases must
  // match the languages' numbering. The default case draws number 7 and would also catch a number
  // out of range.
  switch (lang) {
    case 0:  // Turkish: crescent and star on red
      f.FillAll(Solid(Hex(0xE30A17)));
      // The cut circle is 4 smaller and sits 5 further right, so it passes the red edge of the big
      // one by a pixel on the right. This opens the crescent there and leaves it 9 pixels thick on
      // the left.
      f.Fill(Subtract(Circle(50, 40, 20), Circle(55, 40, 16)), kWhite, all);
      f.Fill(Star(76, 40, 10, 4, 5, 180), kWhite, all);
      break;
    case 1: {  // English: the Union flag, simplified
      f.FillAll(Solid(Hex(0x012169)));
      // The order builds the layers: white diagonals, thin red ones within them, then the white
      // upright cross over both, and the red cross last. The last step leaves a white edge of 5
      // pixels above and below and 6 at the sides.
      Sdf diag = Union(Segment(0, 0, W, H, 8), Segment(W, 0, 0, H, 8));
      f.Fill(diag, kWhite, all);
      f.Fill(Union(Segment(0, 0, W, H, 2.5f), Segment(W, 0, 0, H, 2.5f)), Hex(0xC8102E), all);
      f.Fill(Union(RoundRect(0, 28, W, 24, 0), RoundRect(50, 0, 28, H, 0)), kWhite, all);
      f.Fill(Union(RoundRect(0, 33, W, 14, 0), RoundRect(56, 0, 16, H, 0)), Hex(0xC8102E), all);
      break;
    }
    case 2:  // Spanish
      // The gold is listed twice because the stripes are equally high; two in a row make the
      // middle band half the flag.
      stripes({Hex(0xAA151B), Hex(0xF1BF00), Hex(0xF1BF00), Hex(0xAA151B)}, false);
      break;
    case 3:  // Portuguese: green and red with a gold disc
      f.FillAll(Solid(Hex(0xDA291C)));
      f.Fill(RoundRect(0, 0, W * 0.4f, H, 0), Hex(0x046A38), all);
      f.Fill(Ring(W * 0.4f, 40, 15, 3.5f), Hex(0xFFE900), all);
      f.Fill(RoundRect(W * 0.4f - 8, 32, 16, 18, 4), kWhite, all);
      break;
    case 4: stripes({Hex(0x0055A4), kWhite, Hex(0xEF4135)}, true); break;
    case 5: stripes({kWhite, Hex(0x0039A6), Hex(0xD52B1E)}, false); break;
    case 6:  // Chinese: five gold stars on red
      f.FillAll(Solid(Hex(0xDE2910)));
      f.Fill(Star(24, 22, 12, 4.6f, 5), Hex(0xFFDE00), all);
      for (auto [x, y] : {std::pair<float, float>{44, 10}, {52, 18}, {52, 30}, {44, 38}}) f.Fill(Star(x, y, 4, 1.6f, 5), Hex(0xFFDE00), all);
      break;
    default:  // Japanese
      f.FillAll(Solid(kWhite));
      f.Fill(Circle(64, 40, 22), Hex(0xBC002D), all);
      break;
  }
  Canvas c(W, H);
  // The finished flag is used as the paint of a rounded rectangle. The casts drop the fraction, so
  // a sample at x 12.5 reads column 12 and the copy is neither shifted nor blurred. The lambda
  // refers to the local f, so it must not be kept beyond this call.
  c.Fill(RoundRect(0, 0, W, H, 10), [&](float x, float y) { return f.Get(static_cast<int>(x), static_cast<int>(y)); }, all);
  c.Fill(Outline(RoundRect(0.5f, 0.5f, W - 1, H - 1, 10), 0.8f), {0, 0, 0, 0.35f}, all);
  return c;
}

Canvas AppIcon() {
  Canvas c(192, 192);
  Box all = Whole(c);
  Sdf body = RoundRect(6, 6, 180, 180, 40);
  c.Fill(body, Radial(96, 80, 150, Hex(0x2E8B4E), Hex(0x0E4A24)), all);
  c.Fill(Outline(body, 3), Hex(0xE2C06A), all);
  // The cards and the chip come from the same drawing functions as the table's own, so the icon
  // follows a change of their design. They are laid down in the order back, front, chip, and the
  // chip therefore covers the cards' lower left.
  Canvas back = DrawCard(0, 0, 0);
  Canvas front = DrawCard(0, 12, 1);
  c.DrawTurned(back, 76, 90, 0.42f, -14);
  c.DrawTurned(front, 112, 92, 0.42f, 10);
  Canvas chip = DrawChip(0, 5, 80);
  c.DrawTurned(chip, 66, 136, 1, 0);
  return c;
}

// ---- [SECTION] jobs ----

void SaveNine(const Canvas& c, const std::string& path, int border) {
  // The picture and its border data must go under the same path to belong together. The border, in
  // pixels of the picture, has to contain the rounded corner and still leave a middle to stretch:
  // the scroll thumb is 32 wide with 14 on each side, so 4 columns remain.
  SavePicture(c, path);
  SaveBorderMeta(path, border, border, border, border);
}

}  // namespace

void AddGuiJobs() {
  struct SkinIcon {
    const char* name;
    Icon icon;
    // A row that gives only name and icon gets this size. It is passed on only for the first table
    // below; the second one is drawn at SkinButton's own default, also 128.
    int size = 128;
  };
  // The yes and no buttons are the table's largest square buttons: drawn at their size, they stay sharp.
  const std::vector<SkinIcon> woodBlack = {{"earnChips", ChipPlus}, {"yes", TickIcon, kMarkButtonSize}, {"no", CrossIcon, kMarkButtonSize},
                                           {"restart", RestartIcon}, {"sponsor", VideoIcon}, {"rules", BookIcon}};
  // This set is kept apart for its file names: its wooden pictures carry no skin word, as in
  // settingsButton and settingsButtonBlack, while the set above names both skins, as in yesWood
  // and yesBlack.
  const std::vector<SkinIcon> plainBlack = {{"settingsButton", Gear}, {"strategy", Bars}, {"exitButton", ExitDoor}, {"privacyButton", Shield}};
  // The lambda copies both tables, so they stay valid for the job even after this function has
  // returned. The names point to string literals, which live as long as the program.
  AddJob("table buttons", [=] {
    for (const auto& b : woodBlack)
      for (Skin skin : {Skin::Wood, Skin::Black})
        for (bool pressed : {false, true})
          SavePicture(SkinButton(skin, b.icon, pressed, b.size),
                      std::string(b.name) + (skin == Skin::Wood ? "Wood" : "Black") + (pressed ? "Pressed" : ""));
    for (const auto& b : plainBlack)
      for (Skin skin : {Skin::Wood, Skin::Black})
        for (bool pressed : {false, true})
          SavePicture(SkinButton(skin, b.icon, pressed), std::string(b.name) + (skin == Skin::Wood ? "" : "Black") + (pressed ? "Pressed" : ""));
    SavePicture(SkinButton(Skin::Wood, Hamburger, false), "drawer");
    SavePicture(SkinButton(Skin::Black, Hamburger, false), "drawerBlack");
  });
  AddJob("table panels", [] {
    SaveNine(TopBar(Skin::Wood), "Top", 24);
    SaveNine(TopBar(Skin::Black), "TopBlack", 24);
    SaveNine(SkinPanel(Skin::Wood, 256, 256), "drawerBackground", 40);
    SaveNine(SkinPanel(Skin::Black, 256, 256), "drawerBackgroundBlack", 40);
    for (Skin skin : {Skin::Wood, Skin::Black}) {
      // A plain panel: the drawer's cards and the history put their own texts and controls on it.
      Canvas c = SkinPanel(skin, 512, 256);
      SaveNine(c, skin == Skin::Wood ? "gestureInstruction" : "gestureInstructionBlack", 40);
    }
    // The banners get a border of 0, so no edge of them is held at a fixed size and the ribbon's
    // tails scale with the rest.
    SaveNine(Banner(Hex(0x2E9A48)), "bannerGreen", 0);
    SaveNine(Banner(Hex(0xC0282C)), "bannerRed", 0);
    SaveNine(Banner(Hex(0x2A5CC0)), "bannerBlue", 0);
    SaveNine(Banner(Hex(0x2A2A2E)), "bannerBlack", 0);
    // The names are matched to FeltColor by index, so their order must follow the felts'
    // numbering.
    const char* totals[] = {"cardTotalBackground", "cardTotalBackgroundBlue", "cardTotalBackgroundRed", "cardTotalBackgroundBlack", "cardTotalBackgroundPurple"};
    for (int t = 0; t < 5; ++t) {
      Canvas c(160, 72);
      // The radius is half the pill's height of 66, which makes the ends full half circles. The
      // border of 34 below must not reach half the picture's height, 36, and so leaves 4 rows to
      // stretch.
      Sdf pill = RoundRect(3, 3, 154, 66, 33);
      c.Fill(pill, Linear(0, 0, Shade(FeltColor(t), 0.55f), 0, 72, Shade(FeltColor(t), 0.3f)), Whole(c));
      c.Fill(Outline(pill, 2), WithAlpha(Shade(FeltColor(t), 2.2f), 0.9f), Whole(c));
      SaveNine(c, totals[t], 34);
    }
    // The bottom border of 56 begins at y 176 - 56 = 120, the row where the tail starts, so a
    // taller bubble does not lengthen its tail.
    SaveNine(Bubble(1), "bubbleRight", 56);
    SaveNine(Bubble(-1), "bubbleLeft", 56);
    SaveNine(Bubble(0), "bubbleNeutral", 56);
    SaveNine(PlainButton(128, 96, Hex(0xFFFFFF), Hex(0xE2E2E2), Hex(0xA8A8A8), false, 22), "buttonWhite", 30);
    SaveNine(PlainButton(128, 96, Hex(0xFFFFFF), Hex(0xE2E2E2), Hex(0xA8A8A8), true, 22), "buttonWhitePressed", 30);
    SavePicture(MarkButton(Hex(0x2EAA4A), TickIcon, false), "yesColor");
    SavePicture(MarkButton(Hex(0x2EAA4A), TickIcon, true), "yesColorPressed");
    SavePicture(MarkButton(Hex(0xD03030), CrossIcon, false), "noColor");
    SavePicture(MarkButton(Hex(0xD03030), CrossIcon, true), "noColorPressed");
  });
  AddJob("flags and icon", [] {
    // The eight numbers match the cases in Flag, with 7 falling to its default.
    for (int l = 0; l < 8; ++l) SavePicture(Flag(l), "Languages/" + std::to_string(l));
    SavePicture(AppIcon(), "ic_launcher");
  });
  AddJob("gui generic", [] {
    const RGBA gold = Hex(0xE8B84A), dark = Hex(0x1C1C20, 0.88f);
    SaveNine(Panel(128, 128, dark, Hex(0x5A5A62), 24), "GUI/panel", 32);
    SaveNine(Panel(128, 128, Hex(0x0A0A0C, 0.94f), Hex(0x2A2A30), 24), "GUI/panelDark", 32);
    SaveNine(Panel(96, 96, Hex(0xFFFFFF, 0.16f), Hex(0xFFFFFF, 0.35f), 18), "GUI/box", 24);
    SaveNine(Panel(96, 96, Hex(0x000000, 0.55f), Hex(0x000000, 0.0f), 18, 0), "GUI/boxDark", 24);
    SaveNine(Panel(128, 128, Hex(0x1A1A1E, 0.92f), gold, 20, 2.5f), "GUI/statsBox", 32);
    SaveNine(Panel(128, 128, Hex(0x101014, 0.92f), Hex(0xC9A44C), 20, 3), "GUI/insuranceBox", 32);
    SaveNine(Panel(128, 64, Hex(0x000000, 0.5f), kClear, 30, 0), "GUI/earnLabel", 30);
    // The table's statistics frames: see-through enough that the page caption drawn under the graph
    // frame reads as clearly as the title above it.
    SaveNine(Panel(128, 128, Hex(0x1A1A1E, 0.4f), gold, 20, 2.5f), "GUI/statsFrame", 32);
    // Behind a panel's text: darkest at the top line and fading out well before the bottom, so a tall
    // text box never hangs a dark slab below the panel it sits on.
    Canvas gesture(128, 128);
    gesture.Fill(RoundRect(2, 2, 124, 124, 30), [](float, float y) {
      // The opacity is full, 0.45, down to y 30, then falls evenly and reaches 0 at y 80; at y 55
      // it is half, 0.225. The clamp is needed because the plain formula exceeds 1 near the top
      // and turns negative below y 80.
      return RGBA{0, 0, 0, 0.45f * std::max(0.0f, std::min(1.0f, (80 - y) / 50))};
    }, Whole(gesture));
    SaveNine(gesture, "GUI/gestureText", 30);
    SaveNine(Panel(256, 80, Hex(0x101014, 0.85f), Hex(0xFFFFFF, 0.25f), 24, 1.5f), "GUI/notification", 30);
    SaveNine(Panel(128, 128, Hex(0xFFFFFF), Hex(0xC8C8C8), 22), "GUI/rateBox", 32);
    SaveNine(Panel(128, 64, Hex(0xFFFFFF), Hex(0x9A9A9A), 12), "GUI/textField", 16);
    SaveNine(Panel(32, 64, Hex(0xFFFFFF, 0.5f), kClear, 12, 0), "GUI/scrollThumb", 14);
    SaveNine(PlainButton(128, 96, Hex(0x4A4A52), Hex(0x26262A), Hex(0x0E0E10), false, 22), "GUI/button", 30);
    SaveNine(PlainButton(128, 96, Hex(0x4A4A52), Hex(0x26262A), Hex(0x0E0E10), true, 22), "GUI/buttonPressed", 30);
    SaveNine(PlainButton(192, 96, Hex(0xE84040), Hex(0xA81818), Hex(0x600A0A), false, 30), "GUI/redButton", 36);
    SaveNine(PlainButton(192, 96, Hex(0xE84040), Hex(0xA81818), Hex(0x600A0A), true, 30), "GUI/redButtonPressed", 36);
    SavePicture(MarkButton(Hex(0x30A850), TickIcon, false), "GUI/yes");
    SavePicture(MarkButton(Hex(0x30A850), TickIcon, true), "GUI/yesPressed");
    SavePicture(MarkButton(Hex(0x74747C), CrossIcon, false), "GUI/no");
    SavePicture(MarkButton(Hex(0x74747C), CrossIcon, true), "GUI/noPressed");
    // The consent popup's link to the privacy policy: a square blue button with the white shield of privacy.
    SavePicture(MarkButton(Hex(0x3A7AE0), Shield, false), "GUI/privacyLink");

    Canvas white(16, 16);
    white.FillAll(Solid(kWhite));
    SavePicture(white, "GUI/white");
    Canvas black(16, 16);
    black.FillAll(Solid(Hex(0x000000)));
    SavePicture(black, "GUI/black");
    // Nothing is filled in, so the button's picture stays as clear as a new canvas and only the
    // control behind the name remains.
    Canvas clear(16, 16);
    SavePicture(clear, "GUI/themeButton");
    Canvas dot(32, 32);
    dot.Fill(Circle(16, 16, 14), kWhite, Whole(dot));
    SavePicture(dot, "GUI/whiteDot");
    Canvas ring(128, 128);
    ring.Fill(Ring(64, 64, 58, 4), kWhite, Whole(ring));
    SavePicture(ring, "GUI/whiteCircle");
    Canvas gradient(256, 64);
    // Squaring makes the fade drop quickly at first: the left edge is opaque, and halfway across
    // only a quarter of the opacity is left.
    gradient.FillAll([](float x, float) { float t = 1 - x / 256; return RGBA{1, 1, 1, t * t}; });
    SavePicture(gradient, "GUI/whiteGradient");
    Canvas bevel(128, 128);
    bevel.Fill(Circle(64, 64, 58), Linear(0, 6, Hex(0xFFFFFF), 0, 122, Hex(0x9A9AA2)), Whole(bevel));
    // The inner disc's gradient runs the other way, dark at the top and light at the bottom, so
    // the 10 pixels of the outer disc left around it look like a raised rim.
    bevel.Fill(Circle(64, 64, 48), Linear(0, 16, Hex(0xB8B8C0), 0, 112, Hex(0xF2F2F6)), Whole(bevel));
    SavePicture(bevel, "GUI/circleBevel");
    // Both states come from the same measures, so a control does not jump when it changes its
    // picture; only the colour, the tick and the knob's place differ.
    for (bool on : {false, true}) {
      Canvas box(64, 64);
      box.Fill(RoundRect(6, 6, 52, 52, 10), on ? Hex(0x2EAA4A) : Hex(0xFFFFFF, 0.15f), Whole(box));
      box.Fill(Outline(RoundRect(6, 6, 52, 52, 10), 2), Hex(0xFFFFFF, 0.85f), Whole(box));
      if (on) box.Fill(TickIcon(8, 8, 0.38f), kWhite, Whole(box));
      SavePicture(box, on ? "GUI/checkBoxOn" : "GUI/checkBox");
      Canvas sw(128, 64);
      Sdf track = RoundRect(4, 10, 120, 44, 22);
      sw.Fill(track, on ? Hex(0x2EAA4A) : Hex(0x6A6A72), Whole(sw));
      // The knob's centre is 24 pixels from either end of the track, which runs from x 4 to 124.
      // With a radius of 18 it keeps 6 pixels clear at its end in both states.
      sw.Fill(Circle(on ? 100.0f : 28.0f, 32, 18), kWhite, Whole(sw));
      SavePicture(sw, on ? "GUI/toggleOn" : "GUI/toggleOff");
    }
    SavePicture(Icon128(TickIcon, Hex(0x2EAA4A)), "GUI/tick");
    SavePicture(Icon128(Hand, kWhite), "GUI/hand");
    SavePicture(Icon128(Chevron, kWhite), "GUI/arrowRight");
    SavePicture(Icon128(BackArrow, kWhite, Hex(0x3A3A42)), "GUI/backButton");
    SavePicture(Icon128(RestartIcon, kWhite, Hex(0x3A3A42)), "GUI/retrieveBet");
    SavePicture(Icon128(PhoneTilt, kWhite, Hex(0x3A3A42)), "GUI/swingRetrieve");
    SavePicture(SettingsColumn(), "GUI/settingsImages");
    SavePicture(BubbleMark(), "GUI/bubbleMark");
    SavePicture(Icon128(Question, kWhite, Hex(0x2A6AD0)), "GUI/howToButton");
    SavePicture(Icon128(Trophy, kWhite, Hex(0xD89A20)), "GUI/awards");
    SavePicture(Icon128(Bag, kWhite, Hex(0x8A3AC0)), "GUI/shop");
    SavePicture(Icon128(Gamepad, kWhite, Hex(0x2E9A48)), "GUI/gameServices");
    SavePicture(Icon128(Trophy, kWhite, Hex(0x2A6AD0)), "GUI/highscore");
    SavePicture(Icon128(Medal, kWhite, Hex(0xD89A20)), "GUI/achievement");
    SavePicture(Icon128(Bars, kWhite, Hex(0x2E9A48)), "GUI/stats");
    SavePicture(DoneBadge(), "GUI/done");
    SavePicture(Icon128(Shield, kWhite, Hex(0x2A6AD0)), "GUI/dataPrivacy");
    SavePicture(Icon128(CodeIcon, kWhite, Hex(0x3A3A42)), "GUI/codeButton");
    SavePicture(Icon128(Envelope, kWhite, Hex(0xD06A20)), "GUI/supportButton");
    SavePicture(Icon128(DownArrow, kWhite, Hex(0x2EAA4A)), "GUI/download");
    SavePicture(Icon128(ThumbUp, kWhite, Hex(0x3A5A9A)), "GUI/facebook");
    SavePicture(Icon128(PersonPlus, kWhite, Hex(0x2A9AD8)), "GUI/twitter");
    SavePicture(Icon128(CardsIcon, kWhite, Hex(0x3A3A42)), "GUI/cardsLeft");
    SavePicture(Icon128(CardsIcon, kWhite, Hex(0x8A3AC0)), "GUI/deck");
    Canvas plus(64, 64);
    plus.Fill(Union(Segment(32, 12, 32, 52, 6), Segment(12, 32, 52, 32, 6)), kWhite, Whole(plus));
    SavePicture(plus, "GUI/plus");
    Canvas star(128, 128);
    star.Fill(Star(64, 68, 58, 24, 5), Linear(0, 10, Hex(0xFFE070), 0, 120, Hex(0xE0A020)), Whole(star));
    SavePicture(star, "GUI/star");
    Canvas hit(128, 128);
    hit.Fill(Star(64, 64, 60, 30, 10), kWhite, Whole(hit));
    SavePicture(hit, "GUI/hit");
    Canvas spark(64, 64);
    spark.Fill(Star(32, 32, 30, 6, 4, 0), kWhite, Whole(spark));
    SavePicture(spark, "GUI/spark");
    Canvas soft(128, 128);
    soft.FillAll([](float x, float y) {
      float r = std::sqrt((x - 64) * (x - 64) + (y - 64) * (y - 64)) / 64;
      // In the corners r exceeds 1, and a negative base with a fractional exponent would give no
      // number, so the value is held at 0 before the power is taken. Halfway out the opacity is
      // about 0.29.
      return RGBA{1, 1, 1, std::pow(std::max(0.0f, 1 - r), 1.8f)};
    });
    SavePicture(soft, "GUI/glowSmall");
    SavePicture(soft, "GUI/playGlow");
    Canvas glow(512, 512);
    glow.FillAll([](float x, float y) {
      float r = std::sqrt((x - 256) * (x - 256) + (y - 256) * (y - 256)) / 256;
      // The higher exponent gathers the light nearer the centre than in the small glow: halfway
      // out about 0.22 is left.
      return RGBA{1, 1, 1, std::pow(std::max(0.0f, 1 - r), 2.2f)};
    });
    SavePicture(glow, "GUI/glow");
    Canvas shadow(256, 256);
    shadow.FillAll([](float x, float y) {
      float r = std::sqrt((x - 128) * (x - 128) + (y - 128) * (y - 128)) / 128;
      // Multiplying by 4 before the clamp keeps the shadow at its full 0.6 out to three quarters
      // of the radius, 96 pixels, and puts the whole fade into the last quarter.
      return RGBA{0, 0, 0, 0.6f * std::max(0.0f, std::min(1.0f, (1 - r) * 4))};
    });
    SavePicture(shadow, "GUI/playShadow");
    Canvas tri(128, 128);
    tri.Fill(Offset(Polygon({40, 24, 108, 64, 40, 104}), 4), kWhite, Whole(tri));
    SavePicture(tri, "GUI/trianglePlay");
    Canvas sun(512, 512);
    sun.Fill(Circle(256, 256, 254), [](float x, float y) {
      float a = std::atan2(y - 256, x - 256), r = std::sqrt((x - 256) * (x - 256) + (y - 256) * (y - 256)) / 256;
      // The cosine peaks 16 times in a turn and exceeds 0.2 for about 10 of every 22.5 degrees,
      // which gives 16 rays slightly narrower than the gaps between them.
      float ray = std::cos(a * 16) > 0.2f ? 1.0f : 0.0f;
      return RGBA{1, 1, 1, ray * std::max(0.0f, 1 - r) * 0.9f};
    }, Whole(sun));
    SavePicture(sun, "GUI/sunburst");
    Canvas hat(128, 128);
    hat.Fill(Polygon({20, 100, 64, 18, 108, 100}), Hex(0xD02020), Whole(hat));
    // The brim and the bobble are painted after the cone so that they hide its lower edge and its
    // tip.
    hat.Fill(RoundRect(12, 92, 104, 22, 11), kWhite, Whole(hat));
    hat.Fill(Circle(64, 18, 12), kWhite, Whole(hat));
    SavePicture(hat, "GUI/christmasHat");
    Canvas history(64, 64);
    history.Fill(Circle(32, 32, 28), kWhite, Whole(history));
    SavePicture(history, "GUI/historyBubble");
    Canvas natural(64, 64);
    // Drawn over a history bubble: a gold ring and a small star, so the bubble's total stays readable.
    natural.Fill(Ring(32, 32, 28, 3), Hex(0xE8B84A), Whole(natural));
    natural.Fill(Star(52, 12, 10, 4.5f, 5), Hex(0xE8B84A), Whole(natural));
    SavePicture(natural, "GUI/historyNatural");
    // Chips for other sizes are drawn anew and not enlarged from the table's pictures, so their
    // edges and figures stay sharp. The big play chip passes true for plain, which leaves out the
    // value.
    SavePicture(DrawChip(0, 1000000, 128), "GUI/chipGold");
    SavePicture(DrawChip(0, 5, 256), "GUI/redChip");
    SavePicture(DrawChip(0, 10, 256), "GUI/blueChip");
    SavePicture(DrawChip(0, 10000, 256), "GUI/greenChip");
    SavePicture(DrawChip(0, 500, 256), "GUI/offer");
    SavePicture(DrawChip(4, 1000000, 512, true), "GUI/playChip");
    Canvas rug(256, 256);
    rug.Fill(RoundRect(8, 8, 240, 240, 40), Radial(128, 110, 200, Shade(FeltColor(0), 1.3f), Shade(FeltColor(0), 0.7f)), Whole(rug));
    // The ring's centre lies below the picture, so only the top of its circle is seen: a shallow
    // arc that is highest at y 300 - 200 = 100 in the middle.
    rug.Fill(Ring(128, 300, 200, 2), Hex(0xF2D47A, 0.6f), Whole(rug));
    rug.Fill(Outline(RoundRect(8, 8, 240, 240, 40), 4), Hex(0x6A4220), Whole(rug));
    SavePicture(rug, "GUI/rug");
    // Shown in boxes twice as wide as high, so it is drawn in that shape (its letters keep their form); its
    // lowest fifth stays empty, where the about screen's credits begin.
    Canvas maker(512, 256);
    TextStyle st;
    st.font = Font::SansBold;
    st.size = 104;
    // The limit of 460 leaves at least 26 pixels free on each side of the 512, since the text is
    // centred at x 256.
    st.maxWidth = 460;
    st.color = kWhite;
    st.shadow = 4;
    DrawText(maker, "QUENBY", 256, 88, st);
    // The same style is used again for the second line: only size and font change, while the
    // colour, the width limit and the shadow carry over. At y 176 and size 46 the line ends near y
    // 199, above the empty fifth that starts at about y 205.
    st.size = 46;
    st.font = Font::Sans;
    DrawText(maker, "G A M E S", 256, 176, st);
    SavePicture(maker, "GUI/makerLogo");
  });
}

}  // namespace assetgen
