#pragma once

#include <string>

#include "engine/base/listener.h"
#include "framework/core/user/cloud_save_result.h"

namespace Glimmet::Vorn::Ostrel {

/// The player's one stable id, a GUID text, which a cloud save slot carries across reinstalls and devices.
class UserIdentification {
 public:
  /// Called with the id, and whether it was confirmed.
  using IdListener = Listener<const std::string&, bool>;

  static void Init();

  /// Empty until it is known.
  static std::string GetID();
  static bool IsVerified();
  /// True while the start-up check runs.
  static bool IsRequesting();
  static AuthStatus GetAuthStatus();

  static void AddUserIDListener(IdListener listener);
  static void RemoveUserIDListener(const IdListener& listener);
  static void ResetUserIDListeners();

  /// An interactive sign-in. The id listeners that were added before it may be dropped.
  static void Authenticate(Listener<bool> callback);

 private:
  friend class BaseUserIdentification;

  static void RaiseUserIDSet(const std::string& id, bool verified);
};

}  // namespace Glimmet::Vorn::Ostrel
