/*
 * Turns C++ values into JSON text, choosing the form at compile time from the type of the value.
 * SerializeValue is the centre: it picks a branch, and the container, tuple and record methods
 * call it again for what they hold. Everything is appended to one `text`, whose last character
 * tells Separate whether a comma is due and whose emptiness tells SerializeDerived that it is at
 * the root. A Serializer therefore serves one document, which TakeText hands over at the end.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/strings/number_text.h"
#include "framework/core/json/json_error.h"
#include "framework/core/json/json_object.h"
#include "framework/core/json/json_shapes.h"
#include "framework/core/json/json_types.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Writes values as compact ASCII text in the framework's dialect, which is stored and sent and so must not change:
/// capitalised booleans, 7 and 15 significant digits, enumerations as numbers, dates as quoted packed values.
class Serializer {
 public:
  // Being no template, this overload is preferred for a JsonObject; the template below also calls
  // it to write null.
  void SerializeValue(const JsonObject& json);
  template <class T>
  void SerializeValue(const T& value);

  /// Writes the listed fields, after the type tag if there is one.
  template <JsonSerializable T>
  void SerializeClassOrStruct(const T& record, const TypeData* tag);

  // Moves the text out and leaves the member in an unspecified state, so nothing should be written
  // with this object afterwards.
  std::string TakeText() { return std::move(text); }

 private:
  void SerializeString(std::string_view value);
  void SerializeUnit(char32_t unit);
  void SerializeDateTime(DateTime date, std::string_view format);
  void SerializeColor(const Color& color);
  /// Starts a record's member, unless one of that name was written already.
  void BeginMember(std::string_view name, std::vector<std::string_view>& written, std::type_index record);
  void SerializeDerived(const void* record, std::type_index actual, std::type_index declared);

  template <class T>
  void SerializeNumber(T value) {
    if constexpr (std::same_as<T, bool>) {
      text += BoolText(value);
    } else if constexpr (std::floating_point<T>) {
      AppendNumberText(text, value);
    } else {
      // The plus promotes types narrower than int, so an int8_t of 65 is written as the digits 65.
      const fmt::format_int digits(+value);
      text.append(digits.data(), digits.size());
    }
  }

  /// Puts a comma before every entry of a container but its first.
  void Separate() {
    // The opening bracket must already be in `text`, since back() needs a character to look at. A
    // finished entry cannot be mistaken for a bracket: a string that ends in `[` still has its
    // closing quote after it.
    if (text.back() != '[' && text.back() != '{') text += ',';
  }

  template <class... Items>
  void SerializeTuple(const Items&... items) {
    text += '[';
    ((Separate(), SerializeValue(items)), ...);
    text += ']';
  }

  template <class Range>
  void SerializeEnumerable(const Range& items) {
    text += '[';
    // Naming the value type instead of using auto turns the proxies of std::vector<bool> into real
    // bools, which SerializeValue can tell apart.
    for (const typename Range::value_type& item : items) {
      Separate();
      SerializeValue(item);
    }
    text += ']';
  }

  /// In the order in which the items would be taken out.
  template <class Adaptor>
  void SerializeAdaptor(Adaptor items) {
    // Works on a copy, because reading the items means popping them. A stack onto which 1, 2 and 3
    // were pushed gives [3,2,1], and a queue gives [1,2,3].
    text += '[';
    for (; !items.empty(); items.pop()) {
      Separate();
      if constexpr (JsonShape::kIs<Adaptor, std::stack>) {
        SerializeValue(items.top());
      } else {
        SerializeValue(items.front());
      }
    }
    text += ']';
  }

  template <class Element, size_t Rank>
  void SerializeArray(const MultiArray<Element, Rank>& array, size_t dimension, size_t& next) {
    // Past the last dimension a single element is due. `next` is shared by all levels and runs
    // through the flat elements with the last dimension fastest: lengths 2 and 3 give
    // [[e0,e1,e2],[e3,e4,e5]].
    if (dimension == Rank) return SerializeValue(array.elements.at(next++));
    text += '[';
    for (size_t index = 0; index < array.lengths[dimension]; ++index) {
      Separate();
      SerializeArray(array, dimension + 1, next);
    }
    text += ']';
  }

  template <class Dictionary>
  void SerializeDictionary(const Dictionary& entries) {
    static_assert(std::same_as<typename Dictionary::key_type, std::string>,
                  "Only dictionaries with string keys are supported.");
    text += '{';
    for (const auto& [key, value] : entries) {
      Separate();
      SerializeString(key);
      text += ':';
      SerializeValue(value);
    }
    text += '}';
  }

  template <class Nullable>
  void SerializeNullable(const Nullable& value) {
    // An empty optional or pointer becomes null.
    if (!value) return SerializeValue(JsonObject());
    const auto& target = *value;
    using Declared = std::remove_cvref_t<decltype(target)>;
    if constexpr (std::is_polymorphic_v<Declared>) {
      if (typeid(target) != typeid(Declared)) {
        // The cast to void pointer yields the address of the complete object, which may differ
        // from that of its base part. The registered writer knows just the actual class and needs
        // that address.
        return SerializeDerived(dynamic_cast<const void*>(&target), typeid(target), typeid(Declared));
      }
    }
    SerializeValue(target);
  }

  template <class FieldInfo, class T>
  void SerializeField(const FieldInfo& field, const T& value) {
    if constexpr (FieldInfo::template kHas<JsonDate>) {
      // Dates come first, so a date field with its own format does not reach the packed form that
      // SerializeValue would give it.
      SerializeDateTime(value, field.template Get<JsonDate>().format);
    } else if constexpr (FieldInfo::template kHas<JsonQuotes> && std::is_arithmetic_v<T>) {
      text += '"';
      SerializeNumber(value);
      text += '"';
    } else {
      SerializeValue(value);
    }
  }

  std::string text;
};

template <class T>
void Serializer::SerializeValue(const T& value) {
  if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
    SerializeValue(JsonObject());
  } else if constexpr (JsonShape::Optional<T> || JsonShape::Pointer<T>) {
    SerializeNullable(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    SerializeString(value);
  } else if constexpr (std::same_as<T, char16_t>) {
    // Has to come before the arithmetic branch, which would take char16_t as well and write its
    // number.
    text += '"';
    SerializeUnit(value);
    text += '"';
  } else if constexpr (std::is_arithmetic_v<T>) {
    SerializeNumber(value);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(sizeof(T) == sizeof(int32_t), "Only 32-bit enumerations are supported.");
    // The cast keeps the 32 bits, so an unsigned enumerator of 0x80000000 is written as
    // -2147483648.
    SerializeNumber(static_cast<int32_t>(value));
  } else if constexpr (std::same_as<T, DateTime>) {
    SerializeDateTime(value, {});
  } else if constexpr (JsonShape::Vector<T>) {
    // Copies the components, which must lie next to each other in memory, into a vector to reuse
    // the array form.
    SerializeEnumerable(std::vector<typename T::value_type>(&value[0], &value[0] + T::length()));
  } else if constexpr (std::same_as<T, Rect>) {
    SerializeTuple(value.x, value.y, value.width, value.height);
  } else if constexpr (std::same_as<T, Quaternion>) {
    SerializeTuple(value.x, value.y, value.z, value.w);
  } else if constexpr (std::same_as<T, Color>) {
    SerializeColor(value);
  } else if constexpr (JsonShape::Rectangular<T>) {
    size_t next = 0;
    SerializeArray(value, 0, next);
  } else if constexpr (JsonShape::Dictionary<T>) {
    SerializeDictionary(value);
  } else if constexpr (JsonShape::Sequence<T>) {
    SerializeEnumerable(value);
  } else if constexpr (JsonShape::Adaptor<T>) {
    SerializeAdaptor(value);
  } else if constexpr (JsonShape::Tuple<T>) {
    std::apply([this](const auto&... items) { this->SerializeTuple(items...); }, value);
  } else if constexpr (JsonSerializable<T>) {
    SerializeClassOrStruct(value, nullptr);
  } else if constexpr (std::same_as<T, const JsonType*>) {
    SerializeValue(value ? JsonObject(value->name) : JsonObject());
  } else {
    // The last resort: a type that fits no branch above must have a ToString, or the code does not
    // compile.
    SerializeString(value.ToString());
  }
}

template <JsonSerializable T>
void Serializer::SerializeClassOrStruct(const T& record, const TypeData* tag) {
  // The names used in this record alone; a nested record starts a list of its own.
  std::vector<std::string_view> written;
  text += '{';
  // The tag goes through BeginMember like a field, so a field with the same name makes the record
  // throw.
  if (tag) {
    BeginMember(TYPE_FIELD_NAME, written, typeid(T));
    SerializeValue(*tag);
  }
  ForEachField(record, [&]<class FieldInfo, class Value>(const FieldInfo& field, const Value& value) {
    if constexpr (!FieldInfo::template kHas<JsonIgnore>) {
      constexpr bool kNullable = JsonShape::Optional<Value> || JsonShape::Pointer<Value>;
      if constexpr (FieldInfo::template kHas<JsonIgnoreIfDefaultValue> && kNullable) {
        // Leaves the function for this field and goes on with the next one. The attribute has an
        // effect on optionals and pointers; a field of another type is written whatever it holds.
        if (!value) return;
      }
      std::string_view name = field.name;
      // The alias replaces the name before the duplicate check, so two fields whose aliases are
      // equal collide even if their own names differ.
      if constexpr (FieldInfo::template kHas<JsonAlias>) name = field.template Get<JsonAlias>().name;
      BeginMember(name, written, typeid(T));
      SerializeField(field, value);
    }
  });
  text += '}';
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
