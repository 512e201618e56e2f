#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

/// A version of two to four numbers. A part that was not given is kAbsent, which orders before 0: 1.2 < 1.2.0.
struct Version {
  static constexpr int kAbsent = -1;

  int major = 0;
  int minor = 0;
  int build = kAbsent;
  int revision = kAbsent;

  /// Reads two to four numbers from 0 up, joined by ".".
  static std::optional<Version> Parse(std::string_view text);
  std::string ToString() const;

  auto operator<=>(const Version&) const = default;
};

}  // namespace Glimmet
