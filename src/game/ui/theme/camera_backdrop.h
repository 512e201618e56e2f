#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Keeps the clear colour of the camera on its node at the theme's backdrop.
class CameraBackdrop : public Component {
 private:
  void OnEnable() override;
  void Start() override { Paint(); }
  void Paint();
};

}  // namespace Glimmet::Pexo
