#include "engine/base/strings/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/base/strings/text_scanner.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NonFiniteText(double value) {
  return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

void AppendSignificantText(std::string& text, double value, int digits) {
  if (!std::isfinite(value)) {
    text += NonFiniteText(value);
  } else if (value == 0) {
    text += '0';
  } else {
    // Many times quicker than fmt at a given precision, which matters to the JSON writer.
    std::array<char, 32> digitsText;
    char* end = std::to_chars(digitsText.begin(), digitsText.end(), value, std::chars_format::general, digits).ptr;
    std::replace(digitsText.begin(), end, 'e', 'E');
    text.append(digitsText.begin(), end);
  }
}

std::string SignificantText(double value, int digits) {
  std::string text;
  AppendSignificantText(text, value, digits);
  return text;
}

template <class Real>
std::string Shortest(Real value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return value == 0 ? "0" : Replace(fmt::format("{}", value), "e", "E");
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  std::string digits = Trim(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Integer value = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

/// Rewrites the decorations of NumberStyle::Any as a plain number.
std::string WithoutDecorations(std::string text) {
  constexpr std::string_view kCurrencySign = "\u00A4";
  text = Trim(Replace(text, kCurrencySign, " "));
  if (text.starts_with('(') && text.ends_with(')')) return "-" + Trim(text.substr(1, text.size() - 2));
  if (text.ends_with('-') || text.ends_with('+')) return text.back() + Trim(text.substr(0, text.size() - 1));
  return text;
}

/// Checks a plain number and gives it without its group separators.
std::optional<std::string> BareNumber(std::string_view text) {
  TextScanner scanner(text);
  const auto takeSign = [&] { return scanner.Take('-') ? "-" : scanner.Take('+') ? "+" : ""; };
  const std::string sign = takeSign();
  std::string whole(scanner.TakeDigits());
  while (!whole.empty() && scanner.Take(',')) whole += scanner.TakeDigits();
  const std::string_view fraction = scanner.Take('.') ? scanner.TakeDigits() : "";
  if (whole.empty() && fraction.empty()) return std::nullopt;

  std::string number = fmt::format("{}{}.{}", sign, whole, fraction);
  if (scanner.Take('e') || scanner.Take('E')) {
    number += fmt::format("e{}", takeSign());
    const std::string_view exponent = scanner.TakeDigits();
    if (exponent.empty()) return std::nullopt;
    number += exponent;
  }
  return scanner.AtEnd() ? std::optional(number) : std::nullopt;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, NumberStyle style,
                              Real (*convert)(const char*, char**, locale_t)) {
  static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string trimmed = Trim(text);
  if (trimmed == "NaN") return std::numeric_limits<Real>::quiet_NaN();
  if (trimmed == "Infinity") return std::numeric_limits<Real>::infinity();
  if (trimmed == "-Infinity") return -std::numeric_limits<Real>::infinity();
  const auto number = BareNumber(style == NumberStyle::Any ? WithoutDecorations(trimmed) : trimmed);
  if (!number) return std::nullopt;
  // Unlike from_chars, the C conversion tells a number too small (zero) from one too large (infinite).
  const Real value = convert(number->c_str(), nullptr, neutral);
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string NumberText(float value) {
  return SignificantText(value, kFloatDigits);
}

std::string NumberText(double value) {
  return SignificantText(value, kDoubleDigits);
}

void AppendNumberText(std::string& text, float value) {
  AppendSignificantText(text, value, kFloatDigits);
}

void AppendNumberText(std::string& text, double value) {
  AppendSignificantText(text, value, kDoubleDigits);
}

std::string ShortestText(float value) {
  return Shortest(value);
}

std::string ShortestText(double value) {
  return Shortest(value);
}

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  std::string text = fmt::format("{:.{}f}", value, decimals);
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string BoolText(bool value) {
  return value ? "True" : "False";
}

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::isfinite(value * scale) ? std::nearbyint(value * scale) / scale : value;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
  return ParseInteger<int64_t>(text);
}

std::optional<uint64_t> ParseUnsignedLong(std::string_view text) {
  return ParseInteger<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, NumberStyle style) {
  return ParseReal<float>(text, style, strtof_l);
}

std::optional<double> ParseDouble(std::string_view text, NumberStyle style) {
  return ParseReal<double>(text, style, strtod_l);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace Glimmet
