#pragma once

#include <string>
#include <vector>

#include "engine/base/time/date_time.h"

namespace Glimmet::Pexo {

/// The game's own Java notification module: its channel, its schedules by six-digit id with the pictures' paths, and
/// the launch intent that tells whether a tap on one of them opened the application. Main thread only; nothing is
/// caught, so a failing call ends the planner's operation that made it.
class NotificationControllerAndroid {
 public:
  static constexpr std::string_view kModuleClassName = "com.pexo.notificationmodule.notificationClass";
  /// The launch intent's extra that holds the tapped notification's id.
  static constexpr std::string_view kNotificationIdExtra = "notification_id";

  static void Init();
  static void CreateNotificationChannel(const std::string& channelID, const std::string& channelName, int importance,
                                        const std::string& channelDescription);
  static void ScheduleNotification(int notificationId, const std::string& title, const std::string& content,
                                   int delaySeconds, int maxRepeatCount, int currentRepeatCount, int otherDelaySec,
                                   const std::string& channelID, int importance, const std::string& smallIconPath,
                                   const std::string& largeIconPath, const std::string& bigPicturePath,
                                   bool isChangable);
  /// Reads the launch intent first.
  static void CancelAllNotifications(const std::vector<int>& allNotificationIds);

  /// As the last `CancelAllNotifications` read them.
  static bool IsReturnedByUsingNotification();
  static int GetReturnedNotificationID();
};

/// The same calls on iOS, through the framework's notification service.
class NotificationControllerIOS {
 public:
  static void Init() {}
  static void CancelAllNotifications(const std::vector<int>& allNotificationIds);
  /// The notification's id, or 0 when none was scheduled. The planner schedules through `SDKManager` itself.
  static int ScheduleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                  const std::string& reason);
};

}  // namespace Glimmet::Pexo
