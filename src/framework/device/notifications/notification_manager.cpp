#include "framework/device/notifications/notification_manager.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/base/strings/utf8.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/notifications/base_notification_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr float kIntentKeptSeconds = 120;
constexpr std::string_view kTag = "NOTIFICATION";
/// The invariant form of a fire time in a single notification's id text.
constexpr std::string_view kIdTimeFormat = "MM/dd/yyyy HH:mm:ss";
constexpr uint32_t kHashSeed = 5381;
constexpr uint32_t kHashFactor = 33;
constexpr uint32_t kLaneMix = 1566083941;

struct NotificationState {
  bool initialized = false;
};

Slot<NotificationState> state;

Internal::BaseNotificationManager& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseNotificationManager>();
}

void CancelAfterAppResume(bool paused) {
  if (paused || !Instance().Enabled) return;
  Instance().CancelDisplayed();
  Instance().RemoveBigPictures();
}

bool CanSchedule() {
  return state->initialized && Instance().Enabled;
}

}  // namespace

int NotificationManager::UniqueId(std::string_view idText) {
  std::array<uint32_t, 2> lanes = {kHashSeed, kHashSeed};
  size_t count = 0;
  for (const char16_t unit : Utf8::ToUtf16(idText)) {
    if (unit == 0) break;
    uint32_t& lane = lanes[count++ % lanes.size()];
    lane = lane * kHashFactor ^ unit;
  }
  return static_cast<int>(lanes[0] + lanes[1] * kLaneMix);
}

void NotificationManager::Init() {
  if (std::exchange(state->initialized, true)) return;
  Core::BaseMonoManager::AddPauseListener(Bind<&CancelAfterAppResume>());
  Core::Log::InfoSilent("NOTI", "Permission status: " + EnumName(GetPermissionStatus()));
  Instance().Init();
}

NotificationStatus NotificationManager::GetPermissionStatus() {
  return Instance().GetPermissionStatus();
}

void NotificationManager::RequestPermission(Callback callback, bool openSettingsIfDeclined) {
  const NotificationStatus status = GetPermissionStatus();
  Core::Log::InfoSilent("NOTI", "Permission status: " + EnumName(status));
  switch (status) {
    case NotificationStatus::Accepted:
      return;
    case NotificationStatus::Undetermined:
      GameData::Analytics::LogEvent("notification_status", {{"status", 0}});
      Core::AppPauseTracker::NotifyPause(Core::PauseReason::NotificationConsent);
      return Instance().CallAuthorizationPopup(std::move(callback));
    case NotificationStatus::Declined:
      GameData::Analytics::LogEvent("notification_status", {{"status", -2}});
      if (openSettingsIfDeclined) Instance().OpenSettings();
      return;
  }
}

void NotificationManager::AddPermissionListener(Listener<NotificationStatus> listener) {
  Instance().OnNotificationStatusChanged.Add(std::move(listener));
}

void NotificationManager::RemovePermissionListener(Listener<NotificationStatus> listener) {
  Instance().OnNotificationStatusChanged.Remove(listener);
}

int NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                                  const std::string& reason, std::shared_ptr<Texture> bigPicture) {
  if (!CanSchedule() || DateTime::Now() > fireTime) return 0;
  const int uniqueId = UniqueId(title + text + fireTime.ToString(kIdTimeFormat));
  Instance().SendSingleNotification(title, text, fireTime, reason, uniqueId, std::move(bigPicture));
  return uniqueId;
}

int NotificationManager::CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                     int repeatInterval, int deltaMinutes, const std::string& reason,
                                                     std::shared_ptr<Texture> bigPicture) {
  if (!CanSchedule() || repeatInterval <= 0) return 0;
  const int uniqueId = UniqueId(title + text);
  const int avgSessionStartMinute = Core::SessionTracker::GetTotalAvgSessionStartMinute();
  Instance().SendRepeatingNotification(title, text, repeatInterval, deltaMinutes, avgSessionStartMinute, reason,
                                       uniqueId, std::move(bigPicture));
  Core::Log::Info(kTag, fmt::format("Repeating notification is set (p{}): {}", repeatInterval, text));
  return uniqueId;
}

void NotificationManager::CancelNotification(int uniqueId) {
  Instance().Cancel(uniqueId);
}

void NotificationManager::AddIntentListener(const std::string& intent, Listener<> callback, bool overrideExisting) {
  Internal::BaseNotificationManager& manager = Instance();
  if (manager.SucceededIntentSet().contains(intent) && callback) SafeInvoke(callback);
  auto& callbacks = manager.IntentCallbackDictionary;
  if (overrideExisting || !callbacks.contains(intent)) callbacks[intent].Clear();
  callbacks[intent].Add(std::move(callback));
}

void NotificationManager::RemoveIntentListener(const std::string& intent, Listener<> callback) {
  auto& callbacks = Instance().IntentCallbackDictionary;
  const auto entry = callbacks.find(intent);
  if (entry == callbacks.end()) return;
  entry->second.Remove(callback);
  if (entry->second.Listeners().empty()) callbacks.erase(entry);
}

void NotificationManager::OnNotificationReceived(const std::string& intent) {
  GameData::Analytics::LogEvent("notification_succeeded", {{"intent", intent}});
  Core::Log::Info(kTag, "User responded to notification: " + intent);
  Internal::BaseNotificationManager& manager = Instance();
  if (const auto entry = manager.IntentCallbackDictionary.find(intent); entry != manager.IntentCallbackDictionary.end())
    SafeInvoke(entry->second);
  manager.SucceededIntents().insert(intent);
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [intent] { Instance().SucceededIntents().erase(intent); }, kIntentKeptSeconds);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
