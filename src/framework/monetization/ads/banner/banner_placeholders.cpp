/*
 * Answers for the banner while none can be shown: requests end in a log line, and the wish behind
 * each goes into the shared `wishes`, from which `BaseBannerController::Activate` takes its first
 * state.
 */
#include "framework/monetization/ads/banner/banner_placeholders.h"

#include "framework/core/log/log.h"
#include "framework/monetization/ads/ads.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

void BannerPlaceholder::Activate() {
  Core::Log::Info(Tag::BNR, "Banner component can not be activated");
}

void BannerPlaceholder::Deactivate() {
  Core::Log::Info(Tag::BNR, "Banner component is already inactive");
}

// `wish` refers into the shared slot, so the value outlives this placeholder.
void BannerPlaceholder::Note(bool& wish, bool value) const {
  wish = value;
  Core::Log::Info(Tag::BNR, "Banner component is not initialized" + Reason());
}

std::string BannerLLPlaceholder::Reason() const {
  return fmt::format(". (Low Level, Required Level: {})", Ads::BannerMinimumLevel());
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
