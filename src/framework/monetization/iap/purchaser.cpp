#include "framework/monetization/iap/purchaser.h"

#include <memory>

#include "engine/base/strings/text_util.h"
#include "engine/base/types/type_registry.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/events/listener_pair.h"
#include "framework/core/log/log.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/location/precise_locale.h"
#include "framework/monetization/iap/main_purchaser.h"
#include "framework/monetization/iap/samsung_purchaser.h"
#include "framework/monetization/iap/yoo_kassa_purchaser.h"

namespace Glimmet::Vorn::Ostrel::IAP {
namespace {

using BackEnds = TypeRegistry<BasePurchaserController>;

struct State {
  State() { initialized.ClearPlainOnSceneUnload(); }

  std::unique_ptr<BasePurchaserController> instance;
  ListenerPair<> initialized;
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

std::string_view BackEndName() {
  switch (Core::ResourceData::GetStore()) {
    case Core::Store::PlayStore:
      return UsesRedirectPayments() ? YooKassaPurchaser::kTypeName : Internal::Main::MainPurchaser::kTypeName;
    case Core::Store::AppStore:
      return Internal::Main::MainPurchaser::kTypeName;
    case Core::Store::Samsung:
      return Internal::Samsung::SamsungPurchaser::kTypeName;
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
  state->initialized.plain.Add(std::move(listener));
}

void Purchaser::RemoveInitializeListener(const Listener<>& listener) {
  state->initialized.plain.Remove(listener);
}

void Purchaser::AddPersistentInitializeListener(Listener<> listener) {
  state->initialized.persistent.Add(std::move(listener));
}

void Purchaser::RemovePersistentInitializeListener(const Listener<>& listener) {
  state->initialized.persistent.Remove(listener);
}

void Purchaser::NotifyInitialized() {
  state->initialized.Raise();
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
