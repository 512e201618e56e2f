#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/types/enum_table.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Tools {

class JsonObject;
class Serializer;

/// The member that names a record's class when that is not the declared one.
inline constexpr std::string_view TYPE_FIELD_NAME = "__type";

/// The value of that member.
struct TypeData {
  std::optional<std::string> Name;
  std::optional<std::string> AssemblyName;

  GLIMMET_FIELDS(TypeData, GLIMMET_FIELD(Name, JsonAlias{"n"}),
                 GLIMMET_FIELD(AssemblyName, JsonAlias{"a"}, JsonIgnoreIfDefaultValue{}));
};

/// A record class that JSON may name. A field of type `const JsonType*` maps to and from the name.
struct JsonType {
  /// Makes the record, and answers the address of one of its bases.
  using Reader = std::shared_ptr<void> (*)(const JsonObject& json);

  std::string name;
  std::string module;
  std::type_index type;
  void (*write)(Serializer& serializer, const void* record, const TypeData* tag);
  /// For the class itself and each base that it may stand in for.
  std::map<std::type_index, Reader> readers;
};

/// The closed set of classes that a type tag can name; `OstrelJson::RegisterType` fills it at start-up.
class JsonTypes {
 public:
  static void Add(JsonType type);

  /// These give null for a class that was not registered. An empty `module` matches any.
  static const JsonType* Find(std::string_view name, std::string_view module, LetterCase letterCase);
  static const JsonType* Find(std::type_index type);

  /// Empty for a class that was not registered.
  static std::string_view ModuleOf(std::type_index type);
  /// The registered name, or else the compiler's.
  static std::string NameOf(std::type_index type);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
