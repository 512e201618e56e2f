#pragma once

/// Names a class in stored data: the text is the class's full name, ", " and its module's name, and is turned back
/// into the class through the closed registry of `Types` when the data is loaded. A context names its plain-class
/// installers this way.

#include <string>
#include <string_view>

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask {

class ClassTypeReference {
 public:
  /// No class.
  ClassTypeReference() = default;
  /// The class of that stored name; none when the registry has no such class.
  explicit ClassTypeReference(std::string_view assemblyQualifiedClassName);
  ClassTypeReference(const Type* type);  // NOLINT(google-explicit-constructor)

  template <class T>
  static ClassTypeReference Of() {
    return ClassTypeReference(&TypeOf<T>());
  }

  /// Null for no class.
  const Type* GetType() const { return _type; }
  /// Refuses an interface or a value type with an argument error, and then changes nothing.
  void SetType(const Type* value);

  /// The stored text for a class; empty for none.
  static std::string GetClassRef(const Type* type);

  operator const std::string&() const { return _classRef; }  // NOLINT(google-explicit-constructor)
  operator const Type*() const { return _type; }             // NOLINT(google-explicit-constructor)
  const std::string& ClassRef() const { return _classRef; }

  /// The class's full name, or "(None)".
  std::string ToString() const;

  /// A reference as stored data gives it back: the text as it was stored, and its class found again.
  static ClassTypeReference Loaded(std::string classRef);

  /// After stored data was read into `_classRef`: finds the class again, and warns when it is gone.
  void OnAfterDeserialize();

 private:
  std::string _classRef;
  const Type* _type = nullptr;
};

}  // namespace Glimmet::Vorn::Brask
