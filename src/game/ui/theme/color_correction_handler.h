#pragma once

#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(VisionTypeNames, Normal, Protanopia, Protanomaly, Deuteranopia, Deuteranomaly, Tritanopia, Tritanomaly,
             Achromatopsia, Achromatomaly);

/// Switches the main camera's colour pass for the colour-blind mode.
class ColorCorrectionHandler : public Component {
 public:
  static inline Ref<ColorCorrectionHandler> Instance;

  /// Applies the stored flag.
  void SetColorBlindMode() const;
  /// For testers: shows the game as it looks with that kind of vision, until the next call of either method.
  void SetTestProfile(VisionTypeNames visionTypeNames) const;

 private:
  void OnCreate() override { Instance = this; }
  void Start() override { SetColorBlindMode(); }
};

}  // namespace Glimmet::Pexo
