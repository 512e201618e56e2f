#pragma once

#include <algorithm>

#include "framework/core/json/unsafe_converter.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Updates an existing value from JSON, and leaves alone what the JSON does not mention. Fields go by their own names:
/// markers play no part. Throws JsonError for a value that cannot be converted.
class UnsafeFiller {
 public:
  /// An untyped value keeps its kind when `strict`, and otherwise takes that of the JSON.
  static void FillObject(JsonObject& target, const JsonObject& json, bool strict);

  template <class T>
  static void FillObject(T& target, const JsonObject& json, bool strict) {
    if constexpr (NamedEnum<T>) {
      target =
          static_cast<T>(Required(UnsafeConverter::ConvertEnum(json, DescribeEnum(target), LetterCase::Exact), json));
    } else if constexpr (JsonShape::Optional<T> || JsonShape::Pointer<T>) {
      if (target) return FillObject(*target, json, strict);
      target = UnsafeConverter::ConvertOrZero<T>(json);
    } else if constexpr (JsonShape::Dictionary<T>) {
      FillDictionary(target, json);
    } else if constexpr (JsonShape::Sequence<T> && std::ranges::random_access_range<T>) {
      FillList(target, json);
    } else if constexpr (JsonSerializable<T>) {
      FillClass(target, json);
    } else {
      target = Required(UnsafeConverter::ConvertTo<T>(json), json);
    }
  }

 private:
  template <class T>
  static T Required(std::optional<T> converted, const JsonObject& json) {
    if (!converted) throw JsonError("The JSON value does not fit its target: " + json.ToString());
    return std::move(*converted);
  }

  template <class T>
  static void FillDictionary(T& target, const JsonObject& json) {
    for (const auto& [key, value] : json.DictValue()) {
      if (target.contains(key)) {
        FillObject(target[key], value, false);
      } else {
        target[key] = UnsafeConverter::ConvertOrZero<typename T::mapped_type>(value);
      }
    }
  }

  /// A list grows by the elements that it lacks; an array keeps its length.
  template <class T>
  static void FillList(T& target, const JsonObject& json) {
    const JsonArray& elements = json.ArrayValue();
    const size_t common = std::min(target.size(), elements.size());
    for (size_t index = 0; index < common; ++index) FillObject(target[index], elements[index], true);
    if constexpr (!JsonShape::FixedArray<T>) {
      for (size_t index = common; index < elements.size(); ++index) {
        target.push_back(UnsafeConverter::ConvertOrZero<typename T::value_type>(elements[index]));
      }
    }
  }

  template <class T>
  static void FillClass(T& target, const JsonObject& json) {
    ForEachField(target, [&](const auto& field, auto& value) {
      if (const JsonObject* member = json.DictValue().Find(field.name)) FillObject(value, *member, true);
    });
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
