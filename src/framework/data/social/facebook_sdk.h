#pragma once

#include <string>

#include "engine/base/types/enum_table.h"
#include "framework/data/social/base_facebook_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// Analytics receives the values.
GLIMMET_ENUM(FacebookLoginStatus, Succeeded = 1, Failed = -1, AlreadyLoggedIn = 0);

/// The door to the social network: a few app events, never sampled and sent by every build, and the player's login.
/// Any callback may be empty. Main thread only.
class FacebookSDK {
 public:
  /// Once consent is settled.
  static void Init();

  static void LogEvent(const std::string& name);
  static void LogIAPEvent(const std::string& name, float price, const std::string& currency);
  /// In US dollars.
  static void LogAdImpression(float revenue);

  static void Login(LoginCallback callback);
  static void Logout(const Callback& callback);
  static bool IsLoggedIn();
  /// Throws in a build without the SDK.
  static void GetUserNameAndPicture(ProfileCallback callback);
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
