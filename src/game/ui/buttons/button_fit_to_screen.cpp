/*
 * Shows and hides the zoom-out button and announces each change. `isShown` is the guard: `Show`
 * and `Hide` act only when they flip it, so repeated calls raise no second event and restart no
 * transition.
 */
#include "game/ui/buttons/button_fit_to_screen.h"

#include "game/core/actions.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/touch/zoom_handler.h"
#include "game/ui/kit/button_looks.h"

namespace Glimmet::Pexo {
namespace {

/// In the lower picture's bottom right corner.
const Vec3 kWorldPosition{7, -10, 0};

}  // namespace

void ButtonFitToScreen::EarlyInit() {
  NamedButton::EarlyInit();
  // Set after the base's set-up, and in world coordinates, so it overrides the centred place given
  // by the builder.
  GetNode().SetPosition(kWorldPosition);
}

void ButtonFitToScreen::OnClick() {
  GameplayManager::Instance->GetZoomHandler().FitToScreen();
}

void ButtonFitToScreen::Show() {
  // The flag flips before the event is raised, so a listener that calls `Show` again returns here.
  if (std::exchange(isShown, true)) return;
  Actions::OnZoomStart.Raise();
  uiTransition->Enter();
}

void ButtonFitToScreen::Hide() {
  if (!std::exchange(isShown, false)) return;
  Actions::OnZoomEnd.Raise();
  uiTransition->Exit();
}

void ButtonFitToScreen::ResetShown() {
  // A `Hide` after this does nothing, and the next `Show` raises its event again.
  isShown = false;
  BlockInput();
}

ButtonFitToScreen& AddButtonFitToScreen(Node& parent) {
  auto& button = AddButton<ButtonFitToScreen>(parent, "FitToScreen", Place::Center(Vec2(kSmallestTouchSize)));
  button.outline = AddThemedImage(button.GetNode(), "Face", Place::Stretch(), "circle", Palette::kSurface);
  Node& face = button.outline->GetNode();
  AddThemedImage(face, "Rim", Place::Stretch(), "ring_thin", Palette::kAccent);
  AddThemedImage(face, "Icon", Place::Center(Vec2(62)), "icon_zoom_out", Palette::kAccent);
  return WithTransition(button, AnimationStyle::Pop);
}

}  // namespace Glimmet::Pexo
