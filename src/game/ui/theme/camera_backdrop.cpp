/*
 * Repaints the camera's clear colour at the start and after each change of UI mode or game colour,
 * since the camera holds a plain colour that does not follow the palette.
 */
#include "game/ui/theme/camera_backdrop.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/core/actions.h"
#include "game/ui/kit/palette.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {

void CameraBackdrop::OnEnable() {
  Subscribe<&CameraBackdrop::Paint>(Actions::OnUpdateUIMode);
  Subscribe<&CameraBackdrop::Paint>(Actions::OnGameColorChanged);
}

void CameraBackdrop::Paint() {
  GetNode().Require<Camera>().SetBackgroundColor(UIResources::Instance->ColorOf(Palette::kBackdrop));
}

}  // namespace Glimmet::Pexo
