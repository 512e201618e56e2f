/*
 * Defines the interface through which the game reports events, user properties, consent and crash
 * details. The two start-up queries answer through tasks, while the reporting calls return
 * nothing, so a caller learns of no failure from them.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "engine/routine/task.h"

namespace Glimmet::Platform {

GLIMMET_ENUM(DependencyStatus, Available, Unavailable);
GLIMMET_ENUM(ConsentType, AdStorage, AnalyticsStorage, AdUserData, AdPersonalization);
GLIMMET_ENUM(ConsentStatus, Granted, Denied);

/// The analytics and crash-reporting SDK. Call nothing else until `CheckAndFixDependencies` has answered `Available`.
class AnalyticsSdk {
 public:
  static constexpr std::string_view kEntryType = "AnalyticsSdk";

  // Names that the service gives a meaning.
  static constexpr const char* kValueParameter = "value";
  static constexpr const char* kCurrencyParameter = "currency";
  static constexpr const char* kTransactionIdParameter = "transaction_id";
  static constexpr const char* kAdImpressionEvent = "ad_impression";

  using Value = std::variant<int64_t, double, std::string>;
  using Parameter = std::pair<std::string, Value>;

  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~AnalyticsSdk() = default;

  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  // The task can end in an exception instead of an id, so whoever awaits it has to handle that.
  virtual Task<std::string> InstallationId() = 0;

  virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
  /// Without a value the property is cleared.
  virtual void SetUserProperty(std::string_view name, const std::optional<std::string>& value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  // Parameters are a list, not a map, so they keep their order and a repeated name is not merged.
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;

  // Separate from `SetUserId`: an id that should appear in both analytics and crash reports is set
  // with both calls.
  virtual void SetCrashUserId(std::string_view id) = 0;
  virtual void SetCrashKey(std::string_view key, std::string_view value) = 0;
  virtual void LogCrashLine(std::string_view line) = 0;
  virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace Glimmet::Platform
