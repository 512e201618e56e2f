/*
 * Keeps a clock as a starting date plus the real time passed since that date was read. Init takes
 * the start from the device, and may launch Request, which waits for the network, asks the service
 * and hands the answer to Apply to replace the start. Now computes from the shared ClockState and
 * asks nobody, so Init has to run before it. A request that fails or cannot be read leaves the
 * device's start in place.
 */
#include "framework/device/location/date_time_api.h"

#include <fmt/format.h>

#include "engine/base/statics.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/connection_listener.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

/// What the service is asked for: its status, the time zone's offset and the current time; the key follows.
constexpr std::string_view kQuery = "fields=24582&key=";

// The date, its offset and the real time belong to one reading and are replaced together: a new
// date with an old real time would count the time between twice.
struct ClockState {
  DateTime sessionStartDateTime;
  TimeSpan sessionStartDateTimeOffset;
  double realTimeSinceStartupAtInit = 0;
  bool isServerBased = false;
  bool isRequesting = false;
  RoutineHandle request;
};

ClockState& State() {
  return Static<ClockState>();
}

void StartFromDevice() {
  ClockState& state = State();
  state.sessionStartDateTime = DateTime::Now();
  state.sessionStartDateTimeOffset = DateTime::Now() - DateTime::UtcNow();
  state.realTimeSinceStartupAtInit = Time::RealSinceStartup();
  state.isServerBased = false;
}

/// The answer's time, when it can be read; the clock stays the device's otherwise.
bool Apply(const JsonObject& answer) {
  if (answer.Kind() != JsonKind::Object || answer["status"].ToString() != DateTimeAPI::SUCCESS_STATUS_STRING) {
    return false;
  }
  const std::optional<int64_t> packed = ParseLong(answer["currentTime"].ToString());
  const JsonObject offset = answer["offset"];
  // Both values are checked before the state is touched, so a half-readable answer does not mix
  // the service's date with the device's offset.
  if (!packed || offset.Kind() != JsonKind::Integer) return false;
  ClockState& state = State();
  state.sessionStartDateTime = DateTime::FromBinary(*packed);
  // The offset comes in seconds: 10800 becomes three hours.
  state.sessionStartDateTimeOffset = TimeSpan::FromSeconds(static_cast<double>(offset.LongValue()));
  state.realTimeSinceStartupAtInit = Time::RealSinceStartup();
  state.isServerBased = true;
  return true;
}

Routine Request() {
  co_await WaitUntil([] { return Core::ConnectionListener::Reachable(); });
  // Set after the wait, so IsRequesting is false while the request still waits for a network.
  State().isRequesting = true;
  const std::string key = Settings::Text("geolocation.key");
  const std::string address = fmt::format("{}/json/?{}{}", Settings::Text("geolocation.url"), kQuery, Url::Escape(key));
  const Task<HttpResponse> sent = Http::Get(address);
  co_await sent;
  const HttpResponse& response = sent.Result();
  if (response.result != HttpResult::Success) {
    // The key travels in the address, so it is kept out of what is logged.
    const std::string error = key.empty() ? response.error : Replace(response.error, key, "***");
    Core::Log::Warning(Tag::DATA, "The internet time is not available: " + error);
  } else if (!Apply(OstrelJson::Deserialize(response.body))) {
    Core::Log::Warning(Tag::DATA, "The internet time cannot be read; the device's clock is used");
  }
  State().request = {};
  State().isRequesting = false;
}

}  // namespace

void DateTimeAPI::Init() {
  StartFromDevice();
  if (Core::DeveloperData::Instance().DateTimeAPIAutoRequest)
    State().request = Core::Internal::CoroutineManager::Invoke(Request());
}

DateTimeAPI::DateTimeData DateTimeAPI::Now() {
  const ClockState& state = State();
  // Started at 12:00:00 with 5 seconds of real time and asked at 65, the clock adds 60 seconds and
  // gives 12:01:00. Those 60 seconds are also what RealTimeSinceStartup carries.
  const TimeSpan sinceAnswer = TimeSpan::FromSeconds(Time::RealSinceStartup() - state.realTimeSinceStartupAtInit);
  return {state.sessionStartDateTime + sinceAnswer, state.sessionStartDateTimeOffset, sinceAnswer, state.isServerBased};
}

bool DateTimeAPI::IsRequesting() {
  return State().isRequesting;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
