#include "engine/base/strings/text_scanner.h"

#include <algorithm>

namespace Glimmet {

bool TextScanner::Take(std::string_view expected) {
  if (!rest.starts_with(expected)) return false;
  rest.remove_prefix(expected.size());
  return true;
}

std::optional<int64_t> TextScanner::TakeNumber(size_t least, size_t most) {
  const size_t count = std::min(DigitCount(), most);
  if (count < least) return std::nullopt;
  int64_t value = 0;
  for (char digit : rest.substr(0, count)) value = value * 10 + (digit - '0');
  rest.remove_prefix(count);
  return value;
}

std::string_view TextScanner::TakeDigits() {
  const std::string_view digits = rest.substr(0, DigitCount());
  rest.remove_prefix(digits.size());
  return digits;
}

std::optional<int64_t> TextScanner::TakeFraction() {
  constexpr size_t kFractionDigits = 7;
  const std::string_view digits = TakeDigits();
  if (digits.empty()) return std::nullopt;
  int64_t value = 0;
  for (size_t i = 0; i < kFractionDigits; ++i) value = value * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  return value;
}

void TextScanner::SkipSpaces() {
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
}

size_t TextScanner::DigitCount() const {
  return std::min(rest.find_first_not_of("0123456789"), rest.size());
}

}  // namespace Glimmet
