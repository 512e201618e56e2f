#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Guides the player through the first level.
class TutorialManager : public Component {
 public:
  static inline Ref<TutorialManager> Instance;

  static bool IsTutorialLevel();

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo
