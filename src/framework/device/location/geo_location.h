#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Tools {

struct LocationData {
  std::string CountryCode;
  std::string Region;
  /// False for the fall-back.
  bool IsIPBased = false;
};

/// The player's country, as the last look-up of their address stored it.
class GeoLocation {
 public:
  /// "US" when nothing fresh is stored. Starts no request.
  static LocationData GetLocationData();
  /// Whether the stored location is less than 7 days old.
  static bool IsFresh();
  /// Whether it is less than 30 days old.
  static bool IsConfident();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
