// Sprites, materials and the camera as they come out of the software renderer, GUI items painted by it, and
// the window backend's event handling.
//
// [SECTION] Scene sprites
// [SECTION] GUI items
// [SECTION] Particles and screenshots
// [SECTION] Window backend
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <filesystem>
#include <unistd.h>

#include "engine/backend/sdl_window.h"
#include "engine/backend/software_renderer.h"
#include "engine/gui/gui.h"
#include "engine/loop/loop.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/testing/harness.h"
#include "engine/text/text.h"

using namespace engine;

namespace {

// Colours are packed as 0xRRGGBBAA, so shifting right by 24 leaves red and masking with 255 leaves
// alpha. Tests below take pixels apart that way. kBlack has full alpha, so it differs from a
// transparent pixel, which is 0.
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0x00FF00FFu, kBlue = 0x0000FFFFu, kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0x000000FFu;

// Every texel is written, including its alpha. The result is shared, so a test can keep changing
// texels through the pointer after handing it to a sprite.
TexturePtr Solid(int w, int h, uint32_t rgba) {
  auto t = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, rgba);
  return t;
}

// Comparing hex strings instead of integers makes a failed check print the channels: half red over
// black reads 800000FF. Eight digits and the terminator fit the buffer.
std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", v);
  return buf;
}

// A 100 x 200 screen seen by a camera at (0, 0, -10) with half-height 1: 100 pixels per world unit, so a
// sprite at 100 px per unit shows texel for pixel. World (0, 0) is the pixel (50, 100).
class RenderTest : public ::testing::Test {
 protected:
  // The harness is built in the initializer list, so the screen size is set before the scene
  // exists. ResetScene runs in the body, after the nullptr initializer of camera, which would
  // otherwise overwrite the pointer it stores.
  RenderTest() : h_(Harness::Options{100, 200}) { ResetScene(); }
  // Clearing the world takes the old camera and sprites with it, so camera is assigned anew here.
  // Any SpriteRenderer pointer a test got earlier must not be used after this call.
  void ResetScene() {
    World::Get().Clear();
    GameObject* cam = World::Get().Create("camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 1;
    camera->backgroundColor = Color::black();
  }
  // The object belongs to the world and the returned pointer is only borrowed. A null texture is
  // passed on to MakeSprite, which gives a sprite without a picture; MissingPicturesDrawNothing
  // relies on that.
  SpriteRenderer* AddSprite(TexturePtr tex, Vector3 pos, const char* name = "sprite") {
    GameObject* obj = World::Get().Create(name);
    obj->transform()->SetPosition(pos);
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = MakeSprite(tex);
    return r;
  }
  // Render is given only the GUI list and the target, so camera and sprites come from the world as
  // it stands at the call. Each call paints a new image, so nothing of an earlier frame can make a
  // check pass. The size must match the harness screen for the pixel positions in the tests to
  // hold.
  Texture Draw(const DisplayList& gui = {}) {
    Texture image(100, 200);
    renderer.Render(gui, image);
    return image;
  }
  Harness h_;
  Camera* camera = nullptr;
  SoftwareRenderer renderer;
};

}  // namespace

// GUI item helpers.

namespace {

// Borders go in as left, right, top, bottom. The clip of negative size stands for no clipping:
// boxes built here paint in full until a test sets a real clip.
DrawItem BoxItem(Rect rect, TexturePtr tex, int l = 0, int r = 0, int t = 0, int b = 0) {
  DrawItem item{DrawItem::Kind::Box};
  item.rect = rect;
  item.backgroundRect = rect;
  item.texture = std::move(tex);
  item.border[0] = l; item.border[1] = r; item.border[2] = t; item.border[3] = b;
  item.clip = {0, 0, -1, -1};
  return item;
}

// 6 x 6: red 2-pixel corners, green edges, a blue 2 x 2 middle.
TexturePtr NineSliceTexture() {
  auto t = Solid(6, 6, kBlue);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // The two flags tell whether a texel lies in a border column or a border row. Texel (0, 5)
      // is in both and turns red, (0, 3) only in a column and turns green, and (2, 3) is in
      // neither and stays blue.
      bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
      if (ex && ey) t->SetPixel(x, y, kRed);
      else if (ex || ey) t->SetPixel(x, y, kGreen);
    }
  return t;
}

// Paints one item without a scene or camera. Nearest filtering keeps texel colours exact, so
// checks can compare for equality, and the opaque black underneath means that a kBlack pixel was
// not touched by the item.
Texture Paint(const DrawItem& item, int w = 100, int h = 100) {
  Texture img(w, h);
  SoftwareRenderer r;
  r.filter = TextureFilter::Nearest;
  r.FillRect(img, {0, 0, float(w), float(h)}, Color::black());
  r.DrawItem(img, item);
  return img;
}

}  // namespace

// [SECTION] Scene sprites

TEST_F(RenderTest, DrawOrderFollowsQueueThenOrderThenDepthThenCreation) {
  // Two overlapping 10 x 10 sprites, A (red) made before B (blue); which one shows where they overlap.
  struct Case { const char* what; int queueA, orderA; float zA; int queueB, orderB; float zB; uint32_t top; };
  // A covers columns 45 to 54. B is shifted by 0.02 units, which is 2 pixels, and covers 47 to 56.
  // Column 50 therefore lies in both, 46 only in A and 56 only in B. For depth, z -3 is 7 units
  // from the camera and z 0 is 10 units away.
  const Case cases[] = {
      {"ties go to the later one", 3000, 0, 0, 3000, 0, 0, kBlue},
      {"higher sortingOrder on top", 3000, 5, 0, 3000, 0, 0, kRed},
      {"lower queue below whatever the order", 1, 99, 0, 3000, 0, 0, kBlue},
      {"higher queue on top", 4000, 0, 0, 3000, 40, 0, kRed},
      {"nearer to the camera on top", 3000, 0, -3, 3000, 0, 0, kRed},
      {"order before depth", 3000, 0, -3, 3000, 1, 0, kBlue},
  };
  for (const Case& c : cases) {
    // Without a fresh scene the sprites of earlier cases would still be drawn and take part in the
    // ordering.
    ResetScene();
    SpriteRenderer* a = AddSprite(Solid(10, 10, kRed), {0, 0, c.zA}, "a");
    SpriteRenderer* b = AddSprite(Solid(10, 10, kBlue), {0.02f, 0, c.zB}, "b");
    // material() gives the renderer its own copy, so the queue set for A does not reach B,
    // although both start from the same default material.
    a->material()->renderQueue = c.queueA;
    a->sortingOrder = c.orderA;
    b->material()->renderQueue = c.queueB;
    b->sortingOrder = c.orderB;
    Texture img = Draw();
    EXPECT_EQ(Hex(img.GetPixel(50, 100)), Hex(c.top)) << c.what;
    EXPECT_EQ(Hex(img.GetPixel(46, 100)), Hex(kRed)) << c.what;    // only A covers here
    EXPECT_EQ(Hex(img.GetPixel(56, 100)), Hex(kBlue)) << c.what;   // only B
  }
}

TEST_F(RenderTest, TintsMultiplyAndClampWhenDrawn) {
  struct Case { const char* what; Color renderer; Color material; Color tintColor; bool hasTint; uint32_t expect; };
  // A channel of 0.5 comes out as 127.5 rounded up, 0x80. Half alpha over the opaque black
  // background gives grey with full alpha, not a translucent pixel. In the clamping case a
  // renderer channel of 2 becomes 1 and then 0.5 after the material; multiplying first would give
  // 1 and a white pixel.
  const Case cases[] = {
      {"renderer colour", {1, 0.5f, 0, 1}, Color::white(), {}, false, 0xFF8000FFu},
      {"half alpha over black", {1, 1, 1, 0.5f}, Color::white(), {}, false, 0x808080FFu},
      {"alpha above 1 draws opaque", {1, 1, 1, 2}, {1, 1, 1, 1.1f}, {}, false, kWhite},
      {"renderer clamped before the material", {2, 2, 2, 1}, {0.5f, 0.5f, 0.5f, 1}, {}, false, 0x808080FFu},
      {"negative alpha draws nothing", {1, 1, 1, -0.3f}, Color::white(), {}, false, kBlack},
      {"material alpha below 0 hides", Color::white(), {1, 1, 1, -0.1f}, {}, false, kBlack},
      {"_TintColor multiplies", Color::white(), Color::white(), {0, 1, 0, 1}, true, kGreen},
      {"_TintColor alpha fades", Color::white(), Color::white(), {1, 1, 1, 0}, true, kBlack},
  };
  SpriteRenderer* r = AddSprite(Solid(10, 10, kWhite), {0, 0, 0});
  for (const Case& c : cases) {
    // A new shared material replaces the copy that material() made in the previous case. Otherwise
    // a _TintColor set once would stay on for the cases after it.
    r->SetSharedMaterial(MakeMaterial());
    r->color = c.renderer;
    r->material()->color = c.material;
    if (c.hasTint) r->material()->SetColor("_TintColor", c.tintColor);
    EXPECT_EQ(Hex(Draw().GetPixel(50, 100)), Hex(c.expect)) << c.what;
  }
}

// At 100 pixels per unit the sprites at x -0.3 and 0.3 are centred on columns 20 and 80, which is
// where the checks look.
TEST_F(RenderTest, OwnMaterialIsCopiedOnceAndSharedOneReachesEveryHolder) {
  MaterialPtr cards = MakeMaterial("cards");
  SpriteRenderer* a = AddSprite(Solid(10, 10, kRed), {-0.3f, 0, 0});
  SpriteRenderer* b = AddSprite(Solid(10, 10, kRed), {0.3f, 0, 0});
  a->SetSharedMaterial(cards);
  b->SetSharedMaterial(cards);
  cards->color.a = 0;   // one alpha for all cards
  Texture img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(20, 100)), Hex(kBlack));
  EXPECT_EQ(Hex(img.GetPixel(80, 100)), Hex(kBlack));

  // The shared alpha has to return to 1 before the next draw, because b still uses the shared
  // material and must show red while a is faded through its copy.
  cards->color.a = 1;
  Material* own = a->material();
  EXPECT_EQ(own, a->material()) << "the copy is made once";
  EXPECT_NE(own, cards.get());
  EXPECT_TRUE(a->hasOwnMaterial());
  own->color.a = 0;   // fades only a
  img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(20, 100)), Hex(kBlack));
  EXPECT_EQ(Hex(img.GetPixel(80, 100)), Hex(kRed));
  EXPECT_EQ(cards->color.a, 1);

  // Setting a shared material discards the renderer's copy along with its alpha of 0, so the
  // pointer in own is not used past this point.
  a->SetSharedMaterial(cards);   // back to the shared one
  EXPECT_FALSE(a->hasOwnMaterial());
  EXPECT_EQ(Hex(Draw().GetPixel(20, 100)), Hex(kRed));

  // Renderers that were never given a material share the default one but copy it on first access.
  SpriteRenderer* c = AddSprite(Solid(10, 10, kRed), {0, 0.5f, 0});
  // Writing through material() must leave the default untouched; if the fade reached it, every
  // renderer still on the default material would vanish too.
  c->material()->color.a = 0;
  EXPECT_EQ(DefaultSpriteMaterial()->color.a, 1);
}

TEST_F(RenderTest, CutoffSkipsTexelsBelowTheThreshold) {
  // Ten columns whose alpha climbs 0, 25, 51, ... 229 (out of 255).
  auto tex = std::make_shared<Texture>(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) tex->SetPixel(x, y, 0xFF000000u | uint32_t(x * 255 / 10));
  // The sprite is 10 pixels wide and centred on column 50, so texture column x lands on image
  // column 45 + x.
  SpriteRenderer* ring = AddSprite(tex, {0, 0, 0});
  Material* m = ring->material();
  m->renderQueue = 4000;
  // A cutoff of 0.5 is 127.5 out of 255, so column 5 with alpha 127 is skipped and column 6 with
  // 153 is the first shown. A cutoff of 0.15 is 38.25, between 25 and 51. At 0 the fully
  // transparent column 0 still stays hidden, and 10 means that no column shows.
  struct Case { float cutoff; int firstShown; } cases[] = {{0.5f, 6}, {0.15f, 2}, {0.0f, 1}, {1.0f, 10}};
  for (auto c : cases) {
    m->SetFloat("_Cutoff", c.cutoff);
    Texture img = Draw();
    for (int x = 0; x < 10; ++x) {
      uint32_t expect = x >= c.firstShown ? kRed : kBlack;   // shown texels draw opaque
      EXPECT_EQ(Hex(img.GetPixel(45 + x, 100)), Hex(expect)) << "cutoff " << c.cutoff << " column " << x;
    }
  }
  // The same material serves all the cases, so it holds the last cutoff. A float that was never
  // set reads as 0.
  EXPECT_FLOAT_EQ(m->GetFloat("_Cutoff"), 1.0f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Unset"), 0.0f);
}

// With half-height 5 on a screen 1280 pixels high there are 128 pixels per unit, and the
// half-width is 5 * 720 / 1280 = 2.8125 units. The z of a screen point is the distance in front of
// the camera, so z 10 from a camera at -10 lands on world z 0, and z 0 lands on the camera's own
// plane.
TEST_F(RenderTest, CameraConversionsRoundTripAndMatchTheImage) {
  Screen::width = 720;
  Screen::height = 1280;
  camera->orthographicSize = 5;
  camera->transform()->SetPosition({0.04f, 0, -10});
  Vector3 centre = camera->ScreenToWorldPoint({360, 640, 10});
  EXPECT_NEAR(centre.x, 0.04f, 1e-5);
  EXPECT_NEAR(centre.y, 0, 1e-5);
  EXPECT_NEAR(centre.z, 0, 1e-5);
  Vector3 corner = camera->ScreenToWorldPoint({720, 1280, 0});
  EXPECT_NEAR(corner.x, 0.04f + 5 * 720.0f / 1280.0f, 1e-4);
  EXPECT_NEAR(corner.y, 5, 1e-4);
  EXPECT_NEAR(corner.z, -10, 1e-5);
  // World y -5 is the lower edge of the view, hence screen y 0. Depth is 4 - (-10) = 14.
  Vector3 s = camera->WorldToScreenPoint({0.04f, -5, 4});
  EXPECT_NEAR(s.x, 360, 1e-3);
  EXPECT_NEAR(s.y, 0, 1e-3);
  EXPECT_NEAR(s.z, 14, 1e-4);

  // A quarter turn about z: the screen's right edge looks at the world's +y.
  camera->transform()->SetPosition({0, 0, -10});
  camera->transform()->SetEulerAngles({0, 0, 90});
  Vector3 right = camera->ScreenToWorldPoint({720, 640, 10});
  EXPECT_NEAR(right.x, 0, 1e-4);
  EXPECT_NEAR(right.y, 5 * 720.0f / 1280.0f, 1e-4);

  // The round trip covers turned cameras, different zooms, a half turn and a point behind the
  // camera with z -5. The tolerances on x and y are in pixels, not world units.
  struct Case { Vector3 pos; float rotZ, size; Vector3 screen; } cases[] = {
      {{0, 0, -10}, 0, 5, {10, 20, 0}}, {{3, -2, -10}, 20, 5, {700, 1, 4}},
      {{-4.05f, 0.94f, -10}, -7.5f, 3, {360, 1279, -5}}, {{1, 1, -1}, 180, 0.5f, {0, 0, 12}}};
  for (auto c : cases) {
    camera->transform()->SetPosition(c.pos);
    camera->transform()->SetEulerAngles({0, 0, c.rotZ});
    camera->orthographicSize = c.size;
    Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(c.screen));
    EXPECT_NEAR(back.x, c.screen.x, 2e-3) << c.rotZ;
    EXPECT_NEAR(back.y, c.screen.y, 2e-3) << c.rotZ;
    EXPECT_NEAR(back.z, c.screen.z, 1e-3) << c.rotZ;
  }

  // The image agrees with the conversion (y up on the screen, y down in the picture).
  Screen::width = 100;
  // The screen must be back at 100 x 200 before Draw, whose image has that size, or conversion and
  // picture would use different scales.
  Screen::height = 200;
  camera->transform()->SetPosition({0.3f, -0.2f, -10});
  camera->transform()->SetEulerAngles({0, 0, 30});
  camera->orthographicSize = 1;
  // Screen y 150 counts from the bottom, so the sprite belongs in image row 200 - 150 = 50. The
  // check for black at row 150 catches a missing flip.
  AddSprite(Solid(4, 4, kGreen), camera->ScreenToWorldPoint({30, 150, 10}));
  Texture img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(30, 200 - 150)), Hex(kGreen));
  EXPECT_EQ(Hex(img.GetPixel(30, 150)), Hex(kBlack));
}

TEST_F(RenderTest, TransformRotationScaleFlipAndVisibility) {
  // Left half red, right half blue.
  auto tex = Solid(20, 10, kRed);
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) tex->SetPixel(x, y, kBlue);
  // The sprite covers columns 40 to 59, with the colour change at 50. Columns 42 and 57 sit well
  // inside either half.
  SpriteRenderer* r = AddSprite(tex, {0, 0, 0});
  renderer.filter = TextureFilter::Nearest;
  Texture img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(42, 100)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(57, 100)), Hex(kBlue));

  r->flipX = true;
  img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(42, 100)), Hex(kBlue));
  r->flipX = false;

  // A quarter turn counter-clockwise (world y up): the picture's left half goes to the bottom.
  r->transform()->SetEulerAngles({0, 0, 90});
  img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(50, 107)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(50, 92)), Hex(kBlue));
  EXPECT_EQ(Hex(img.GetPixel(42, 100)), Hex(kBlack));

  // A parent's scale reaches the child (lossy scale): twice as wide.
  r->transform()->SetEulerAngles({0, 0, 0});
  GameObject* parent = World::Get().Create("parent");
  parent->transform()->SetLocalScale({2, 1, 1});
  // Passing false keeps the child's local values, so the parent's scale takes effect on it: the
  // sprite grows from 20 to 40 pixels and covers columns 30 to 69.
  r->transform()->SetParent(parent->transform(), false);
  img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(31, 100)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(68, 100)), Hex(kBlue));
  EXPECT_EQ(Hex(img.GetPixel(29, 100)), Hex(kBlack));

  parent->SetActive(false);
  EXPECT_EQ(Hex(Draw().GetPixel(50, 100)), Hex(kBlack)) << "inactive parent";
  // The parent is switched back on first, so that the next check can only pass because of the
  // renderer's own flag.
  parent->SetActive(true);
  r->enabled = false;
  EXPECT_EQ(Hex(Draw().GetPixel(50, 100)), Hex(kBlack)) << "disabled renderer";
}

TEST_F(RenderTest, BilinearBlendsBetweenTexelsAndNearestKeepsThem) {
  auto tex = Solid(2, 1, kBlack);
  tex->SetPixel(1, 0, kWhite);
  SpriteRenderer* r = AddSprite(tex, {0, 0, 0});
  // The sprite covers columns 30 to 69, 20 pixels per texel, and the two texels meet at column 50.
  r->transform()->SetLocalScale({20, 20, 1});   // 40 x 20 pixels
  renderer.filter = TextureFilter::Nearest;
  Texture img = Draw();
  EXPECT_EQ(Hex(img.GetPixel(49, 100)), Hex(kBlack));
  EXPECT_EQ(Hex(img.GetPixel(50, 100)), Hex(kWhite));
  renderer.filter = TextureFilter::Bilinear;
  img = Draw();
  // The centre of column 49 lies 19.5 pixels into the sprite, or 0.975 texels. Measured from the
  // first texel's centre that is 0.475 of the way to white, about 121 of 255, so the range of 100
  // to 155 leaves room for rounding.
  uint32_t mid = img.GetPixel(49, 100) >> 24;   // red channel just left of the middle
  EXPECT_GT(mid, 100u);
  EXPECT_LT(mid, 155u);
  EXPECT_EQ(Hex(img.GetPixel(31, 100)), Hex(kBlack)) << "edges clamp to their own texel";
  EXPECT_EQ(Hex(img.GetPixel(68, 100)), Hex(kWhite));
}

TEST_F(RenderTest, AmbientLightTintsLitMaterialsOnly) {
  SpriteRenderer* lit = AddSprite(Solid(10, 10, kWhite), {-0.3f, 0, 0});
  AddSprite(Solid(10, 10, kWhite), {0.3f, 0, 0});
  // The flag goes on the renderer's own copy, so the second sprite stays unlit and serves as the
  // control.
  lit->material()->lit = true;
  RenderSettings::ambientLight = {0, 0, 1, 1};
  Texture img = Draw();
  // The ambient light is global state. It is restored right after the draw and before the checks,
  // so later tests see white light whatever the checks say.
  RenderSettings::ambientLight = Color::white();
  EXPECT_EQ(Hex(img.GetPixel(20, 100)), Hex(kBlue));
  EXPECT_EQ(Hex(img.GetPixel(80, 100)), Hex(kWhite));
}

TEST_F(RenderTest, MainTextureReplacesThePictureAndTiles) {
  auto stripes = Solid(10, 10, kRed);
  for (int y = 0; y < 10; ++y)
    for (int x = 5; x < 10; ++x) stripes->SetPixel(x, y, kGreen);
  SpriteRenderer* rug = AddSprite(Solid(20, 20, kBlue), {0, 0, 0});
  rug->material()->mainTexture = stripes;
  rug->material()->mainTextureScale = {2, 1};   // the stripes repeat twice across the rug
  // Nearest filtering is needed for the counts below: blended pixels at the stripe edges would
  // equal neither colour.
  renderer.filter = TextureFilter::Nearest;
  Texture img = Draw();
  int reds = 0, greens = 0;
  for (int x = 40; x < 60; ++x) {
    uint32_t p = img.GetPixel(x, 100);
    reds += p == kRed;
    greens += p == kGreen;
  }
  // The rug is 20 pixels wide, so each repeat takes 10 pixels, 5 red and 5 green. Ten of each fill
  // all 20 columns, which also proves that no blue of the sprite's own texture shows; that texture
  // only sets the size.
  EXPECT_EQ(reds, 10);
  EXPECT_EQ(greens, 10);
  EXPECT_EQ(Hex(img.GetPixel(40, 100)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(45, 100)), Hex(kGreen));
  EXPECT_EQ(Hex(img.GetPixel(50, 100)), Hex(kRed));
}

TEST_F(RenderTest, MissingPicturesDrawNothing) {
  AddSprite(nullptr, {0, 0, 0})->sprite = nullptr;
  AddSprite(nullptr, {0, 0, 0});                                  // a sprite without a texture
  AddSprite(std::make_shared<Texture>(), {0, 0, 0});              // an empty texture
  // This sprite is centred on the right edge of the image, so its left half would be visible if
  // the empty rect below were ignored.
  SpriteRenderer* r = AddSprite(Solid(10, 10, kRed), {0.5f, 0, 0});
  r->sprite->rect = {};                                            // nothing of it shown
  SpriteRenderer* m = AddSprite(nullptr, {0, 0.5f, 0});
  m->material()->mainTexture = std::make_shared<Texture>();
  AddSprite(Solid(10, 10, kRed), {std::nanf(""), 0, 0});        // a position gone bad
  AddSprite(Solid(10, 10, kRed), {0, -0.5f, 0})->transform()->SetLocalScale({0, 1, 1});   // collapsed
  DisplayList gui;
  gui.items.push_back(BoxItem({0, 0, 50, 50}, nullptr));          // a box without a background
  DrawItem tex = BoxItem({0, 0, 50, 50}, std::make_shared<Texture>());
  tex.kind = DrawItem::Kind::Texture;
  gui.items.push_back(tex);
  // All the bad items go into one frame, so one that upset the drawing of the others would show up
  // too. The grid of every seventh pixel includes (49, 98), inside the sprites placed at the
  // centre, and ASSERT stops at the first wrong pixel instead of reporting hundreds.
  Texture img = Draw(gui);
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 100; x += 7) ASSERT_EQ(Hex(img.GetPixel(x, y)), Hex(kBlack)) << x << "," << y;

  // No camera at all: the frame is cleared and the GUI still drawn.
  World::Get().Clear();
  // The fixture's camera went with the cleared world, so its pointer must not be used in the rest
  // of this test.
  DisplayList one;
  one.items.push_back(BoxItem({0, 0, 10, 10}, Solid(1, 1, kGreen)));
  img = Draw(one);
  EXPECT_EQ(Hex(img.GetPixel(5, 5)), Hex(kGreen));
  EXPECT_EQ(Hex(img.GetPixel(50, 100)), Hex(kBlack));
}

// Pictures read from files decode on first use: the first frame that shows them holds them, scene
// sprites and GUI backgrounds alike.
TEST_F(RenderTest, PicturesFromFilesAreInTheFirstFrameThatShowsThem) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const std::string dir = (std::filesystem::temp_directory_path() / ("corvelle_render_lazy_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir);
  // A failed ASSERT returns from the test early. The destructor still runs then, so the directory
  // is removed on every way out of the function.
  struct Cleanup {   // the pictures are read when first drawn, so they stay until the end
    std::string dir;
    ~Cleanup() { std::filesystem::remove_all(dir); }
  } cleanup{dir};
  ASSERT_TRUE(SaveTexturePNG(*Solid(10, 10, kRed), dir + "/red.png"));
  ASSERT_TRUE(SaveTexturePNG(*Solid(4, 4, kGreen), dir + "/green.png"));
  TexturePtr red = LoadTextureFile(dir + "/red.png"), green = LoadTextureFile(dir + "/green.png");
  ASSERT_TRUE(red && green);
  // Loading must not decode yet. Without this check the test would pass even if the pictures were
  // decoded up front, and the first draw would prove nothing.
  ASSERT_FALSE(red->decoded() || green->decoded());
  AddSprite(red, {0, 0, 0});
  DisplayList gui;
  gui.items.push_back(BoxItem({0, 0, 20, 20}, green));
  Texture img = Draw(gui);
  EXPECT_TRUE(red->decoded() && green->decoded());
  EXPECT_EQ(Hex(img.GetPixel(50, 100)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(10, 10)), Hex(kGreen));
}


// Translucent, turned and scaled sprites overlap each other and a half-transparent box, so a wrong
// paint order or a gap or overlap where two bands meet would change pixels.
TEST_F(RenderTest, BandsOnSeveralThreadsPaintTheSamePicture) {
  auto tex = Solid(16, 16, 0x80C0FFC0u);
  for (int i = 0; i < 16; ++i) tex->SetPixel(i, i, kRed);
  // The fixed seed gives the same scene in each run, so a difference can be reproduced. Both draws
  // use that one scene, and only the thread count changes between them.
  RandomGenerator rng(3);
  for (int i = 0; i < 12; ++i) {
    SpriteRenderer* r = AddSprite(tex, {rng.Range(-0.5f, 0.5f), rng.Range(-1.0f, 1.0f), 0});
    r->transform()->SetEulerAngles({0, 0, rng.Range(0.0f, 360.0f)});
    r->transform()->SetLocalScale({rng.Range(0.5f, 4.0f), rng.Range(0.5f, 4.0f), 1});
    r->color = {1, 1, 1, rng.Range(0.3f, 1.0f)};
  }
  DisplayList gui;
  gui.items.push_back(BoxItem({5, 30, 90, 150}, NineSliceTexture(), 2, 2, 2, 2));
  gui.items.back().color.a = 0.5f;
  renderer.SetThreads(1);
  Texture one = Draw(gui);
  renderer.SetThreads(4);
  Texture four = Draw(gui);
  // Counting the differing pixels gives one failure with a number instead of up to 20000 separate
  // messages.
  int differ = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 100; ++x) differ += one.GetPixel(x, y) != four.GetPixel(x, y);
  EXPECT_EQ(differ, 0);
}

// [SECTION] GUI items

TEST(SoftwareRendererGui, NineSliceKeepsCornersAndStretchesTheMiddle) {
  // The box covers columns 10 to 49 and rows 10 to 29. With borders of 2 the middle spans columns
  // 12 to 47 and rows 12 to 27, so the cases sit right on both sides of these limits.
  Texture img = Paint(BoxItem({10, 10, 40, 20}, NineSliceTexture(), 2, 2, 2, 2));
  struct Case { int x, y; uint32_t c; } cases[] = {
      {10, 10, kRed}, {11, 11, kRed}, {48, 28, kRed}, {49, 10, kRed},        // corners stay 2 x 2
      {12, 10, kGreen}, {30, 11, kGreen}, {10, 20, kGreen}, {49, 27, kGreen},  // edges stretch along
      {12, 12, kBlue}, {30, 20, kBlue}, {47, 27, kBlue},                       // the middle fills
      {9, 10, kBlack}, {50, 20, kBlack}, {30, 30, kBlack}, {30, 9, kBlack}};   // nothing outside
  for (auto c : cases) EXPECT_EQ(Hex(img.GetPixel(c.x, c.y)), Hex(c.c)) << c.x << "," << c.y;

  // Narrower than its borders: the borders shrink, nothing spills out.
  img = Paint(BoxItem({10, 10, 2, 20}, NineSliceTexture(), 2, 2, 2, 2));
  EXPECT_EQ(Hex(img.GetPixel(10, 10)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(11, 10)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(12, 10)), Hex(kBlack));
  EXPECT_EQ(Hex(img.GetPixel(9, 10)), Hex(kBlack));
}

TEST(SoftwareRendererGui, TranslucentOverTransparentKeepsStraightColour) {
  // A GUI drawn over a transparent picture (no scene): colours stay full, only the alpha drops.
  Texture img(10, 10);
  SoftwareRenderer r;
  DrawItem half = BoxItem({0, 0, 10, 10}, Solid(1, 1, kRed));
  half.color.a = 0.5f;
  r.DrawItem(img, half);
  uint32_t p = img.GetPixel(5, 5);
  // Dropping the alpha byte leaves the colour. If it were stored multiplied by alpha, red would
  // read 0x80 here instead of 0xFF.
  EXPECT_EQ(p >> 8, 0xFF0000u) << Hex(p);
  EXPECT_NEAR(double(p & 255), 128, 1);
  // The second layer covers half of what is still open: 0.5 + 0.5 * 0.5 = 0.75, which is about 191
  // of 255.
  r.DrawItem(img, half);   // twice: alpha 0.75, still red
  p = img.GetPixel(5, 5);
  EXPECT_EQ(p >> 8, 0xFF0000u) << Hex(p);
  EXPECT_NEAR(double(p & 255), 191, 2);
}

TEST(SoftwareRendererGui, NegativeSizesReachBackAndMirror) {
  auto tex = Solid(2, 2, kRed);   // left column red, right blue; bottom row green on the right
  tex->SetPixel(1, 0, kBlue);
  tex->SetPixel(1, 1, kGreen);
  // A width of -20 from x 50 covers columns 30 to 49, and the texture's left column ends up on the
  // right. A height of -20 from y 50 covers rows 30 to 49 with the texture's bottom row on top, so
  // at column 25 green shows above blue.
  struct Case { Rect rect; int x, y; uint32_t c; } cases[] = {
      {{50, 10, -20, 10}, 32, 12, kBlue},  {{50, 10, -20, 10}, 47, 12, kRed},   // mirrored left-right
      {{50, 10, -20, 10}, 29, 12, kBlack}, {{50, 10, -20, 10}, 50, 12, kBlack},
      {{10, 50, 20, -20}, 25, 35, kGreen}, {{10, 50, 20, -20}, 25, 45, kBlue},  // mirrored upside down
      {{10, 50, 20, -20}, 25, 51, kBlack}};
  for (auto c : cases)
    EXPECT_EQ(Hex(Paint(BoxItem(c.rect, tex)).GetPixel(c.x, c.y)), Hex(c.c)) << c.rect.width << " " << c.x << "," << c.y;
  // Nine-sliced and mirrored: a corner texel lands in the far corner.
  Texture img = Paint(BoxItem({50, 10, -40, 20}, NineSliceTexture(), 2, 2, 2, 2));
  EXPECT_EQ(Hex(img.GetPixel(49, 10)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(10, 10)), Hex(kRed));
  EXPECT_EQ(Hex(img.GetPixel(30, 20)), Hex(kBlue));
  EXPECT_EQ(Hex(img.GetPixel(51, 20)), Hex(kBlack));
}

TEST(SoftwareRendererGui, MatrixRotatesAndClipCuts) {
  // A 20 x 10 box turned a quarter (clockwise on the screen) about its centre (50, 45): 10 wide, 20 high.
  auto tex = Solid(2, 1, kRed);
  tex->SetPixel(1, 0, kBlue);
  DrawItem item = BoxItem({40, 40, 20, 10}, tex);
  Vector2 pivot{50, 45};
  // The rightmost factor acts first: the pivot moves to the origin, the turn happens there, and
  // the last step moves it back. The left end (40, 45) becomes (-10, 0), then (0, -10), then (50,
  // 35), the top of the turned box. Without the two translations the box would swing around the
  // screen's corner.
  item.matrix = Matrix4x4::Translate(pivot) * Matrix4x4::RotateZ(90) * Matrix4x4::Translate({-pivot.x, -pivot.y});
  Texture img = Paint(item);
  EXPECT_EQ(Hex(img.GetPixel(50, 38)), Hex(kRed)) << "the left end turns to the top";
  EXPECT_EQ(Hex(img.GetPixel(50, 52)), Hex(kBlue));
  EXPECT_EQ(Hex(img.GetPixel(43, 45)), Hex(kBlack)) << "the old width is gone";
  EXPECT_EQ(Hex(img.GetPixel(50, 33)), Hex(kBlack));
  EXPECT_EQ(Hex(img.GetPixel(50, 56)), Hex(kBlack));

  // Scaled by 2 about the origin and clipped to the screen rectangle (0, 0, 30, 100).
  DrawItem big = BoxItem({5, 5, 20, 10}, Solid(1, 1, kGreen));
  big.matrix = Matrix4x4::Scale({2, 2});
  // Doubled, the box covers columns 10 to 49 and rows 10 to 29. The clip is not scaled along with
  // it: it cuts at column 30, where a doubled one would reach 60 and cut nothing.
  big.clip = {0, 0, 30, 100};
  img = Paint(big);
  EXPECT_EQ(Hex(img.GetPixel(10, 10)), Hex(kGreen));
  EXPECT_EQ(Hex(img.GetPixel(29, 29)), Hex(kGreen));
  EXPECT_EQ(Hex(img.GetPixel(30, 20)), Hex(kBlack)) << "clipped";
  EXPECT_EQ(Hex(img.GetPixel(9, 10)), Hex(kBlack));

  // A GUI colour tints and clamps; a singular matrix draws nothing.
  DrawItem tinted = BoxItem({0, 0, 10, 10}, Solid(1, 1, kWhite));
  // Alpha 3 has to clamp to 1, so the pixel is plain red. A scale of 0 has no inverse, so there is
  // no way back from a pixel to a texel.
  tinted.color = {1, 0, 0, 3};
  EXPECT_EQ(Hex(Paint(tinted).GetPixel(5, 5)), Hex(kRed));
  tinted.matrix = Matrix4x4::Scale({0, 0});
  EXPECT_EQ(Hex(Paint(tinted).GetPixel(0, 0)), Hex(kBlack));
}

namespace {
// Lets a test supply the GUI code as a lambda. draw must be set before the first GUI pass runs,
// since calling an empty std::function throws.
struct GuiPass : Behaviour {
  std::function<void()> draw;
  void OnGUI() override { draw(); }
};
}  // namespace

TEST(SoftwareRendererGui, LabelTextFromTheGuiIsDrawnInItsColourTintAndClip) {
  if (!TextInit() || !FontsAvailable()) GTEST_SKIP() << "no font";
  Harness h(Harness::Options{100, 100});
  GUIStyle style;
  style.fontSize = 30;
  style.normal.textColor = Color::white();
  style.alignment = TextAnchor::MiddleCenter;
  Color guiColor = Color::white();
  Rect rect{0, 0, 100, 50};
  auto* pass = World::Get().Create("gui")->AddComponent<GuiPass>();
  // The lambda captures by reference, so later changes to guiColor, rect and style take effect at
  // the next paint() without building a new pass.
  pass->draw = [&] {
    GUI::color = guiColor;
    GUI::Label(rect, "Hg", style);
  };
  h.Frame();   // the pass starts
  // Runs the GUI code once to record a display list, then renders that list onto opaque black.
  // RunPasses has to come first, because LastDisplayList would otherwise still hold the earlier
  // text.
  auto paint = [&] {
    GUI::RunPasses({pass}, {});
    SoftwareRenderer r;
    Texture img(100, 100);
    r.FillRect(img, {0, 0, 100, 100}, Color::black());
    r.RenderGui(GUI::LastDisplayList(), img);
    return img;
  };
  // Counts pixels in columns x0 up to but not including x1 that have some light in the masked
  // channels. The default mask leaves alpha out, since the black background has full alpha and
  // would count everywhere.
  auto lit = [](const Texture& img, int x0, int x1, uint32_t mask = 0xFFFFFF00u) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = x0; x < x1; ++x) n += (img.GetPixel(x, y) & mask) != 0;
    return n;
  };
  Texture img = paint();
  EXPECT_GT(lit(img, 0, 100), 40) << "glyphs are painted";
  EXPECT_EQ(lit(img, 0, 25), 0) << "centred, so the left quarter stays empty";

  guiColor = {0, 1, 0, 1};   // the GUI colour tints the text: no red or blue left
  img = paint();
  // The first mask picks green alone and the second picks red and blue, so together they show that
  // the text is there and that nothing but green is left of it.
  EXPECT_GT(lit(img, 0, 100, 0x00FF0000u), 40);
  EXPECT_EQ(lit(img, 0, 100, 0xFF00FF00u), 0);
  guiColor = {1, 1, 1, 0};
  EXPECT_EQ(lit(paint(), 0, 100), 0) << "a faded-out colour draws nothing";

  guiColor = Color::white();
  style.clipping = TextClipping::Clip;
  rect = {45, 0, 10, 50};   // too narrow for the text: cut at the rectangle
  img = paint();
  EXPECT_GT(lit(img, 45, 55), 0);
  // Counting on both sides of the rectangle, columns 0 to 44 and 55 to 99, catches a glyph that
  // spills out in either direction.
  EXPECT_EQ(lit(img, 0, 45) + lit(img, 55, 100), 0);
}

// [SECTION] Particles and screenshots

TEST_F(RenderTest, ParticlesBurstFadeAndRemoveTheirObject) {
  GameObject* fx = World::Get().Create("burst");
  auto* pe = fx->AddComponent<ParticleEmitter>();
  pe->count = 12;
  pe->lifetime = 0.5f;
  // With no speed the twelve particles stay on the point given to Play. A size of 0.2 is 20
  // pixels, and the point (0.2, 0.3) falls on pixel (50 + 20, 100 - 30) = (70, 70).
  pe->speed = 0;
  pe->size = 0.2f;
  pe->color = Color::red();
  pe->playOnStart = false;
  pe->destroyWhenDone = true;
  // The reference turns false once the object is destroyed. The raw pointers fx and pe cannot tell
  // that and must not be used after the run below.
  Ref<GameObject> alive(fx);
  // This frame starts the emitter. With playOnStart off it must stay idle, so the particles
  // counted later come from Play alone.
  h_.Frame();
  EXPECT_FALSE(pe->isPlaying());
  pe->Play({0.2f, 0.3f, 0});
  EXPECT_EQ(pe->particleCount(), 12);
  Texture img = Draw();
  EXPECT_EQ(img.GetPixel(70, 70) >> 24, 0xFFu) << "red squares around the point";
  EXPECT_EQ(Hex(img.GetPixel(50, 100)), Hex(kBlack));
  // 0.6 seconds outlasts the particle lifetime of 0.5, so the burst is over and destroyWhenDone
  // takes effect within the run.
  h_.Run(0.6f);
  EXPECT_FALSE(alive) << "the emitter removed its object after the burst";
}

TEST_F(RenderTest, ScreenshotWritesAPngOfTheScreenSize) {
  AddSprite(Solid(10, 10, kRed), {0, 0, 0});
  std::string path = (std::filesystem::temp_directory_path() / "corvelle_render_test.png").string();
  // A file left over from an earlier run could otherwise be read back and hide a screenshot that
  // was never written.
  std::filesystem::remove(path);
  ASSERT_TRUE(renderer.Screenshot({}, path));
  TexturePtr back = LoadTextureFile(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 100);
  EXPECT_EQ(back->height(), 200);
  EXPECT_EQ(Hex(back->GetPixel(50, 100)), Hex(kRed));
  EXPECT_EQ(Hex(back->GetPixel(5, 5)), Hex(kBlack));
  // The file may go only now, because pictures are decoded on first use and the pixel checks above
  // needed it.
  std::filesystem::remove(path);
  EXPECT_FALSE(LoadTextureFile(path)) << "a missing file yields null";
  EXPECT_FALSE(SaveTexturePNG(Texture(), path)) << "nothing to write";
}

// [SECTION] Window backend, on SDL's dummy video driver (no display needed)

TEST(SdlWindowBackend, EventsReachInputPauseAndQuit) {
  Harness h(Harness::Options{360, 640});
  // SDL reads this variable when video starts, so it must be set before Open.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlWindow window;
  if (!window.Open(360, 640, "test")) GTEST_SKIP() << "no SDL video here";
  EXPECT_EQ(Screen::width, 360);
  EXPECT_EQ(Screen::height, 640);
  // Listeners stay registered after the test: this one only records while the test runs.
  auto pauses = std::make_shared<std::vector<bool>>();
  // The listener holds shared pointers by value, so the flag and the list outlive this function
  // and a later pause event does not touch dead locals.
  auto listening = std::make_shared<bool>(true);
  Application::OnPause([pauses, listening](bool p) { if (*listening) pauses->push_back(p); });

  // SDL copies the event into its queue, so e can be refilled straight away. A return of 1 means
  // that it was queued; 0 would mean filtered and a negative value an error.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
  auto key = [&](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    push(e);
  };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  push(e);
  // SDL_Event is a union, so it is cleared between kinds: bytes of the mouse event would otherwise
  // be read as finger fields.
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  // SDL gives finger positions as fractions of the window with y down. 0.5 * 360 is 180, and 0.25
  // * 640 is 160 from the top, which becomes 640 - 160 = 480 with y up.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  push(e);
  key(SDLK_ESCAPE);
  key(SDLK_F1);
  e = {};
  e.type = SDL_TEXTINPUT;
  // The letter takes two bytes in UTF-8, so this also checks that typed text arrives as a whole
  // string and not byte by byte.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xC4\x9F");   // "ğ"
  push(e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  push(e);
  EXPECT_TRUE(window.PollEvents());

  // PollEvents only hands the events on; BeginFrame turns them into the touches and keys of this
  // frame, so it has to come between polling and the checks.
  Input::BeginFrame(1.0f / 60);
  // This has to be an ASSERT, as the checks below index touches 0 and 1.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "the mouse is finger 0";
  EXPECT_EQ(Input::GetTouch(0).position.x, 10);
  EXPECT_EQ(Input::GetTouch(0).position.y, 640 - 20) << "touch positions are y up";
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "real fingers count from 1";
  EXPECT_EQ(Input::GetTouch(1).position.x, 180);
  EXPECT_EQ(Input::GetTouch(1).position.y, 480);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Menu));
  bool typed = false;
  for (const InputEvent& ev : Input::frameEvents()) typed |= ev.type == InputEvent::Type::Text && ev.text == "\xC4\x9F";
  EXPECT_TRUE(typed);
  // Losing focus reports a pause and gaining it a resume, once each and in that order.
  EXPECT_EQ(*pauses, (std::vector<bool>{true, false}));
  *listening = false;

  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 400;
  e.window.data2 = 700;
  push(e);
  EXPECT_TRUE(window.PollEvents());
  // The screen size in game units is the window size divided by the view scale, rounded to the
  // nearest integer, so the expected value holds whatever scale the window picked.
  EXPECT_EQ(Screen::width, int(std::lround(400 / window.viewScale())));
  EXPECT_EQ(Screen::height, int(std::lround(700 / window.viewScale())));

  // A frame with a sprite and a box draws without a camera problem; a close ends the loop.
  GameObject* cam = World::Get().Create("camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  World::Get().Create("s")->AddComponent<SpriteRenderer>()->sprite = MakeSprite(Solid(8, 8, kRed));
  DisplayList gui;
  gui.items.push_back(BoxItem({0, 0, 10, 10}, Solid(4, 4, kGreen), 1, 1, 1, 1));
  // There is no picture to compare here; the step checks that a full frame with a scene and a GUI
  // gets through the window path.
  window.Present(gui);
  e = {};
  e.type = SDL_QUIT;
  push(e);
  // A false return is what tells the loop to stop. The request is also recorded in Application, so
  // code that never sees the window can find out.
  EXPECT_FALSE(window.PollEvents());
  EXPECT_TRUE(Application::quitRequested());
  window.Close();
  EXPECT_FALSE(window.isOpen());
}
