#pragma once

#include <string_view>

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// The system's local-notification package, which the framework's notification service stands on.
inline constexpr std::string_view kNotificationCenterClass = "org.glimmet.player.notifications.NotificationCenter";
inline constexpr std::string_view kNotificationRecordClass = "org.glimmet.player.notifications.NotificationRecord";
inline constexpr std::string_view kNotificationChannelClass = "org.glimmet.player.notifications.NotificationChannel";
/// What the package calls when one of the application's notifications arrives while it runs.
inline constexpr std::string_view kNotificationReceiverInterface =
    "org.glimmet.player.notifications.NotificationCenter$Receiver";

/// The permission to post notifications, as the package reports it.
enum class NotificationPermission : int32_t {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedPermanently = 3,
  RequestPending = 4,
  Blocked = 5,
};

/// The notification package and the game's own notification module, over one list of notifications that outlives the
/// process (`NotificationSpool`). A due notification shows while the application runs, on the desktop too where it
/// has a notification service; the application opened from a tapped one finds it in its launch intent.
///
/// `sdk.java.notification_permission` is the permission that a new phone starts with (`allowed`, `denied`,
/// `blocked`; not yet asked by default), and `sdk.java.notification_answer` what the player answers to the system's
/// prompt (`allow` by default, or `deny`; `ask` draws the prompt and waits for the player).
void DefineAndroidNotifications(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
