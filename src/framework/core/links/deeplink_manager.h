#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The entry "path" of a link, and one for each pair of its query.
using DeeplinkData = std::map<std::string, std::string>;

/// Receives the links that open or resume the application: `scheme://path?key=value&key=value`.
/// The latest is kept for ten minutes, and a listener that is added in that time is called with it at once.
class DeeplinkManager {
 public:
  using LinkListener = Listener<const std::string&>;
  using DataListener = Listener<const DeeplinkData&>;

  static void Init();

  static void AddListener(DataListener callback);
  static void RemoveListener(const DataListener& callback);
  static void AddPersistentListener(DataListener callback);
  static void RemovePersistentListener(const DataListener& callback);

  static void AddListener(LinkListener callback);
  static void RemoveListener(const LinkListener& callback);
  static void AddPersistentListener(LinkListener callback);
  static void RemovePersistentListener(const LinkListener& callback);

  /// Nothing is percent-decoded, and "#" is an ordinary character.
  static DeeplinkData ParseAbsoluteURL(std::string_view absoluteURL);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
