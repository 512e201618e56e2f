#pragma once

#include "engine/scene/component.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Pexo {

enum class ToggleType { DarkMode, ColorBlind };

/// The two-state switch of a settings row. It holds no state: the stored flag is the truth.
class SettingsToggle : public Component {
 public:
  explicit SettingsToggle(ToggleType toggleType) : toggleType(toggleType) {}

  bool GetActiveness() const;
  /// Stores the flag and applies it.
  void SetActiveness(bool activeness) const;
  void Toggle() const;
  /// Shows the stored state at once.
  void Reset() const;

  /// The knob's anchored x in the two states.
  float offPosX = 0;
  float onPosX = 0;
  /// The track while off and while on, both drawn by their fill amount, and the knob.
  Ref<Image> outline;
  Ref<Image> fill;
  Ref<Image> circle;

 private:
  ToggleType toggleType;
};

}  // namespace Glimmet::Pexo
