#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// A part of a screen that is no button: a counter, a bar.
class UIElement : public Component {
 public:
  /// Once, when its canvas or popup is initialised.
  virtual void Init() = 0;
  /// Refreshes what it shows: before and after it enters, and each time that its popup opens.
  virtual void Reset() = 0;
};

}  // namespace Glimmet::Pexo
