/*
 * Defines the Android interpreter's methods, mostly by expanding the shared command table into
 * one-line calls to the mediation SDK. The commands whose shape differs from the SDK's are written
 * out after the expansion.
 */
#include "framework/monetization/mediation/android/max_interpreter_android.h"

#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

Platform::MediationSdk& Sdk() {
  return Platform::Sdk<Platform::MediationSdk>::Get();
}

}  // namespace

// The row for `SetMuted` becomes `void MaxInterpreterAndroid::SetMuted(bool muted) { return
// Sdk().SetMuted(muted); }`. Returning a void call is legal, so one form serves both void and bool
// rows.
#define GLIMMET_MAX_FORWARD(result, name, parameters, arguments, answer) \
  result MaxInterpreterAndroid::name parameters {                        \
    return Sdk().name arguments;                                         \
  }
// Expands to nothing, so each `OWN` row needs a definition below, or the link fails.
#define GLIMMET_MAX_BY_HAND(result, name, parameters, arguments, answer)
GLIMMET_MAX_INTERPRETER_COMMANDS(GLIMMET_MAX_FORWARD, GLIMMET_MAX_BY_HAND)
#undef GLIMMET_MAX_FORWARD
#undef GLIMMET_MAX_BY_HAND

void MaxInterpreterAndroid::OpenTestPanel() {
  Sdk().ShowMediationDebugger();
}

void MaxInterpreterAndroid::CreateBanner(const std::string& adUnitIdentifier, BannerPosition bannerPosition,
                                         const std::string& placement) {
  Sdk().CreateBanner(adUnitIdentifier, bannerPosition);
  if (!placement.empty()) Sdk().SetBannerPlacement(adUnitIdentifier, placement);
}

void MaxInterpreterAndroid::CreateBanner(const std::string& adUnitIdentifier, float x, float y,
                                         const std::string& placement) {
  Sdk().CreateBanner(adUnitIdentifier, x, y);
  if (!placement.empty()) Sdk().SetBannerPlacement(adUnitIdentifier, placement);
}

void MaxInterpreterAndroid::SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) {
  // One flag is split here into the SDK's separate start and stop calls.
  if (enabled) {
    Sdk().StartBannerAutoRefresh(adUnitIdentifier);
  } else {
    Sdk().StopBannerAutoRefresh(adUnitIdentifier);
  }
}

void MaxInterpreterAndroid::DelayedCloseFullscreenAd(int /*delay*/) {}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
