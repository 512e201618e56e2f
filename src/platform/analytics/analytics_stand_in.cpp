#include "platform/analytics/analytics_stand_in.h"

#include <stdexcept>

#include "engine/routine/tasks.h"

namespace Glimmet::Platform {

Task<DependencyStatus> AnalyticsStandIn::CheckAndFixDependencies() {
  standIn.Record("check_dependencies");
  // The outcome is settled at the time of the call, and the task only hands it over.
  const auto status = standIn.Fails("dependencies") ? DependencyStatus::Unavailable : DependencyStatus::Available;
  return Tasks::Run([status] { return status; });
}

Task<std::string> AnalyticsStandIn::InstallationId() {
  standIn.Record("installation_id");
  // Both values are captured by copy, so the task does not depend on this object. The failure is
  // thrown inside the task and therefore reaches the code that awaits it.
  return Tasks::Run([fails = standIn.Fails("installation_id"), id = standIn.KeptId("installation_id")] {
    if (fails) throw std::runtime_error("The installation id is not available");
    return id;
  });
}

void AnalyticsStandIn::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
  CallFields fields;
  // Only the types present in the map are written; an empty map gives a record without fields.
  for (const auto& [type, status] : consent) fields.emplace_back(EnumName(type), EnumName(status));
  standIn.Record("consent", std::move(fields));
}

void AnalyticsStandIn::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
  // An absent value is passed on as it is, so clearing a property is recorded too.
  standIn.Record("user_property", {{"name", name}, {"value", value}});
}

void AnalyticsStandIn::SetUserId(std::string_view id) {
  standIn.Record("user_id", {{"id", id}});
}

void AnalyticsStandIn::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  // Parameters sit in a field of their own, so one called "name" cannot clash with the event's
  // name.
  standIn.Record("event", {{"name", name}, {"params", CallValue::Map(parameters)}});
}

void AnalyticsStandIn::SetCrashUserId(std::string_view id) {
  standIn.Record("crash_user_id", {{"id", id}});
}

void AnalyticsStandIn::SetCrashKey(std::string_view key, std::string_view value) {
  standIn.Record("crash_key", {{"key", key}, {"value", value}});
}

void AnalyticsStandIn::LogCrashLine(std::string_view line) {
  standIn.Record("crash_log", {{"line", line}});
}

void AnalyticsStandIn::LogException(const std::exception& exception) {
  // Keeps the message alone; the exception's type is not recorded.
  standIn.Record("exception", {{"message", exception.what()}});
}

}  // namespace Glimmet::Platform
