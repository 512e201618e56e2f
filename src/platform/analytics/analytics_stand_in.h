/*
 * Implements the analytics interface without a service, by passing every call to one recorder.
 */
#pragma once

#include "platform/analytics/analytics_sdk.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// Writes to `sdk/analytics.jsonl` what the service would receive. Can fail "dependencies" and "installation_id".
class AnalyticsStandIn : public AnalyticsSdk {
 public:
  // A failure set for "dependencies" gives the answer `Unavailable`, not an exception.
  Task<DependencyStatus> CheckAndFixDependencies() override;
  // Here a set failure makes the task throw.
  Task<std::string> InstallationId() override;

  void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;
  void SetUserProperty(std::string_view name, const std::optional<std::string>& value) override;
  void SetUserId(std::string_view id) override;
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

  void SetCrashUserId(std::string_view id) override;
  void SetCrashKey(std::string_view key, std::string_view value) override;
  void LogCrashLine(std::string_view line) override;
  void LogException(const std::exception& exception) override;

 private:
  // Shared by all methods, both for writing records and for looking up which calls should fail.
  StandIn standIn{"analytics"};
};

}  // namespace Glimmet::Platform
