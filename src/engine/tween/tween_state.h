#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Glimmet {

/// What a `Tween` handle refers to: one value animation, or a sequence of others.
struct TweenState {
  struct Entry {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsAlive() const { return !isOver && !target.IsExpired() && !owner.IsExpired(); }
  /// The delay and all loops.
  double FullLength() const { return delay + duration * loops; }

  /// Shows the tween as it is `time` seconds after its creation, and calls the callbacks that this passes.
  void Seek(double time);
  void Kill();
  /// Under way, on its own, with no callback at each step, and setting the values of an inactive node with no children:
  /// until those values are read or the tween ends, its steps change nothing that anyone sees.
  bool MayRest() const;

  Ref<Object> target;
  Ref<Object> owner;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Callback begin;
  std::function<void(float)> apply;
  Callback onStart;
  Callback onUpdate;
  Callback onComplete;
  Callback onKill;

  /// A sequence's tweens by their start, and where the last appended one starts.
  std::vector<Entry> entries;
  double lastAppendedAt = 0;
  bool isInSequence = false;

  /// The node whose own values this tween sets, as a function of its time alone.
  const Node* shownOn = nullptr;
  double elapsed = 0;
  /// The sum of the frames' lengths (`Time::DeltaSum`) when the engine last stepped it, while it rests.
  std::optional<double> restingSince;
  bool isOver = false;

 private:
  void Rewind();
  void ShowCycle(int cycle, double time);
  void Show(double time);
  void Notify(const Callback& callback) const;

  int shownCycle = 0;
  double shownTime = 0;
  bool hasBegun = false;
  bool isBeforeStart = true;
  bool isAtEnd = false;
};

}  // namespace Glimmet
