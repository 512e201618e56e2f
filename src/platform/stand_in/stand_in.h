#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/stand_in/background_file.h"
#include "platform/stand_in/call_value.h"

namespace Glimmet::Platform {

/// What every stand-in for an outside SDK has, under its NAME. Main thread only.
///
/// - A call log, `sdk/NAME.jsonl` in the data folder: one `{"call":"...",...}` a line. Never record a secret.
/// - Failure switches: the setting `sdk.NAME.fail` lists, with commas between, the operations that are to fail.
/// - Options: the settings `sdk.NAME.OPTION`.
/// - Texts that it keeps from run to run, in `sdk/NAME.state.json`.
class StandIn {
 public:
  explicit StandIn(std::string name);

  void Record(std::string_view call, CallFields fields = {});

  bool Fails(std::string_view operation) const;
  std::string Option(std::string_view option, std::string_view fallback = {}) const;

  /// Empty when nothing is kept under `key`.
  std::string Recall(std::string_view key) const;
  void Keep(std::string_view key, std::string value);
  /// Random hexadecimal digits, drawn on first use and then kept under `key`.
  std::string KeptId(std::string_view key);

 private:
  std::string name;
  BackgroundFile callLog;
  BackgroundFile stateFile;
  std::map<std::string, std::string, std::less<>> state;
};

}  // namespace Glimmet::Platform
