#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace Glimmet {

/// Owns and steps all tweens.
///
/// A tween that may rest (`TweenState::MayRest`) is not stepped while its node is inactive and childless: it is brought
/// to the last step's time, as if it had been stepped all along, when any of the node's values is read (which drawing
/// the node does too) or set, when it is set up anew or killed, and when it is due to end. A frame in which every tween
/// rests and none is due looks at none of them.
class TweenEngine {
 public:
  static TweenEngine& Get();

  std::shared_ptr<TweenState> Create(Ref<Object> target);
  /// Advances by the frame's scaled time. A tween made by a callback takes its first step in the next frame.
  void Step();
  std::vector<std::shared_ptr<TweenState>> AliveOn(const Ref<Object>& target) const;
  /// Steps it again in every frame, from the last step on.
  void Rouse(TweenState& tween);
  void RouseOn(const Node& node);

 private:
  /// Counts the tweens that rest, and finds the sum of the frames' lengths at which the first of them ends.
  void Recount();

  /// In the order of their creation; those inside a sequence are listed too, but stepped by it.
  std::vector<std::shared_ptr<TweenState>> tweens;
  /// Of those not in a sequence; a new tween counts as awake until the next step.
  size_t awake = 0;
  double firstEndSum = std::numeric_limits<double>::infinity();
  /// `Time::DeltaSum` at the last step.
  double steppedSum = 0;
};

}  // namespace Glimmet
