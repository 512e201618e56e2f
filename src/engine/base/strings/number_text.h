#pragma once

// Numbers and booleans as text and back, the same in every locale.
// Reals that are not finite are "NaN", "Infinity" and "-Infinity"; exponents look like "1E-05" and "1.5E+15".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmet {

/// The default text of a real: at most 7 significant digits for a float, 15 for a double.
std::string NumberText(float value);
std::string NumberText(double value);
/// The same text at the end of `text`, with nothing allocated on the way: a writer of many numbers wants that.
void AppendNumberText(std::string& text, float value);
void AppendNumberText(std::string& text, double value);

/// The shortest text that reads back as exactly this value.
std::string ShortestText(float value);
std::string ShortestText(double value);

/// Exactly `decimals` digits after the point; a value that rounds to zero has no sign.
std::string FixedText(double value, int decimals);

/// "True" or "False".
std::string BoolText(bool value);

/// Rounds to a number of decimals; a value halfway between goes to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

/// Decimal digits with an optional sign and white space around them; nothing when out of range.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseUnsignedLong(std::string_view text);

enum class NumberStyle {
  /// White space around, a leading sign, "," between groups of digits, a decimal point and an exponent.
  Plain,
  /// Also a trailing sign, parentheses for a negative value, and the generic currency sign.
  Any,
};

/// Nothing when the text is no number, or one too large for the type.
std::optional<float> ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Plain);
std::optional<double> ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Plain);

/// "true" or "false" in any case, with white space around.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Glimmet
