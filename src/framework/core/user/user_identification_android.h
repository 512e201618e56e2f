#pragma once

#include "framework/core/user/base_user_identification.h"

namespace Glimmet::Vorn::Ostrel {

/// The player's identity on Android: the device id is the App Set ID, there is no shared copy, and the cloud copy of
/// the id is the saved-game slot "OSK.VornID". Every answer reaches the main thread before it changes anything.
class UserIdentificationAndroid final : public BaseUserIdentification {
 public:
  static constexpr std::string_view kCloudIdSlot = "OSK.VornID";

  void Authenticate(Listener<bool> callback) override;

 protected:
  void GetNativeId(std::function<void(std::string)> callback) override;
  void SetSharedId(const std::string& /*value*/) override {}
  std::string GetSharedId() const override { return ""; }
  bool IsSharedVerified() const override { return false; }
  void SetSharedVerified() override {}
  void CheckCloudId() override;
  void SetCloudId(const std::string& value) override;
  void SetAuthStatus() override;

 private:
  void OnReadResult(const std::string& text, int status);
  void OnSaveResult(int status);
  /// Hands the plug-in's answer to the main thread.
  void ReadOnMainThread(const std::string& text, int status);
};

}  // namespace Glimmet::Vorn::Ostrel
