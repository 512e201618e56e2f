/*
 * Converts parsed JSON values into typed ones: numbers, characters, enumerations, colours,
 * rotations and the class of a tagged record. The scalar converters return an optional that is
 * empty when the JSON does not fit, while colours and rotations fall back to a fixed value. Text
 * goes to the parser for the wanted type, and other scalars are converted from the value they
 * hold. ReadTypeTag undoes what Serializer writes ahead of a derived record's fields and finds the
 * reader for it.
 */
#include "framework/core/json/unsafe_converter.h"

#include <charconv>
#include <cmath>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "framework/core/json/surrogates.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

// Exact as a double, unlike the largest int64_t, which would round up to this number. Upper limits
// are therefore compared with `<`.
constexpr double kTwoToThe63 = 9223372036854775808.0;

bool IsScalar(const JsonObject& json) {
  return json.Kind() != JsonKind::Array && json.Kind() != JsonKind::Object;
}

/// Three, four, six or eight digits.
std::optional<Color> HexColor(std::string_view digits) {
  // Up to four digits are read as one per channel, more as two. Other lengths, such as five, match
  // neither product and are refused.
  const size_t width = digits.size() > 4 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  std::array<float, 4> channels = {1, 1, 1, 1};
  for (size_t channel = 0; channel < digits.size() / width; ++channel) {
    const char* first = digits.data() + channel * width;
    unsigned value = 0;
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // A single digit is doubled, as in CSS: `f80` gives 255, 136 and 0, since 8 times 0x11 is 136.
    // Alpha stays 1 when it is not given.
    channels[channel] = static_cast<float>(width == 1 ? value * 0x11 : value) / 255;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> NamedColor(std::string_view name) {
  static const std::map<std::string, unsigned> colors = {
      {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
      {"cyan", 0x00FFFF},   {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
      {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
      {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
      {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
      {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};
  const auto found = colors.find(ToLower(name));
  return found == colors.end() ? std::nullopt : std::optional(Color::Hex(found->second));
}

}  // namespace

const JsonObject& UnsafeConverter::ElementAt(const JsonObject& array, size_t index) {
  // Lives as long as the program, so that the reference returned for a missing element stays
  // valid.
  static const JsonObject null;
  return index < array.ArrayValue().size() ? array.ArrayValue()[index] : null;
}

std::optional<bool> UnsafeConverter::ConvertBool(const JsonObject& json) {
  if (json.Kind() == JsonKind::Text) return ParseBool(json.ToString());
  return IsScalar(json) ? std::optional(json.DoubleValue() != 0) : std::nullopt;
}

std::optional<int64_t> UnsafeConverter::ConvertSigned(const JsonObject& json) {
  if (json.Kind() == JsonKind::Text) return ParseLong(json.ToString());
  if (json.Kind() != JsonKind::Real) return IsScalar(json) ? std::optional(json.LongValue()) : std::nullopt;
  const double whole = RoundHalfEven(json.DoubleValue());
  // The range is tested before the cast, which is undefined for a value that does not fit. NaN
  // fails both comparisons and gives nothing. Halves go to the even neighbour: 2.5 becomes 2 and
  // 3.5 becomes 4.
  return whole >= -kTwoToThe63 && whole < kTwoToThe63 ? std::optional(static_cast<int64_t>(whole)) : std::nullopt;
}

std::optional<uint64_t> UnsafeConverter::ConvertUnsigned(const JsonObject& json) {
  if (json.Kind() == JsonKind::Text) return ParseUnsignedLong(json.ToString());
  if (json.Kind() == JsonKind::Real) {
    const double whole = RoundHalfEven(json.DoubleValue());
    // The limit is two to the power of 64. A value such as -0.4 rounds to negative zero, passes
    // the first test and becomes 0.
    return whole >= 0 && whole < 2 * kTwoToThe63 ? std::optional(static_cast<uint64_t>(whole)) : std::nullopt;
  }
  const std::optional<int64_t> value = ConvertSigned(json);
  return value && *value >= 0 ? std::optional(static_cast<uint64_t>(*value)) : std::nullopt;
}

std::optional<char16_t> UnsafeConverter::ConvertCharacter(const JsonObject& json) {
  // Stands for "no character", as -1 fails the range check at the end.
  int64_t unit = -1;
  if (json.Kind() == JsonKind::Integer) unit = json.LongValue();
  if (const auto* text = std::get_if<std::string>(&json.Value()); text && !text->empty()) {
    size_t offset = 0;
    const char32_t first = Surrogates::Next(*text, offset);
    // The text must hold exactly one character: `ab` leaves `offset` at 1 of 2 and is refused. One
    // above 0xFFFF is decoded but fails the range check, because it would take two UTF-16 units.
    if (offset == text->size()) unit = first;
  }
  return std::in_range<uint16_t>(unit) ? std::optional(static_cast<char16_t>(unit)) : std::nullopt;
}

std::optional<float> UnsafeConverter::ConvertFloat(const JsonObject& json) {
  if (json.Kind() == JsonKind::Text) return ParseFloat(json.ToString());
  return IsScalar(json) ? std::optional(json.FloatValue()) : std::nullopt;
}

std::optional<double> UnsafeConverter::ConvertDouble(const JsonObject& json) {
  if (json.Kind() == JsonKind::Text) return ParseDouble(json.ToString());
  return IsScalar(json) ? std::optional(json.DoubleValue()) : std::nullopt;
}

std::optional<std::string> UnsafeConverter::ConvertText(const JsonObject& json) {
  return IsScalar(json) ? json.StringValue() : std::nullopt;
}

std::optional<int> UnsafeConverter::ConvertEnum(const JsonObject& json, const EnumTable& table, LetterCase letterCase) {
  const std::string text = json.ToString();
  // A number is taken as it is, without a look at the table, so it may match no member.
  if (const std::optional<int> number = ParseInt(text)) return number;
  int combined = 0;
  for (const std::string& name : Split(text, ',')) {
    const std::optional<int> member = table.ValueOf(Trim(name), letterCase);
    if (!member) return std::nullopt;
    // Names separated by commas are combined as flags: members of 1 and 4 give 5. A single unknown
    // name makes the whole text fail.
    combined |= *member;
  }
  return combined;
}

Color UnsafeConverter::ConvertColor(const JsonObject& json) {
  const std::string text = json.ToString();
  if (const std::optional<Color> named = NamedColor(text)) return *named;
  // Reached when the text is no known name. The `#` may be left out, and text that is no colour
  // either way gives Color::Clear().
  return HexColor(std::string_view(text).substr(text.starts_with('#') ? 1 : 0)).value_or(Color::Clear());
}

Quaternion UnsafeConverter::ConvertQuaternion(const JsonObject& json) {
  constexpr float kRadiansPerDegree = 0.017453292f;
  const auto parts = ConvertVector<Vec4>(json);
  const auto turn = [](float degrees, Vec3 axis) { return glm::angleAxis(degrees * kRadiansPerDegree, axis); };
  switch (json.ArrayValue().size()) {
    case 4:
      // The array lists x, y, z, w, whereas the constructor takes w first.
      return {parts.w, parts.x, parts.y, parts.z};
    case 3:
      // Three numbers are angles in degrees. The rightmost factor acts first, so a vector turns
      // about z, then x, then y; another order would give another rotation.
      return turn(parts.y, {0, 1, 0}) * turn(parts.x, {1, 0, 0}) * turn(parts.z, {0, 0, 1});
    default:
      return {1, 0, 0, 0};
  }
}

UnsafeConverter::TaggedClass UnsafeConverter::ReadTypeTag(const JsonObject& json, std::type_index wanted) {
  const JsonObject* member = json.DictValue().Find(TYPE_FIELD_NAME);
  if (!member) return {};
  const TypeData tag = *ConvertFields<TypeData>(member->DictValue());
  // Told apart from a missing tag, which returns the default result above.
  if (tag.Name.value_or("").empty()) return {.isNameless = true};

  // A tag without a module means that of the wanted type, matching what SerializeDerived leaves
  // out.
  const std::string module = tag.AssemblyName.value_or(std::string(JsonTypes::ModuleOf(wanted)));
  const JsonType* type = JsonTypes::Find(*tag.Name, module, LetterCase::Exact);
  // An unregistered class gives the same result as no tag. A registered one that cannot be read as
  // the wanted type throws below.
  if (!type) return {};
  const auto reader = type->readers.find(wanted);
  if (reader == type->readers.end()) {
    throw JsonError(fmt::format("The record class {} is no {}", type->name, JsonTypes::NameOf(wanted)));
  }
  return {.read = reader->second};
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
