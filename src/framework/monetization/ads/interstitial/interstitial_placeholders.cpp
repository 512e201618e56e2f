/*
 * Answers interstitial requests with a refusal when no real ad is served. `Show` takes its code
 * from the virtual `CanShow`, lets the virtual `NoteRefusal` log the reason, reports the attempt
 * and hands the same code to the listener. A variant overrides those two and inherits the order of
 * steps.
 */
#include "framework/monetization/ads/interstitial/interstitial_placeholders.h"

#include "engine/scene/time.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/analytics/analytics.h"
#include "framework/monetization/ads/ads.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

using Core::Log;

void InterstitialPlaceholder::Activate() {
  Log::Info(Tag::INT, "Component can not be activated");
}

void InterstitialPlaceholder::Deactivate() {
  Log::Info(Tag::INT, "Component is already inactive");
}

void InterstitialPlaceholder::Show(const std::string& screenName, Listener<AdAttemptResult> callback,
                                   const AdConditionModifier& conditionModifier) {
  const AdAttemptResult refusal = CanShow(conditionModifier);
  NoteRefusal();
  GameData::Analytics::LogInterAdAttemptEvent(AdType::Inter, screenName, refusal);
  CallIfSet(callback, refusal);
}

// No impression is made here, so the elapsed time stands in for the time since one.
float InterstitialPlaceholder::TimeSinceLastImpression() const {
  return static_cast<float>(Time::UnscaledElapsed());
}

void InterstitialPlaceholder::NoteRefusal() const {
  Log::Info(Tag::INT, "Component is not initialized");
}

void InterstitialLLPlaceholder::NoteRefusal() const {
  Log::Info(Tag::INT, fmt::format("Component is not initialized. (Low Level, Required Level: {})",
                                  Ads::InterstitialMinimumLevel()));
  // Counts refused shows: a bare `CanShow` query does not get here.
  ++Admin::SuperUser::InterStats->LowLevelCount;
}

void InterstitialFirstSessionPlaceholder::NoteRefusal() const {
  Log::Info(Tag::INT, "Component is not initialized (First session)");
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
