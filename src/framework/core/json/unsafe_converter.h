/*
 * Turns a JSON tree into C++ values, with the target type choosing the route at compile time.
 * ConvertTo is the entry: it rules out null, then picks a branch by the shape of the type. The
 * helpers for containers and records call ConvertOrZero for their elements, so nested data goes
 * through the same dispatch again. Records pass through ForEachMember, which pairs fields with
 * members by name. An unreadable element becomes zero in its container, while nothing here catches
 * a JsonError, so it ends the whole conversion.
 */
#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "engine/base/system/version.h"
#include "engine/base/types/enum_table.h"
#include "framework/core/json/json_error.h"
#include "framework/core/json/json_object.h"
#include "framework/core/json/json_shapes.h"
#include "framework/core/json/json_types.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Builds typed values from JSON. A missing member leaves its field at the default; a member that is present always
/// replaces it, with zero or null when it cannot be read. Conversions are stricter than the getters of `JsonObject`:
/// reals round half to even, and a number out of range is no value.
class UnsafeConverter {
 public:
  /// Nothing stands for "no value". Throws JsonError for a type tag of an unrelated class, and for a ragged array.
  template <class T>
  static std::optional<T> ConvertTo(const JsonObject& json);

  template <class T>
  static T ConvertOrZero(const JsonObject& json) {
    // One bad element thus costs only itself: [1, null, 3000000000] read as a list of 32-bit int
    // gives 1, 0, 0, the last because it does not fit.
    std::optional<T> converted = ConvertTo<T>(json);
    return converted ? std::move(*converted) : Zero<T>();
  }

  /// Makes a `T` whatever the type tag says; nothing when it has no usable constructor.
  template <JsonSerializable T>
  static std::optional<T> ConvertFields(const JsonDict& members);

  // Public because UnsafeFiller calls it too, with exact letter case, and treats no value as an
  // error.
  static std::optional<int> ConvertEnum(const JsonObject& json, const EnumTable& table, LetterCase letterCase);

 private:
  static std::optional<bool> ConvertBool(const JsonObject& json);
  static std::optional<int64_t> ConvertSigned(const JsonObject& json);
  static std::optional<uint64_t> ConvertUnsigned(const JsonObject& json);
  static std::optional<char16_t> ConvertCharacter(const JsonObject& json);
  static std::optional<float> ConvertFloat(const JsonObject& json);
  static std::optional<double> ConvertDouble(const JsonObject& json);
  static std::optional<std::string> ConvertText(const JsonObject& json);
  static Color ConvertColor(const JsonObject& json);
  static Quaternion ConvertQuaternion(const JsonObject& json);

  /// Null beyond the end of the array.
  static const JsonObject& ElementAt(const JsonObject& array, size_t index);

  /// What a record's type tag asks for.
  struct TaggedClass {
    bool isNameless = false;
    /// Set when the tag names a registered class that may stand in for the wanted one.
    JsonType::Reader read = nullptr;
  };
  static TaggedClass ReadTypeTag(const JsonObject& json, std::type_index wanted);

  template <class T>
  static T Zero() {
    if constexpr (std::same_as<T, Color>) return Color::Clear();
    if constexpr (JsonShape::Vector<T>) return T(0);
    if constexpr (std::same_as<T, Quaternion>) return Quaternion(0, 0, 0, 0);
    return T();
  }

  template <class T>
  static std::optional<T> ConvertPrimitiveType(const JsonObject& json) {
    if constexpr (std::same_as<T, std::string>) {
      return ConvertText(json);
    } else if constexpr (std::same_as<T, bool>) {
      return ConvertBool(json);
    } else if constexpr (std::same_as<T, char16_t>) {
      return ConvertCharacter(json);
    } else if constexpr (std::same_as<T, float>) {
      return ConvertFloat(json);
    } else if constexpr (std::same_as<T, double>) {
      return ConvertDouble(json);
    } else if constexpr (std::same_as<T, uint64_t>) {
      // Read apart from the other integers, since values above the int64_t maximum would not
      // survive the signed path.
      return ConvertUnsigned(json);
    } else {
      const std::optional<int64_t> wide = ConvertSigned(json);
      // Narrow types are range-checked, not cut: 70000 for an int16_t gives no value, where a
      // plain cast would leave 4464.
      return wide && std::in_range<T>(*wide) ? std::optional(static_cast<T>(*wide)) : std::nullopt;
    }
  }

  // The axes are read with the plain getters of JsonObject, so the stricter number rules do not
  // apply here. A short array reads null for the axes it lacks, and surplus elements are ignored.
  template <class T>
  static T ConvertVector(const JsonObject& json) {
    T vector(0);
    for (int axis = 0; axis < T::length(); ++axis) {
      if constexpr (std::integral<typename T::value_type>) {
        vector[axis] = ElementAt(json, axis).IntValue();
      } else {
        vector[axis] = ElementAt(json, axis).FloatValue();
      }
    }
    return vector;
  }

  // Appends in row-major order: [[1, 2], [3, 4]] is stored as 1, 2, 3, 4. Each row is measured
  // against the lengths that ConvertArray must have set before, so a shorter row throws, while a
  // longer one loses its surplus.
  template <class Element, size_t Rank>
  static void ConvertRows(const JsonObject& json, size_t dimension, MultiArray<Element, Rank>& array) {
    if (dimension == Rank) return array.elements.push_back(ConvertOrZero<Element>(json));
    const JsonArray& rows = json.ArrayValue();
    if (rows.size() < array.lengths[dimension]) throw JsonError("A row of the JSON array is shorter than the first");
    for (size_t index = 0; index < array.lengths[dimension]; ++index) ConvertRows(rows[index], dimension + 1, array);
  }

  template <class T>
  static T ConvertArray(const JsonObject& json) {
    T array;
    const JsonObject* first = &json;
    // The lengths come from following the first element down: [[1, 2, 3], [4, 5, 6]] gives 2 and
    // 3. An empty array ends the walk, which is fine at the last dimension but throws above it,
    // where the next length cannot be known.
    for (size_t& length : array.lengths) {
      if (!first) throw JsonError("An empty JSON array does not give the lengths of its rows");
      length = first->ArrayValue().size();
      first = length > 0 ? &first->ArrayValue().front() : nullptr;
    }
    ConvertRows(json, 0, array);
    return array;
  }

  template <class T>
  static T ConvertEnumerable(const JsonObject& json) {
    using Element = T::value_type;
    T items{};
    if constexpr (JsonShape::FixedArray<T>) {
      for (size_t index = 0; index < items.size(); ++index)
        items[index] = ConvertOrZero<Element>(ElementAt(json, index));
    } else if constexpr (JsonShape::Adaptor<T>) {
      for (const JsonObject& element : json.ArrayValue()) items.push(ConvertOrZero<Element>(element));
    } else {
      // Unlike push_back, this form also exists for sets, where the position is only a hint.
      for (const JsonObject& element : json.ArrayValue()) items.insert(items.end(), ConvertOrZero<Element>(element));
    }
    return items;
  }

  template <class T>
  static T ConvertDictionary(const JsonObject& json) {
    T entries;
    for (const auto& [key, value] : json.DictValue()) entries[key] = ConvertOrZero<typename T::mapped_type>(value);
    return entries;
  }

  template <class T, size_t... Places>
  static T ConvertTuple(const JsonObject& json, std::index_sequence<Places...>) {
    return T(ConvertOrZero<std::tuple_element_t<Places, T>>(ElementAt(json, Places))...);
  }

  template <class T>
  static std::optional<T> ConvertOptional(const JsonObject& json) {
    using Inner = T::value_type;
    if constexpr (std::is_arithmetic_v<Inner> || std::is_enum_v<Inner> || std::same_as<Inner, DateTime>) {
      return std::nullopt;
    } else {
      T inner = ConvertTo<Inner>(json);
      return inner ? std::optional<T>(std::in_place, std::move(inner)) : std::nullopt;
    }
  }

  template <class T>
  static std::shared_ptr<T> ConvertClass(const JsonObject& json) {
    const TaggedClass tagged = ReadTypeTag(json, typeid(T));
    // The cast is unchecked, so it relies on ReadTypeTag setting `read` only for a class that may
    // stand in for T. An abstract T can be made only this way, and gives null otherwise.
    if (tagged.read) return std::static_pointer_cast<T>(tagged.read(json));
    if constexpr (!std::is_abstract_v<T>) {
      std::optional<T> record = tagged.isNameless ? std::nullopt : ConvertFields<T>(json.DictValue());
      if (record) return std::make_shared<T>(std::move(*record));
    }
    return nullptr;
  }

  /// Calls `store(field, value)` with the converted member of each field that has one.
  template <class T, class Store>
  static void ForEachMember(const JsonDict& members, Store&& store) {
    // Counts the matches, so that lookups end once there are as many as members: with thirty
    // fields and two members in the JSON, the search stops after the second match.
    size_t used = 0;
    const auto visit = [&]<class FieldInfo>(const FieldInfo& field) {
      if constexpr (!FieldInfo::template kHas<JsonIgnore>) {
        if (used == members.size()) return;
        const JsonObject* member = members.Find(field.name);
        if constexpr (FieldInfo::template kHas<JsonAlias>) {
          if (!member) member = members.Find(field.template Get<JsonAlias>().name);
        }
        if (!member) return;
        ++used;
        if constexpr (FieldInfo::template kHas<JsonDate>) {
          // Text that Parse rejects becomes MinValue. Without this marker a DateTime is read by
          // ConvertTo as a binary number instead.
          store(field, field.template Get<JsonDate>().Parse(member->ToString()).value_or(DateTime::MinValue()));
        } else {
          store(field, ConvertOrZero<typename FieldInfo::Type>(*member));
        }
      }
    };
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
  }

  // Walks the members once for each argument and keeps the value whose member pointer is `wanted`.
  // An argument without a member is zero, not the default of its field, since no record exists
  // yet.
  template <class T, class Value>
  static Value ConstructorArgument(const JsonDict& members, Value T::* wanted) {
    Value argument = Zero<Value>();
    ForEachMember<T>(members, [&](const auto& field, auto value) {
      // Pointers to members of different types cannot be compared, so the types are matched at
      // compile time first.
      if constexpr (std::same_as<decltype(field.member), Value T::*>) {
        if (field.member == wanted) argument = std::move(value);
      }
    });
    return argument;
  }

  template <class T, auto... Members>
  static T ConvertClassWithCustomCtor(const JsonDict& members, JsonCustomConstruction<Members...>) {
    return T(ConstructorArgument(members, Members)...);
  }
};

template <JsonSerializable T>
std::optional<T> UnsafeConverter::ConvertFields(const JsonDict& members) {
  std::optional<T> record;
  if constexpr (requires { typename T::Construction; }) {
    record.emplace(ConvertClassWithCustomCtor<T>(members, typename T::Construction()));
  } else if constexpr (std::is_default_constructible_v<T>) {
    record.emplace();
  }
  if (!record) return std::nullopt;
  // Runs after the constructor, so a member in the JSON overwrites what the constructor made of
  // it, and the other fields keep what construction left.
  ForEachMember<T>(members, [&](const auto& field, auto value) { (*record).*field.member = std::move(value); });
  return record;
}

template <class T>
std::optional<T> UnsafeConverter::ConvertTo(const JsonObject& json) {
  // Null ends here for every type, so the branches below start from a value that is not null.
  if (json.IsNull()) return std::nullopt;
  if constexpr (JsonShape::Primitive<T>) {
    return ConvertPrimitiveType<T>(json);
  } else if constexpr (NamedEnum<T>) {
    const std::optional<int> value = ConvertEnum(json, DescribeEnum(T{}), LetterCase::Ignored);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
  } else if constexpr (std::same_as<T, const JsonType*>) {
    const JsonType* type = JsonTypes::Find(json.ToString(), {}, LetterCase::Ignored);
    return type ? std::optional(type) : std::nullopt;
  } else if constexpr (std::same_as<T, DateTime>) {
    return DateTime::FromBinary(json.LongValue());
  } else if constexpr (JsonShape::Rectangular<T>) {
    return ConvertArray<T>(json);
  } else if constexpr (JsonShape::Dictionary<T>) {
    return ConvertDictionary<T>(json);
  } else if constexpr (JsonShape::Sequence<T> || JsonShape::Adaptor<T>) {
    return ConvertEnumerable<T>(json);
  } else if constexpr (JsonShape::Tuple<T>) {
    return ConvertTuple<T>(json, std::make_index_sequence<std::tuple_size_v<T>>());
  } else if constexpr (JsonShape::Optional<T>) {
    return ConvertOptional<T>(json);
  } else if constexpr (JsonShape::Pointer<T>) {
    T record = ConvertClass<typename T::element_type>(json);
    return record ? std::optional(std::move(record)) : std::nullopt;
  } else if constexpr (JsonSerializable<T>) {
    // A record held by value cannot become a derived class, so `read` is passed over. The tag is
    // still examined, for its exception and for `isNameless`.
    return ReadTypeTag(json, typeid(T)).isNameless ? std::nullopt : ConvertFields<T>(json.DictValue());
  } else if constexpr (JsonShape::Vector<T>) {
    return ConvertVector<T>(json);
  } else if constexpr (std::same_as<T, Rect>) {
    const auto parts = ConvertVector<Vec4>(json);
    return Rect{parts.x, parts.y, parts.z, parts.w};
  } else if constexpr (std::same_as<T, Color>) {
    return ConvertColor(json);
  } else if constexpr (std::same_as<T, Quaternion>) {
    return ConvertQuaternion(json);
  } else if constexpr (std::same_as<T, Version>) {
    // Unreadable text gives a default Version rather than no value, so UnsafeFiller does not throw
    // for it.
    return Version::Parse(json.ToString()).value_or(Version());
  } else if constexpr (std::same_as<T, JsonObject>) {
    return json;
  } else {
    // The condition depends on T, so it fires only when an enumeration without a table gets here.
    // Other unsupported types compile and give no value.
    static_assert(!std::is_enum_v<T>, "Declare the enumeration with GLIMMET_ENUM.");
    return std::nullopt;
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
