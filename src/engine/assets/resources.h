#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

/// The small text assets that come with the application: configuration, remote defaults, string tables.
/// A name is the path below "resources/" without its extension.
class Resources {
 public:
  /// Nothing when there is no such resource.
  static std::optional<std::string> LoadText(std::string_view name);
  /// For a resource that the application cannot do without: throws FatalError when it is missing.
  static std::string RequireText(std::string_view name);
};

}  // namespace Glimmet
