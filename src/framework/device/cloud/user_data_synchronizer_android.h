#pragma once

#include "framework/device/cloud/base_user_data_synchronizer.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// Keeps the cloud copy's documents in saved-game slots of the games service. Each operation has at most one call in
/// flight: a call while it is busy is dropped without an answer. A call that the plug-in leaves unanswered fails after
/// `kAnswerTimeoutSeconds`, and its late answer is dropped.
class UserDataSynchronizerAndroid final : public BaseUserDataSynchronizer {
 public:
  static constexpr float kAnswerTimeoutSeconds = 15;

  void GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) override;
  void SetLastCloudUpdateTimestamp(const std::string& timestamp, Callback onSuccess, Callback onFail) override;
  void GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) override;
  void SetCloudData(const DataMap& data, Callback onSuccess, Callback onFail) override;
  void GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty, Callback onFail) override;
  void SetSpecificCloudData(const std::string& key, const DataMap& data, Callback onSuccess, Callback onFail) override;

  /// One operation's call in flight: its callbacks, and the number that tells its answer from a late one.
  struct Operation {
    bool isBusy = false;
    int call = 0;
    /// A read's answers: the slot's text, or that it holds none.
    TextCallback onSuccess;
    Callback onEmpty;
    /// A write's answer: the slot holds the text.
    Callback onWritten;
    Callback onFail;
    std::string key;
  };
  /// What tells the operations apart besides their slot and callbacks.
  struct Kind;

 private:
  /// Takes the operation for a new call with these callbacks; false, and nothing kept, while it is busy.
  static bool Begin(Operation& operation, Operation callbacks);
  /// Starts the plug-in's read or write of the slot for the operation's call in flight.
  static void Start(Operation& operation, const Kind& kind, const std::string& slot, const std::string& text = {});
  /// Takes the answer of call `call` once, on the main thread; a late or second one is dropped.
  static void Deliver(Operation& operation, int call, const Kind& kind, const std::string& text, int status);
  static void Answer(Operation& operation, const Kind& kind, const std::string& text, int status);

  Operation timestampRead;
  Operation timestampWrite;
  Operation dataRead;
  Operation dataWrite;
  Operation specificRead;
  Operation specificWrite;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
