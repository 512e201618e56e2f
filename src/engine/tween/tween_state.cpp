#include "engine/tween/tween_state.h"

#include <utility>

#include "engine/base/engine_log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/tween/tween_engine.h"

namespace Glimmet {
namespace {

/// A time just before a timeline's start: showing it winds every entry back.
constexpr double kBeforeStart = -1e-3;

}  // namespace

void TweenState::Seek(double time) {
  if (!IsAlive()) return;
  time -= delay;
  if (time < -Time::kRounding) return Rewind();
  isBeforeStart = false;
  if (!std::exchange(hasBegun, true)) {
    // In this order, since `onStart` may complete the tween, which needs its start values for that.
    Notify(begin);
    Notify(onStart);
  }

  const bool reachesEnd = loops != Tween::kForever && time >= duration * loops - Time::kRounding;
  if (std::exchange(isAtEnd, reachesEnd) && reachesEnd) return;
  if (reachesEnd) {
    ShowCycle(loops - 1, duration);
  } else {
    const int cycle = duration > 0 ? static_cast<int>(time / duration) : 0;
    ShowCycle(cycle, time - cycle * duration);
  }
  Notify(onUpdate);

  // `isAtEnd` no longer tells: a callback above may have completed this tween already.
  if (!reachesEnd || !IsAlive()) return;
  isOver = !isInSequence;
  if (onComplete) Guarded("a tween's callback", Callback(onComplete));
}

void TweenState::Kill() {
  if (!IsAlive()) return;
  // A resting tween is stopped where it would have been, as its node's values are.
  TweenEngine::Get().Rouse(*this);
  isOver = true;
  for (const Entry& entry : entries) entry.tween->Kill();
  if (onKill) Guarded("a tween's callback", onKill);
}

bool TweenState::MayRest() const {
  return shownOn && !isInSequence && entries.empty() && !onUpdate && hasBegun && !isBeforeStart && !isAtEnd &&
         IsAlive() && !shownOn->IsActiveInHierarchy() && shownOn->ChildCount() == 0;
}

void TweenState::Rewind() {
  if (std::exchange(isBeforeStart, true)) return;
  isAtEnd = false;
  shownCycle = 0;
  Show(kBeforeStart);
}

void TweenState::ShowCycle(int cycle, double time) {
  const auto isBackward = [this](int which) { return loopType == LoopType::Yoyo && which % 2 == 1; };
  if (cycle > shownCycle && !entries.empty()) {
    // A sequence plays out the cycle that it leaves, or that cycle's last callbacks would be skipped.
    Show(isBackward(shownCycle) ? kBeforeStart : duration);
    if (loopType == LoopType::Restart) Show(kBeforeStart);
  }
  shownCycle = cycle;
  const bool isBackAtStart = isBackward(cycle) && time >= duration;
  Show(isBackAtStart ? kBeforeStart : isBackward(cycle) ? duration - time : time);
}

void TweenState::Show(double time) {
  if (apply && IsAlive()) {
    const float progress = Evaluate(ease, time >= duration ? 1.0f
                                          : time <= 0      ? 0
                                                           : static_cast<float>(time / duration));
    Guarded("a tween's step", [&] { apply(progress); });
  }
  const bool isForward = time >= std::exchange(shownTime, time);
  for (size_t i = 0; i < entries.size() && IsAlive(); ++i) {
    const Entry entry = entries[isForward ? i : entries.size() - 1 - i];
    entry.tween->Seek(time - entry.start);
  }
}

void TweenState::Notify(const Callback& callback) const {
  // Called on a copy, since a callback may replace itself.
  if (callback && IsAlive()) Guarded("a tween's callback", Callback(callback));
}

}  // namespace Glimmet
