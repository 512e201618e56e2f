/*
 * Reads and writes the cloud documents through `NativeServicesAndroid`, one `Operation` for each
 * kind of call. A public method drops out if its operation is busy, stores the callbacks, and
 * starts `Read` or `Write`. These number the call and start both the plug-in's request and a
 * timer. Whichever answers first passes `Deliver` on the main thread and reaches the handler,
 * which picks a callback and frees the operation. A handler must clear `isBusy`, or its operation
 * refuses every later call.
 */
#include "framework/device/android/user_data_synchronizer_android.h"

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
// The timer answers with this status, so an unanswered call takes the same path as a failed one
// and ends in `onFail`.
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

/// Reads answer onSuccess with the text; `emptyIsData` makes an empty text a success too.
void AnswerRead(UserDataSynchronizerAndroid::Operation& operation, const std::string& text, int status,
                bool emptyIsData) {
  // The status decides first: a failed read goes to `onFail` even if some text came with it. Only
  // a successful one is then tested for an empty text.
  if (status != kSuccess) return Call(operation.onFail);
  if (text.empty() && !emptyIsData) return Call(operation.onEmpty);
  Call(operation.onSuccess, text);
}

}  // namespace

void UserDataSynchronizerAndroid::Deliver(Operation& operation, int call, const std::string& text, int status,
                                          const Handler& handle) {
  // Two tests for two cases. When call 4 has been answered and its timer fires, the operation is
  // no longer busy. When call 4 timed out and call 5 is running, an answer to 4 finds the
  // operation busy, but 5 is not 4.
  if (!operation.isBusy || operation.call != call) return;
  handle(operation, text, status);
}

// Expects a free operation with its callbacks already stored. The lambdas keep a reference to
// `operation`, a member of this object, so the synchronizer must outlive the request and its
// timer.
void UserDataSynchronizerAndroid::Read(Operation& operation, const std::string& slot, Handler handle) {
  const int call = ++operation.call;
  operation.isBusy = true;
  // Shared, because the plug-in's answer and the timer each hold the handler and either may be the
  // one to use it.
  auto shared = std::make_shared<Handler>(std::move(handle));
  NativeServicesAndroid::RetrieveStringFromCloud(slot, [&operation, call, shared](const std::string& text, int status) {
    // `Deliver` tests and changes the operation without a lock, so the plug-in's answer first
    // moves to the main thread. The text is copied along, as the reference ends with the callback.
    MainThreadDispatcher::Enqueue(
        [&operation, call, shared, text, status] { Deliver(operation, call, text, status, *shared); });
  });
  // The timer is not stopped when an answer arrives; it fires anyway, and the call number makes it
  // harmless. It runs on real time, so a paused game does not hold it back.
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [&operation, call, shared] { Deliver(operation, call, "", kTimedOut, *shared); }, kAnswerTimeoutSeconds);
}

// Works as `Read` does, with its own number and timer. A write has only a status to give, so the
// handler gets an empty text.
void UserDataSynchronizerAndroid::Write(Operation& operation, const std::string& slot, const std::string& text,
                                        Handler handle) {
  const int call = ++operation.call;
  operation.isBusy = true;
  auto shared = std::make_shared<Handler>(std::move(handle));
  NativeServicesAndroid::SaveStringToCloud(slot, text, [&operation, call, shared](int status) {
    MainThreadDispatcher::Enqueue(
        [&operation, call, shared, status] { Deliver(operation, call, "", status, *shared); });
  });
  Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
      [&operation, call, shared] { Deliver(operation, call, "", kTimedOut, *shared); }, kAnswerTimeoutSeconds);
}

void UserDataSynchronizerAndroid::GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) {
  if (timestampRead.isBusy) return;
  // Stored only after the busy test, since a dropped call must not replace the callbacks of the
  // one in flight.
  timestampRead.onSuccess = std::move(onSuccess);
  timestampRead.onFail = std::move(onFail);
  Read(timestampRead, std::string(DEVICE_TIMESTAMPS_KEY),
       [](Operation& operation, const std::string& text, int status) {
         // Cleared first, so that the callback can start the next timestamp call.
         operation.isBusy = false;
         Log::Info("Cloud Last Device Retrieve Completed", ReadLine(text, status));
         // An empty timestamp counts as an answer here: a successful read of "" calls `onSuccess`
         // with "". This method takes no `onEmpty`, so none is needed.
         AnswerRead(operation, text, status, true);
       });
}

void UserDataSynchronizerAndroid::SetLastCloudUpdateTimestamp(const std::string& timestamp, Callback onSuccess,
                                                              Callback onFail) {
  // Reading and writing the timestamp are separate operations on the same slot, so one may start
  // while the other is in flight.
  if (timestampWrite.isBusy) return;
  timestampWrite.onWritten = std::move(onSuccess);
  timestampWrite.onFail = std::move(onFail);
  Write(timestampWrite, std::string(DEVICE_TIMESTAMPS_KEY), timestamp,
        [](Operation& operation, const std::string&, int status) {
          operation.isBusy = false;
          Log::Info("Cloud Last Device Save Completed", WriteLine(status));
          Call(status == kSuccess ? operation.onWritten : operation.onFail);
        });
}

void UserDataSynchronizerAndroid::GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) {
  if (dataRead.isBusy) return;
  dataRead.onSuccess = std::move(onSuccess);
  dataRead.onEmpty = std::move(onEmpty);
  dataRead.onFail = std::move(onFail);
  Read(dataRead, CLOUD_DATA_KEY, [](Operation& operation, const std::string& text, int status) {
    Log::Info("Cloud Data Retrieve Completed", ReadLine(text, status));
    // Here an empty text means that the slot holds no document, and goes to `onEmpty`.
    AnswerRead(operation, text, status, false);
    // Cleared after the callback, unlike the timestamp calls: a `GetCloudData` made inside the
    // callback still finds the operation busy and is dropped.
    operation.isBusy = false;
  });
}

void UserDataSynchronizerAndroid::SetCloudData(const DataMap& data, Callback onSuccess, Callback onFail) {
  if (dataWrite.isBusy) return;
  dataWrite.onWritten = std::move(onSuccess);
  dataWrite.onFail = std::move(onFail);
  // The whole map becomes one JSON text in one slot, so a save replaces the document and does not
  // merge into it.
  Write(dataWrite, CLOUD_DATA_KEY, OstrelJson::Serialize(JsonObject(data)),
        [](Operation& operation, const std::string&, int status) {
          Log::Info("Cloud Data Save Completed", WriteLine(status));
          Call(status == kSuccess ? operation.onWritten : operation.onFail);
          operation.isBusy = false;
        });
}

void UserDataSynchronizerAndroid::GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                                                       Callback onFail) {
  // One operation serves all keys: while the read of one key is in flight, a read of another is
  // dropped too.
  if (specificRead.isBusy) return;
  specificRead.key = key;
  specificRead.onSuccess = std::move(onSuccess);
  specificRead.onEmpty = std::move(onEmpty);
  specificRead.onFail = std::move(onFail);
  // The key itself names the slot, so each key has a document of its own beside the main one.
  Read(specificRead, key, [](Operation& operation, const std::string& text, int status) {
    Log::Info("Specific Cloud Data Retrieve Completed", ReadLine(text, status));
    AnswerRead(operation, text, status, false);
    operation.isBusy = false;
  });
}

void UserDataSynchronizerAndroid::SetSpecificCloudData(const std::string& key, const DataMap& data, Callback onSuccess,
                                                       Callback onFail) {
  // As with the reads, the keys share one operation, so saves of several keys must follow one
  // another, each started after the last is over.
  if (specificWrite.isBusy) return;
  specificWrite.key = key;
  specificWrite.onWritten = std::move(onSuccess);
  specificWrite.onFail = std::move(onFail);
  Write(specificWrite, key, OstrelJson::Serialize(JsonObject(data)),
        [](Operation& operation, const std::string&, int status) {
          Log::Info("Specific Cloud Data Save Completed", WriteLine(status));
          // Any status other than success, the timer's included, counts as a failed save.
          Call(status == kSuccess ? operation.onWritten : operation.onFail);
          operation.isBusy = false;
        });
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
