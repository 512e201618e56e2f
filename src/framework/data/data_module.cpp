/*
 * Binds each SDK-backed manager to the abstract base that its facade asks for. The bindings only
 * fill the type registries; no manager is created here.
 */
#include "framework/data/data_module.h"

#include "engine/base/types/type_registry.h"
#include "framework/data/analytics/firebase_analytics_manager.h"
#include "framework/data/attribution/appsflyer_attribution_manager.h"
#include "framework/data/remote_config/firebase_remote_config_manager.h"
#include "framework/data/social/facebook_sdk_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

template <class Base, class BackEnd>
void Register() {
  // The key must equal the `kServiceType` that `ChosenBackEnd` passes to `Create`, so both take it
  // from the base. `template` is required because the registry type depends on `Base`.
  TypeRegistry<Base>::template Register<BackEnd>(std::string(Base::kServiceType));
}

}  // namespace

void RegisterBackEnds() {
  Register<GameData::Internal::BaseAnalyticsManager, FirebaseAnalyticsManager>();
  Register<GameData::Internal::BaseRemoteConfigManager, FirebaseRemoteConfigManager>();
  Register<GameData::Internal::BaseAttributionManager, AppsflyerAttributionManager>();
  Register<GameData::Internal::BaseFacebookManager, FacebookSDKManager>();
}

}  // namespace Glimmet::Vorn::Ostrel::Data
