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

 private:
  /// Answers on the main thread with the slot's text and the plug-in's status.
  using Handler = std::function<void(Operation& operation, const std::string& text, int status)>;

  void Read(Operation& operation, const std::string& slot, Handler handle);
  void Write(Operation& operation, const std::string& slot, const std::string& text, Handler handle);
  /// Takes the answer of call `call` once, on the main thread; a late or second one is dropped.
  static void Deliver(Operation& operation, int call, const std::string& text, int status, const Handler& handle);

  Operation timestampRead;
  Operation timestampWrite;
  Operation dataRead;
  Operation dataWrite;
  Operation specificRead;
  Operation specificWrite;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
