#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/listener.h"
#include "framework/core/user/cloud_save_result.h"

namespace Glimmet::Vorn::Ostrel {

/// The flow that settles the player's id: a confirmed local id is used at once, and any other is checked against the
/// cloud slot, which wins when it holds a valid one. A platform supplies the device id, the shared copy and the slot,
/// and reports back on the main thread.
class BaseUserIdentification {
 public:
  static constexpr std::string_view USER_ID_KEY = "OSK.VornID";
  static constexpr std::string_view VERIFICATION_STATUS_KEY = "OSK.VornIDVerified";

  virtual ~BaseUserIdentification() = default;

  /// A hyphenated GUID, in either letter case.
  static bool IsValidIdFormat(std::string_view candidate);

  const std::string& ID() const { return id; }
  bool IsVerified() const { return isVerified; }
  bool IsRequesting() const { return isRequesting; }
  void SetIsRequesting(bool value) { isRequesting = value; }
  AuthStatus UserAuthStatus() const { return userAuthStatus; }

  void CheckID();
  /// Reads the sign-in state now, and again whenever the player leaves the application.
  void SetAuthTracker();
  virtual void Authenticate(Listener<bool> callback) = 0;

 protected:
  virtual std::string GetLocalId() const;
  virtual void SetLocalId(const std::string& value);
  virtual bool IsLocalVerified() const;
  virtual void SetLocalVerified();

  virtual void GetNativeId(std::function<void(std::string)> callback) = 0;
  /// The copy that the publisher's applications on this device share, where the platform has one.
  virtual void SetSharedId(const std::string& value) = 0;
  virtual std::string GetSharedId() const = 0;
  virtual bool IsSharedVerified() const = 0;
  virtual void SetSharedVerified() = 0;
  /// These two report through the `OnCloud` operations.
  virtual void CheckCloudId() = 0;
  virtual void SetCloudId(const std::string& value) = 0;
  /// Reports through `SetAuth`.
  virtual void SetAuthStatus() = 0;

  void OnNativeIdRetrieved(std::string nativeId);
  void OnCloudRetrieveSucceeded(const std::string& cloudId);
  void OnCloudRetrieveFailed();
  void OnCloudSaveSucceeded();
  void OnCloudSaveFailed();
  void SetAuth(AuthStatus status);
  /// Replaces all the id listeners by one that hands each later result to `callback`.
  static void SetAuthenticationCallback(Listener<bool> callback);

 private:
  void AdoptSharedId(const std::string& sharedId);
  void QueueCloudCheck();
  void ConfirmByCloud();
  void OnPauseStateChanged(bool paused);

  std::string id;
  bool isVerified = false;
  bool isRequesting = false;
  AuthStatus userAuthStatus = AuthStatus::Unknown;
};

}  // namespace Glimmet::Vorn::Ostrel
