/*
 * Settles which id the player has and whether it is verified. CheckID prefers a verified local id,
 * then a valid shared one, then an unverified local one, and last a native or random one. An id
 * not yet verified is compared with the cloud, whose own valid id wins; if the cloud has none,
 * ours is saved there. Success at either cloud step marks the local and shared copies verified and
 * raises the id as such, while failure raises it as unverified.
 */
#include "framework/core/user/base_user_identification.h"

#include <algorithm>
#include <cctype>

#include "engine/base/random.h"
#include "engine/store/store.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_identification.h"
#include "framework/data/analytics/analytics.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

using Tools::Misc::Internal::MainThreadDispatcher;

/// The shape of every id: hexadecimal digits between its dashes.
constexpr std::string_view kGuidPattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

}  // namespace

bool BaseUserIdentification::IsValidIdFormat(std::string_view candidate) {
  // Texts of another length do not match. The pattern's 4 and y only mark places, where any
  // hexadecimal digit passes. The unsigned char keeps isxdigit within the range it is defined for.
  return std::ranges::equal(candidate, kGuidPattern, [](unsigned char character, char place) {
    return place == '-' ? character == '-' : std::isxdigit(character) != 0;
  });
}

void BaseUserIdentification::CheckID() {
  // For this store no id is looked up, and none is raised from here.
  if (Core::ResourceData::GetStore() == Core::Store::Arcade) return;
  isRequesting = true;
  id = GetLocalId();
  if (!id.empty() && IsLocalVerified()) {
    isVerified = true;
    return UserIdentification::RaiseUserIDSet(id, true);
  }

  // Other applications can write the shared copy, and the id ends up in addresses.
  if (const std::string sharedId = GetSharedId(); IsValidIdFormat(sharedId)) {
    AdoptSharedId(sharedId);
  } else if (id.empty()) {
    // The callback holds a bare pointer to this object, which must live until the native id
    // arrives.
    GetNativeId([this](std::string nativeId) { OnNativeIdRetrieved(std::move(nativeId)); });
  } else {
    SetSharedId(id);
    QueueCloudCheck();
  }
}

void BaseUserIdentification::SetAuthTracker() {
  SetAuthStatus();
  Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
      Bind<&BaseUserIdentification::OnPauseStateChanged>(this));
}

std::string BaseUserIdentification::GetLocalId() const {
  return Store::GetString(USER_ID_KEY);
}

void BaseUserIdentification::SetLocalId(const std::string& value) {
  Store::SetString(USER_ID_KEY, value);
}

bool BaseUserIdentification::IsLocalVerified() const {
  return Store::GetInt(VERIFICATION_STATUS_KEY) == 1;
}

void BaseUserIdentification::SetLocalVerified() {
  SetAuth(AuthStatus::Authenticated);
  Store::SetInt(VERIFICATION_STATUS_KEY, 1);
}

void BaseUserIdentification::OnNativeIdRetrieved(std::string nativeId) {
  id = IsValidIdFormat(nativeId) ? std::move(nativeId) : Random::Guid();
  // The id alone opens the player's copy in the cloud store, so the log only tells that one was found.
  Core::Log::Info("Native Id", id.empty() ? "none" : "found");
  GameData::Analytics::LogUserIdSetEvent(id, "new");
  // Both copies are written before the cloud answers, so that after a failed check the next start
  // finds this id instead of making a new one.
  SetLocalId(id);
  SetSharedId(id);
  QueueCloudCheck();
}

void BaseUserIdentification::OnCloudRetrieveSucceeded(const std::string& cloudId) {
  // Confirmation waits until this save has succeeded.
  if (!IsValidIdFormat(cloudId)) return SetCloudId(id);
  if (cloudId != id) {
    id = cloudId;
    SetLocalId(id);
    SetSharedId(id);
    GameData::Analytics::LogUserIdSetEvent(id, "cloud");
  }
  ConfirmByCloud();
}

void BaseUserIdentification::OnCloudRetrieveFailed() {
  // The stored status is left as it was, so a failure does not make the next start take the local
  // id as verified.
  UserIdentification::RaiseUserIDSet(id, false);
}

void BaseUserIdentification::OnCloudSaveSucceeded() {
  ConfirmByCloud();
}

void BaseUserIdentification::OnCloudSaveFailed() {
  UserIdentification::RaiseUserIDSet(id, false);
}

void BaseUserIdentification::SetAuth(AuthStatus status) {
  Core::Log::Info("Auth Status", EnumName(status));
  userAuthStatus = status;
}

void BaseUserIdentification::SetAuthenticationCallback(Listener<bool> callback) {
  // Removes the earlier id listeners, so this callback takes their place.
  UserIdentification::ResetUserIDListeners();
  UserIdentification::AddUserIDListener([callback = std::move(callback)](const std::string&, bool verified) {
    MainThreadDispatcher::Enqueue([callback, verified] { SafeInvoke(callback, verified); });
  });
}

void BaseUserIdentification::AdoptSharedId(const std::string& sharedId) {
  id = sharedId;
  SetLocalId(id);
  // An unverified shared id goes on to the cloud before anything is raised; a verified one needs
  // no such check.
  if (!IsSharedVerified()) return CheckCloudId();
  GameData::Analytics::LogUserIdSetEvent(id, "shared");
  isVerified = true;
  SetLocalVerified();
  UserIdentification::RaiseUserIDSet(id, true);
}

void BaseUserIdentification::QueueCloudCheck() {
  MainThreadDispatcher::Enqueue(Bind<&BaseUserIdentification::CheckCloudId>(this));
}

void BaseUserIdentification::ConfirmByCloud() {
  isVerified = true;
  SetLocalVerified();
  SetSharedVerified();
  UserIdentification::RaiseUserIDSet(id, true);
}

void BaseUserIdentification::OnPauseStateChanged(bool paused) {
  // The test is for equality, so a pause with a further flag, such as 1 | 2 = 3, does not call
  // SetAuthStatus.
  if (paused && Core::AppPauseTracker::PauseReason() == Core::PauseReason::Unknown) SetAuthStatus();
}

}  // namespace Glimmet::Vorn::Ostrel
