#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/event.h"
#include "framework/device/notifications/notification_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service behind `NotificationManager`: it keeps the run's bookkeeping of what was scheduled and which intents
/// brought the player in, and leaves the platform's work to a back-end.
///
/// `Enabled` is read from the remote configuration once, when the back-end is made; later fetches do not change it.
class BaseNotificationManager {
 public:
  BaseNotificationManager();
  virtual ~BaseNotificationManager() = default;

  virtual void Init() = 0;
  /// Removes the notifications that are on show.
  virtual void CancelDisplayed() = 0;
  virtual NotificationStatus GetPermissionStatus() const = 0;
  /// Shows the platform's prompt; once it is answered, `OnNotificationRequestCompleted` follows.
  virtual void CallAuthorizationPopup(Callback callback) = 0;
  virtual void OpenSettings() = 0;
  /// Forgets the id; a back-end also drops its schedule.
  virtual void Cancel(int uniqueId);

  /// Schedules once per id and run; a second request of the same id only logs.
  void SendSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                              const std::string& intent, int uniqueId, std::shared_ptr<Texture> bigPicture);
  /// A repeating notification of an id that was set before replaces that one.
  void SendRepeatingNotification(const std::string& title, const std::string& text, int repeatInterval,
                                 int deltaMinutes, int avgSessionStartMinute, const std::string& intent, int uniqueId,
                                 std::shared_ptr<Texture> bigPicture);
  /// Deletes the numbered picture files from the first one on, up to the first number that has none, except those of
  /// notifications that are still waiting to be shown: they would lose their picture.
  void RemoveBigPictures();
  void OnNotificationRequestCompleted(const Callback& callback, NotificationStatus status);

  bool Enabled = true;
  Event<NotificationStatus> OnNotificationStatusChanged;
  std::map<std::string, Event<>> IntentCallbackDictionary;
  const std::set<std::string>& SucceededIntentSet() const { return succeededIntents; }
  std::set<std::string>& SucceededIntents() { return succeededIntents; }

 protected:
  static constexpr std::string_view kBigPicturePrefix = "n_img_";

  virtual void SendSingleNotificationInternal(const std::string& title, const std::string& text, DateTime fireTime,
                                              const std::string& intent, int uniqueId,
                                              std::shared_ptr<Texture> bigPicture) = 0;
  virtual void SendRepeatingNotificationInternal(const std::string& title, const std::string& text, int repeatInterval,
                                                 int deltaMinutes, int avgSessionStartMinute, const std::string& intent,
                                                 int uniqueId, std::shared_ptr<Texture> bigPicture) = 0;
  /// Whether the platform still holds that notification to show later.
  virtual bool IsPending(int uniqueId) const = 0;

  /// The first free numbered picture file, which is now taken by `uniqueId`.
  std::filesystem::path GetBigPicturePath(int uniqueId);
  const std::set<int>& NotificationSet() const { return notificationSet; }

 private:
  std::set<int> notificationSet;
  std::set<std::string> succeededIntents;
  /// Which notification each picture file was written for, in this run.
  std::map<std::filesystem::path, int> pictureOwners;
};

/// Behaves as a device on which everything is allowed, and schedules nothing.
class NotificationManagerPlaceholder final : public BaseNotificationManager {
 public:
  void Init() override {}
  void CancelDisplayed() override {}
  NotificationStatus GetPermissionStatus() const override { return NotificationStatus::Accepted; }
  void CallAuthorizationPopup(Callback) override {}
  void OpenSettings() override {}
  void Cancel(int) override {}

 protected:
  void SendSingleNotificationInternal(const std::string&, const std::string&, DateTime, const std::string&, int,
                                      std::shared_ptr<Texture>) override {}
  void SendRepeatingNotificationInternal(const std::string&, const std::string&, int, int, int, const std::string&, int,
                                         std::shared_ptr<Texture>) override {}
  bool IsPending(int) const override { return false; }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
