#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/attribution/attribution_sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// Receives the attribution SDK's callbacks for the whole run: it hands conversion data to `AppsFlyer`, and writes
/// everything to the SDK's own log.
class AppsFlyerMono : public Component {
 public:
  Platform::AttributionSdk::Receiver Receiver();

 protected:
  void OnCreate() override;

 private:
  void OnConversionDataSuccess(const std::string& text);
};

}  // namespace Glimmet::Vorn::Ostrel::Data
