/*
 * Connects the identification flow to the Android plug-in: it asks for the device id, the cloud
 * slot and the sign-in state, and passes the answers to the base class. Each answer is queued to
 * the main thread first, with its strings copied. The callbacks hold a plain this, so the object
 * must outlive its pending requests.
 */
#include "framework/core/user/user_identification_android.h"

#include "framework/core/config/developer_data.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/android/native_services_android.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

using Core::Log;
using Tools::NativeServicesAndroid;
using Tools::Misc::Internal::MainThreadDispatcher;
namespace Tag = Core::Internal::Tag;

constexpr int kSuccess = static_cast<int>(CloudSaveResult::Success);

}  // namespace

void UserIdentificationAndroid::Authenticate(Listener<bool> callback) {
  // Installed before the request, so that the callback is in place for whatever the read reports.
  // The closing true sets this read apart from the one in CheckCloudId, which passes false.
  SetAuthenticationCallback(std::move(callback));
  NativeServicesAndroid::RetrieveStringFromCloudAfterAuth(
      std::string(kCloudIdSlot), [this](const std::string& text, int status) { ReadOnMainThread(text, status); }, true);
}

void UserIdentificationAndroid::GetNativeId(std::function<void(std::string)> callback) {
  NativeServicesAndroid::GetAppSetId([callback = std::move(callback)](const std::string& id) {
    MainThreadDispatcher::Enqueue([callback, id] { callback(id); });
  });
}

void UserIdentificationAndroid::CheckCloudId() {
  // With the manual setting on, no authentication is requested here: the slot is read only if the
  // player is already signed in, and otherwise the flow takes the failure path without an
  // analytics event.
  if (!Core::DeveloperData::Instance().UserIdentificationManual.Android) {
    NativeServicesAndroid::RetrieveStringFromCloudAfterAuth(
        std::string(kCloudIdSlot), [this](const std::string& text, int status) { ReadOnMainThread(text, status); },
        false);
    return;
  }
  NativeServicesAndroid::AlreadyAuthenticated([this](bool signedIn) {
    MainThreadDispatcher::Enqueue([this, signedIn] {
      if (!signedIn) {
        Log::Info(Tag::CLOUD, "User identification is disabled for Android");
        return OnCloudRetrieveFailed();
      }
      Log::Info(Tag::CLOUD, "User already authenticated");
      NativeServicesAndroid::RetrieveStringFromCloud(
          std::string(kCloudIdSlot), [this](const std::string& text, int status) { ReadOnMainThread(text, status); });
    });
  });
}

void UserIdentificationAndroid::SetCloudId(const std::string& value) {
  NativeServicesAndroid::SaveStringToCloud(std::string(kCloudIdSlot), value, [this](int status) {
    MainThreadDispatcher::Enqueue([this, status] { OnSaveResult(status); });
  });
}

void UserIdentificationAndroid::SetAuthStatus() {
  NativeServicesAndroid::AlreadyAuthenticated([this](bool signedIn) {
    MainThreadDispatcher::Enqueue(
        [this, signedIn] { SetAuth(signedIn ? AuthStatus::Authenticated : AuthStatus::NotAuthenticated); });
  });
}

void UserIdentificationAndroid::ReadOnMainThread(const std::string& text, int status) {
  // Captured by value, because the text is a reference that need not live until the queued call
  // runs.
  MainThreadDispatcher::Enqueue([this, text, status] { OnReadResult(text, status); });
}

void UserIdentificationAndroid::OnReadResult(const std::string& text, int status) {
  GameData::Analytics::LogUserIdAttemptEvent(static_cast<CloudSaveResult>(status), "retrieve");
  // Only status 1 counts as success; a network error, -21, is logged above and then handled as a
  // failed read.
  if (status == kSuccess) return OnCloudRetrieveSucceeded(text);
  OnCloudRetrieveFailed();
}

void UserIdentificationAndroid::OnSaveResult(int status) {
  GameData::Analytics::LogUserIdAttemptEvent(static_cast<CloudSaveResult>(status), "save");
  if (status == kSuccess) return OnCloudSaveSucceeded();
  OnCloudSaveFailed();
}

}  // namespace Glimmet::Vorn::Ostrel
