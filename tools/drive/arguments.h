#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Glimmet::Drive {

/// Reads the words of a command from left to right. Whatever is missing or malformed throws `DriveError`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AtEnd() const { return rest.empty(); }
  /// `what` names the argument in the error.
  std::string Word(std::string_view what);
  std::string OneOf(std::initializer_list<std::string_view> choices);
  /// "on" or "off".
  bool Switch() { return OneOf({"on", "off"}) == "on"; }
  int64_t Count(std::string_view what);
  /// A signed 32-bit whole number.
  int32_t Integer(std::string_view what);
  double Number(std::string_view what);
  double Seconds();
  Vec2 Point();
  /// All that is left, spaces included.
  std::string Rest(std::string_view what);
  /// Takes off the last word when it is a number and other words stand before it, as `Seconds` reads it; none when the
  /// last word is not a number.
  std::optional<double> LastSeconds();
  /// Refuses further words. Call it before acting, so that a bad command has no effect.
  void End() const;

 private:
  std::string rest;
};

}  // namespace Glimmet::Drive
