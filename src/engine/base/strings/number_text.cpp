#include "engine/base/strings/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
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

/// Writes `value` as printf's "%.*G" would, digits given, without the C library's locale.
void AppendExactText(std::string& text, double value, int digits) {
  // Many times quicker than fmt at a given precision, which matters to the JSON writer.
  std::array<char, 32> digitsText;
  char* end = std::to_chars(digitsText.begin(), digitsText.end(), value, std::chars_format::general, digits).ptr;
  std::replace(digitsText.begin(), end, 'e', 'E');
  text.append(digitsText.begin(), end);
}

/// Significant digits, with `exponent` the power of ten of the first.
struct Decimal {
  std::array<char, kDoubleDigits> digits;
  int count = 0;
  int exponent = 0;
};

/// A double's first 15 significant digits, correctly rounded, for the values that "%.15G" writes without an exponent
/// or with a small one: from 1E-13 up to 1E+15. Nothing for others, and for one that lies just halfway between two
/// roundings.
///
/// A normal double is its mantissa times a power of two, and ten to the power of n is five to that power times two to
/// it. Up to n = 27 the mantissa times the power of five fits 128 bits, so the value scaled into [1E+14, 1E+15) comes
/// out exactly, as a whole number and a rest.
std::optional<Decimal> ScaledDigits(double value) {
#ifdef __SIZEOF_INT128__
  using Wide = unsigned __int128;
  constexpr int kLeast = -13;
  constexpr int kMost = kDoubleDigits - 1;
  static constexpr auto kFives = [] {
    std::array<uint64_t, kMost - kLeast + 1> powers{};
    uint64_t power = 1;
    for (uint64_t& entry : powers) {
      entry = power;
      power *= 5;
    }
    return powers;
  }();
  constexpr uint64_t kFirst = 100'000'000'000'000;
  constexpr uint64_t kEnd = kFirst * 10;

  constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1;
  constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
  constexpr int kExponentMask = 0x7FF;
  constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1;
  const auto bits = std::bit_cast<uint64_t>(value);
  const int binaryExponent = static_cast<int>(bits >> kMantissaBits & kExponentMask) - kExponentBias;
  const uint64_t mantissa = (bits & kMantissaMask) | (kMantissaMask + 1);

  // The whole part of the value times ten to the power of `14 - exponent`, and whether the rest is above, at or below
  // one half.
  struct Scaled {
    uint64_t whole = 0;
    int rest = 0;
  };
  const auto scale = [&](int exponent) {
    const int tens = kMost - exponent;
    const Wide product = Wide{mantissa} * kFives[tens];
    const int shift = kMantissaBits - binaryExponent - tens;
    if (shift <= 0) return Scaled{static_cast<uint64_t>(product << -shift), -1};
    const Wide half = Wide{1} << (shift - 1);
    const Wide rest = product & ((half << 1) - 1);
    return Scaled{static_cast<uint64_t>(product >> shift), rest > half ? 1 : rest == half ? 0 : -1};
  };

  // The power of ten of the first digit, from the power of two: that or one more.
  constexpr int kLog10Of2Scaled = 78913;
  constexpr int kLog10Of2Shift = 18;
  int exponent = (binaryExponent * kLog10Of2Scaled) >> kLog10Of2Shift;
  if (exponent < kLeast - 1 || exponent > kMost) return std::nullopt;
  exponent = std::max(exponent, kLeast);
  Scaled scaled = scale(exponent);
  if (scaled.whole >= kEnd) {
    if (++exponent > kMost) return std::nullopt;
    scaled = scale(exponent);
  }
  if (scaled.whole < kFirst || scaled.rest == 0) return std::nullopt;
  uint64_t digits = scaled.whole + (scaled.rest > 0 ? 1 : 0);
  if (digits == kEnd) {
    digits = kFirst;
    ++exponent;
  }

  Decimal decimal;
  const fmt::format_int text(digits);
  std::copy_n(text.data(), text.size(), decimal.digits.begin());
  decimal.count = static_cast<int>(text.size());
  decimal.exponent = exponent;
  while (decimal.digits[decimal.count - 1] == '0') --decimal.count;
  return decimal;
#else
  return std::nullopt;
#endif
}

/// As "%.15G" lays out the digits: plainly from 1E-05 up to 15 digits before the point, and otherwise with an
/// exponent of at least two digits.
void AppendDecimal(std::string& text, const Decimal& decimal) {
  const std::string_view digits(decimal.digits.data(), decimal.count);
  const int exponent = decimal.exponent;
  if (exponent < -4 || exponent >= kDoubleDigits) {
    text += digits[0];
    if (digits.size() > 1) (text += '.').append(digits.substr(1));
    const int size = std::abs(exponent);
    text += {'E', exponent < 0 ? '-' : '+'};
    if (size < 10) text += '0';
    const fmt::format_int exponentDigits(size);
    text.append(exponentDigits.data(), exponentDigits.size());
  } else if (exponent < 0) {
    text.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
  } else if (static_cast<size_t>(exponent) + 1 < digits.size()) {
    text.append(digits.substr(0, exponent + 1)).append(".").append(digits.substr(exponent + 1));
  } else {
    text.append(digits).append(exponent + 1 - digits.size(), '0');
  }
}

void AppendSignificantText(std::string& text, double value, int digits) {
  if (!std::isfinite(value)) {
    text += NonFiniteText(value);
  } else if (value == 0) {
    text += '0';
  } else if (const std::optional<Decimal> decimal =
                 digits == kDoubleDigits ? ScaledDigits(std::abs(value)) : std::nullopt) {
    if (value < 0) text += '-';
    AppendDecimal(text, *decimal);
  } else {
    AppendExactText(text, value, digits);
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
