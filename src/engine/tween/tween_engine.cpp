/*
 * Steps the tweens once a frame, lets those rest that nobody can see, and removes the ended ones.
 * A resting tween keeps its `elapsed` and the frame sum at which it stopped, from which `Rouse`
 * works out its present time. `awake` and `firstEndSum` let a whole step be skipped; `Create` and
 * `Rouse` raise the first at once, and `Recount` settles both after each full step.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Glimmet {
namespace {

void Retire(TweenState& tween) {
  tween.isOver = true;
  // Entries that reach their end are not marked as over by themselves, so without this they would
  // stay in the engine's list.
  for (const TweenState::Entry& entry : tween.entries) Retire(*entry.tween);
}

/// Where a resting tween would be by now, had it been stepped in every frame.
double ElapsedWhileResting(const TweenState& tween, double deltaSum) {
  return tween.elapsed + (deltaSum - *tween.restingSince);
}

bool IsDue(const TweenState& tween, double deltaSum) {
  return tween.loops != Tween::kForever && ElapsedWhileResting(tween, deltaSum) >= tween.FullLength() - Time::kRounding;
}

}  // namespace

[[gnu::hot]] TweenEngine& TweenEngine::Get() {
  return Static<TweenEngine>();
}

std::shared_ptr<TweenState> TweenEngine::Create(Ref<Object> target) {
  auto tween = std::make_shared<TweenState>();
  tween->target = std::move(target);
  ++awake;
  return tweens.emplace_back(std::move(tween));
}

[[gnu::hot]] void TweenEngine::Step() {
  const double deltaSum = steppedSum = Time::DeltaSum();
  if (awake == 0 && deltaSum < firstEndSum - Time::kRounding) return;
  const double delta = Time::Delta();
  // Callbacks may add tweens here: the fixed count leaves those for the next frame, and an index
  // survives the vector's growth.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.isInSequence) continue;
    if (tween.restingSince) {
      if (!tween.IsAlive() || !IsDue(tween, deltaSum)) continue;
      // Goes back to the last frame's time, so that the normal step below adds this frame's share
      // just once.
      Rouse(tween);
    }
    tween.Seek(tween.elapsed += delta);
    if (!tween.MayRest()) continue;
    tween.restingSince = deltaSum;
    tween.shownOn->hasRestingTweens = true;
  }
  // A pass of its own, since retiring a sequence can mark entries anywhere in the list.
  for (const auto& tween : tweens) {
    if (!tween->IsAlive()) Retire(*tween);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->isOver; });
  Recount();
}

std::vector<std::shared_ptr<TweenState>> TweenEngine::AliveOn(const Ref<Object>& target) const {
  std::vector<std::shared_ptr<TweenState>> found;
  if (!target) return found;
  for (const auto& tween : tweens) {
    if (tween->target == target && tween->IsAlive()) found.push_back(tween);
  }
  return found;
}

void TweenEngine::Rouse(TweenState& tween) {
  if (!tween.restingSince) return;
  ++awake;
  // Brought to the last step already, it keeps what was set on its node since.
  if (*tween.restingSince == steppedSum) return tween.restingSince.reset();
  // One due to end in this frame's step, which has not come to it yet, is where the last frame left it.
  const double beforeStep = IsDue(tween, steppedSum) ? Time::Delta() : 0;
  tween.elapsed = ElapsedWhileResting(tween, steppedSum) - beforeStep;
  // Cleared before `Seek`, so that a `Rouse` reached from the node's setter returns at once.
  tween.restingSince.reset();
  tween.Seek(tween.elapsed);
}

void TweenEngine::RouseOn(const Node& node) {
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.shownOn == &node && tween.IsAlive()) Rouse(tween);
  }
}

void TweenEngine::Recount() {
  awake = 0;
  firstEndSum = std::numeric_limits<double>::infinity();
  for (const auto& tween : tweens) {
    if (tween->isInSequence) continue;
    if (!tween->restingSince) {
      ++awake;
    } else if (tween->loops != Tween::kForever) {
      firstEndSum = std::min(firstEndSum, *tween->restingSince + tween->FullLength() - tween->elapsed);
    }
  }
}

}  // namespace Glimmet
