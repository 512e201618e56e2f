#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/listener.h"
#include "platform/social/social_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// Gets the user's id, which is empty when the login failed.
using LoginCallback = std::function<void(const std::string&)>;
/// Gets the values of the profile and its picture; both are empty when the request failed.
using ProfileCallback = std::function<void(const std::vector<Platform::SdkValue>&, const std::shared_ptr<Texture>&)>;

namespace Internal {

/// What a back-end of `FacebookSDK` does.
class BaseFacebookManager {
 public:
  static constexpr std::string_view kServiceType = "Vorn.Ostrel.Data.FacebookSDKManager";

  virtual ~BaseFacebookManager() = default;

  virtual void Init() = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogIAPEvent(const std::string& name, float revenue, const std::string& currency) = 0;
  virtual void LogAdImpression(float revenue) = 0;
  virtual void Login(LoginCallback callback) = 0;
  virtual void Logout(const Callback& callback) = 0;
  virtual void GetUserNameAndPicture(ProfileCallback callback) = 0;
  virtual bool IsLoggedIn() const = 0;
};

}  // namespace Internal
}  // namespace Glimmet::Vorn::Ostrel::GameData
