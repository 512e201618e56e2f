/*
 * Holds the parts of the writer that do not depend on a C++ type: parsed JSON values, strings with
 * their escapes, dates, colours, member names and type tags. All of them append to the shared
 * `text`, and the templates in the header call them. Strings come out as pure ASCII, since
 * SerializeString copies plain runs whole and sends every other character through SerializeUnit as
 * UTF-16 units.
 */
#include "framework/core/json/serializer.h"

#include <cmath>

#include "framework/core/json/surrogates.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

bool StandsForItself(char32_t unit) {
  // A byte of a longer UTF-8 sequence fails this as well, whether char is signed or not, because
  // it converts to a number above '~'.
  return unit >= ' ' && unit <= '~' && unit != '"' && unit != '\\';
}

int ChannelByte(float channel) {
  constexpr float kFull = 255;
  // Clamps to 0 to 255, and a NaN fails the comparison and gives 0. Without the clamp a channel
  // above 1 would need more than two hexadecimal digits.
  return channel > 0 ? static_cast<int>(std::nearbyint(std::min(channel * kFull, kFull))) : 0;
}

}  // namespace

void Serializer::SerializeValue(const JsonObject& json) {
  const JsonObject::Held& held = json.Value();
  switch (json.Kind()) {
    case JsonKind::Null:
      text += "null";
      return;
    case JsonKind::Text:
      return SerializeString(std::get<std::string>(held));
    case JsonKind::Integer:
      return SerializeNumber(std::get<int64_t>(held));
    case JsonKind::Real:
      return SerializeNumber(std::get<double>(held));
    case JsonKind::Boolean:
      return SerializeNumber(std::get<bool>(held));
    case JsonKind::Array:
      return SerializeEnumerable(json.ArrayValue());
    case JsonKind::Object:
      return SerializeDictionary(json.DictValue());
  }
}

void Serializer::SerializeString(std::string_view value) {
  text += '"';
  for (size_t offset = 0; offset < value.size();) {
    const size_t runStart = offset;
    while (offset < value.size() && StandsForItself(value[offset])) ++offset;
    text.append(value.data() + runStart, offset - runStart);
    if (offset == value.size()) break;

    const char32_t character = Surrogates::Next(value, offset);
    if (character < Surrogates::kFirstPaired) {
      SerializeUnit(character);
    } else {
      // Splits a character into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits
      // give 0xD83D and whose low ten bits give 0xDE00.
      SerializeUnit(Surrogates::kFirstHigh + ((character - Surrogates::kFirstPaired) >> 10));
      SerializeUnit(Surrogates::kFirstLow + (character & 0x3FF));
    }
  }
  text += '"';
}

void Serializer::SerializeUnit(char32_t unit) {
  // Paired by position with `kEscapeLetters`, so both must change together.
  constexpr std::u32string_view kShortlyEscaped = U"\b\t\n\f\r\"\\";
  constexpr std::string_view kEscapeLetters = "btnfr\"\\";
  constexpr std::string_view kHex = "0123456789abcdef";
  if (StandsForItself(unit)) {
    text += static_cast<char>(unit);
  } else if (const size_t place = kShortlyEscaped.find(unit); place != std::string::npos) {
    text += {'\\', kEscapeLetters[place]};
  } else {
    text += {'\\', 'u', kHex[unit >> 12 & 0xF], kHex[unit >> 8 & 0xF], kHex[unit >> 4 & 0xF], kHex[unit & 0xF]};
  }
}

void Serializer::SerializeDateTime(DateTime date, std::string_view format) {
  SerializeString(format.empty() ? std::to_string(date.ToBinary()) : date.ToString(format));
}

void Serializer::SerializeColor(const Color& color) {
  text += fmt::format("\"#{:02X}{:02X}{:02X}{:02X}\"", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                      ChannelByte(color.a));
}

void Serializer::BeginMember(std::string_view name, std::vector<std::string_view>& written, std::type_index record) {
  if (std::ranges::find(written, name) != written.end()) {
    throw JsonError(fmt::format("Field name already in use: {}/{}", JsonTypes::NameOf(record), name));
  }
  // Keeps a view and not a copy, so the name must outlive the writing of its record.
  written.push_back(name);
  Separate();
  SerializeString(name);
  text += ':';
}

void Serializer::SerializeDerived(const void* record, std::type_index actual, std::type_index declared) {
  const JsonType* type = JsonTypes::Find(actual);
  // `record` must point to the complete object of class `actual`, as its type is lost in the
  // pointer and `write` gets nothing but the address.
  if (!type) throw JsonError(fmt::format("The record class {} is not registered", JsonTypes::NameOf(actual)));
  TypeData tag{.Name = type->name};
  // The module is named just where it differs from the declared type's, which ReadTypeTag assumes
  // when the tag has none.
  if (type->module != JsonTypes::ModuleOf(declared)) tag.AssemblyName = type->module;
  // The root has no declared type, and so no tag.
  type->write(*this, record, text.empty() ? nullptr : &tag);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
