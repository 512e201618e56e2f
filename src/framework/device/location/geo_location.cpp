#include "framework/device/location/geo_location.h"

#include "engine/base/strings/number_text.h"
#include "engine/base/time/date_time.h"
#include "engine/store/store.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr std::string_view GEOLOCATION_LATEST_KEY = "OSK.LatestConfidentGeoLocation";
constexpr std::string_view GEOLOCATION_LATEST_REGION_KEY = "OSK.LatestConfidentGeoLocationRegion";
constexpr std::string_view GEOLOCATION_REFRESH_KEY = "OSK.GeoLocationRefresh";
constexpr int kFreshDays = 7;
constexpr int kConfidentDays = 30;

bool WasRefreshedWithin(int days) {
  const DateTime refreshed = DateTime::FromBinary(ParseLong(Store::GetString(GEOLOCATION_REFRESH_KEY)).value_or(0));
  return refreshed.AddDays(days) > DateTime::Now();
}

}  // namespace

LocationData GeoLocation::GetLocationData() {
  if (!IsFresh()) return {.CountryCode = "US"};
  return {Store::GetString(GEOLOCATION_LATEST_KEY, "TR"), Store::GetString(GEOLOCATION_LATEST_REGION_KEY), true};
}

bool GeoLocation::IsFresh() {
  return WasRefreshedWithin(kFreshDays);
}

bool GeoLocation::IsConfident() {
  return WasRefreshedWithin(kConfidentDays);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
