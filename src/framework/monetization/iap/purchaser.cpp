#include "framework/monetization/iap/purchaser.h"

#include <memory>

#include "engine/base/strings/text_util.h"
#include "engine/base/types/type_registry.h"
#include "engine/scene/scenes.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/location/precise_locale.h"
#include "framework/monetization/iap/main_purchaser.h"
#include "framework/monetization/iap/samsung_purchaser.h"
#include "framework/monetization/iap/yoo_kassa_purchaser.h"

namespace Glimmet::Vorn::Ostrel::IAP {
namespace {

using BackEnds = TypeRegistry<BasePurchaserController>;

/// Made at the facade's first use in a run.
struct State {
  State() {
    Scenes::OnUnloaded.Add([this](const SceneInfo&) { OnInitializedEvent.Clear(); });
  }

  std::unique_ptr<BasePurchaserController> instance;
  /// Emptied whenever a scene unloads.
  Event<> OnInitializedEvent;
  /// Kept for the whole run.
  Event<> OnInitializedPersistentEvent;
};

Slot<State> state;

bool IsRussian(std::string_view code) {
  return EqualsIgnoreCase(code, "ru");
}

/// Play builds played in Russia pay through the redirect service, when the build has its shop.
bool UsesRedirectPayments() {
  if (!Tools::GeoLocation::IsFresh()) return IsRussian(Tools::PreciseLocale::GetRegion());
  return IsRussian(Tools::GeoLocation::GetLocationData().CountryCode) && !YooKassaPurchaser::ShopId().empty() &&
         !YooKassaPurchaser::SecretKey().empty();
}

/// An optional module that sells subscriptions through a service of its own. No build of this game carries it, so
/// looking it up finds nothing, but a build that registered it would sell through it.
constexpr std::string_view kSubscriptionServiceTypeName =
    "Vorn.Ostrel.IAP.Internal.RevenueCat.RevenueCatPurchaser, Ostrel.IAP.RevenueCat.Core, Version=1.0.0.0, "
    "Culture=neutral, PublicKeyToken=null";

/// The store's own back-end, unless the subscription module is there.
std::string_view StoreBackEndName() {
  return BackEnds::Contains(kSubscriptionServiceTypeName) ? kSubscriptionServiceTypeName
                                                          : Internal::Main::MainPurchaser::kTypeName;
}

std::string_view BackEndName() {
  switch (Core::ResourceData::GetStore()) {
    case Core::Store::PlayStore:
      return UsesRedirectPayments() ? YooKassaPurchaser::kTypeName : StoreBackEndName();
    case Core::Store::AppStore:
      return StoreBackEndName();
    case Core::Store::Samsung:
      return Internal::Samsung::SamsungPurchaser::kTypeName;
    case Core::Store::Amazon:
      return BackEnds::Contains(kSubscriptionServiceTypeName) ? kSubscriptionServiceTypeName : std::string_view();
    default:
      return {};
  }
}

std::unique_ptr<BasePurchaserController> ChooseBackEnd() {
  const std::string_view name = BackEndName();
  std::unique_ptr<BasePurchaserController> backEnd;
  if (!name.empty() && Core::ResourceData::IsIAPAvailable()) backEnd = BackEnds::Create(name);
  if (!backEnd) backEnd = std::make_unique<PurchaserPlaceholder>();
  return backEnd;
}

}  // namespace

BasePurchaserController& Purchaser::Instance() {
  if (!state->instance) state->instance = ChooseBackEnd();
  return *state->instance;
}

void Purchaser::AddInitializeListener(Listener<> listener) {
  state->OnInitializedEvent.Add(std::move(listener));
}

void Purchaser::RemoveInitializeListener(const Listener<>& listener) {
  state->OnInitializedEvent.Remove(listener);
}

void Purchaser::AddPersistentInitializeListener(Listener<> listener) {
  state->OnInitializedPersistentEvent.Add(std::move(listener));
}

void Purchaser::RemovePersistentInitializeListener(const Listener<>& listener) {
  state->OnInitializedPersistentEvent.Remove(listener);
}

void Purchaser::NotifyInitialized() {
  SafeInvoke(state->OnInitializedEvent);
  SafeInvoke(state->OnInitializedPersistentEvent);
}

void Purchaser::RegisterBackEnds() {
  BackEnds::Register<Internal::Main::MainPurchaser>(std::string(Internal::Main::MainPurchaser::kTypeName));
  BackEnds::Register<YooKassaPurchaser>(std::string(YooKassaPurchaser::kTypeName));
  BackEnds::Register<Internal::Samsung::SamsungPurchaser>(std::string(Internal::Samsung::SamsungPurchaser::kTypeName));
  Internal::Samsung::SamsungPurchaser::RegisterTemplate();
}

void Purchaser::Reset() {
  state->instance.reset();
}

}  // namespace Glimmet::Vorn::Ostrel::IAP
