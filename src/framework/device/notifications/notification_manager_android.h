#pragma once

#include <map>

#include "engine/routine/routine.h"
#include "framework/device/notifications/base_notification_manager.h"
#include "platform/java/java_instance.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Local notifications over the system's notification package: one channel, schedules by the facade's id with the
/// big picture written to a file first, and the permission to post with its polled request.
///
/// `Init` clears what an earlier run left, so nothing of this service outlives the next start. The package's
/// received event arrives on a Java thread and is handed to the main thread.
class NotificationManagerAndroid final : public BaseNotificationManager {
 public:
  static constexpr std::string_view kChannelId = "vorn_channel";

  void Init() override;
  void CancelDisplayed() override;
  NotificationStatus GetPermissionStatus() const override;
  void CallAuthorizationPopup(Callback callback) override;
  void OpenSettings() override;
  void Cancel(int uniqueId) override;

 protected:
  void SendSingleNotificationInternal(const std::string& title, const std::string& text, DateTime fireTime,
                                      const std::string& intent, int uniqueId,
                                      std::shared_ptr<Texture> bigPicture) override;
  void SendRepeatingNotificationInternal(const std::string& title, const std::string& text, int repeatInterval,
                                         int deltaMinutes, int avgSessionStartMinute, const std::string& intent,
                                         int uniqueId, std::shared_ptr<Texture> bigPicture) override;
  bool IsPending(int uniqueId) const override;

 private:
  using JavaHandle = Platform::Java::JavaHandle;

  JavaHandle MakeRecord(const std::string& title, const std::string& text, DateTime fireTime,
                        const std::string& intent) const;
  /// Schedules at once without a picture; with one, once its file is written.
  void Schedule(JavaHandle record, int uniqueId, const std::shared_ptr<Texture>& bigPicture);
  Routine WritePictureAndScheduleNotificationAsync(std::string bytes, JavaHandle record, int uniqueId, int request);
  Routine RequestAuthorization(Callback callback);
  void NotificationReceivedAction(const JavaHandle& notification);

  /// The latest schedule request of each id; a picture's write schedules only if its request is still the latest.
  std::map<int, int> scheduleRequests;
  int lastRequest = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
