/*
 * Drives a Java notification package through static calls on its center class. Init either clears
 * everything and stops, when notifications are disabled, or hooks up the receiver, clears old
 * entries and registers the channel that later schedules name. Both send paths build a Java record
 * and pass it to Schedule, which numbers the request in scheduleRequests and then schedules at
 * once or starts a routine that writes the picture first. Cancel and newer schedules change that
 * map, and the routine checks its own number against it after the write. Received events are
 * queued to the main thread before they are reported.
 */
#include "framework/device/notifications/notification_manager_android.h"

#include <fmt/format.h>

#include "engine/base/system/settings.h"
#include "engine/routine/wait.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/tools/async_file_writer.h"
#include "framework/core/tools/texture_decompressor.h"
#include "framework/device/android/native_bridge_android.h"
#include "platform/java/java_class.h"
#include "platform/java/java_proxy.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

using Platform::Java::JavaArgs;
using Platform::Java::JavaClass;
using Platform::Java::JavaValue;

constexpr std::string_view kTag = "NOTIFICATION";
constexpr std::string_view kCenterClass = "org.glimmet.player.notifications.NotificationCenter";
constexpr std::string_view kRecordClass = "org.glimmet.player.notifications.NotificationRecord";
constexpr std::string_view kChannelClass = "org.glimmet.player.notifications.NotificationChannel";
// The dollar sign is Java's binary name for a nested type; a dot in its place would not resolve.
constexpr std::string_view kReceiverInterface = "org.glimmet.player.notifications.NotificationCenter$Receiver";
constexpr std::string_view kChannelName = "Vorn Notification";
constexpr std::string_view kDescriptionSetting = "notifications.channel_description";
constexpr int32_t kImportanceHigh = 4;
constexpr int32_t kLockScreenPublic = 1;
constexpr std::string_view kVibrationPattern = "0,20,20,80";
constexpr std::string_view kSmallIcon = "noti_small";
constexpr std::string_view kLargeIcon = "noti_large";
/// The package's local date-time.
constexpr std::string_view kFireTimeFormat = "yyyy-MM-dd'T'HH:mm:ss";
constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr int kMinutesPerDay = 1440;

/// The package's permission states.
enum class PackagePermission : int32_t {
  // These numbers arrive from Java as plain ints and are cast, so they have to keep the package's
  // values.
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedPermanently = 3,
  RequestPending = 4,
  Blocked = 5,
};

template <class T = void>
T Center(std::string_view method, const JavaArgs& args = {}) {
  return NativeBridgeAndroid::CallStaticMethod<T>(kCenterClass, method, args);
}

// NotRequested, RequestPending and a number outside the enum all reach the default, so an unknown
// state reads as undecided, not as refused.
NotificationStatus ToStatus(int32_t state) {
  switch (static_cast<PackagePermission>(state)) {
    case PackagePermission::Allowed:
      return NotificationStatus::Accepted;
    case PackagePermission::Denied:
    case PackagePermission::DeniedPermanently:
    case PackagePermission::Blocked:
      return NotificationStatus::Declined;
    default:
      return NotificationStatus::Undetermined;
  }
}

// The setters fill the Java object before registerChannel hands it over, so the package gets
// complete settings. The id has to be the one that the schedule calls pass.
void RegisterChannel() {
  const Platform::Java::JavaHandle defaultChannel =
      JavaClass(kChannelClass)
          .New({JavaValue(std::string(NotificationManagerAndroid::kChannelId)), JavaValue(std::string(kChannelName)),
                JavaValue(kImportanceHigh), JavaValue(Settings::Text(kDescriptionSetting))});
  defaultChannel->Call("setCanBypassDnd", {JavaValue(false)});
  defaultChannel->Call("setCanShowBadge", {JavaValue(true)});
  defaultChannel->Call("setEnableLights", {JavaValue(true)});
  defaultChannel->Call("setEnableVibration", {JavaValue(true)});
  defaultChannel->Call("setVibrationPattern", {JavaValue(std::string(kVibrationPattern))});
  defaultChannel->Call("setLockScreenVisibility", {JavaValue(kLockScreenPublic)});
  Center("registerChannel", {JavaValue(defaultChannel)});
}

}  // namespace

void NotificationManagerAndroid::Init() {
  // Schedules of an earlier run are removed even when notifications are off. The early return
  // leaves out the receiver and the channel.
  if (!Enabled) {
    CancelDisplayed();
    Center("cancelAllScheduled");
    return;
  }
  // A notification that launched the application is reported right here, without the receiver and
  // its queue. An empty handle means there was none.
  if (const JavaHandle launch = Center<JavaHandle>("getLaunchNotification"))
    NotificationManager::OnNotificationReceived(launch->Call<std::string>("getIntentData"));
  auto receiver = Platform::Java::JavaProxy::Make(std::string(kReceiverInterface));
  // The handle is captured by value, since the queued action runs after this callback has
  // returned. Both lambdas hold a bare pointer to the manager, which must therefore outlive the
  // receiver.
  receiver->On("onReceived", [this](const JavaArgs& args) {
    const JavaHandle notification = args.at(0).As<JavaHandle>();
    Misc::Internal::MainThreadDispatcher::Enqueue([this, notification] { NotificationReceivedAction(notification); });
    return JavaValue();
  });
  // Handed over only once its handler is in place, so that no event meets a proxy without one.
  Center("setReceiver", {JavaValue(JavaHandle(receiver))});
  CancelDisplayed();
  Center("cancelAllScheduled");
  RegisterChannel();
}

void NotificationManagerAndroid::CancelDisplayed() {
  Center("cancelAllDisplayed");
}

NotificationStatus NotificationManagerAndroid::GetPermissionStatus() const {
  return ToStatus(Center<int32_t>("getPermissionState"));
}

void NotificationManagerAndroid::CallAuthorizationPopup(Callback callback) {
  Core::Internal::CoroutineManager::Invoke(RequestAuthorization(std::move(callback)));
}

// The callback is taken by value because the coroutine outlives CallAuthorizationPopup, which only
// starts it. The Java request object is asked for its state once a frame until it leaves
// RequestPending.
Routine NotificationManagerAndroid::RequestAuthorization(Callback callback) {
  const JavaHandle request = Center<JavaHandle>("requestPermission");
  const auto state = [&request] { return static_cast<PackagePermission>(request->Call<int32_t>("getState")); };
  while (state() == PackagePermission::RequestPending) co_await NextFrame();
  // Allowed alone counts as accepted. Any other final state is reported as declined, even
  // NotRequested, which GetPermissionStatus would call undetermined.
  OnNotificationRequestCompleted(
      callback, state() == PackagePermission::Allowed ? NotificationStatus::Accepted : NotificationStatus::Declined);
}

void NotificationManagerAndroid::OpenSettings() {
  try {
    NativeBridgeAndroid::OpenSettings();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the settings screen is a courtesy.
  }
}

// Two stages are covered: erasing the entry stops a routine that is still writing its picture, and
// the Java call removes what has already been scheduled.
void NotificationManagerAndroid::Cancel(int uniqueId) {
  BaseNotificationManager::Cancel(uniqueId);
  scheduleRequests.erase(uniqueId);
  Center("cancel", {JavaValue(static_cast<int32_t>(uniqueId))});
}

// An id without an entry answers false with no Java call. An entry stays after its notification
// has fired, so the package has the final word.
bool NotificationManagerAndroid::IsPending(int uniqueId) const {
  return scheduleRequests.contains(uniqueId) &&
         Center<bool>("isScheduled", {JavaValue(static_cast<int32_t>(uniqueId))});
}

// The fire time crosses to Java as text in whole seconds with no zone. The id is not part of the
// record; it goes along with the schedule call.
Platform::Java::JavaHandle NotificationManagerAndroid::MakeRecord(const std::string& title, const std::string& text,
                                                                  DateTime fireTime, const std::string& intent) const {
  const JavaHandle record = JavaClass(kRecordClass).New();
  record->Call("setTitle", {JavaValue(title)});
  record->Call("setText", {JavaValue(text)});
  record->Call("setSmallIcon", {JavaValue(std::string(kSmallIcon))});
  record->Call("setLargeIcon", {JavaValue(std::string(kLargeIcon))});
  record->Call("setFireTime", {JavaValue(fireTime.ToString(kFireTimeFormat))});
  record->Call("setIntentData", {JavaValue(intent)});
  return record;
}

void NotificationManagerAndroid::SendSingleNotificationInternal(const std::string& title, const std::string& text,
                                                                DateTime fireTime, const std::string& intent,
                                                                int uniqueId, std::shared_ptr<Texture> bigPicture) {
  Schedule(MakeRecord(title, text, fireTime, intent), uniqueId, bigPicture);
}

// The added 1440 minutes move the first firing to tomorrow. With deltaMinutes 30 and
// avgSessionStartMinute 600 the sum is 2070 minutes after today's midnight, which is 10:30
// tomorrow.
void NotificationManagerAndroid::SendRepeatingNotificationInternal(const std::string& title, const std::string& text,
                                                                   int repeatInterval, int deltaMinutes,
                                                                   int avgSessionStartMinute, const std::string& intent,
                                                                   int uniqueId, std::shared_ptr<Texture> bigPicture) {
  // The average start minute is counted in UTC and added to local midnight as it is, as the sessions were recorded.
  const DateTime fireTime = DateTime::Now().Date().AddMinutes(deltaMinutes + avgSessionStartMinute + kMinutesPerDay);
  const JavaHandle record = MakeRecord(title, text, fireTime, intent);
  // The interval is given in days and sent in milliseconds, so 7 becomes 604,800,000. The product
  // needs 64 bits: 25 days make 2,160,000,000, over the int32 limit of 2,147,483,647.
  record->Call("setRepeatInterval", {JavaValue(int64_t{repeatInterval} * kMillisecondsPerDay)});
  Schedule(record, uniqueId, bigPicture);
}

void NotificationManagerAndroid::Schedule(JavaHandle record, int uniqueId, const std::shared_ptr<Texture>& bigPicture) {
  // A new number replaces the id's earlier one and so outdates a write still under way. If id 5
  // gets request 1 with a picture and then request 2, the first routine finds 2 where it expects 1
  // and stops.
  const int request = scheduleRequests[uniqueId] = ++lastRequest;
  if (!bigPicture) {
    return Center("schedule", {JavaValue(record), JavaValue(std::string(kChannelId)), JavaValue(int32_t{uniqueId})});
  }
  // The texture is decoded and encoded within this call, so the routine needs only the bytes and
  // not the texture.
  std::string bytes = Core::Tools::TextureDecompressor::DecompressTexture(*bigPicture).EncodePng();
  Core::Internal::CoroutineManager::Invoke(
      WritePictureAndScheduleNotificationAsync(std::move(bytes), std::move(record), uniqueId, request));
}

// The parameters are values, since the routine goes on after Schedule has returned.
Routine NotificationManagerAndroid::WritePictureAndScheduleNotificationAsync(std::string bytes, JavaHandle record,
                                                                             int uniqueId, int request) {
  const std::filesystem::path path = GetBigPicturePath(uniqueId);
  // Taken before the first wait, so that a second picture of the same frame gets the next number.
  const Task<> write = Core::Tools::AsyncFileWriter::WriteAllBytesAsync(path, std::move(bytes));
  // A failed write costs only the picture: the error is logged and the notification is still
  // scheduled without it.
  co_await write;
  if (write.Succeeded()) {
    record->Call("setBigPicture", {JavaValue(path.string())});
  } else {
    Core::Log::Error(kTag, "Failed to write notification image: " + write.Error());
  }
  // A cancel or a newer schedule of the same id while the file was written: this one is no longer wanted.
  const auto latest = scheduleRequests.find(uniqueId);
  if (latest == scheduleRequests.end() || latest->second != request) co_return;
  Center("schedule", {JavaValue(record), JavaValue(std::string(kChannelId)), JavaValue(int32_t{uniqueId})});
}

// Runs on the main thread, from the queue that the receiver in Init fills.
void NotificationManagerAndroid::NotificationReceivedAction(const JavaHandle& notification) {
  NotificationManager::OnNotificationReceived(notification->Call<std::string>("getIntentData"));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
