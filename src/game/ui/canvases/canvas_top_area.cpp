/*
 * Builds the top bar, and at each opening lets in the parts that the menu calls for and sets where
 * they belong. In a level on a screen with a notch, the settings button and the lives are lined up
 * with the pictures' edges; otherwise they get their designed places. `EarlyInit` records the
 * settings button's designed place before an opening can change it, while `Health` keeps its own.
 */
#include "game/ui/canvases/canvas_top_area.h"

#include "game/core/hud/answers.h"
#include "game/core/hud/health.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/model/play_field.h"
#include "game/services/support/extra_support_button_controller.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/kit/bands.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

// Half the width of a picture. The edges are taken as plus and minus this value, which puts the
// pictures' middle at world x = 0.
constexpr float kPictureEdge = PlayField::kPictureSize.x / 2;
/// From the pictures' right edge to the middle of the settings button.
constexpr float kSettingsInset = 54;

/// The anchored x at which the node's pivot lies on that line of the world.
float AnchoredXAt(const Node& node, float worldX) {
  // The line and the node's local position are both in the parent's space, so their difference is
  // the way the pivot has to go. An anchored x of -100, a local x of 400 and a line at 300 give
  // -100 + 300 - 400 = -200. The result does not depend on where the node is at the moment, as
  // both of its positions shift together.
  const float localX = node.Parent()->InverseTransformPoint({worldX, 0, 0}).x;
  return RectOf(node).AnchoredPosition().x + localX - node.LocalPosition().x;
}

}  // namespace

void CanvasTopArea::EarlyInit() {
  SetCanvasIdentity(CanvasName::TopArea);
  // The button must already be among the content's children, but it may be inactive.
  settingsDefaultPos = RectOf(*content->GetInChildren<ButtonSettingsOpen>(Inactive::Include)).AnchoredPosition();
}

void CanvasTopArea::OnOpenStart(MenuName menuName) {
  HoldBackElements();
  HoldBackButtons();
  switch (menuName) {
    case MenuName::Main:
      LetIn(ButtonName::OpenSettings);
      break;
    case MenuName::RegularGameplay:
      if (!TutorialManager::Instance->IsTutorialLevel()) LetIn(ButtonName::OpenSettings);
      LetIn(UIElementName::Answers);
      LetIn(UIElementName::Health);
      break;
    case MenuName::RegularLevelEnd:
      // The level-end canvas has the say: if `DecideAction()` returns true, the settings button
      // stays out too.
      if (!UIManager::Instance->GetCanvas<CanvasRegularLevelEnd>(CanvasName::RegularLevelEnd).DecideAction()) {
        LetIn(ButtonName::OpenSettings);
      }
      break;
    case MenuName::None:
      break;
  }
  // Runs for every menu and not just in a level, so that the places beside the pictures are given
  // up again when another menu opens.
  Rehome(menuName == MenuName::RegularGameplay && ScreenResolver::Instance->HasNotch());
}

void CanvasTopArea::Rehome(bool besidePictures) const {
  const Node& settings = Button(ButtonName::OpenSettings).GetNode();
  const Node& health = Element(UIElementName::Health);
  Vec2 settingsHome = settingsDefaultPos;
  Vec2 healthHome = health.Require<Health>()._defaultPosition;
  // Only x changes; the height stays as designed. The settings button is placed by its middle and
  // so needs the inset, while the lives have their pivot on their left side and start right at the
  // pictures' left edge.
  if (besidePictures) {
    settingsHome.x = AnchoredXAt(settings, kPictureEdge) - kSettingsInset;
    healthHome.x = AnchoredXAt(health, -kPictureEdge);
  }
  settings.Require<UITransition>().StartConditions(settingsHome);
  health.Require<UITransition>().StartConditions(healthHome);
}

CanvasTopArea& AddCanvasTopArea(Node& parent) {
  auto& canvas = AddScreen<CanvasTopArea>(parent, "TopArea", SortingOrder::kBars);
  Node& content = *canvas.content;
  auto& answers = AddAnswers(content, Place::Top({0, -Bands::kAnswersRow}, {1000, Bands::kAnswersHeight}).Centered());
  auto& health = AddHealth(content, Place::TopLeft({40, -Bands::kTopRow}, {140, 128}).WithPivot({0, 0.5f}));
  canvas.uiElements = {
      {UIElementName::Answers, WithTransition(answers, AnimationStyle::Move, UIGroup::TopLow).GetNode()},
      {UIElementName::Health, WithTransition(health, AnimationStyle::Move, UIGroup::TopHigh).GetNode()}};
  AddButtonSettingsOpen(content);
  AddExtraSupportButton(canvas.GetNode(), content);
  return canvas;
}

}  // namespace Glimmet::Pexo
