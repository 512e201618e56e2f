#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/listener.h"
#include "platform/sdk_value.h"

namespace Glimmet {
class Texture;
}

namespace Glimmet::Platform {

/// The social network's SDK: app events and the player's login. It answers on the main thread, on a later frame.
class SocialSdk {
 public:
  static constexpr std::string_view kEntryType = "SocialSdk";

  /// Empty when the request failed.
  struct GraphAnswer {
    std::vector<SdkValue> results;
    std::shared_ptr<Texture> texture;
  };

  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// `onGameShown` hears false when one of the SDK's screens covers the game, and true when it is gone.
  virtual void Initialize(Callback onComplete, std::function<void(bool)> onGameShown) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> amount, const SdkMap& parameters) = 0;

  /// `IsLoggedIn` tells how it went.
  virtual void LogIn(const std::vector<std::string>& readPermissions, Callback onAnswer) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string UserId() const = 0;

  virtual void GraphGet(std::string_view path, std::function<void(const GraphAnswer&)> onAnswer) = 0;
};

}  // namespace Glimmet::Platform
