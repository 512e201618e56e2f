/*
 * Passes the game's calls on to static functions of the framework's services and converts what the
 * two sides express differently, such as product ids and the permission status. Rating, permission
 * and restore requests carry the listeners of an event in SDKManager::Actions, gathered when the
 * request is made, so a listener has to subscribe before the call. The list of products is kept on
 * this side: DefineVornProducts fills it and Initialize hands it over, after which purchases and
 * price lookups name a product by its id alone.
 */
#include "game/services/sdk_manager.h"

#include "engine/base/strings/text_util.h"
#include "framework/core/localization/localization.h"
#include "framework/core/services/in_app_rating.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/user/user_data.h"
#include "framework/device/native_data/native_data.h"
#include "game/core/system/platform_detect.h"

namespace Glimmet::Pexo {
namespace {

namespace Core = Vorn::Ostrel::Core;
namespace Tools = Vorn::Ostrel::Tools;
using Vorn::Ostrel::IAP::Purchaser;

constexpr std::string_view kProductIdPrefix = "com.pexogames.differences";

/// A callback that calls those who listen to `event` now; an empty one when nobody does.
template <class Function, class... Args>
Function PresentListeners(const StaticEvent<Args...>& event) {
  // The caller names `Function`, the callback type the service expects, while `Args` is deduced
  // from the event. With no listeners the result is an empty `Function`, not a lambda that does
  // nothing, so the receiver can tell the two apart.
  if (event.IsEmpty()) return {};
  // The init-capture holds its own value of what Get() returns, so the callback does not refer to
  // `event` when the answer comes later.
  return [listeners = event.Get()](Args... args) { listeners.Raise(args...); };
}

}  // namespace

bool SDKManager::Internet::IsConnected() {
  return Core::ConnectionListener::Reachable();
}

void SDKManager::Internet::AddPersistentListener(Listener<bool> listener) {
  Core::ConnectionListener::AddPersistentListener(std::move(listener));
}

void SDKManager::Internet::RemovePersistentListener(const Listener<bool>& listener) {
  Core::ConnectionListener::RemovePersistentListener(listener);
}

bool SDKManager::UserData::DarkMode() {
  return Tools::NativeData::IsDarkModeOn();
}

void SDKManager::UserData::SetProgress(int progress) {
  Core::UserData::SetProgress(progress);
}

void SDKManager::UserData::SetNoAds() {
  Core::UserData::SetNoAds();
}

void SDKManager::UserData::SetTempNoAds(int day) {
  Core::UserData::SetTempNoAds(static_cast<float>(day));
}

bool SDKManager::UserData::HasTempOrPermaNoAds() {
  return Core::UserData::HasNoAds();
}

bool SDKManager::UserData::HasTempNoAds() {
  return Core::UserData::HasTempNoAds();
}

bool SDKManager::UserData::HasPermanentNoAds() {
  return Core::UserData::HasPermanentNoAds();
}

void SDKManager::Store::RateRequest() {
  Tools::InAppRating::Request(PresentListeners<Listener<bool>>(Actions::OnRateRequested));
}

int SDKManager::Notification::CreateSingleNotification(const std::string& title, const std::string& text,
                                                       DateTime fireTime, const std::string& reason) {
  return Tools::NotificationManager::CreateSingleNotification(title, text, fireTime, reason);
}

void SDKManager::Notification::CancelNotification(int uniqueID) {
  Tools::NotificationManager::CancelNotification(uniqueID);
}

NotificationStatus SDKManager::Notification::GetPermissionStatus() {
  // The game and the framework each have an enum called NotificationStatus, and this switch keeps
  // the framework's out of game code. A framework status other than Declined or Accepted reads as
  // Undetermined, including one added later.
  switch (GetPermissionStatusOstrel()) {
    case Tools::NotificationStatus::Declined:
      return NotificationStatus::Declined;
    case Tools::NotificationStatus::Accepted:
      return NotificationStatus::Accepted;
    default:
      return NotificationStatus::Undetermined;
  }
}

Tools::NotificationStatus SDKManager::Notification::GetPermissionStatusOstrel() {
  return Tools::NotificationManager::GetPermissionStatus();
}

void SDKManager::Notification::AddIntentListener(const std::string& intent, Listener<> listener) {
  Tools::NotificationManager::AddIntentListener(intent, std::move(listener), /*overrideExisting=*/true);
}

void SDKManager::Notification::RequestPermission(bool openSettingsIfDeclined) {
  // OnNotificationRequest has no arguments, so its listeners learn that the request was answered
  // but not how; GetPermissionStatus gives the outcome.
  Tools::NotificationManager::RequestPermission(PresentListeners<Callback>(Actions::OnNotificationRequest),
                                                openSettingsIfDeclined);
}

std::string SDKManager::IAP::GetProductId(IAPProduct product) {
  // NoAds becomes the prefix plus ".noads", and on iOS ".noadsios". The id comes from the enum
  // member's name, so renaming a member changes the id that the store is asked for. Definition,
  // purchase and both price lookups build it here, which keeps them in agreement.
  return fmt::format("{}.{}{}", kProductIdPrefix, ToLower(EnumName(product)), PlatformDetect::IsIOS() ? "ios" : "");
}

void SDKManager::IAP::DefineVornProducts(IAPProduct product, ProductType productType, float price, Callback onBought) {
  // Entries are appended without a look at those already there, so defining a product twice puts
  // two entries with the same id in the list.
  vornProducts->push_back(
      std::make_shared<Vorn::Ostrel::IAP::VornProduct>(GetProductId(product), productType, price, std::move(onBought)));
}

void SDKManager::IAP::Initialize() {
  // Once Purchaser reports itself initialized, a further call hands nothing over, so each product
  // has to be defined before the first successful start.
  if (!Purchaser::Initialized()) Purchaser::Init(*vornProducts);
}

void SDKManager::IAP::BuyProduct(IAPProduct product) {
  Purchaser::BuyProduct(GetProductId(product));
}

void SDKManager::IAP::RestorePurchases() {
  Purchaser::RestorePurchases(PresentListeners<Listener<RestorePurchasesResult>>(Actions::OnProductRestoreRequested));
}

std::string SDKManager::IAP::GetCurrency() {
  return Purchaser::Currency();
}

float SDKManager::IAP::GetProductPriceWithoutCurrency(IAPProduct product) {
  return Purchaser::GetProductPrice(GetProductId(product));
}

std::string SDKManager::IAP::GetProductPriceWithCurrency(IAPProduct product) {
  return Purchaser::GetProductPriceString(GetProductId(product));
}

Language SDKManager::Localization::GetLanguage() {
  return Tools::Localization::GetLanguage();
}

std::string SDKManager::Localization::GetLanguageNameInOwnAlphabet(Language language) {
  // The key is looked up in the texts of `language`, not in those of the current one, so a
  // language menu can show each entry in its own words. The texts of each language offered need a
  // "LanguageName" entry for this.
  return GetText("LanguageName", language);
}

void SDKManager::Localization::SetLanguage(Language language) {
  Tools::Localization::SetLanguage(language);
}

std::vector<Language> SDKManager::Localization::GetAvailableLanguages() {
  return Tools::Localization::GetAvailableLanguages();
}

std::string SDKManager::Localization::GetText(std::string_view key) {
  return Tools::Localization::GetText(key);
}

std::string SDKManager::Localization::GetText(std::string_view key, Language language) {
  return Tools::Localization::GetText(key, language);
}

void SDKManager::Localization::AddListener(const std::string& key, TextListener listener) {
  Tools::Localization::AddListener(key, std::move(listener));
}

void SDKManager::Localization::RemoveListener(const std::string& key, const TextListener& listener) {
  // Listeners are registered under a text key, so removal needs the key used in AddListener as
  // well as the listener.
  Tools::Localization::RemoveListener(key, listener);
}

}  // namespace Glimmet::Pexo
