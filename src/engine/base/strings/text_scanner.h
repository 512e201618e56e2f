#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Glimmet {

/// A cursor for small hand-written parsers. A call that does not match consumes nothing.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }
  std::string_view Rest() const { return rest; }

  bool Take(char expected) { return Take(std::string_view(&expected, 1)); }
  bool Take(std::string_view expected);
  /// Reads from `least` to `most` (at most 18) decimal digits.
  std::optional<int64_t> TakeNumber(size_t least, size_t most);
  /// Reads every digit that follows; empty when there is none.
  std::string_view TakeDigits();
  /// Reads the digits after a decimal point as ten-millionths; further digits are dropped.
  std::optional<int64_t> TakeFraction();
  void SkipSpaces();

 private:
  size_t DigitCount() const;

  std::string_view rest;
};

}  // namespace Glimmet
