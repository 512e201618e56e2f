#include "engine/tween/tween_engine.h"

#include "engine/base/statics.h"
#include "engine/scene/time.h"

namespace Glimmet {
namespace {

void Retire(TweenState& tween) {
  tween.isOver = true;
  for (const TweenState::Entry& entry : tween.entries) Retire(*entry.tween);
}

}  // namespace

TweenEngine& TweenEngine::Get() {
  return Static<TweenEngine>();
}

std::shared_ptr<TweenState> TweenEngine::Create(Ref<Object> target) {
  auto tween = std::make_shared<TweenState>();
  tween->target = std::move(target);
  return tweens.emplace_back(std::move(tween));
}

void TweenEngine::Step() {
  const double delta = Time::Delta();
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (!tween.isInSequence) tween.Seek(tween.elapsed += delta);
  }
  for (const auto& tween : tweens) {
    if (!tween->IsAlive()) Retire(*tween);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->isOver; });
}

std::vector<std::shared_ptr<TweenState>> TweenEngine::AliveOn(const Ref<Object>& target) const {
  std::vector<std::shared_ptr<TweenState>> found;
  if (!target) return found;
  for (const auto& tween : tweens) {
    if (tween->target == target && tween->IsAlive()) found.push_back(tween);
  }
  return found;
}

}  // namespace Glimmet
