#pragma once

#include <functional>
#include <string>

namespace Glimmet::Vorn::Ostrel::Tools {

struct LocationData {
  /// Two letters, as the service sends them.
  std::string CountryCode;
  /// The service's code, such as "CA" for California.
  std::string Region;
  /// False for the fall-back.
  bool IsIPBased = false;
};

/// The player's country, from a look-up of the device's address by a web service. The answer is kept for the run
/// and stored across runs: fresh for 7 days, trusted for 30. The service's host and key are the settings
/// "geolocation.url" and "geolocation.key"; the key travels in the query, because the service asks for it there, and
/// never in a log line. Main thread only.
class GeoLocation {
 public:
  static bool IsRequesting();
  /// Calls `callback` with the location once it is known, or with `GetLocationData()` after `timeout` seconds of
  /// real time. A look-up that ends later still sets the run's location, without calling again.
  static void RequestCountryCodeAsync(std::function<void(const LocationData&)> callback, int timeout);
  /// The run's location, else the stored one while it is fresh, else "US" (not IP-based). Starts no look-up.
  static LocationData GetLocationData();
  /// Whether the last look-up is less than 7 days old.
  static bool IsFresh();
  /// Whether it is less than 30 days old.
  static bool IsConfident();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
