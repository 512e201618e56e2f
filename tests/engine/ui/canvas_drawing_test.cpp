/*
 * Builds small canvas trees, captures them through a camera and checks single pixels or counts of
 * one exact colour. Each picture is taken after a step of the app, so it shows the changes made
 * before it. Positions are in canvas units, two of which make one pixel, while counts are in
 * pixels.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_fixture.h"

namespace Glimmet {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

class CanvasDrawing : public UiTest {
 protected:
  Picture Shot() {
    app.Step();
    return camera.Capture(kWidth, kHeight);
  }
  /// In canvas units from the middle.
  static Pixel At(const Picture& shot, int x, int y) { return shot.At(kWidth / 2 + x / 2, kHeight / 2 - y / 2); }
  static Sprite Square(Pixel fill) { return Sprite::Of(Texture::Create(Picture(4, 4, fill)), 1); }
  static auto CountOf(const Picture& shot, Pixel pixel) { return std::ranges::count(shot.Pixels(), pixel); }
};

TEST_F(CanvasDrawing, ALiftedElementRisesAboveASpriteAndLeavesItsMaskButNotItsGroup) {
  SpriteRenderer& sprite = root.AddChild("Picture").Add<SpriteRenderer>();
  sprite.SetSprite(Square(kGreenPixel));
  sprite.SetSortingOrder(5);
  Node& window = AddRect(canvas, "Window", Place::Center({600, 600}));
  window.Add<RectMask>();
  Node& element = AddImage(window, "Element", Place::Center({800, 800}), kRed).GetNode();
  Picture shot = Shot();
  EXPECT_EQ(At(shot, 0, 0), kGreenPixel);
  // The window's edge is at 300, so the element shows at 250; at 350 the mask cuts it off although
  // it reaches to 400.
  EXPECT_EQ(At(shot, 250, 0), kRedPixel);
  EXPECT_EQ(At(shot, 350, 0), kBlackPixel);

  Canvas& lift = element.Add<Canvas>();
  // With its own order of 6 the element passes the sprite's 5 and escapes the mask, but the group
  // above it still halves 255 to about 128.
  lift.SetOverrideSorting(true);
  lift.SetSortingOrder(6);
  window.Add<CanvasGroup>(0.5f);
  shot = Shot();
  EXPECT_NEAR(At(shot, 0, 0).r, 128, 2);
  EXPECT_NEAR(At(shot, 250, 0).r, 128, 2);
  EXPECT_NEAR(At(shot, 350, 0).r, 128, 2);
}

TEST_F(CanvasDrawing, ALayerFollowsEveryChangeOfItsTreeAndOfTheGroupsAboveIt) {
  Node& fader = root.AddChild("Fader");
  CanvasGroup& outer = fader.Add<CanvasGroup>();
  Node& layer = AddCanvas(fader, "Layer", 1).GetNode();
  Node& box = AddRect(layer, "Box", Place::Center({200, 200}));
  Image& image = AddImage(box, "Image", Place::Center({200, 200}), kRed);
  EXPECT_EQ(At(Shot(), 0, 0), kRedPixel);

  // This group lies above the layer's canvas, so the change must reach a canvas whose own tree is
  // untouched.
  outer.SetAlpha(0);
  EXPECT_EQ(At(Shot(), 0, 0), kBlackPixel);
  outer.SetAlpha(1);
  image.SetColor(kGreen);
  EXPECT_EQ(At(Shot(), 0, 0), kGreenPixel);
  image.GetNode().SetActive(false);
  EXPECT_EQ(At(Shot(), 0, 0), kBlackPixel);
  image.GetNode().SetActive(true);
  box.Add<CanvasGroup>(0.0f);
  EXPECT_EQ(At(Shot(), 0, 0), kBlackPixel);
  // The new parent lies outside the box and its group of alpha 0, so the image shows again.
  image.GetNode().SetParent(layer);
  EXPECT_EQ(At(Shot(), 0, 0), kGreenPixel);
  image.GetNode().SetLocalPosition({300, 0, 0});
  EXPECT_EQ(At(Shot(), 0, 0), kBlackPixel);
  EXPECT_EQ(At(Shot(), 300, 0), kGreenPixel);
  layer.Require<Canvas>().SetEnabled(false);
  EXPECT_EQ(At(Shot(), 300, 0), kBlackPixel);
}

TEST_F(CanvasDrawing, ImagesFillKeepTheirAspectAndTakeAnOutline) {
  Image& image = AddImage(canvas, "Image", Place::Center({800, 400}), Square(kRedPixel));
  image.SetPreserveAspect(true);
  // The square sprite keeps its shape in the 800 by 400 box: 400 units a side, or 200 pixels.
  EXPECT_EQ(CountOf(Shot(), kRedPixel), 200 * 200);

  image.SetFillAmount(0.25f);
  // Whichever way it is filled, a quarter of 200 by 200 pixels is 100 by 100. The point beside
  // each method tells where that quarter lies, such as the upper right for Clockwise.
  const std::pair<FillMethod, Vec2> cases[] = {{FillMethod::LeftToRight, {-150, 0}},
                                               {FillMethod::TopToBottom, {0, 150}},
                                               {FillMethod::Clockwise, {50, 50}},
                                               {FillMethod::CounterClockwise, {-50, 50}}};
  for (const auto& [method, inside] : cases) {
    image.SetFillMethod(method);
    const Picture shot = Shot();
    EXPECT_EQ(CountOf(shot, kRedPixel), 100 * 100);
    EXPECT_EQ(At(shot, inside.x, inside.y), kRedPixel);
  }

  image.GetNode().DestroyNow();
  AddImage(canvas, "Frame", Place::Center({200, 200}), kRed).GetNode().Add<Outline>(kGreen, 20.0f);
  // The frame is 100 pixels wide and the outline adds 10 on each side, which leaves a green ring
  // of 4400 pixels.
  EXPECT_EQ(CountOf(Shot(), kGreenPixel), 120 * 120 - 100 * 100);
}

TEST_F(CanvasDrawing, ALetterIsUprightCentredAndSharpAtAnyScale) {
  Label& label = AddLabel(canvas, "Letter", Place::Center({200, 200}), "T", {.size = 100}, kRed);
  for (const int scale : {1, 10}) {
    label.GetNode().SetLocalScale(static_cast<float>(scale));
    const Picture shot = Shot();
    EXPECT_EQ(At(shot, 0, 0), kRedPixel);
    // Right of the stem, the T has its bar at the top and nothing below, so a flipped letter
    // fails.
    EXPECT_EQ(At(shot, 18 * scale, 40 * scale), kRedPixel);
    EXPECT_EQ(At(shot, 18 * scale, -26 * scale), kBlackPixel);

    const auto row = shot.Pixels().subspan(kWidth * kHeight / 2, kWidth);
    // The middle row crosses only the two edges of the stem; a blurred letter would show more
    // partly red pixels.
    EXPECT_LE(std::ranges::count_if(row, [](Pixel pixel) { return pixel.r > 0 && pixel.r < 255; }), 2);
  }
}

TEST_F(CanvasDrawing, TagsAndEffectsShow) {
  Label& label = AddLabel(canvas, "Label", Place::Stretch(), "H", {.size = 400}, kRed);
  label.SetInlineSprites({Square(kGreenPixel)});
  const auto plain = CountOf(Shot(), kRedPixel);

  label.SetText("<b>H</b>");
  EXPECT_GT(CountOf(Shot(), kRedPixel), plain * 6 / 5);
  label.SetText("<color=#00FF00>H</color>");
  EXPECT_EQ(CountOf(Shot(), kGreenPixel), plain);
  label.SetText("<sprite=0>");
  // 230 pixels are 460 units, 1.15 times the font size.
  EXPECT_EQ(CountOf(Shot(), kGreenPixel), 230 * 230);

  label.SetText("H");
  label.SetEffects({.outlineWidth = 0.06f, .outlineColor = kGreen});
  const Picture outlined = Shot();
  // The outline lies outside the letter and takes none of its red pixels.
  EXPECT_EQ(CountOf(outlined, kRedPixel), plain);
  EXPECT_GT(CountOf(outlined, kGreenPixel), plain / 2);
}

}  // namespace
}  // namespace Glimmet
