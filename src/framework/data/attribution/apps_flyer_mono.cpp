/*
 * Connects the SDK's callbacks to the game. A successful conversion callback is logged, parsed and
 * handed to `AppsFlyer`, while the other three are only logged.
 */
#include "framework/data/attribution/apps_flyer_mono.h"

#include "engine/scene/node.h"
#include "framework/data/attribution/apps_flyer.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

using Sdk = Platform::Sdk<Platform::AttributionSdk>;

// The listener keeps a view of the name, not a copy, so callers must pass text that outlives it,
// such as a literal.
Listener<const std::string&> LogOnly(std::string_view callbackName) {
  return {[callbackName](const std::string& text) { Sdk::Get().WriteLog(callbackName, text); }, callbackName};
}

}  // namespace

Platform::AttributionSdk::Receiver AppsFlyerMono::Receiver() {
  return {.onConversionDataSuccess = Bind<&AppsFlyerMono::OnConversionDataSuccess>(this),
          .onConversionDataFail = LogOnly("onConversionDataFail"),
          .onAppOpenAttribution = LogOnly("onAppOpenAttribution"),
          .onAppOpenAttributionFailure = LogOnly("onAppOpenAttributionFailure")};
}

void AppsFlyerMono::OnCreate() {
  // The receiver is bound to this component, which must therefore outlive the scene it was created
  // in.
  GetNode().KeepAcrossScenes();
}

void AppsFlyerMono::OnConversionDataSuccess(const std::string& text) {
  Sdk::Get().WriteLog("onConversionDataSuccess", text);
  // Text that does not parse goes no further than the log.
  if (const auto conversion = Sdk::Get().ParseCallback(text)) GameData::AppsFlyer::SetConversionData(*conversion);
}

}  // namespace Glimmet::Vorn::Ostrel::Data
