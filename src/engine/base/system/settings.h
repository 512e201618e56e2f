#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Glimmet {

/// The settings of this run, by dotted key (`app.version`). `app/` reads and checks them, and they do not change once
/// the application has started, so any thread may read them.
class Settings {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static void Set(std::string key, std::string value);

  /// `fallback` when the key is absent or its value is empty.
  static std::string Text(std::string_view key, std::string_view fallback = {});
  /// True for the value "true".
  static bool Flag(std::string_view key);
};

}  // namespace Glimmet
