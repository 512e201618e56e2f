#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/listener.h"

namespace Glimmet::Platform {

/// A consent-management platform: once initialised it knows whether a regulation covers the player, shows its own
/// notice by itself when consent must be collected, keeps the player's choices, and opens its preferences on request.
///
/// One instance serves the whole program. Its events arrive on a thread of its own.
class ConsentPlatformSdk {
 public:
  static constexpr std::string_view kEntryType = "ConsentPlatformSdk";

  struct EventListener {
    Callback onReady;
    std::function<void(const std::string&)> onError;
    Callback onNoticeShown;
    Callback onNoticeHidden;
    Callback onPreferencesShown;
    Callback onPreferencesHidden;
    Callback onConsentChanged;
  };

  struct UserStatus {
    /// "none" where no regulation applies.
    std::string regulation;
    /// From vendor id to whether the player allows that vendor.
    std::map<std::string, bool, std::less<>> vendors;
  };

  virtual ~ConsentPlatformSdk() = default;

  virtual void AddEventListener(EventListener listener) = 0;
  /// Lets the platform draw its screens over the program's.
  virtual void SetupUI() = 0;
  virtual void Initialize(const std::string& apiKey, const std::string& noticeId) = 0;

  /// Any thread may ask these.
  virtual UserStatus GetUserStatus() const = 0;
  virtual bool ShouldUserStatusBeCollected() const = 0;
  virtual void ShowPreferences() = 0;
};

}  // namespace Glimmet::Platform
