#include "framework/core/services/in_app_rating_android.h"

#include "engine/routine/wait.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/device/android/native_bridge_android.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

using Platform::Java::JavaHandle;

/// The review package's error codes by name.
std::string ErrorName(const JavaHandle& task) {
  const JavaHandle exception = task->Call<JavaHandle>("getException");
  const int32_t code = exception ? exception->Call<int32_t>("getErrorCode") : 0;
  switch (code) {
    case 0:
      return "NO_ERROR";
    case -1:
      return "PLAY_STORE_NOT_FOUND";
    case -2:
      return "INVALID_REQUEST";
    case -100:
      return "INTERNAL_ERROR";
    default:
      return std::to_string(code);
  }
}

Wait WaitFor(const JavaHandle& task) {
  return WaitUntil([task] { return task->Call<bool>("isComplete"); });
}

}  // namespace

InAppRatingAndroid::InAppRatingAndroid()
    : _reviewManager(NativeBridgeAndroid::CallStaticMethod<JavaHandle>(
          "com.google.android.play.core.review.ReviewManagerFactory", "create", {NativeBridgeAndroid::Context()})) {}

void InAppRatingAndroid::Request(Listener<bool> callback) {
  Core::AppPauseTracker::NotifyPause(Core::PauseReason::InAppRating);
  Core::Internal::CoroutineManager::Invoke(RunFlow(std::move(callback)));
}

Routine InAppRatingAndroid::RunFlow(Listener<bool> callback) {
  bool result = false;
  const JavaHandle request = _reviewManager->Call<JavaHandle>("requestReviewFlow");
  co_await WaitFor(request);
  if (!request->Call<bool>("isSuccessful")) {
    Core::Log::Error(Tag::RATING, "Error requesting review status: " + ErrorName(request));
  } else {
    const JavaHandle launch = _reviewManager->Call<JavaHandle>(
        "launchReviewFlow", {NativeBridgeAndroid::CurrentActivity(), request->Call<JavaHandle>("getResult")});
    co_await WaitFor(launch);
    result = launch->Call<bool>("isSuccessful");
    if (!result) Core::Log::Error(Tag::RATING, "Error requesting user review: " + ErrorName(launch));
  }
  Core::AppPauseTracker::NotifyResume(Core::PauseReason::InAppRating);
  if (callback) SafeInvoke(callback, result);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
