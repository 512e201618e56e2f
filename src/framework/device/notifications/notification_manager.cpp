#include "framework/device/notifications/notification_manager.h"

#include <array>
#include <map>
#include <set>
#include <utility>

#include "engine/base/strings/utf8.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/notifications/base_notification_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr float kIntentKeptSeconds = 120;

struct NotificationState {
  bool initialized = false;
  std::map<std::string, Event<>> intentCallbacks;
  std::set<std::string> succeededIntents;
};

Slot<NotificationState> state;

Internal::BaseNotificationManager& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseNotificationManager>();
}

/// The game stores these ids, so the hash must not change.
int UniqueId(std::string_view idText) {
  std::array<uint32_t, 2> lanes = {5381, 5381};
  size_t count = 0;
  for (const char16_t unit : Utf8::ToUtf16(idText)) {
    if (unit == 0) break;
    uint32_t& lane = lanes[count++ % lanes.size()];
    lane = lane * 33 ^ unit;
  }
  return static_cast<int>(lanes[0] + lanes[1] * 1566083941);
}

void CancelAfterAppResume(bool paused) {
  if (!paused) Instance().CancelDisplayed();
}

}  // namespace

void NotificationManager::Init() {
  if (std::exchange(state->initialized, true)) return;
  Core::BaseMonoManager::AddPauseListener(Bind<&CancelAfterAppResume>());
  Core::Log::InfoSilent(Tag::NOTIFICATION, "Permission status: " + EnumName(GetPermissionStatus()));
  Instance().Init();
}

NotificationStatus NotificationManager::GetPermissionStatus() {
  return Instance().GetPermissionStatus();
}

void NotificationManager::RequestPermission(Callback callback, bool openSettingsIfDeclined) {
  const NotificationStatus status = GetPermissionStatus();
  if (status == NotificationStatus::Undetermined) Instance().CallAuthorizationPopup(std::move(callback));
  if (status == NotificationStatus::Declined && openSettingsIfDeclined) Instance().OpenSettings();
}

int NotificationManager::CreateSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                                  const std::string& reason, std::shared_ptr<Texture> bigPicture) {
  if (!state->initialized || DateTime::Now() > fireTime) return 0;
  const int uniqueId = UniqueId(title + text + fireTime.ToString());
  Instance().SendSingleNotification(title, text, fireTime, reason, uniqueId, std::move(bigPicture));
  return uniqueId;
}

void NotificationManager::CancelNotification(int uniqueId) {
  Instance().Cancel(uniqueId);
}

void NotificationManager::AddIntentListener(const std::string& intent, Listener<> callback, bool overrideExisting) {
  if (state->succeededIntents.contains(intent)) SafeInvoke(callback);
  if (overrideExisting) state->intentCallbacks[intent].Clear();
  state->intentCallbacks[intent].Add(std::move(callback));
}

void NotificationManager::OnNotificationReceived(const std::string& intent) {
  GameData::Analytics::LogEvent("notification_succeeded", {{"intent", intent}});
  Core::Log::Info("NOTIFICATION", "User responded to notification: " + intent);
  SafeInvoke(state->intentCallbacks[intent]);
  state->succeededIntents.insert(intent);
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime([intent] { state->succeededIntents.erase(intent); },
                                                               kIntentKeptSeconds);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
