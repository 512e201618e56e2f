#include "framework/device/notifications/base_notification_manager.h"

#include <fmt/format.h>

#include "engine/assets/folders.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

constexpr std::string_view kTag = "NOTIFICATION";
constexpr std::string_view kEnabledMember = "enabled";

/// A record without the member keeps the service on, as the built-in default does.
bool ReadEnabled() {
  const auto record = GameData::RemoteConfigManager::GetJsonClass<JsonObject>(GameData::RC::OSK_notification);
  if (!record || record->Kind() != JsonKind::Object) return true;
  const JsonObject member = (*record)[kEnabledMember];
  return member.IsNull() || member.BoolValue();
}

std::filesystem::path PicturePath(int number) {
  return Folders::Persistent() / fmt::format("n_img_{}.png", number);
}

}  // namespace

BaseNotificationManager::BaseNotificationManager() : Enabled(ReadEnabled()) {}

void BaseNotificationManager::Cancel(int uniqueId) {
  if (notificationSet.erase(uniqueId) == 0) return;
  Core::Log::Info(kTag, fmt::format("Cancelled notification with unique id: {}", uniqueId));
}

void BaseNotificationManager::SendSingleNotification(const std::string& title, const std::string& text,
                                                     DateTime fireTime, const std::string& intent, int uniqueId,
                                                     std::shared_ptr<Texture> bigPicture) {
  if (notificationSet.contains(uniqueId)) {
    Core::Log::Info(kTag, fmt::format("Single notification has already been set ({}): {}", fireTime.ToString(), text));
  } else {
    SendSingleNotificationInternal(title, text, fireTime, intent, uniqueId, std::move(bigPicture));
    Core::Log::Info(kTag, fmt::format("Single notification is set ({}): {}", fireTime.ToString(), text));
  }
  notificationSet.insert(uniqueId);
}

void BaseNotificationManager::SendRepeatingNotification(const std::string& title, const std::string& text,
                                                        int repeatInterval, int deltaMinutes, int avgSessionStartMinute,
                                                        const std::string& intent, int uniqueId,
                                                        std::shared_ptr<Texture> bigPicture) {
  if (notificationSet.contains(uniqueId)) Cancel(uniqueId);
  SendRepeatingNotificationInternal(title, text, repeatInterval, deltaMinutes, avgSessionStartMinute, intent, uniqueId,
                                    std::move(bigPicture));
  notificationSet.insert(uniqueId);
}

std::filesystem::path BaseNotificationManager::GetBigPicturePath(int uniqueId) {
  for (int number = 0;; ++number) {
    std::filesystem::path path = PicturePath(number);
    std::error_code error;
    // A number whose file is still being written is taken too.
    if (std::filesystem::exists(path, error) || pictureOwners.contains(path)) continue;
    pictureOwners[path] = uniqueId;
    return path;
  }
}

void BaseNotificationManager::RemoveBigPictures() {
  for (int number = 0;; ++number) {
    const std::filesystem::path path = PicturePath(number);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    const auto owner = pictureOwners.find(path);
    if (owner != pictureOwners.end() && IsPending(owner->second)) continue;
    std::filesystem::remove(path, error);
    pictureOwners.erase(path);
  }
}

void BaseNotificationManager::OnNotificationRequestCompleted(const Callback& callback, NotificationStatus status) {
  Core::AppPauseTracker::NotifyResume(Core::PauseReason::NotificationConsent);
  GameData::Analytics::LogEvent("notification_status", {{"status", status == NotificationStatus::Accepted ? 1 : -1}});
  if (callback) SafeInvoke(callback);
  SafeInvoke(OnNotificationStatusChanged, status);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
