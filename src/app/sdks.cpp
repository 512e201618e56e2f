#include "app/sdks.h"

#include "framework/data/data_module.h"
#include "framework/monetization/iap/purchaser.h"
#include "platform/analytics/analytics_stand_in.h"
#include "platform/attribution/attribution_stand_in.h"
#include "platform/consent/consent_platform_stand_in.h"
#include "platform/java/java_stand_in.h"
#include "platform/remote_config/remote_config_stand_in.h"
#include "platform/samsung_store/samsung_store_stand_in.h"
#include "platform/sdk.h"
#include "platform/social/social_stand_in.h"
#include "platform/store/store_stand_in.h"

namespace Glimmet::App {

void LinkSdks() {
  using Platform::Sdk;
  // The interface is the argument of `Sdk`, the implementation that of `Link`. Replacing one SDK
  // means changing one of these lines, with its include.
  Sdk<Platform::AnalyticsSdk>::Link<Platform::AnalyticsStandIn>();
  Sdk<Platform::RemoteConfigSdk>::Link<Platform::RemoteConfigStandIn>();
  Sdk<Platform::AttributionSdk>::Link<Platform::AttributionStandIn>();
  Sdk<Platform::SocialSdk>::Link<Platform::SocialStandIn>();
  Sdk<Platform::Java::JavaBridge>::Link<Platform::Java::JavaStandIn>();
  Sdk<Platform::StoreSdk>::Link<Platform::StoreStandIn>();
  Sdk<Platform::SamsungStoreSdk>::Link<Platform::SamsungStoreStandIn>();
  Sdk<Platform::ConsentPlatformSdk>::Link<Platform::ConsentPlatformStandIn>();
  // These back-ends work over the SDKs, so they are registered once the links are in place.
  Vorn::Ostrel::Data::RegisterBackEnds();
  Vorn::Ostrel::IAP::Purchaser::RegisterBackEnds();
}

}  // namespace Glimmet::App
