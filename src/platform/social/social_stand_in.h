#pragma once

#include "platform/social/social_sdk.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// Writes to `sdk/social.jsonl` what the network would receive. Its one test account has granted every permission
/// already, so a login hides the game for a frame and asks nothing. Can fail "initialize", "login" and "graph".
class SocialStandIn : public SocialSdk {
 public:
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(Callback onComplete, std::function<void(bool)> onGameShown) override;
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, std::optional<float> amount, const SdkMap& parameters) override;

  void LogIn(const std::vector<std::string>& readPermissions, Callback onAnswer) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !UserId().empty(); }
  std::string UserId() const override;

  void GraphGet(std::string_view path, std::function<void(const GraphAnswer&)> onAnswer) override;

 private:
  StandIn standIn{"social"};
  std::function<void(bool)> showGame;
  bool isInitialized = false;
};

}  // namespace Glimmet::Platform
