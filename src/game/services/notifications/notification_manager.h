#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// The game's local notifications, and which of them brought the player back. This build plans none, so none does.
class NotificationManager : public Component {
 public:
  static inline Ref<NotificationManager> Instance;

  /// What the three numbers read when the application was not opened from a notification.
  static constexpr int kNotReturned = -1;

  void Init() { isInitialized = true; }

  bool IsReturnedByUsingNotification() const { return false; }
  /// The tapped notification's group, its `NotificationType` and its place in the plan.
  int GetReturnedNotificationID() const { return kNotReturned; }
  int GetWhichNotificationID() const { return kNotReturned; }
  int GetNotificationOrder() const { return kNotReturned; }

  bool isInitialized = false;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo
