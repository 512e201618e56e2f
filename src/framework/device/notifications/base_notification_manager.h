#pragma once

#include "framework/device/notifications/notification_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service behind `NotificationManager`.
class BaseNotificationManager {
 public:
  virtual ~BaseNotificationManager() = default;

  virtual void Init() = 0;
  /// Removes the notifications that are on show.
  virtual void CancelDisplayed() = 0;
  virtual void SendSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                      const std::string& intent, int uniqueId, std::shared_ptr<Texture> bigPicture) = 0;
  virtual NotificationStatus GetPermissionStatus() const = 0;
  virtual void CallAuthorizationPopup(Callback callback) = 0;
  virtual void OpenSettings() = 0;
  virtual void Cancel(int uniqueId) = 0;
};

/// Behaves as a device on which everything is allowed, and schedules nothing.
class NotificationManagerPlaceholder final : public BaseNotificationManager {
 public:
  void Init() override {}
  void CancelDisplayed() override {}
  void SendSingleNotification(const std::string&, const std::string&, DateTime, const std::string&, int,
                              std::shared_ptr<Texture>) override {}
  NotificationStatus GetPermissionStatus() const override { return NotificationStatus::Accepted; }
  void CallAuthorizationPopup(Callback) override {}
  void OpenSettings() override {}
  void Cancel(int) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
