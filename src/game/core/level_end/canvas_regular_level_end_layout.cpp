/*
 * Builds the level-end screen in code: headline, framed place for the won picture, progress bar
 * with its chest, and buttons. AddCanvasRegularLevelEnd creates the screen, then a temporary
 * LevelEndLayout fills it in one pass and stores the parts that the canvas has fields for.
 * Scenery, headline and frame go on a separate canvas sorted one step below the picture, while
 * confetti, chest row and buttons hang directly from the content node. Parts added later to the
 * same parent lie in front, so the order of the calls matters.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprites.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "game/core/buttons/button_regular_play.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/levels/model/play_field.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/kit/brand.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

// Heights are from the middle of the screen.
constexpr float kCheerY = 680;
// The caption is 84 high and so spans 503 to 587, just clear of the cheer, whose 180 units reach
// down to 590. Move the two together.
constexpr float kCompletedY = 545;
constexpr float kPictureY = 100;
constexpr float kChestY = -360;
constexpr float kPlayY = -650;

const Vec2 kPictureSize{900, 600};
constexpr float kFrameWidth = 24;
constexpr float kFrameRadius = 52;
constexpr float kHardRimWidth = 14;
const Vec2 kBarSize{600, 72};

// One burst of 70 pieces, thrown in a fan around straight up (90) and pulled back by gravity. The
// fastest, at 1000, rises for about 0.77 seconds and some 385 units, so even the shortest life of
// 1.4 seconds includes part of the fall.
ParticleStyle Confetti() {
  return {.sprite = Sprites::Get("particle_confetti"),
          .colors = {Color::Hex(0x7357E8), Color::Hex(0x3CCB78), Color::Hex(0xFFA72E), Color::Hex(0xFF5A70),
                     Color::Hex(0xFFD84A), Color::Hex(0x4FC3F7)},
          .burst = 70,
          .area = {500, 60},
          .lifetime = {1.4f, 2.2f},
          .size = {18, 32},
          .speed = {300, 1000},
          .direction = {25, 155},
          .spin = {-420, 420},
          .gravity = {0, -1300},
          .fadeOut = 0.3f};
}

// A steady stream in place of a burst: 16 a second living about 1.2 seconds keeps some 19 on show.
// The area is larger than the button, so that stars also appear around its edge.
ParticleStyle Twinkles() {
  return {.sprite = Sprites::Get("particle_sparkle"),
          .colors = {Color::Hex(0xFFD84A), Color::Hex(0xFFBD5E)},
          .perSecond = 16,
          .area = kPlayButtonSize + Vec2(170, 130),
          .lifetime = {0.9f, 1.5f},
          .size = {34, 64},
          .speed = {10, 40},
          .fadeIn = 0.35f};
}

}  // namespace

/// Builds the canvas's parts, from the back to the front.
class LevelEndLayout {
 public:
  // The canvas must already have its content node, which is dereferenced here.
  explicit LevelEndLayout(CanvasRegularLevelEnd& canvas)
      : canvas(canvas),
        content(*canvas.content),
        backLayer(AddCanvas(content, "BehindPicture", PlayField::kPictureOrder - 1).GetNode()) {}

  void Build() {
    AddScenery(backLayer).Add<UITransition>(AnimationStyle::Fade);
    AddHeadline();
    AddFrame();
    AddChestBar();
    AddButtons();
  }

 private:
  void AddHeadline() {
    const Place cheer = Place::Center({0, kCheerY}, {960, 180});
    canvas.cheerText = WithTransition(AddThemedLabel(backLayer, "Cheer", cheer, UIFont::Black140, Palette::kAccent),
                                      AnimationStyle::Pop);
    // A long cheer stays on one line, as a second would run into the caption below.
    canvas.cheerText->SetWrap(false);
    canvas.levelCompletedText =
        WithTransition(AddThemedLabel(backLayer, "Completed", Place::Center({0, kCompletedY}, {900, 84}),
                                      UIFont::ExtraBold58, Palette::kCaption),
                       AnimationStyle::Fade);
    // Under the curtain, so that it fades with the picture when the screen is left early.
    AddRect(content, "Confetti", cheer).Add<ParticleSystem>(Confetti(), SortingOrder::kCurtain - 1);
  }

  void AddFrame() {
    Node& place = AddRect(backLayer, "Picture", Place::Center({0, kPictureY}, kPictureSize));
    place.Add<UITransition>(AnimationStyle::Fade);
    // The target is the bare picture area. The frame is a child that reaches out past it, so
    // changing the frame's width does not move or resize the picture.
    canvas.duplicatedLevelFinalTransform = place;
    // The frame's own image is its lip, so that a hard level's rim goes around both.
    const Place around = Place::Stretch(
        {.left = -kFrameWidth, .top = -kFrameWidth, .right = -kFrameWidth, .bottom = -kFrameWidth - kLipHeight});
    // The negative insets make this larger than its parent: 948 wide, and 648 plus the lip high.
    Node& frame = AddPanel(place, "Frame", around, kFrameRadius, {UIColor::P_500, UIColor::Dark}).GetNode();
    frame.Add<Outline>().SetWidth(kHardRimWidth);
    // Covers the frame down to the lip, which leaves 948 by 648 of surface and the lip's strip
    // showing below.
    AddPanel(frame, "Surface", Place::Stretch({.bottom = kLipHeight}), kFrameRadius,
             {UIColor::Base_White, UIColor::Dark_200});

    const Place tab = Place::TopRight({-40, 0}, {320, 76});
    // The radius is half the height of 76, which gives the tag round ends. The amount panel on the
    // chest does the same with 33 and 66.
    Node& tag = AddPanel(place, "DifficultyTag", tab, 38, {UIColor::R200, UIColor::R200}).GetNode();
    AddThemedLabel(tag, "Label", Place::Stretch(Insets::Symmetric(20, 4)), UIFont::ExtraBold48, Palette::kWhite)
        .SetWrap(false);
    canvas.difficultyTag = tag;
  }

  void AddChestBar() {
    Node& row = AddRect(content, "Chest", Place::Center({0, kChestY}, {760, 200}));
    row.Add<UITransition>(AnimationStyle::Pop);
    // White leaves the sprites untinted; the resolvers added below give bar and fill their theme
    // colours.
    auto& bar = AddProgressBar(row, "Bar", Place::Left({0, -10}, kBarSize), Sprites::Get("round_32"), Color::White(),
                               Color::White());
    Node& fill = bar.Fill()->GetNode();
    bar.GetNode().Add<UIResolver>(ColorPair{UIColor::P_500, UIColor::Dark_100});
    fill.Add<UIResolver>(Palette::kOrange);
    // Over the fill the progress shows in another colour, so the copy there is cut at the fill's end.
    fill.Add<RectMask>(0, /*reveals=*/true);
    canvas.progressionSlider = bar;
    // Measured from the left edge, which bar and fill share, so both copies of the text coincide
    // whatever the fill's width. The middle lies at 300, half of the bar's 600.
    const Place text = Place::Left({kBarSize.x / 2, 0}, {240, kBarSize.y}).Centered();
    canvas.progressionText = AddThemedLabel(bar.GetNode(), "Progress", text, UIFont::ExtraBold48, Palette::kText);
    // Moved behind the fill, which then hides this copy wherever the other one shows.
    canvas.progressionText->GetNode().SetSiblingIndex(0);
    canvas.progressionTextWithMask = AddThemedLabel(fill, "Progress", text, UIFont::ExtraBold48, Palette::kInk);

    // The chest's middle is 100 from the right of the 760 wide row, so it spans 560 to 760 and
    // overlaps the last 40 units of the bar. Being added after the bar, it lies on top.
    Node& chest = AddArt(row, "Icon", Place::Right({-100, 6}, Vec2(200)).Centered(), "chest_closed").GetNode();
    canvas.hintIcon = chest;
    const Place corner = Place::BottomRight({-12, 26}, {116, 66}).Centered();
    Node& amount = AddPanel(chest, "Amount", corner, 33, Palette::kPrimary).GetNode();
    canvas.rewardAmount =
        AddThemedLabel(amount, "Label", Place::Stretch(Insets::Symmetric(10, 2)), UIFont::Black44, Palette::kWhite);
    canvas.hintCheckmark =
        AddImage(chest, "Paid", Place::BottomRight({-20, 30}, Vec2(88)).Centered(), Sprites::Get("check_badge"));
    // Lets the check be drawn as a clockwise sweep. It sits over the amount, which was added
    // before it.
    canvas.hintCheckmark->SetFillMethod(FillMethod::Clockwise);
  }

  void AddButtons() {
    const Place play = Place::Center({0, kPlayY}, kPlayButtonSize);
    WithTransition(AddButtonRegularPlay(content, play), AnimationStyle::OnlyMove);
    // Shares the button's place, so the stars stay centred on it if the button is moved.
    canvas.playButtonParticle = AddRect(content, "Twinkles", play);
    canvas.playButtonParticle->Add<ParticleSystem>(Twinkles(), SortingOrder::kMenuParticles);
    AddButtonHomeCircle(content);
  }

  // Members are initialised in the order of declaration, and backLayer is built from content, so
  // content has to stay above it.
  CanvasRegularLevelEnd& canvas;
  Node& content;
  /// The won picture slides over what lies here.
  Node& backLayer;
};

// The layout object is needed only during Build; the canvas stays in the scene under the parent.
CanvasRegularLevelEnd& AddCanvasRegularLevelEnd(Node& parent) {
  auto& canvas = AddScreen<CanvasRegularLevelEnd>(parent, "RegularLevelEnd", SortingOrder::kMenu);
  LevelEndLayout(canvas).Build();
  return canvas;
}

}  // namespace Glimmet::Pexo
