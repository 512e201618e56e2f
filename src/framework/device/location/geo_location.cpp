/*
 * Finds the player's country from the nearest source: the location of this run, then a fresh
 * stored one, then a web look-up that callers share. StartLookup raises isRequesting, ReadAnswer
 * fills the store and the run's location, and AwaitLookup watches the flag frame by frame before
 * it calls back.
 */
#include "framework/device/location/geo_location.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/system/settings.h"
#include "engine/base/time/date_time.h"
#include "engine/routine/routine.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/scheduling/coroutine_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using LocationCallback = std::function<void(const LocationData&)>;

constexpr std::string_view GEOLOCATION_LATEST_KEY = "OSK.LatestConfidentGeoLocation";
constexpr std::string_view GEOLOCATION_LATEST_REGION_KEY = "OSK.LatestConfidentGeoLocationRegion";
constexpr std::string_view GEOLOCATION_REFRESH_KEY = "OSK.GeoLocationRefresh";
constexpr int kFreshDays = 7;
constexpr int kConfidentDays = 30;
/// Country code, region, status and message.
constexpr std::string_view kFields = "24582";
/// The service's own limit; the callers' time-outs are shorter.
constexpr int kLookupTimeoutSeconds = 30;

struct State {
  LocationData sessionLocation;
  bool isRequesting = false;
};

Slot<State> state;

bool WasRefreshedWithin(int days) {
  // A refresh time that is no number reads as "0": the earliest date.
  const int64_t packed = ParseLong(Store::GetString(GEOLOCATION_REFRESH_KEY, "0")).value_or(0);
  // With 7 days, a refresh on the 1st at 10:00 counts until the 8th at 10:00, that moment
  // excluded.
  return DateTime::FromBinary(packed).AddDays(days) > DateTime::Now();
}

/// A country is two letters, as the service sends them, or nothing: the code goes into mails and requests.
std::string CountryOrNothing(std::string code) {
  // "US" and "us" pass unchanged; "USA", "U1" and an empty text become empty.
  const bool isCode = code.size() == 2 && std::ranges::all_of(code, [](char letter) {
                        return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
                      });
  return isCode ? code : std::string();
}

LocationData StoredLocation() {
  return {CountryOrNothing(Store::GetString(GEOLOCATION_LATEST_KEY, "TR")),
          Store::GetString(GEOLOCATION_LATEST_REGION_KEY), true};
}

/// Makes a fresh stored location the run's; false when there is none.
bool AdoptFreshStoredLocation() {
  if (!GeoLocation::IsFresh()) return false;
  // Its IsIPBased is true, which marks the run's location as set: later calls use it without
  // looking at the store or its age again.
  state->sessionLocation = StoredLocation();
  return true;
}

void ReadAnswer(const std::string& body) {
  try {
    const JsonObject answer = OstrelJson::Deserialize(body);
    const JsonDict& fields = answer.DictValue();
    const JsonObject* status = fields.Find("status");
    // A refusal ends here, before anything is stored, so the former location and its date stay as
    // they were.
    if (!status || status->Kind() != JsonKind::Text || status->ToString() != "success") return;
    const JsonObject* country = fields.Find("countryCode");
    const JsonObject* region = fields.Find("region");
    LocationData location{CountryOrNothing(country ? country->ToString() : ""), region ? region->ToString() : "", true};
    Store::SetString(GEOLOCATION_LATEST_KEY, location.CountryCode);
    Store::SetString(GEOLOCATION_LATEST_REGION_KEY, location.Region);
    Store::SetString(GEOLOCATION_REFRESH_KEY, std::to_string(DateTime::Now().ToBinary()));
    state->sessionLocation = std::move(location);
  } catch (const std::exception&) {
    // An unreadable answer changes nothing.
  }
}

void StartLookup() {
  state->isRequesting = true;
  const std::string url = Settings::Text("geolocation.url") + "/json/?fields=" + std::string(kFields) +
                          "&key=" + Settings::Text("geolocation.key");
  Core::Internal::CoroutineManager::SendWebRequest(
      url,
      [](const std::string& body) {
        // The answer is read first: a waiter that sees the flag down must find the location set.
        ReadAnswer(body);
        state->isRequesting = false;
      },
      kLookupTimeoutSeconds);
}

Routine AwaitLookup(LocationCallback callback, int timeout) {
  float waited = 0;
  // With a time-out of 2 and frames of half a second this waits four frames; with 0 it calls back
  // at once. When the time is up, the callback gets what GetLocationData knows, possibly the
  // fall-back.
  while (state->isRequesting && waited < static_cast<float>(timeout)) {
    co_await NextFrame();
    waited += Time::UnscaledDelta();
  }
  if (callback) SafeInvoke(callback, GeoLocation::GetLocationData());
}

}  // namespace

bool GeoLocation::IsRequesting() {
  return state->isRequesting;
}

void GeoLocation::RequestCountryCodeAsync(LocationCallback callback, int timeout) {
  // A running look-up is joined rather than repeated: the caller skips to its own wait.
  if (!state->isRequesting) {
    if (state->sessionLocation.IsIPBased || AdoptFreshStoredLocation()) {
      // Here the callback runs before the method returns, so the caller must be ready for it.
      SafeInvoke(callback, state->sessionLocation);
      return;
    }
    StartLookup();
  }
  Core::Internal::CoroutineManager::Invoke(AwaitLookup(std::move(callback), timeout));
}

LocationData GeoLocation::GetLocationData() {
  if (state->sessionLocation.IsIPBased || AdoptFreshStoredLocation()) return state->sessionLocation;
  // Not kept as the run's location, so a later request can still start a look-up.
  return {.CountryCode = "US"};
}

bool GeoLocation::IsFresh() {
  return WasRefreshedWithin(kFreshDays);
}

// After 10 days a location is confident but no longer fresh, and GetLocationData does not take it
// from the store.
bool GeoLocation::IsConfident() {
  return WasRefreshedWithin(kConfidentDays);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
