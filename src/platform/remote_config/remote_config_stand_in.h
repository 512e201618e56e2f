#pragma once

#include "platform/remote_config/remote_config_sdk.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// Fetches one JSON object of key to text from the setting `remote_config.url`; any other answer is a failure and
/// leaves the active values alone. Logs to `sdk/remote_config.jsonl`. Can fail "fetch" and "fetch_time".
class RemoteConfigStandIn : public RemoteConfigSdk {
 public:
  RemoteConfigStandIn();

  Task<> SetSettings(FetchSettings newSettings) override;
  Task<> FetchAndActivate() override;

  LastFetchStatus Status() const override { return status; }
  DateTime FetchTime() const override;
  std::optional<std::string> Value(std::string_view key) const override;
  const Values& AllValues() const override { return active; }

 private:
  bool IsFresh() const;
  void Conclude(std::optional<Values> fetched);

  StandIn standIn{"remote_config"};
  FetchSettings settings;
  Values active;
  LastFetchStatus status = LastFetchStatus::Pending;
  DateTime fetchTime;
};

}  // namespace Glimmet::Platform
