#pragma once

#include "engine/base/random.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/user/base_user_identification.h"

namespace Glimmet::Vorn::Ostrel {

/// The identity on a platform without a cloud: a random id that is kept on the device, and never confirmed.
class UserIdentificationPlaceholder : public BaseUserIdentification {
 public:
  void Authenticate(Listener<bool> callback) override { SafeInvoke(callback, false); }

 protected:
  void GetNativeId(std::function<void(std::string)> callback) override { callback(Random::Guid()); }
  void SetSharedId(const std::string& value) override { SetLocalId(value); }
  std::string GetSharedId() const override { return GetLocalId(); }
  bool IsSharedVerified() const override { return false; }
  void SetSharedVerified() override { SetLocalVerified(); }
  void CheckCloudId() override { SetIsRequesting(false); }
  void SetCloudId(const std::string& /*value*/) override { SetIsRequesting(false); }
  void SetAuthStatus() override { SetAuth(AuthStatus::NotAuthenticated); }
};

}  // namespace Glimmet::Vorn::Ostrel
