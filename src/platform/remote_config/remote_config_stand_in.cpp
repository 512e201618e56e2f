/*
 * Fetches the configuration over HTTP and keeps the values and the fetch time through `standIn`,
 * from which the constructor restores them. A fetch is made to fail, skipped as fresh, or really
 * sent. The first and the last end in `Conclude`, which updates the status, time and values
 * together; a fresh one leaves them alone.
 */
#include "platform/remote_config/remote_config_stand_in.h"

#include <stdexcept>

#include "engine/base/strings/number_text.h"
#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "engine/routine/tasks.h"
#include "platform/stand_in/json_members.h"

namespace Glimmet::Platform {
namespace {

constexpr std::string_view kValuesKey = "values";
constexpr std::string_view kFetchTimeKey = "fetch_time";
constexpr size_t kMaxAnswerBytes = 1 << 20;

/// A value that is not a text counts as its JSON text, and null as absent.
std::optional<RemoteConfigSdk::Values> ReadValues(std::string_view json) {
  const std::optional<SdkMap> members = ReadJsonMembers(json);
  if (!members) return std::nullopt;

  // An object without members is still an answer: the empty map replaces the active values,
  // whereas nullopt leaves them in place.
  RemoteConfigSdk::Values values;
  for (const auto& [key, value] : *members) {
    if (std::holds_alternative<std::monostate>(value)) continue;
    const auto* text = std::get_if<std::string>(&value);
    values[key] = text ? *text : CallValue(value).Json();
  }
  return values;
}

}  // namespace

// Reads through `standIn`, which must therefore stay declared before `active` and `fetchTime` in
// the class. Stored values that cannot be read count as none.
RemoteConfigStandIn::RemoteConfigStandIn()
    : active(ReadValues(standIn.Recall(kValuesKey)).value_or(Values())),
      fetchTime(DateTime::FromBinary(ParseLong(standIn.Recall(kFetchTimeKey)).value_or(0))) {}

Task<> RemoteConfigStandIn::SetSettings(FetchSettings newSettings) {
  settings = newSettings;
  standIn.Record("settings", {{"timeout_ms", settings.timeoutMilliseconds},
                              {"minimum_interval_ms", settings.minimumIntervalMilliseconds}});
  return Tasks::Run([] {});
}

Task<> RemoteConfigStandIn::FetchAndActivate() {
  standIn.Record("fetch");
  if (standIn.Fails("fetch")) {
    co_await NextFrame();
    Conclude(std::nullopt);
  } else if (IsFresh()) {
    co_await NextFrame();
  } else {
    // The setting is in milliseconds and the request takes seconds: 2500 becomes 2.5.
    const Task<HttpResponse> request =
        Http::Send({.url = Settings::Text("remote_config.url"),
                    .timeoutSeconds = static_cast<double>(settings.timeoutMilliseconds) / 1000,
                    .maxBodyBytes = kMaxAnswerBytes});
    co_await request;
    Conclude(request.Result().Succeeded() ? ReadValues(request.Result().body) : std::nullopt);
  }
}

DateTime RemoteConfigStandIn::FetchTime() const {
  if (standIn.Fails("fetch_time")) throw std::runtime_error("The time of the last fetch is not available");
  return fetchTime;
}

std::optional<std::string> RemoteConfigStandIn::Value(std::string_view key) const {
  const auto found = active.find(key);
  return found == active.end() ? std::nullopt : std::optional(found->second);
}

// The status is not restored from the last run, so the first fetch of a run is never fresh. A
// clock set back gives a negative age, which does not count as fresh either. With an interval of
// 60000, an age of 59 seconds is fresh and 60 is not.
bool RemoteConfigStandIn::IsFresh() const {
  const TimeSpan age = DateTime::UtcNow() - fetchTime;
  return status == LastFetchStatus::Success && age >= TimeSpan() &&
         age.TotalMilliseconds() < static_cast<double>(settings.minimumIntervalMilliseconds);
}

void RemoteConfigStandIn::Conclude(std::optional<Values> fetched) {
  status = fetched ? LastFetchStatus::Success : LastFetchStatus::Failure;
  // Moves after a failure too, so it tells when the last attempt ended.
  fetchTime = DateTime::UtcNow();
  if (fetched) active = std::move(*fetched);

  standIn.Keep(kValuesKey, CallValue::Map(active).Json());
  standIn.Keep(kFetchTimeKey, std::to_string(fetchTime.ToBinary()));
  standIn.Record("fetched", {{"status", EnumName(status)}, {"keys", active.size()}});
}

}  // namespace Glimmet::Platform
