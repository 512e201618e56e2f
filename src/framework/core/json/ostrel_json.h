#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/serializer.h"
#include "framework/core/json/unsafe_converter.h"
#include "framework/core/json/unsafe_filler.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Reads and writes the framework's JSON dialect, as `JsonObject` values or as typed ones (see json_markers.h).
/// What cannot be absorbed is thrown as JsonError. Any thread may call it.
class OstrelJson {
 public:
  /// The first value of the text; null when there is none.
  static JsonObject Deserialize(std::string_view text);

  /// Nothing when the text holds no value that a `T` can be made of.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text) {
    return UnsafeConverter::ConvertTo<T>(Deserialize(text));
  }

  /// From a `JsonObject`, from JSON text, or from any other value by way of its JSON text.
  template <class T, class Source>
  static std::optional<T> ConvertTo(const Source& source) {
    if constexpr (std::same_as<Source, JsonObject>) {
      return UnsafeConverter::ConvertTo<T>(source);
    } else if constexpr (std::convertible_to<Source, std::string_view>) {
      return Deserialize<T>(source);
    } else {
      return Deserialize<T>(Serialize(source));
    }
  }

  /// Overwrites only what the text mentions.
  template <class T>
  static T& PartialFill(T& target, std::string_view text) {
    UnsafeFiller::FillObject(target, Deserialize(text), true);
    return target;
  }

  template <class T>
  static std::string Serialize(const T& value, bool prettify = false) {
    Serializer serializer;
    serializer.SerializeValue(value);
    return prettify ? Prettify(serializer.TakeText()) : serializer.TakeText();
  }

  /// Puts each entry on a line of its own, indented by tabs.
  static std::string Prettify(std::string_view text);
  /// Drops the spaces, tabs and line feeds outside strings.
  static std::string Uglify(std::string_view text);

  /// Lets type tags name `T`, wherever a pointer to it or to one of `Bases` is wanted.
  template <JsonSerializable T, class... Bases>
  static void RegisterType(std::string name, std::string module) {
    const auto write = [](Serializer& serializer, const void* record, const TypeData* tag) {
      serializer.SerializeClassOrStruct(*static_cast<const T*>(record), tag);
    };
    JsonTypes::Add({std::move(name),
                    std::move(module),
                    typeid(T),
                    write,
                    {{typeid(T), ReadAs<T, T>}, {typeid(Bases), ReadAs<T, Bases>}...}});
  }

 private:
  template <class T, class Base>
  static std::shared_ptr<void> ReadAs(const JsonObject& json) {
    std::optional<T> record = UnsafeConverter::ConvertFields<T>(json.DictValue());
    return record ? std::shared_ptr<Base>(std::make_shared<T>(std::move(*record))) : nullptr;
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
