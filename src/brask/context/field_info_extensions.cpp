#include "brask/context/field_info_extensions.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

void List(const Type& type, std::vector<const FieldInfo*>& fields) {
  for (const FieldInfo& field : type.DeclaredFields()) fields.push_back(&field);
  for (const Type* base = type.BaseType(); base; base = base->BaseType()) {
    for (const FieldInfo& field : base->DeclaredFields()) {
      if (!field.isStatic && field.access != Access::Private) fields.push_back(&field);
    }
  }
}

}  // namespace

std::vector<const FieldInfo*> FieldInfoExtensions::GetFieldInfos(const Type& type) {
  if (!type.BaseType()) throw std::invalid_argument(fmt::format("{} has no base class", type.FullName()));
  std::vector<const FieldInfo*> fields;
  List(type, fields);
  List(*type.BaseType(), fields);
  return fields;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
