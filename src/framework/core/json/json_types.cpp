#include "framework/core/json/json_types.h"

#include <algorithm>
#include <deque>

#include "engine/base/statics.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/types/type_name.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

Slot<std::deque<JsonType>> types;

template <class Predicate>
const JsonType* FindFirst(Predicate matches) {
  const auto found = std::ranges::find_if(*types, matches);
  return found == types->end() ? nullptr : &*found;
}

}  // namespace

void JsonTypes::Add(JsonType type) {
  types->push_back(std::move(type));
}

const JsonType* JsonTypes::Find(std::string_view name, std::string_view module, LetterCase letterCase) {
  return FindFirst([&](const JsonType& type) {
    if (!module.empty() && type.module != module) return false;
    return letterCase == LetterCase::Exact ? type.name == name : EqualsIgnoreCase(type.name, name);
  });
}

const JsonType* JsonTypes::Find(std::type_index type) {
  return FindFirst([&](const JsonType& registered) { return registered.type == type; });
}

std::string_view JsonTypes::ModuleOf(std::type_index type) {
  const JsonType* found = Find(type);
  return found ? std::string_view(found->module) : std::string_view();
}

std::string JsonTypes::NameOf(std::type_index type) {
  const JsonType* found = Find(type);
  return found ? found->name : FullTypeName(type);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
