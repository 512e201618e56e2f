/*
 * Answers each rewarded request with one fixed refusal: the attempt is logged and reported to
 * analytics, then the listener, if set, gets the same code.
 */
#include "framework/monetization/ads/rewarded/rewarded_placeholder.h"

#include "engine/scene/time.h"
#include "framework/core/log/log.h"
#include "framework/data/analytics/analytics.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

void RewardedPlaceholder::Activate() {
  Core::Log::Info(Tag::RWD, "Component can not be activated");
}

void RewardedPlaceholder::Deactivate() {
  Core::Log::Info(Tag::RWD, "Component is already inactive");
}

void RewardedPlaceholder::Show(const std::string& screenName, Listener<RewardedAttemptResult> callback) {
  Core::Log::Info(Tag::RWD, "Component is not initialized");
  GameData::Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screenName, RewardedAttemptResult::NotReady);
  CallIfSet(callback, RewardedAttemptResult::NotReady);
}

// No ad is shown here, so the elapsed time stands in for the time since the last one.
float RewardedPlaceholder::TimeSinceLastImpression() const {
  return static_cast<float>(Time::UnscaledElapsed());
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
