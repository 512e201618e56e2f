/*
 * Passes notification work on to the platform: through a Java module object on Android, and
 * through the SDK layer on iOS. `Init` must come first on Android, as it fetches the module that
 * the channel, schedule and cancel calls use. Cancelling also looks at the activity's intent, so
 * the two getters tell what the last cancel found and not what the intent holds now.
 */
#include "game/services/notifications/notification_controller_android.h"

#include "engine/base/statics.h"
#include "game/services/sdk_manager.h"
#include "platform/java/java_bridge.h"
#include "platform/java/java_class.h"
#include "platform/java/java_int_array.h"

namespace Glimmet::Pexo {
namespace {

using Platform::Java::JavaArgs;
using Platform::Java::JavaClass;
using Platform::Java::JavaHandle;
using Platform::Java::JavaValue;

// Shared by the Android controller's static methods. The click fields keep their defaults until
// the first cancel, so "not returned" can also mean "not looked yet".
struct ControllerState {
  JavaHandle notificationAndroidJavaObject;
  bool returnedByNotification = false;
  int returnedNotificationID = 0;
};

Slot<ControllerState> state;

JavaHandle Activity() {
  return JavaClass(Platform::Java::JavaBridge::kPlayerClass)
      .GetStatic<JavaHandle>(Platform::Java::JavaBridge::kActivityField);
}

// The one place where a missing `Init` is noticed: the caller gets a `std::logic_error` and no
// call is made through an empty handle.
JavaHandle Module() {
  if (!state->notificationAndroidJavaObject) throw std::logic_error("The notification module is not set up");
  return state->notificationAndroidJavaObject;
}

void CheckNotificationClick() {
  const JavaHandle intent = Activity()->Call<JavaHandle>("getIntent");
  const JavaValue extra{std::string(NotificationControllerAndroid::kNotificationIdExtra)};
  state->returnedByNotification = intent->Call<bool>("hasExtra", {extra});
  // An id of 7 in the intent gives true and 7; no extra gives false and 0. The -1 is what Android
  // returns when the extra is there but is not an integer, so check the flag before using the id.
  state->returnedNotificationID =
      state->returnedByNotification ? intent->Call<int32_t>("getIntExtra", {extra, JavaValue(int32_t{-1})}) : 0;
}

}  // namespace

void NotificationControllerAndroid::Init() {
  state->notificationAndroidJavaObject =
      JavaClass(kModuleClassName).CallStatic<JavaHandle>("instance", {JavaValue(Activity())});
}

void NotificationControllerAndroid::CreateNotificationChannel(const std::string& channelID,
                                                              const std::string& channelName, int importance,
                                                              const std::string& channelDescription) {
  Module()->Call("CreateNotificationChannel", {JavaValue(channelID), JavaValue(channelName),
                                               JavaValue(int32_t{importance}), JavaValue(channelDescription)});
}

void NotificationControllerAndroid::ScheduleNotification(int notificationId, const std::string& title,
                                                         const std::string& content, int delaySeconds,
                                                         int maxRepeatCount, int currentRepeatCount, int otherDelaySec,
                                                         const std::string& channelID, int importance,
                                                         const std::string& smallIconPath,
                                                         const std::string& largeIconPath,
                                                         const std::string& bigPicturePath, bool isChangable) {
  // Java receives these by position and type, so their order and the explicit `int32_t` values
  // must agree with the module's method.
  Module()->Call(
      "ScheduleNotification",
      {JavaValue(int32_t{notificationId}), JavaValue(title), JavaValue(content), JavaValue(int32_t{delaySeconds}),
       JavaValue(int32_t{maxRepeatCount}), JavaValue(int32_t{currentRepeatCount}), JavaValue(int32_t{otherDelaySec}),
       JavaValue(channelID), JavaValue(int32_t{importance}), JavaValue(smallIconPath), JavaValue(largeIconPath),
       JavaValue(bigPicturePath), JavaValue(isChangable)});
}

void NotificationControllerAndroid::CancelAllNotifications(const std::vector<int>& allNotificationIds) {
  // Comes before the module is asked for, so the click is recorded even if the module is missing
  // and the next call throws.
  CheckNotificationClick();
  // Java needs an integer array object, so the ids are copied into one, held by a shared pointer
  // that serves as the handle.
  const auto ids = std::make_shared<Platform::Java::JavaIntArray>(
      std::vector<int32_t>(allNotificationIds.begin(), allNotificationIds.end()));
  Module()->Call("CancelAllNotifications", {JavaValue(JavaHandle(ids))});
}

bool NotificationControllerAndroid::IsReturnedByUsingNotification() {
  return state->returnedByNotification;
}

int NotificationControllerAndroid::GetReturnedNotificationID() {
  return state->returnedNotificationID;
}

// Cancels one id at a time, so an empty list does nothing. Unlike the Android version it records
// no click.
void NotificationControllerIOS::CancelAllNotifications(const std::vector<int>& allNotificationIds) {
  for (const int id : allNotificationIds) SDKManager::Notification::CancelNotification(id);
}

int NotificationControllerIOS::ScheduleNotification(const std::string& title, const std::string& text,
                                                    DateTime fireTime, const std::string& reason) {
  return SDKManager::Notification::CreateSingleNotification(title, text, fireTime, reason);
}

}  // namespace Glimmet::Pexo
