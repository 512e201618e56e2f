/*
 * Puts typed names and default values in front of the framework's remote config, analytics and
 * crash reporting. Every analytics event logged here is first measured against the service's
 * limits, with the framework's own parameters counted in, and then logged whether or not it
 * passed. The check only writes errors to the log, so an oversized event is noticed during
 * development without being changed or held back. Crash reports and custom keys go through the
 * framework, whereas the crash user id goes straight to the platform's SDK.
 */
#include "engine/base/strings/utf8.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/rc_internal.h"
#include "game/services/sdk_manager.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Pexo {
namespace {

using Firebase = SDKManager::FirebaseSDK;
using FrameworkAnalytics = Vorn::Ostrel::GameData::Analytics;
using Vorn::Ostrel::GameData::EventParam;
using Vorn::Ostrel::GameData::EventParams;
using Vorn::Ostrel::GameData::RemoteConfigManager;

// The analytics service's limits. It counts the characters of a text in 16-bit units.
constexpr size_t kLongestName = 40;
constexpr size_t kMostParameters = 25;
constexpr size_t kLongestValue = 100;

bool IsLongerThan(std::string_view text, size_t limit) {
  // Most characters take one 16-bit unit, but those beyond the basic plane, such as many emoji,
  // take two: 21 of them make 42 units and exceed a limit of 40. A text exactly at the limit
  // passes.
  return Utf8::ToUtf16(text).size() > limit;
}

/// `all` holds the parameters that the framework puts in front of the `extra` ones.
void CheckEventQuality(std::string_view eventName, EventParams all, const EventParams& extra) {
  const auto report = [eventName](std::string_view what, size_t limit, std::string_view unit,
                                  const std::string& detail = {}) {
    Logger::LogError(fmt::format("Event {} is more than {}{}. Event name: {}{}", what, limit, unit, eventName, detail),
                     LogTopic::ANALYTICS);
  };
  // `all` is taken by value, so the two lists are joined in a copy and the caller's `extra` stays
  // as it was.
  all.insert(all.end(), extra.begin(), extra.end());
  if (IsLongerThan(eventName, kLongestName)) report("name", kLongestName, " characters");
  // The framework's parameters use up part of the allowance. A level start brings 2 of its own, so
  // 23 extra ones make 25 and pass, while 24 make 26 and are reported.
  if (all.size() > kMostParameters) report("param count", kMostParameters, "");
  // Each parameter is measured on its own, so one event can produce several errors, and one
  // parameter can fail for both its key and its value.
  for (const EventParam& parameter : all) {
    if (IsLongerThan(parameter.Key(), kLongestName)) {
      report("param key", kLongestName, " characters", " Event param key: " + parameter.Key());
    }
    if (const std::string value = parameter.ValueText(); IsLongerThan(value, kLongestValue)) {
      report("param value", kLongestValue, " characters", " Event param value: " + value);
    }
  }
}

}  // namespace

bool Firebase::RemoteConfig::FetchStatus() {
  // No status yet counts as not fetched.
  return RemoteConfigManager::FetchStatus().value_or(false);
}

int Firebase::RemoteConfig::GetIntValue(const Key& key, int defaultValue) {
  return RemoteConfigManager::GetIntValue(key, defaultValue);
}

float Firebase::RemoteConfig::GetFloatValue(const Key& key, float defaultValue) {
  return RemoteConfigManager::GetFloatValue(key, defaultValue);
}

bool Firebase::RemoteConfig::GetBoolValue(const Key& key, bool defaultValue) {
  return RemoteConfigManager::GetBoolValue(key, defaultValue);
}

std::string Firebase::RemoteConfig::GetStringOrJsonValue(const Key& key, const std::string& defaultValue) {
  // The text is returned as it is; a caller that expects JSON has to parse it.
  return RemoteConfigManager::GetStringValue(key, defaultValue);
}

void Firebase::Analytics::SetUserProperty(UserPropertyName name, const std::string& value) {
  FrameworkAnalytics::SetUserProperty(EnumName(name), value);
}

void Firebase::Analytics::LogLevelStartEvent(GameMode mode, int levelId, const Parameters& parameters) {
  // The braced list serves the check alone and repeats what the framework is handed as separate
  // arguments. Keep it in step with the framework's own parameters, or the count will be off.
  CheckEventQuality("level_start", {{"mode", EnumName(mode)}, {"id", levelId}}, parameters);
  FrameworkAnalytics::LogLevelStartEvent(EnumName(mode), levelId, parameters);
}

void Firebase::Analytics::LogLevelEndEvent(GameMode mode, int levelId, bool success, float duration,
                                           const Parameters& parameters) {
  // Success is written as 1 and failure as -1. Four parameters are taken here, which leaves room
  // for 21 extra ones.
  CheckEventQuality("level_advanced",
                    {{"mode", EnumName(mode)}, {"id", levelId}, {"status", success ? 1 : -1}, {"dur", duration}},
                    parameters);
  FrameworkAnalytics::LogLevelEndEvent(EnumName(mode), levelId, success, duration, parameters);
}

void Firebase::Analytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency,
                                                     int diffValue, int finalValue, const std::string& reason) {
  // There is no parameter list from the caller, so the check can only fail on the texts, for
  // example a `reason` of more than 100 units.
  CheckEventQuality(
      "game_currency_change",
      {{"screen", screen}, {"cur", currency}, {"value", diffValue}, {"final", finalValue}, {"reason", reason}}, {});
  FrameworkAnalytics::LogGameCurrencyChangeEvent(screen, currency, diffValue, finalValue, reason);
}

void Firebase::Analytics::LogLastLevelPlayedEvent(const Parameters& parameters) {
  CheckEventQuality("last_level_played", {{"level", Vorn::Ostrel::Core::UserData::GetProgress()}}, parameters);
  FrameworkAnalytics::LogLastLevelPlayedEvent(parameters);
}

void Firebase::Analytics::LogEvent(EventName name, const Parameters& parameters) {
  // The empty list means that the whole allowance of 25 belongs to the caller's parameters.
  CheckEventQuality(EnumName(name), {}, parameters);
  FrameworkAnalytics::LogEvent(EnumName(name), parameters);
}

// Reports and keys come from the first moments of start-up on, so they take the framework's queue, which holds them
// until the crash reporter is ready.

void Firebase::Crashlytics::LogException(const std::exception& exception, LogTopic topic, std::string_view message) {
  // The message and topic appear only in the log; the framework receives the exception alone.
  Logger::LogError(fmt::format("{}: {}", message, exception.what()), topic, ImportanceDegree::High);
  FrameworkAnalytics::LogException(exception);
}

void Firebase::Crashlytics::SetCustomKey(CrashlyticsCustomKey key, std::string_view value) {
  // The view is copied into a string of its own, since a queued key may have to outlast the text
  // that the caller passed.
  FrameworkAnalytics::SetCustomKey(EnumName(key), std::string(value));
  Logger::Log(fmt::format("Custom key is set: {} - {}", key, value), LogTopic::INFO);
}

void Firebase::Crashlytics::SetUserIdentifier(std::string_view userId) {
  using CrashReporter = Platform::Sdk<Platform::AnalyticsSdk>;
  // Where the SDK is not linked, the id is dropped without a log entry, so this can be called on
  // every platform.
  if (CrashReporter::IsLinked()) CrashReporter::Get().SetCrashUserId(userId);
}

}  // namespace Glimmet::Pexo
