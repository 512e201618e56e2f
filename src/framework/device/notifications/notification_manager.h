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

/// Local notifications, the permission to post them, and which of them brought the player back.
class NotificationManager {
 public:
  static void Init();

  static NotificationStatus GetPermissionStatus();
  /// Prompts only while the permission is undetermined, and calls `callback` only after a prompt.
  static void RequestPermission(Callback callback, bool openSettingsIfDeclined);

  /// Answers the notification's id, or 0 when none was scheduled. `fireTime` is local; `reason` becomes its intent.
  static int CreateSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                      const std::string& reason, std::shared_ptr<Texture> bigPicture = nullptr);
  static void CancelNotification(int uniqueId);

  /// `callback` is also called at once when that intent arrived in the last two minutes.
  static void AddIntentListener(const std::string& intent, Listener<> callback, bool overrideExisting = true);
  /// For the back-end.
  static void OnNotificationReceived(const std::string& intent);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
