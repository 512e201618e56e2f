#pragma once

#include <string>
#include <string_view>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask {

/// The closed set of classes that stored data may name, filled for each run by the code that names classes by
/// text. A name is looked up in the form that a class reference stores: the full name, ", " and the module's name.
/// Scene builders name their classes by type (`ClassTypeReference::Of`), which needs no entry here.
class Types {
 public:
  template <class T>
  static void Register() {
    Register(TypeOf<T>());
  }
  static void Register(const Type& type);

  /// Null for a name that was not registered.
  static const Type* Find(std::string_view qualifiedName);
};

}  // namespace Glimmet::Vorn::Brask
