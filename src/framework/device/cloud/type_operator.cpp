/*
 * Turns JSON values from a cloud document into the store's text, 32-bit integer and float types,
 * and compares them with what the store holds. The shared template converts first, then compares,
 * and writes last, so a value refused here throws before the store is touched.
 */
#include "framework/device/cloud/type_operator.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/utf8.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {
namespace {

// Being marked as never returning, it lets the number conversion end in a call to it without a
// return value.
[[noreturn]] void Refuse(const JsonObject& value, std::string_view type) {
  throw CloudValueError(fmt::format("A cloud value of kind {} is no {}", static_cast<int>(value.Kind()), type));
}

/// The value as a number, when it is one or a text that holds one.
double NumberOf(const JsonObject& value, std::string_view type) {
  switch (value.Kind()) {
    case JsonKind::Integer:
      return static_cast<double>(value.LongValue());
    case JsonKind::Real:
      return value.DoubleValue();
    case JsonKind::Boolean:
      return value.BoolValue() ? 1 : 0;
    case JsonKind::Text:
      // A text that does not parse leaves the switch and is refused like any other unsuitable
      // kind.
      if (const std::optional<double> number = ParseDouble(value.ToString())) return *number;
      break;
    default:
      break;
  }
  Refuse(value, type);
}

}  // namespace

int StringOperator::Compare(const std::string& cloud, const std::string& local) const {
  // UTF-8 bytes would order some texts differently: U+1F600 sorts above U+FFFD by bytes but below
  // it in UTF-16, where it starts with the unit D83D.
  const std::u16string cloudUnits = Utf8::ToUtf16(cloud);
  const std::u16string localUnits = Utf8::ToUtf16(local);
  const int order = cloudUnits.compare(localUnits);
  return (order > 0) - (order < 0);
}

std::string StringOperator::GetPrefs(std::string_view key) const {
  return Store::GetString(key);
}

void StringOperator::SetPrefs(std::string_view key, const std::string& value) const {
  Store::SetString(key, value);
}

std::string StringOperator::GetTypedValue(const JsonObject& value) const {
  // Nothing is converted to text: a number 5 under a text key is refused.
  if (value.Kind() != JsonKind::Text) Refuse(value, "text");
  return value.ToString();
}

int IntOperator::Compare(const int32_t& cloud, const int32_t& local) const {
  // Three-way: the difference of two far-apart values would wrap round.
  return (cloud > local) - (cloud < local);
}

int32_t IntOperator::GetPrefs(std::string_view key) const {
  return Store::GetInt(key);
}

void IntOperator::SetPrefs(std::string_view key, const int32_t& value) const {
  Store::SetInt(key, value);
}

int32_t IntOperator::GetTypedValue(const JsonObject& value) const {
  // This check comes first because the number conversion would accept a fraction written as text,
  // and the rounding would then hide it.
  if (value.Kind() == JsonKind::Text && !ParseLong(value.ToString())) Refuse(value, "whole number");
  const double number = std::nearbyint(NumberOf(value, "whole number"));
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too. The
  // cast below is undefined for a value that does not fit.
  if (!(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())) {
    Refuse(value, "32-bit whole number");
  }
  return static_cast<int32_t>(number);
}

int FloatOperator::Compare(const float& cloud, const float& local) const {
  // The tolerance is tiny: 1 and the next float above it differ by about 1.2e-7 and so count as
  // different.
  if (std::abs(cloud - local) <= std::numeric_limits<float>::denorm_min()) return 0;
  return cloud > local ? 1 : -1;
}

float FloatOperator::GetPrefs(std::string_view key) const {
  return Store::GetFloat(key);
}

void FloatOperator::SetPrefs(std::string_view key, const float& value) const {
  Store::SetFloat(key, value);
}

float FloatOperator::GetTypedValue(const JsonObject& value) const {
  const double number = NumberOf(value, "number");
  // Without this test a NaN would win under Lower, since the comparison answers -1 for it.
  if (!std::isfinite(number)) Refuse(value, "finite number");
  return static_cast<float>(number);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
