#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace Glimmet {

/// Owns and steps all tweens.
class TweenEngine {
 public:
  static TweenEngine& Get();

  std::shared_ptr<TweenState> Create(Ref<Object> target);
  /// Advances by the frame's scaled time. A tween made by a callback takes its first step in the next frame.
  void Step();
  std::vector<std::shared_ptr<TweenState>> AliveOn(const Ref<Object>& target) const;

 private:
  /// In the order of their creation; those inside a sequence are listed too, but stepped by it.
  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Glimmet
