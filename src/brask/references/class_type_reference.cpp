/*
 * Keeps a class pointer and its stored text together: `SetType` derives the text from the class,
 * while `OnAfterDeserialize` finds the class from the text.
 */
#include "brask/references/class_type_reference.h"

#include "brask/exceptions/argument_error.h"
#include "brask/types/types.h"
#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask {

ClassTypeReference::ClassTypeReference(std::string_view assemblyQualifiedClassName) {
  if (assemblyQualifiedClassName.empty()) return;
  // An unknown name gives null here, so its text is dropped, whereas `Loaded` would keep it.
  SetType(Types::Find(assemblyQualifiedClassName));
}

ClassTypeReference::ClassTypeReference(const Type* type) {
  SetType(type);
}

void ClassTypeReference::SetType(const Type* value) {
  // Null passes this check and clears both fields.
  if (value && !value->IsClass()) throw ArgumentError("'" + value->FullName() + "' is not a class type.", "value");
  _type = value;
  _classRef = GetClassRef(value);
}

std::string ClassTypeReference::GetClassRef(const Type* type) {
  return type ? type->QualifiedName() : "";
}

std::string ClassTypeReference::ToString() const {
  return _type ? _type->FullName() : "(None)";
}

ClassTypeReference ClassTypeReference::Loaded(std::string classRef) {
  ClassTypeReference reference;
  reference._classRef = std::move(classRef);
  reference.OnAfterDeserialize();
  return reference;
}

void ClassTypeReference::OnAfterDeserialize() {
  if (_classRef.empty()) {
    _type = nullptr;
    return;
  }
  _type = Types::Find(_classRef);
  // `_classRef` is left as it was, so the name of a missing class survives while `GetType` gives
  // null.
  if (!_type) EngineLog::Warning("'" + _classRef + "' was referenced but class type was not found.");
}

}  // namespace Glimmet::Vorn::Brask
