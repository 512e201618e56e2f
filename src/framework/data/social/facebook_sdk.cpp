/*
 * Forwards each static call to one back-end behind `BaseFacebookManager`, which `Instance` picks.
 * Callers therefore never name a back-end, and a new call needs a method on the base and in both
 * back-ends.
 */
#include "framework/data/social/facebook_sdk.h"

#include "framework/data/back_end_choice.h"
#include "framework/data/social/facebook_manager_placeholder.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

// The choice hangs on `Platform::SocialSdk`; the placeholder is the fallback for a build without
// it, which is why this type alone is named here.
Internal::BaseFacebookManager& Instance() {
  return Internal::ChosenBackEnd<Internal::BaseFacebookManager, Platform::SocialSdk,
                                 Data::FacebookManagerPlaceholder>();
}

}  // namespace

void FacebookSDK::Init() {
  Instance().Init();
}

void FacebookSDK::LogEvent(const std::string& name) {
  Instance().LogEvent(name);
}

void FacebookSDK::LogIAPEvent(const std::string& name, float price, const std::string& currency) {
  Instance().LogIAPEvent(name, price, currency);
}

void FacebookSDK::LogAdImpression(float revenue) {
  Instance().LogAdImpression(revenue);
}

void FacebookSDK::Login(LoginCallback callback) {
  Instance().Login(std::move(callback));
}

void FacebookSDK::Logout(const Callback& callback) {
  Instance().Logout(callback);
}

bool FacebookSDK::IsLoggedIn() {
  return Instance().IsLoggedIn();
}

void FacebookSDK::GetUserNameAndPicture(ProfileCallback callback) {
  Instance().GetUserNameAndPicture(std::move(callback));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData
