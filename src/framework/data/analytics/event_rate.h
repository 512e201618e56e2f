#pragma once

#include <string_view>

#include "framework/data/analytics/event_param.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// Decides whether this install sends an event. Remote configuration gives rates in percent by event name, and for
/// analytics also by parameter value; a rate r lets the user groups 0 to r - 1 through, so always the same installs.
class EventRate {
 public:
  /// Reads the rates now and after the first fetch. In the editor every event passes.
  static void Init();
  /// A table whose key cannot be read stays as it is.
  static void SetRates();

  static bool CheckFirebaseEvent(std::string_view eventName, const EventParams& eventParams);
  static bool CheckAppsflyerEvent(std::string_view eventName);
  static bool CheckEventParams(std::string_view eventName, const EventParams& eventParams);

  /// Not a general wildcard match, and live rate tables rely on the differences: a pattern without "*" matches nothing,
  /// each middle piece may stand anywhere but at the very start, and the last piece must not occur earlier as well.
  static bool CheckMatch(std::string_view text, std::string_view pattern);
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
