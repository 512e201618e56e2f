#pragma once

#include "framework/data/social/base_facebook_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end over the social network's SDK. The logged-in user's id is kept in the framework's user data.
class FacebookSDKManager : public GameData::Internal::BaseFacebookManager {
 public:
  void Init() override;
  void LogEvent(const std::string& name) override;
  void LogIAPEvent(const std::string& name, float revenue, const std::string& currency) override;
  void LogAdImpression(float revenue) override;
  void Login(GameData::LoginCallback callback) override;
  void Logout(const Callback& callback) override;
  void GetUserNameAndPicture(GameData::ProfileCallback callback) override;
  bool IsLoggedIn() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Data
