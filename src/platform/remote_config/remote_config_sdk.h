#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time/date_time.h"
#include "engine/base/types/enum_table.h"
#include "engine/routine/task.h"

namespace Glimmet::Platform {

GLIMMET_ENUM(LastFetchStatus, Success, Failure, Pending);

/// The remote-configuration SDK. The values of the last successful fetch stay active, also in later runs.
class RemoteConfigSdk {
 public:
  static constexpr std::string_view kEntryType = "RemoteConfigSdk";

  struct FetchSettings {
    int64_t timeoutMilliseconds = 0;
    /// A fetch this soon after a successful one succeeds without asking the service.
    int64_t minimumIntervalMilliseconds = 0;
  };
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfigSdk() = default;

  virtual Task<> SetSettings(FetchSettings settings) = 0;
  /// Ends however the fetch went; `Status` and `FetchTime` then describe it.
  virtual Task<> FetchAndActivate() = 0;

  virtual LastFetchStatus Status() const = 0;
  /// In UTC. Throws when the SDK cannot tell.
  virtual DateTime FetchTime() const = 0;
  /// Nothing for a key that the service does not hold.
  virtual std::optional<std::string> Value(std::string_view key) const = 0;
  virtual const Values& AllValues() const = 0;
};

}  // namespace Glimmet::Platform
