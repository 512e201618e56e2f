#pragma once

#include <memory>
#include <string>

#include "engine/base/listener.h"
#include "engine/base/time/date_time.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet {
class Texture;
}

namespace Glimmet::Vorn::Ostrel::Tools {

GLIMMET_ENUM(NotificationStatus, Declined, Undetermined, Accepted);

/// Local notifications, the permission to post them, and which of them brought the player back. Main thread only.
///
/// Nothing is scheduled before `Init`, nor while the remote configuration has switched the service off. Each
/// notification gets an id from its texts (and a single one from its fire time too), so the same request twice
/// schedules once.
class NotificationManager {
 public:
  static void Init();

  static NotificationStatus GetPermissionStatus();
  /// Prompts only while the permission is undetermined, and calls `callback` only after a prompt.
  static void RequestPermission(Callback callback, bool openSettingsIfDeclined);
  static void AddPermissionListener(Listener<NotificationStatus> listener);
  static void RemovePermissionListener(Listener<NotificationStatus> listener);

  /// Answers the notification's id, or 0 when none was scheduled. `fireTime` is local; `reason` becomes its intent.
  static int CreateSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                      const std::string& reason, std::shared_ptr<Texture> bigPicture = nullptr);
  /// Fires first tomorrow, `deltaMinutes` from the minute at which the player's sessions start on average, then every
  /// `repeatInterval` days. Answers its id, or 0.
  static int CreateRepeatingNotification(const std::string& title, const std::string& text, int repeatInterval,
                                         int deltaMinutes, const std::string& reason,
                                         std::shared_ptr<Texture> bigPicture = nullptr);
  static void CancelNotification(int uniqueId);

  /// `callback` is also called at once when that intent arrived in the last two minutes.
  static void AddIntentListener(const std::string& intent, Listener<> callback, bool overrideExisting = true);
  static void RemoveIntentListener(const std::string& intent, Listener<> callback);
  /// For the back-end: a notification with that intent was received or opened.
  static void OnNotificationReceived(const std::string& intent);

  /// The id of a notification's id text: a hash over its UTF-16 units, which stored plans rely on.
  static int UniqueId(std::string_view idText);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
