#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel::Tools {

/// The bridge to the maker's saved-games plug-in (sign-in and named text slots) and to Google Play services' App Set
/// ID. The slot callbacks come as the plug-in calls them, on its own thread: each caller hands the result to the
/// main thread itself. The sign-in check runs on the main thread.
class NativeServicesAndroid {
 public:
  static constexpr std::string_view ANDROID_SIGN_IN_TRY_COUNT = "OSK.AndroidSignInTryCount";
  static constexpr int maxSignInTries = 2;

  using SaveCallback = std::function<void(int statusCode)>;
  using LoadCallback = std::function<void(const std::string& data, int statusCode)>;

  static void Authenticate(std::function<void(bool)> callback);
  static void AlreadyAuthenticated(std::function<void(bool)> callback);
  static void SaveStringToCloud(const std::string& key, const std::string& value, SaveCallback callback);
  static void RetrieveStringFromCloud(const std::string& key, LoadCallback callback);

  /// True when no sign-in was started and the caller goes on at once. Otherwise `callback` follows a successful
  /// sign-in, and `onFailed` a failed one; a sign-in that is already running serves only its own caller.
  static bool EnsureSignedIn(std::function<void()> callback, bool force, std::function<void()> onFailed = nullptr);
  /// A failed sign-in answers the read as not signed in.
  static void RetrieveStringFromCloudAfterAuth(const std::string& key, LoadCallback callback, bool force);
  /// The empty text when the id cannot be had; may answer on another thread.
  static void GetAppSetId(std::function<void(const std::string&)> callback);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
