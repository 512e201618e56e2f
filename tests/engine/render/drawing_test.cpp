#include <functional>

#include <GLES3/gl3.h>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/host/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/ring_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace Glimmet {

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

MATCHER_P(IsNear, expected, "") {
  return std::abs(arg.r - expected.r) <= 3 && std::abs(arg.g - expected.g) <= 3 && std::abs(arg.b - expected.b) <= 3;
}

/// A black view of 100 x 100 pixels, one to a world unit, around the origin.
class Drawing : public testing::Test {
 protected:
  Drawing() { camera.SetOrthographicSize(50); }

  static Sprite SpriteOf(const Picture& picture) { return Sprite::Of(Texture::Create(picture), 1); }

  static SpriteRenderer& AddBox(Node& parent, Pixel color, Vec2 size, int order = 0) {
    SpriteRenderer& box = parent.AddChild("Box").Add<SpriteRenderer>(SpriteOf(Picture(2, 2, color)), order);
    box.SetSize(size);
    return box;
  }

  /// The pixel whose bottom left corner is that world point.
  Pixel At(int x, int y) { return camera.Capture(100, 100).At(50 + x, 49 - y); }

  std::unique_ptr<GlWindow> display;
  TestApp app;
  Camera& camera = Node::Create("Camera").Add<Camera>();
  Node& root = Node::Create("Root");
};

TEST_F(Drawing, SortsByOrderThenFromFarToNearThenByTheTree) {
  SpriteRenderer& red = AddBox(root, kRed, Vec2(20));
  SpriteRenderer& green = AddBox(root, kGreen, Vec2(20));
  EXPECT_EQ(At(0, 0), kGreen);
  green.GetNode().SetLocalPosition({0, 0, 1});
  EXPECT_EQ(At(0, 0), kRed);
  green.SetSortingOrder(1);
  EXPECT_EQ(At(0, 0), kGreen);
  green.SetEnabled(false);
  red.SetColor(Color::White().WithAlpha(0.5f));
  EXPECT_THAT(At(0, 0), IsNear(Pixel{128, 0, 0}));
}

TEST_F(Drawing, WhatIsDrawnFollowsEveryChangeOfTheTreesShape) {
  SpriteRenderer& red = AddBox(root, kRed, Vec2(20));
  Node& later = root.AddChild("Later");
  later.SetActive(false);
  SpriteRenderer& green = AddBox(later, kGreen, Vec2(20));
  Node& window = root.AddChild("Window");
  window.Add<SpriteMask>(Vec2(4), 0).GetNode().SetLocalPosition({30, 0, 0});
  EXPECT_EQ(At(0, 0), kRed);

  later.SetActive(true);
  EXPECT_EQ(At(0, 0), kGreen);
  green.GetNode().SetParent(window);
  EXPECT_EQ(At(0, 0), kRed) << "clipped by the mask that it moved under";
  green.SetMasked(false);
  EXPECT_EQ(At(0, 0), kGreen);
  window.SetSiblingIndex(0);
  EXPECT_EQ(At(0, 0), kRed) << "now first in the tree";
  SpriteRenderer& blue = AddBox(root, kBlue, Vec2(20));
  EXPECT_EQ(At(0, 0), kBlue);
  blue.RemoveNow();
  EXPECT_EQ(At(0, 0), kRed);
  red.GetNode().Destroy();
  app.Step();
  EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(Drawing, ALargePictureTakesOverOnlyTheMemoryOfOneThatIsGone) {
  const auto show = [&](Pixel color, float x) -> SpriteRenderer& {
    SpriteRenderer& picture = root.AddChild("Picture").Add<SpriteRenderer>(SpriteOf(Picture(600, 600, color)));
    picture.GetNode().SetLocalPosition({x, 0, 0});
    return picture;
  };
  show(kRed, -300);
  SpriteRenderer& right = show(kGreen, 300);
  EXPECT_EQ(At(10, 0), kGreen);
  right.SetSprite({});
  show(kBlue, 300);
  EXPECT_EQ(At(10, 0), kBlue);
  EXPECT_EQ(At(-10, 0), kRed);
}

TEST_F(Drawing, AMaskClipsOnlyItsOwnPictureAndRoundsItsCorners) {
  for (const auto& [y, color] : {std::pair(25, kRed), {-25, kGreen}}) {
    Node& window = root.AddChild("Window");
    window.SetLocalPosition({0, y, 0});
    window.Add<SpriteMask>(Vec2(80, 40), 12);
    AddBox(window, color, Vec2(300));
  }
  for (const float mirror : {1, -1}) {
    root.SetLocalScale({mirror, 1, 1});
    for (const int x : {-40, 0, 39}) {
      EXPECT_EQ(At(x, 25), kRed);
      EXPECT_EQ(At(x, -25), kGreen);
    }
    for (const auto& [x, y] : {std::pair(0, 4), {0, -5}, {40, 25}, {38, 43}, {-39, 6}, {-39, -44}})
      EXPECT_EQ(At(x, y), kBlack);
    EXPECT_EQ(At(34, 39), kRed);
    EXPECT_THAT(At(36, 41).r, testing::AllOf(testing::Gt(20), testing::Lt(235))) << "the arc is smooth";
  }
}

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotAndFlipsAboutIt) {
  Picture picture(20, 20, kBlue);
  for (int i = 0; i < 100; ++i) picture.At(i % 10, i / 10) = kRed;
  Sprite sprite = SpriteOf(picture);
  sprite.pivot = {0, 0};
  SpriteRenderer& renderer = root.Add<SpriteRenderer>(sprite);
  EXPECT_EQ(At(5, 15), kRed);
  EXPECT_EQ(At(5, 5), kBlue);
  renderer.SetFlipX(true);
  EXPECT_EQ(At(-5, 15), kRed);
  EXPECT_EQ(At(5, 15), kBlack);
  EXPECT_EQ(renderer.Bounds(), (Rect{-20, 0, 20, 20}));
  EXPECT_TRUE(std::ranges::equal(sprite.texture->ReadPixels().Pixels(), picture.Pixels()))
      << "also once it is uploaded";
}

TEST_F(Drawing, SlicedBordersKeepTheirSize) {
  Picture picture(12, 12, kRed);
  for (int i = 0; i < 64; ++i) picture.At(2 + i % 8, 2 + i / 8) = kBlue;
  Sprite sprite = SpriteOf(picture);
  sprite.border = {4, 4, 4, 4};
  root.Add<SpriteRenderer>(sprite).SetSize({80, 60});
  EXPECT_EQ(At(38, 0), kRed);
  EXPECT_EQ(At(37, 0), kBlue);
  EXPECT_EQ(At(0, -29), kRed);
  EXPECT_EQ(At(0, -28), kBlue);
}

TEST_F(Drawing, AShrunkenPictureNeitherShimmersNorTakesColourFromItsClearPixels) {
  Picture stripes(256, 256, {0, 255, 0, 0});
  for (int i = 0; i < 256 * 256; i += 2) stripes.Pixels()[i] = kRed;
  root.Add<SpriteRenderer>(SpriteOf(stripes)).SetSize(Vec2(83));
  for (const float shift : {0.0f, 0.2f, 0.5f}) {
    root.SetLocalPosition({shift, 0, 0});
    EXPECT_THAT(At(7, 0), IsNear(Pixel{128, 0, 0}));
  }
}

TEST_F(Drawing, TheColourPassGradesSpritesAndBackgroundUntilItIsSwitchedOff) {
  camera.SetBackgroundColor({0, 1, 0, 1});
  AddBox(root, kRed, Vec2(20));
  camera.SetColorPass(ColorMatrix{{Vec3(0, 0, 0), Vec3(0.5f, 0, 0), Vec3(0, 1, 0)}});
  EXPECT_THAT(At(0, 0), IsNear(Pixel{0, 128, 0}));
  EXPECT_EQ(At(30, 30), kBlue);
  camera.SetColorPass(std::nullopt);
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(Drawing, ARingHasAnOutlineOnBothSidesAndAnOpenMiddle) {
  RingRenderer& ring = root.Add<RingRenderer>();
  ring.SetRadius(15);
  ring.SetRingThickness(4);
  ring.SetOutlineThickness(2);
  ring.SetRingColor({0, 1, 0, 1});
  root.SetLocalScale(2);
  for (const auto& [x, color] : {std::pair(0, kBlack), {23, kWhite}, {30, kGreen}, {35, kWhite}, {39, kBlack}}) {
    EXPECT_EQ(At(x, 0), color) << x;
  }
}

TEST_F(Drawing, ARingAcrossAWindowsEdgeShowsOnlyInside) {
  Node& window = root.AddChild("Window");
  window.Add<SpriteMask>(Vec2(40), 4);
  RingRenderer& ring = window.AddChild("Ring").Add<RingRenderer>(RingStyle{.radius = 10,
                                                                           .ringThickness = 3,
                                                                           .outlineThickness = 1,
                                                                           .ringColor = {1, 0, 0, 1},
                                                                           .outlineColor = {1, 0, 0, 1}});
  // Its middle beyond each side in turn.
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    ring.GetNode().SetLocalPosition(Vec3(side * 24.0f, 0));
    const Vec2 inside = side * 14.0f;
    const Vec2 outside = side * 34.0f;
    EXPECT_EQ(At(inside.x, inside.y), kRed) << side.x << " " << side.y;
    EXPECT_EQ(At(outside.x, outside.y), kBlack) << side.x << " " << side.y;
    // Only its rim reaches in, over half of the pixel inside the window's edge.
    ring.GetNode().SetLocalPosition(Vec3(side * 32.0f, 0));
    const Vec2 rim = glm::floor(side * 19.5f);
    EXPECT_GT(At(rim.x, rim.y).r, 100) << side.x << " " << side.y;
  }
}

TEST_F(Drawing, ATrailStaysBehindAndDiesOutOnceEmissionStops) {
  ParticleSystem& trail = root.Add<ParticleSystem>(ParticleStyle{
      .sprite = SpriteOf(Picture(2, 2, kRed)), .perDistance = 0.5f, .inWorldSpace = true, .size = {4, 4}});
  root.SetLocalPosition({-40, 0, 0});
  app.Step();
  root.SetLocalPosition({40, 0, 0});
  app.Step();
  EXPECT_EQ(trail.ParticleCount(), 40);
  EXPECT_EQ(At(-20, 0), kRed);
  trail.SetEmitting(false);
  root.SetLocalPosition({0, 30, 0});
  app.Wait(1.1);
  EXPECT_EQ(trail.ParticleCount(), 0);
}

TEST_F(Drawing, TheCameraConvertsBetweenScreenAndWorld) {
  Screen::SetSize(200, 400);
  camera.GetNode().SetLocalPosition({5, 10, -10});
  EXPECT_EQ(camera.ScreenToWorldPoint(Vec2(200, 400)), Vec3(30, 60, -10));
  EXPECT_EQ(camera.WorldToScreenPoint({-20, 10, 0}), Vec3(0, 200, 10));
}

TEST_F(Drawing, ACaptureOverFramesGivesWhatOneAtOnceGivesAndFailsWhenItsCameraGoes) {
  std::vector<Node*> boxes;
  for (const auto& [y, color] : {std::pair(-40, kRed), {0, kGreen}, {40, kBlue}}) {
    boxes.push_back(&AddBox(root, color, Vec2(60, 30)).GetNode());
    boxes.back()->SetLocalPosition({10, static_cast<float>(y), 0});
  }
  // A stretched picture across the bands' edges, which samples between its pixels there.
  Picture gradient(9, 7);
  for (int i = 0; Pixel & pixel : gradient.Pixels())
    pixel = {static_cast<uint8_t>(i * 4), static_cast<uint8_t>(i++ * 7), 90, 255};
  root.AddChild("Gradient").Add<SpriteRenderer>(SpriteOf(gradient)).SetSize(Vec2(23, 97));
  // Tall enough for several bands, whose edges must not show; the second paints where the first did.
  for (const float x : {10.0f, -30.0f}) {
    boxes.front()->SetLocalPosition({x, -40, 0});
    const Task<Picture> banded = camera.CaptureOverFrames(500, 1200);
    app.Step();
    EXPECT_EQ(banded.Status(), TaskStatus::Running);
    ASSERT_TRUE(app.StepUntil([&] { return banded.Status() != TaskStatus::Running; }, 1));
    const Picture whole = camera.Capture(500, 1200);
    ASSERT_TRUE(banded.Succeeded());
    EXPECT_TRUE(std::ranges::equal(banded.Result().Pixels(), whole.Pixels())) << x;
  }

  Camera& other = Node::Create("Other").Add<Camera>();
  const Task<Picture> orphan = other.CaptureOverFrames(500, 1200);
  app.Step();
  other.GetNode().DestroyNow();
  EXPECT_TRUE(app.StepUntil([&] { return orphan.Status() == TaskStatus::Faulted; }, 1));
}

TEST_F(Drawing, AFrameIsOnlyDrawnWhenItWouldLookDifferent) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  const auto draws = [&] {
    app.Step();
    return Graphics::LastDrawCalls() > 0;
  };
  SpriteRenderer& box = AddBox(root, kRed, Vec2(20));
  EXPECT_TRUE(draws());
  EXPECT_FALSE(draws());
  AddBox(root, kGreen, Vec2(20)).GetNode().SetLocalPosition({900, 0, 0});
  EXPECT_FALSE(draws()) << "out of view";
  box.SetSprite({});
  box.SetSprite(SpriteOf(Picture(2, 2, kBlue)));
  EXPECT_TRUE(draws()) << "though the new texture may have the old one's address";
  box.GetNode().DestroyNow();
  EXPECT_TRUE(draws());
  Graphics::Invalidate();
  EXPECT_TRUE(draws());
}

/// Draws what it is given, which the test changes.
class ShapesRenderer : public Renderer {
 public:
  explicit ShapesRenderer(std::function<void(DrawList&)> shapes) : shapes(std::move(shapes)) {}

  void Draw(DrawList& list) override { shapes(list); }
  void Changed() { MarkChanged(); }

 private:
  std::function<void(DrawList&)> shapes;
};

TEST_F(Drawing, TheDisplayRepaintsOnlyWhatChangedAndShowsWhatAFullRepaintWould) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  const Vec2 size = display->SizeInPixels();
  const auto shown = [&] {
    display->AwaitPainted();
    std::vector<Pixel> pixels(size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  // A background between two steps of the display's, so that a clear cut short must round as a whole one does.
  camera.SetBackgroundColor({0.3f, 0.551f, 0.7098f, 1});
  // A level picture under a rounded window, with rings on it, text and a button beside it.
  Node& window = root.AddChild("Window");
  window.SetLocalPosition({0, 20, 0});
  window.Add<SpriteMask>(Vec2(40, 30), 6);
  Picture gradient(48, 36);
  for (int i = 0; Pixel & pixel : gradient.Pixels())
    pixel = {static_cast<uint8_t>(i % 48 * 5), static_cast<uint8_t>(i++ / 48 * 7), 90, 255};
  SpriteRenderer& picture = window.AddChild("Picture").Add<SpriteRenderer>(SpriteOf(gradient));
  picture.SetSize(Vec2(44, 33));
  RingRenderer& ring = window.AddChild("Ring").Add<RingRenderer>(RingStyle{.radius = 4,
                                                                           .ringThickness = 1,
                                                                           .outlineThickness = 0.5f,
                                                                           .ringColor = Color::White(),
                                                                           .outlineColor = {0, 0, 0, 0.6f}});
  ring.SetSortingOrder(1);
  const std::shared_ptr<Texture> sheet = Texture::CreateGlyphSheet(8, 8);
  ShapesRenderer& text = root.AddChild("Text").Add<ShapesRenderer>(
      [sheet](DrawList& list) { list.AddGlyph(sheet, {0, 0, 8, 8}, {-6, -6, 12, 12}, Color::White()); });
  text.GetNode().SetLocalPosition({10, -25, 0});
  const auto write = [&](int x, uint8_t value) {
    sheet->WriteGlyph(x, 0, 4, 8, std::vector<uint8_t>(4 * 8, value));
    text.Changed();
  };
  write(0, 200);
  SpriteRenderer& button = AddBox(root, kRed, Vec2(8));
  button.GetNode().SetLocalPosition({-10, -25, 0});
  SpriteRenderer* added = nullptr;
  ShapesRenderer* veil = nullptr;
  float veilAlpha = 0.061f;
  app.Step();

  struct Case {
    const char* what;
    std::function<void()> change;
    bool paintsAll = false;
  };
  const Case cases[] = {
      {"a sprite moved", [&] { button.GetNode().SetLocalPosition({-12, -27, 0}); }},
      {"a batch added", [&] { added = &AddBox(root, kBlue, Vec2(6), 2); }},
      {"a batch removed", [&] { added->GetNode().DestroyNow(); }},
      {"a glyph written", [&] { write(4, 90); }},
      {"a texture in place of another",
       [&] {
         button.SetSprite({});
         button.SetSprite(SpriteOf(Picture(2, 2, kGreen)));
       }},
      // The rasteriser snaps the edge onto that pixel's centre, and then leaves the pixel out.
      {"a picture's edge a hair past a pixel's centre",
       [&] { button.GetNode().SetLocalPosition({(150.501f - size.x / 2) * 100 / size.y - 4, -27, 0}); }},
      {"the picture zoomed",
       [&] {
         picture.GetNode().SetLocalScale({1.7f, 1.7f, 1});
         picture.GetNode().SetLocalPosition({3.3f, -2.1f, 0});
         ring.GetNode().SetLocalScale({1.7f, 1.7f, 1});
       }},
      {"the picture zoomed out again", [&] { picture.GetNode().SetLocalScale({1.2f, 1.2f, 1}); }},
      {"the background changed", [&] { camera.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1}); }, true},
      {"graded", [&] { camera.SetColorPass(ColorMatrix{{Vec3(0.3f, 0.6f, 0.1f), Vec3(0.5f), Vec3(0, 1, 0)}}); }, true},
      {"the picture zoomed while graded", [&] { picture.GetNode().SetLocalScale({2.3f, 2.3f, 1}); }},
      {"a veil over all of it",
       [&] {
         veil = &root.AddChild("Veil").Add<ShapesRenderer>([&veilAlpha](DrawList& list) {
           // Translucent layers of many colours, whose blends round differently down each of the driver's paths.
           for (int layer = 1; layer <= 6; ++layer)
             list.AddRect({-60, -60, 120, 120}, {0.13f * layer, 0.71f - 0.09f * layer, 0.5f, veilAlpha * layer});
         });
         veil->SetSortingOrder(3);
       },
       true},
      // The rasteriser rounds a triangle's colours otherwise when a scissor cuts it, so the veil is painted whole.
      {"a sprite moved under the veil", [&] { button.GetNode().SetLocalPosition({-12.6f, 6.1f, 0}); }, true},
      {"the veil fading",
       [&] {
         veilAlpha = 0.014f;
         veil->Changed();
       },
       true},
      {"a sprite moved under the faded veil", [&] { button.GetNode().SetLocalPosition({-12.63f, -33.87f, 0}); }, true},
  };
  for (const Case& check : cases) {
    // A pixel where nothing is drawn, which a frame that repaints only what changed leaves as it is.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    check.change();
    app.Step();
    std::vector<Pixel> partly = shown();
    EXPECT_EQ(partly[0] == (Pixel{255, 0, 255, 255}), !check.paintsAll) << check.what;
    Graphics::Invalidate();
    app.Step();
    const std::vector<Pixel> whole = shown();
    partly[0] = whole[0];
    EXPECT_TRUE(partly == whole) << check.what;
  }
}

TEST_F(Drawing, ShapesOfAKindShareADrawCallWhenNothingBetweenThemOverlaps) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  const Sprite red = SpriteOf(Picture(2, 2, kRed));
  const Sprite green = SpriteOf(Picture(2, 2, kGreen));
  const auto add = [&](const Sprite& sprite, Vec2 at, int order) {
    SpriteRenderer& box = root.AddChild("Box").Add<SpriteRenderer>(sprite, order);
    box.SetSize(Vec2(20));
    box.GetNode().SetLocalPosition({at.x, at.y, 0});
  };
  // Green badges on red buttons, side by side: two draws and the clear, whatever the number of buttons.
  for (const float x : {-30.0f, 0.0f, 30.0f}) {
    add(red, {x, 0}, 0);
    add(green, {x + 5, 5}, 1);
  }
  app.Step();
  EXPECT_EQ(Graphics::LastDrawCalls(), 3);
  // Rings of any size share one.
  for (const float radius : {5.0f, 8.0f}) root.AddChild("Ring").Add<RingRenderer>().SetRadius(radius);
  app.Step();
  EXPECT_EQ(Graphics::LastDrawCalls(), 4);

  // A red one over a green one stays over it.
  add(red, {5, 10}, 2);
  EXPECT_EQ(At(12, 12), kRed);
  EXPECT_EQ(At(37, 12), kGreen);
  EXPECT_EQ(At(-28, -8), kRed);
}

TEST_F(Drawing, AnOpaqueRectangleOverTheWholeTargetLeavesOutWhatWasDrawnUnderIt) {
  const Sprite red = SpriteOf(Picture(2, 2, kRed));
  struct Case {
    const char* what;
    Rect cover;
    float alpha;
    bool isClipped;
    size_t batches;
  };
  for (const Case& check : {Case{"over all of it", {-60, -60, 120, 120}, 1, false, 1},
                            {"translucent", {-60, -60, 120, 120}, 0.5f, false, 2},
                            {"a pixel short", {-49, -50, 99, 100}, 1, false, 2},
                            {"inside a clip", {-60, -60, 120, 120}, 1, true, 2}}) {
    DrawList list;
    list.Begin({-50, -50, 100, 100}, Vec2(100));
    list.AddSprite(red, {-10, -10, 20, 20}, Color::White());
    if (check.isClipped) list.PushClip({-60, -60, 120, 120});
    list.AddRect(check.cover, Color{0, 1, 0, check.alpha});
    EXPECT_EQ(list.Data().batches.size(), check.batches) << check.what;
    if (check.batches == 1) EXPECT_EQ(list.Data().vertices.size(), 6u) << check.what;
  }
}

TEST_F(Drawing, APictureZoomedUnderARoundedWindowCoversAllOfItButTheCorners) {
  // As a level's picture lies on a tall screen: the window's cuts fall between the float steps of its corners.
  const Rect window{13.9655151f, 236.379318f, 512.069f, 310.344803f};
  constexpr float kRadius = 15.5f;
  const Sprite picture = SpriteOf(Picture(4, 4, kRed));
  const auto coveredPixels = [&](std::optional<float> zoom, float turn = 0) {
    DrawList list;
    list.Begin({0, 0, 540, 1170}, {540, 1170});
    if (zoom) list.PushClip(window, kRadius);
    list.SetTransform(glm::rotate(Mat4(1), turn, Vec3(0, 0, 1)));
    // Off the window's centre, as a pinch leaves it, but over all of it.
    const Vec2 size = window.Size() * zoom.value_or(1);
    const Vec2 corner = window.Center() - size / 2.0f + (size - window.Size()) * Vec2(0.3f, -0.4f);
    list.AddSprite(picture, {corner.x, corner.y, size.x, size.y}, Color::White());
    float area = 0;
    for (const Rect& covered : list.Data().covered) area += covered.width * covered.height;
    return area;
  };
  // All but the corners' squares, less a sliver at each side for the rounding of the cuts.
  const float allButTheCorners = window.width * window.height - 4 * kRadius * kRadius;
  for (float zoom = 1.05f; zoom < 2.5f; zoom += 0.0731f)
    EXPECT_NEAR(coveredPixels(zoom), allButTheCorners, 100) << zoom;
  // Turned a little, a picture is no upright rectangle, although a window cuts one from it.
  EXPECT_EQ(coveredPixels(std::nullopt, 0.002f), 0);
  EXPECT_NEAR(coveredPixels(1.2f, 0.002f), allButTheCorners, 100);
}

TEST_F(Drawing, ALargeTextureIsUploadedOverSeveralFramesAndIsWholeWhenNeededEarlier) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  const size_t bytesBefore = Texture::TotalBytes();
  root.SetLocalPosition({9000, 0, 0});
  Texture* texture = root.Add<SpriteRenderer>(SpriteOf(Picture(1024, 1024, kRed))).GetSprite().texture.get();
  const Texture::Level& full = texture->Levels()[0];
  app.Step(3);
  EXPECT_GT(full.staleFrom, 0);
  EXPECT_TRUE(full.IsStale());
  // The rows that the device has give their memory back, and the picture still reads whole.
  const uintptr_t page = sysconf(_SC_PAGESIZE);
  const auto start = reinterpret_cast<uintptr_t>(full.bytes.data());
  const uintptr_t sentFrom = (start + page - 1) / page * page;
  const uintptr_t sentTo = (start + full.staleFrom * 1024 * sizeof(Pixel)) / page * page;
  std::vector<unsigned char> resident((sentTo - sentFrom) / page);
  ASSERT_EQ(mincore(reinterpret_cast<void*>(sentFrom), sentTo - sentFrom, resident.data()), 0);
  EXPECT_EQ(std::ranges::count_if(resident, [](unsigned char state) { return state & 1; }), 0);
  EXPECT_THAT(texture->ReadPixels().Pixels(), testing::Each(kRed));
  root.SetLocalPosition({0, 500, 0});
  EXPECT_EQ(At(0, 0), kRed);
  root.DestroyNow();
  app.Step();
  EXPECT_EQ(Texture::TotalBytes(), bytesBefore);
}

TEST_F(Drawing, ACaptureOverFramesWaitsWhileFramesSendATexture) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  root.SetLocalPosition({9000, 0, 0});
  const Texture::Level& full =
      root.Add<SpriteRenderer>(SpriteOf(Picture(1024, 1024, kRed))).GetSprite().texture->Levels()[0];
  // One band and its reading back would take two frames.
  const Task<Picture> capture = camera.CaptureOverFrames(100, 100);
  app.Step(2);
  EXPECT_TRUE(full.IsStale());
  EXPECT_EQ(capture.Status(), TaskStatus::Running);
  ASSERT_TRUE(app.StepUntil([&] { return capture.Status() != TaskStatus::Running; }, 1));
  EXPECT_TRUE(capture.Succeeded());
  EXPECT_FALSE(full.IsStale());
}

TEST_F(Drawing, AReloadableFullSizeIsMadeAgainForTheDrawsThatNeedItAndLetGoWhenNoneDoes) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  // Columns of red and green: the full size shows them, every halved copy their mean.
  Picture stripes(64, 64, kRed);
  for (int y = 0; y < 64; ++y) {
    for (int x = 1; x < 64; x += 2) stripes.At(x, y) = kGreen;
  }
  int reloads = 0;
  bool readable = true;
  const size_t bytesBefore = Texture::TotalBytes();
  const std::shared_ptr<Texture> texture = Texture::CreateReloadable(
      64, 64, [stripes] { return Texture::Create(stripes); },
      [stripes, &reloads, &readable]() -> std::optional<Picture> {
        ++reloads;
        return readable ? std::optional(stripes) : std::nullopt;
      });
  SpriteRenderer& box = root.Add<SpriteRenderer>(Sprite::Of(texture, 1));
  const size_t halvedBytes = (32 * 32 + 16 * 16 + 8 * 8) * sizeof(Pixel);
  const auto fullSizeIsSent = [&] { return texture->Levels()[0].storage && !texture->Levels()[0].IsStale(); };

  // A frame shows it at a tenth of the capture's scale, and so halved.
  box.SetSize(Vec2(2));
  app.Step(3);
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(Texture::TotalBytes(), bytesBefore + halvedBytes);

  // One texel to a pixel: a frame asks for the full size, and a capture over frames waits for it.
  box.SetSize(Vec2(64));
  const Task<Picture> capture = camera.CaptureOverFrames(100, 100);
  ASSERT_TRUE(app.StepUntil([&] { return capture.Status() != TaskStatus::Running; }, 2));
  EXPECT_EQ(capture.Result().At(50, 49), kRed);
  EXPECT_EQ(capture.Result().At(51, 49), kGreen);
  EXPECT_TRUE(fullSizeIsSent());
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(Texture::TotalBytes(), bytesBefore + halvedBytes + 64 * 64 * sizeof(Pixel));

  // Shown still, it stays; shrunken, it stays a second for a pinch that comes back to it, and then goes.
  app.Step(60);
  EXPECT_TRUE(fullSizeIsSent());
  box.SetSize(Vec2(2));
  app.Step(30);
  box.SetSize(Vec2(64));
  app.Step(1);
  box.SetSize(Vec2(2));
  app.Step(50);
  EXPECT_TRUE(fullSizeIsSent());
  EXPECT_EQ(reloads, 1);
  app.Step(20);
  EXPECT_FALSE(texture->Levels()[0].storage);
  EXPECT_EQ(Texture::TotalBytes(), bytesBefore + halvedBytes);

  // What only a capture drew goes after those frames, though the screen shows its halved copy.
  Camera& closeUp = Node::Create("Close-up").Add<Camera>();
  closeUp.SetOrthographicSize(1);
  const Task<Picture> close = closeUp.CaptureOverFrames(64, 64);
  ASSERT_TRUE(app.StepUntil([&] { return close.Status() != TaskStatus::Running; }, 2));
  EXPECT_EQ(close.Result().At(33, 32), kGreen);
  EXPECT_EQ(reloads, 2);
  app.Step(20);
  EXPECT_FALSE(texture->Levels()[0].storage);
  closeUp.SetEnabled(false);

  // A capture of a whole picture makes it at once.
  box.SetSize(Vec2(64));
  EXPECT_EQ(At(1, 0), kGreen);
  EXPECT_EQ(reloads, 3);

  // Once the picture can no longer be read, the halved copy stands in and no capture waits for more.
  box.SetSize(Vec2(2));
  app.Step(90);
  readable = false;
  box.SetSize(Vec2(64));
  app.Step(5);
  const Task<Picture> late = camera.CaptureOverFrames(100, 100);
  ASSERT_TRUE(app.StepUntil([&] { return late.Status() != TaskStatus::Running; }, 2));
  EXPECT_THAT(late.Result().At(51, 49), IsNear(Pixel{128, 128, 0}));
  EXPECT_EQ(reloads, 4);
}

TEST_F(Drawing, AFullSizeMadeAgainTakesTheStorageOfAnUndrawnOneOfItsShapeOrOfOneLetGoShortlyBefore) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  // Columns of two colours, one texel each, shown at one texel to a pixel.
  const auto show = [&](int size, Pixel first, Pixel second, float x) -> SpriteRenderer& {
    Picture columns(size, size, first);
    for (int y = 0; y < size; ++y) {
      for (int column = 1; column < size; column += 2) columns.At(column, y) = second;
    }
    const std::shared_ptr<Texture> texture = Texture::CreateReloadable(
        size, size, [columns] { return Texture::Create(columns); }, [columns] { return std::optional(columns); });
    SpriteRenderer& box = root.AddChild("Box").Add<SpriteRenderer>(Sprite::Of(texture, 1));
    box.SetSize(Vec2(size));
    box.GetNode().SetLocalPosition({x, 0, 0});
    return box;
  };
  const auto storageOf = [](const SpriteRenderer& box) { return box.GetSprite().texture->Levels()[0].storage; };
  // Paints the view over frames, which waits for the full sizes that it needs.
  const auto capture = [&] {
    const Task<Picture> picture = camera.CaptureOverFrames(100, 100);
    EXPECT_TRUE(app.StepUntil([&] { return picture.Status() != TaskStatus::Running; }, 2));
    return picture.Result();
  };

  // Two of a shape, both shown at full size, have storages of their own.
  SpriteRenderer& left = show(32, kRed, kGreen, -20);
  capture();
  const std::shared_ptr<TextureStorage> leftStorage = storageOf(left);
  ASSERT_TRUE(leftStorage);
  SpriteRenderer& right = show(32, kBlue, kWhite, 20);
  const Picture both = capture();
  EXPECT_EQ(both.At(30, 49), kRed);
  EXPECT_EQ(both.At(31, 49), kGreen);
  EXPECT_EQ(both.At(70, 49), kBlue);
  EXPECT_EQ(both.At(71, 49), kWhite);
  EXPECT_EQ(storageOf(left), leftStorage);
  EXPECT_NE(storageOf(right), leftStorage);

  // Once one is undrawn, the next of its shape takes its storage over, and shows its own pixels in it.
  left.GetNode().SetLocalPosition({9000, 0, 0});
  app.Step(3);
  ASSERT_EQ(storageOf(left), leftStorage);
  SpriteRenderer& next = show(32, kGreen, kBlue, -20);
  const Picture handedOn = capture();
  EXPECT_EQ(handedOn.At(30, 49), kGreen);
  EXPECT_EQ(handedOn.At(31, 49), kBlue);
  EXPECT_EQ(handedOn.At(70, 49), kBlue);
  EXPECT_EQ(storageOf(next), leftStorage);
  EXPECT_FALSE(storageOf(left));
  for (SpriteRenderer* box : {&left, &right, &next}) box->GetNode().DestroyNow();

  // A picture's full size that was let go keeps its storage a while for the next of its shape, and then lets it go.
  SpriteRenderer& picture = show(1024, kRed, kGreen, 0);
  const auto isKeptAfterLettingGo = [&](double seconds) {
    capture();
    const std::weak_ptr<TextureStorage> storage = storageOf(picture);
    picture.GetNode().SetLocalPosition({9000, 0, 0});
    app.Step(20);
    EXPECT_FALSE(storageOf(picture));
    app.Wait(seconds);
    picture.GetNode().SetLocalPosition({0, 0, 0});
    capture();
    return !storage.expired() && storageOf(picture) == storage.lock();
  };
  EXPECT_TRUE(isKeptAfterLettingGo(1));
  EXPECT_FALSE(isKeptAfterLettingGo(5));
  picture.GetNode().DestroyNow();

  // One that only a capture drew, of a picture off the screen, goes with its storage once no capture waits for it.
  Camera& studio = Node::Create("Studio").Add<Camera>();
  studio.SetOffScreen(true);
  studio.SetOrthographicSize(50);
  studio.GetNode().SetLocalPosition({9000, 0, 0});
  const SpriteRenderer& pictured = show(1024, kBlue, kWhite, 9000);
  const Task<Picture> shot = studio.CaptureOverFrames(100, 100);
  ASSERT_TRUE(app.StepUntil([&] { return shot.Status() != TaskStatus::Running; }, 2));
  EXPECT_EQ(shot.Result().At(50, 49), kBlue);
  EXPECT_EQ(shot.Result().At(51, 49), kWhite);
  const std::weak_ptr<TextureStorage> storage = storageOf(pictured);
  ASSERT_FALSE(storage.expired());
  app.Step(2);
  EXPECT_FALSE(storageOf(pictured));
  // Held only until the driver has painted a draw that samples it no more, which a capture at once waits for.
  At(0, 0);
  app.Step(1);
  EXPECT_TRUE(storage.expired());
}

TEST_F(Drawing, AtlasesDecodedAheadReachTheGraphicsDeviceBeforeTheyAreDrawn) {
  display = GlWindow::OpenWindowless(Screen::Size());
  Graphics::Attach(*display);
  const auto isSent = [](std::string_view sprite) {
    return std::ranges::none_of(Sprites::Get(sprite).texture->Levels(), &Texture::Level::IsStale);
  };
  Sprites::DecodeAhead("shapes");
  EXPECT_TRUE(app.StepUntil([&] { return isSent("circle"); }, 5));
  app.Step(3);
  EXPECT_FALSE(isSent("logo"));
  Sprites::DecodeAhead();
  EXPECT_TRUE(app.StepUntil([&] { return isSent("logo"); }, 5));
  EXPECT_THAT([] { Sprites::DecodeAhead("unicorns"); },
              testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("unicorns")));
}

TEST_F(Drawing, AtlasSpritesAreFoundByNameAndAMissingOneIsNamed) {
  root.Add<SpriteRenderer>(Sprites::Get("circle")).SetSize(Vec2(60));
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(27, 27), kBlack);
  EXPECT_THAT([] { Sprites::Get("unicorn"); },
              testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("unicorn")));
}

}  // namespace
}  // namespace Glimmet
