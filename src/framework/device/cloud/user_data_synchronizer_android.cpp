/*
 * Carries six cloud operations over one path. A public method claims its operation with Begin;
 * Start then calls the plug-in and sets a time-out; the answer and the time-out both end in
 * Deliver, which lets the first of them through to Answer, where one callback is chosen. The busy
 * flag and call number in the Operation decide what is accepted. They have no lock, so the public
 * methods belong on the main thread, where answers are delivered.
 */
#include "framework/device/cloud/user_data_synchronizer_android.h"

#include <fmt/format.h>

#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/user/cloud_save_result.h"
#include "framework/device/android/native_services_android.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {
namespace {

using Core::Log;
using Misc::Internal::MainThreadDispatcher;

constexpr int kSuccess = static_cast<int>(CloudSaveResult::Success);
constexpr int kTimedOut = static_cast<int>(CloudSaveResult::ServiceUnavailable);

// By value: a callback may start the next call of its operation, which replaces the kept callbacks.
void Call(Callback callback) {
  if (callback) SafeInvoke(callback);
}

void Call(BaseUserDataSynchronizer::TextCallback callback, const std::string& text) {
  if (callback) SafeInvoke(callback, text);
}

/// A document may hold the player's data, so only its size is logged.
std::string ReadLine(const std::string& text, int status) {
  return fmt::format("value: ({} characters), result: {}", text.size(), status);
}

std::string WriteLine(int status) {
  return fmt::format("result: {}", status);
}

}  // namespace

/// What tells the six operations apart besides their slot and callbacks. The timestamp operations free themselves
/// before they answer, so that their callbacks can start the next timestamp call; the data operations once they
/// have answered, so that a call from a callback is dropped like any call while busy.
struct UserDataSynchronizerAndroid::Kind {
  std::string_view tag;
  // Chooses the plug-in call in Start, and in Answer whether the text matters.
  bool isRead = false;
  /// A read that takes an empty slot as its text rather than as no data.
  bool emptyIsData = false;
  bool freesFirst = false;
};

namespace {

using Kind = UserDataSynchronizerAndroid::Kind;

// An empty slot has to count as data here: GetLastCloudUpdateTimestamp takes no onEmpty, so its
// caller gets an empty text through onSuccess.
constexpr Kind kTimestampRead{
    .tag = "Cloud Last Device Retrieve Completed", .isRead = true, .emptyIsData = true, .freesFirst = true};
constexpr Kind kTimestampWrite{.tag = "Cloud Last Device Save Completed", .freesFirst = true};
constexpr Kind kDataRead{.tag = "Cloud Data Retrieve Completed", .isRead = true};
constexpr Kind kDataWrite{.tag = "Cloud Data Save Completed"};
constexpr Kind kSpecificRead{.tag = "Specific Cloud Data Retrieve Completed", .isRead = true};
constexpr Kind kSpecificWrite{.tag = "Specific Cloud Data Save Completed"};

}  // namespace

void UserDataSynchronizerAndroid::Answer(Operation& operation, const Kind& kind, const std::string& text, int status) {
  if (kind.freesFirst) operation.isBusy = false;
  Log::Info(std::string(kind.tag), kind.isRead ? ReadLine(text, status) : WriteLine(status));
  // Failure is tested before emptiness: a data read that times out arrives with an empty text, and
  // would otherwise be reported as an empty slot.
  if (status != kSuccess) {
    Call(operation.onFail);
  } else if (!kind.isRead) {
    Call(operation.onWritten);
  } else if (text.empty() && !kind.emptyIsData) {
    Call(operation.onEmpty);
  } else {
    Call(operation.onSuccess, text);
  }
  // Left alone for a kind that was freed first: its callback may have begun another call by now,
  // and clearing the flag would free the operation under that call.
  if (!kind.freesFirst) operation.isBusy = false;
}

void UserDataSynchronizerAndroid::Deliver(Operation& operation, int call, const Kind& kind, const std::string& text,
                                          int status) {
  // If call 4 times out and call 5 begins, the late answer to 4 no longer matches the number and
  // is dropped. The time-out of an answered call is stopped by the busy flag, or by the number
  // once a newer call runs.
  if (!operation.isBusy || operation.call != call) return;
  Answer(operation, kind, text, status);
}

bool UserDataSynchronizerAndroid::Begin(Operation& operation, Operation callbacks) {
  if (operation.isBusy) return false;
  // The number is taken from the old operation before the assignment below overwrites it whole, so
  // accepted calls count 1, 2, 3. The former call's callbacks go with the old value.
  callbacks.call = operation.call + 1;
  callbacks.isBusy = true;
  operation = std::move(callbacks);
  return true;
}

void UserDataSynchronizerAndroid::Start(Operation& operation, const Kind& kind, const std::string& slot,
                                        const std::string& text) {
  const int call = operation.call;
  // The closures hold references: the kinds are namespace constants, and the synchronizer must
  // outlive its calls in flight. The answer's text is copied, since it is used after the plug-in's
  // call has returned.
  const auto deliver = [&operation, call, &kind](const std::string& answer, int status) {
    MainThreadDispatcher::Enqueue(
        [&operation, call, &kind, answer, status] { Deliver(operation, call, kind, answer, status); });
  };
  if (kind.isRead) {
    NativeServicesAndroid::RetrieveStringFromCloud(slot, deliver);
  } else {
    NativeServicesAndroid::SaveStringToCloud(slot, text, [deliver](int status) { deliver("", status); });
  }
  // Not cancelled when an answer comes first; Deliver then finds the call over and returns.
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [&operation, call, &kind] { Deliver(operation, call, kind, "", kTimedOut); }, kAnswerTimeoutSeconds);
}

void UserDataSynchronizerAndroid::GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) {
  if (!Begin(timestampRead, {.onSuccess = std::move(onSuccess), .onFail = std::move(onFail)})) return;
  Start(timestampRead, kTimestampRead, std::string(DEVICE_TIMESTAMPS_KEY));
}

void UserDataSynchronizerAndroid::SetLastCloudUpdateTimestamp(const std::string& timestamp, Callback onSuccess,
                                                              Callback onFail) {
  if (!Begin(timestampWrite, {.onWritten = std::move(onSuccess), .onFail = std::move(onFail)})) return;
  Start(timestampWrite, kTimestampWrite, std::string(DEVICE_TIMESTAMPS_KEY), timestamp);
}

void UserDataSynchronizerAndroid::GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) {
  if (!Begin(dataRead, {.onSuccess = std::move(onSuccess), .onEmpty = std::move(onEmpty), .onFail = std::move(onFail)}))
    return;
  Start(dataRead, kDataRead, CLOUD_DATA_KEY);
}

void UserDataSynchronizerAndroid::SetCloudData(const DataMap& data, Callback onSuccess, Callback onFail) {
  if (!Begin(dataWrite, {.onWritten = std::move(onSuccess), .onFail = std::move(onFail)})) return;
  // The text is made after Begin, so a dropped call costs no serializing.
  Start(dataWrite, kDataWrite, CLOUD_DATA_KEY, OstrelJson::Serialize(JsonObject(data)));
}

// One operation serves all keys: while the read of one key is in flight, a read of another key is
// dropped too.
void UserDataSynchronizerAndroid::GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                                                       Callback onFail) {
  if (!Begin(
          specificRead,
          {.onSuccess = std::move(onSuccess), .onEmpty = std::move(onEmpty), .onFail = std::move(onFail), .key = key}))
    return;
  Start(specificRead, kSpecificRead, key);
}

// Has its own operation, so it can run beside a read of the same key, but not beside another
// specific write.
void UserDataSynchronizerAndroid::SetSpecificCloudData(const std::string& key, const DataMap& data, Callback onSuccess,
                                                       Callback onFail) {
  if (!Begin(specificWrite, {.onWritten = std::move(onSuccess), .onFail = std::move(onFail), .key = key})) return;
  Start(specificWrite, kSpecificWrite, key, OstrelJson::Serialize(JsonObject(data)));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
