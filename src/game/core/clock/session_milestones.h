#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Reports the milestones of the player's total session time to analytics: each once in the life of an install, and at
/// most one a frame. It goes after the `Timer`, which counts that time, and waits for the time to be stored once it has
/// caught up.
class SessionMilestones : public Component {
 private:
  void OnEnable() override;
  void Update() override;
};

}  // namespace Glimmet::Pexo
