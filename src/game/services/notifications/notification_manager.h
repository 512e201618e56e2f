#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/time/date_time.h"
#include "engine/scene/component.h"
#include "game/services/notifications/notification_rules.h"
#include "game/services/notifications/notification_type.h"

namespace Glimmet {
class Texture;
}

namespace Glimmet::Pexo {

/// A channel's kind; its number leads every notification id.
GLIMMET_ENUM(NotificationChannelType, None = 0, Main = 10);
/// The numbers of Android's channel importance levels.
GLIMMET_ENUM(NotificationImportance, None = 0, Low = 2, Default = 3, High = 4);

/// Plans the local notifications that bring the player back to the level in progress, or to the next one after a
/// win, each with a picture of that level. The set is rebuilt as the level goes on; when the application loses focus
/// it is placed on whole hours of the coming 60 days by the remote pattern and scheduled, and when focus returns all
/// of it is cancelled. Both only while the player allows notifications.
///
/// At start-up it cancels what an earlier run left and learns whether a tap on one of them opened the application.
class NotificationManager : public Component {
 public:
  using ChannelType = NotificationChannelType;
  using Importance = NotificationImportance;

  struct NotificationChannel {
    ChannelType channelType = ChannelType::None;
    std::string channelID;
    std::string channelName;
    int importance = 0;
    std::string channelDescription;
  };

  struct Icon {
    std::shared_ptr<Texture> texture;
    std::string path;
  };

  struct Notification {
    int notificationId = 0;
    std::string title;
    std::string content;
    /// From scheduling to the first firing.
    int firstDelaySec = 0;
    int maxRepeatCount = 0;
    int otherDelaySec = 0;
    std::shared_ptr<NotificationChannel> channel;
    NotificationType type = NotificationType::None;
    std::shared_ptr<Icon> largeIcon;
    std::shared_ptr<Icon> bigPicture;
    bool isChangable = false;
  };

  struct NotificationInfo {
    NotificationType type;
    std::string title;
    std::string content;
  };

  static inline Ref<NotificationManager> Instance;

  /// What the three numbers read when the application was not opened from a notification.
  static constexpr int kNotReturned = -1;
  static constexpr std::string_view kDateTimeFormat = "yyyy-MM-dd HH-mm";
  static constexpr std::string_view kPngExtension = ".png";

  void Init();

  bool IsReturnedByUsingNotification();
  /// The tapped notification's group (10 for all of the game's), its `NotificationType` and its place in the plan.
  int GetReturnedNotificationID();
  int GetWhichNotificationID() const;
  int GetNotificationOrder() const;

  void CreateNotifications(NotificationType type);
  void ScheduleAllNotifications();
  void CancelAllNotifications();

  bool isTestActive = false;
  std::shared_ptr<Texture> smallIconTexture;
  std::shared_ptr<Texture> comingSoonIconTexture;

  bool isInitialized = false;
  bool isNotificationPermissionGranted = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;

  void CheckNotificationPermissionStatusDuringSession();
  void DecideTitleAndContentRegularCurrentLevel();
  void DecideTitleAndContentRegularNextLevel();
  void CreateNotification(const std::shared_ptr<Notification>& notification);
  void MakeExplorerNotification(const std::shared_ptr<NotificationChannel>& channel);
  /// False when the plan cannot be made from the pattern; nothing is scheduled then.
  bool DetermineNotificationTimes();
  bool DetermineNotificationTimesForExceptionalStatus();
  void DetermineNotificationTime(const std::shared_ptr<Notification>& notification, int hour);
  void DetermineNotificationID();
  void ScheduleNotificationForAndroidAndEditor(const Notification& notification, int position);
  void ScheduleNotificationForIOS(const Notification& notification, int position);
  void CheckSeenNotifications();
  void StoreIds() const;
  std::shared_ptr<Icon> PictureOf(std::string_view folder, NotificationType type) const;
  /// Writes the icon's file when it is missing, without waiting for the write.
  static void WriteToPath(const Icon& icon);

  std::vector<std::shared_ptr<Notification>> createdNotifications;
  std::vector<std::shared_ptr<Notification>> scheduledNotifications;
  std::shared_ptr<Notification> explorerNotification;

  int notificationOrder = kNotReturned;
  int whichNotificationID = kNotReturned;
  int groupID = kNotReturned;
  bool isReturnedByNotification = false;
  /// Counts placements for the life of the component; no plan starts it again.
  int counterForDayFrequency = 0;

  std::string smallIconPath;
  std::string largeIconPath;
  std::string bigPicturePath;
  std::optional<NotificationRules::NotificationPattern> notificationPattern;
  Icon smallIcon;
  std::vector<std::shared_ptr<NotificationChannel>> notificationChannels;
  std::vector<DateTime> appropriateTimes;
  std::vector<NotificationInfo> regularCurrentLevelNotificationInfos;
  std::vector<NotificationInfo> regularNextLevelNotificationInfos;
  std::vector<int> IDs;
  DateTime entranceTime;
  bool isDinamicTime = false;
};

}  // namespace Glimmet::Pexo
