#pragma once

/// The container's picture of a C++ type: its dotted full name, its module, its base class and interfaces, whether it
/// is abstract, its public constructors and the fields that it declares itself. Classes that take part in injection
/// describe themselves in a static member function, which `TypeOf` calls once:
///
///     class Spawner : public IInitializable {
///      public:
///       static void Describe(TypeBuilder<Spawner>& type) {
///         type.In(kGameModule).Implements<IInitializable>().Resolve("_pool", &Spawner::_pool);
///       }
///      private:
///       CoinPool* _pool = nullptr;
///     };
///
/// A type without `Describe` (a number, a list, an engine component) is in no module and declares nothing.

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "brask/types/admin_members.h"
#include "brask/types/module.h"

namespace Glimmet::Vorn::Brask {

namespace ServiceLocator {
class Context;
}  // namespace ServiceLocator

class Type;

enum class TypeKind { Class, Interface, Value };
enum class Access { Public, Protected, Private };

/// One field that a class declares.
struct FieldInfo {
  std::string name;
  const Type* declaringType = nullptr;
  bool isStatic = false;
  Access access = Access::Private;
  /// Marked to be filled from the context chain.
  bool isResolve = false;
  /// Whether the field holds a deferred holder rather than a service.
  bool isLazy = false;
  /// Fills the field of `owner` (a pointer to the declaring class; ignored for a class-wide field).
  std::function<void(void* owner, ServiceLocator::Context& context)> inject;
};

/// A public constructor: its parameter types, and a maker that takes arguments of exactly those types.
struct ConstructorInfo {
  std::vector<std::type_index> parameters;
  std::function<std::shared_ptr<void>(std::span<const std::any> arguments)> make;

  bool Accepts(std::span<const std::any> arguments) const;
};

/// A base class or an interface, with the cast from the derived class's address to its own.
struct TypeLink {
  const Type* type = nullptr;
  void* (*cast)(void*) = nullptr;
};

class Type {
 public:
  /// "Vorn.Brask.ServiceLocator.Context".
  const std::string& FullName() const { return fullName; }
  const std::string& Name() const { return name; }
  /// Null for a type that belongs to no module.
  const Module* GetModule() const { return module; }
  /// The full name, ", " and the module's name: what a stored class reference holds.
  std::string QualifiedName() const;
  TypeKind Kind() const { return kind; }
  bool IsClass() const { return kind == TypeKind::Class; }
  bool IsAbstract() const { return isAbstract; }
  std::type_index Id() const { return id; }

  /// Null at the top.
  const Type* BaseType() const { return base.type; }
  /// Every interface of this type, of its base classes and of those interfaces, each once.
  std::vector<const Type*> AllInterfaces() const;
  /// The same type, a base class or an implemented interface.
  bool IsAssignableTo(const Type& target) const;
  /// `address` taken as this type and seen as `target`; null when this type is none of those.
  void* Cast(void* address, const Type& target) const;

  /// The first constructor that takes these arguments in order; null when there is none.
  const ConstructorInfo* FindConstructor(std::span<const std::any> arguments) const;
  std::span<const FieldInfo> DeclaredFields() const { return fields; }
  /// The members and methods that this class itself marks for the admin page.
  std::span<const AdminValueInfo> DeclaredAdminValues() const { return adminValues; }
  std::span<const AdminMethodInfo> DeclaredAdminMethods() const { return adminMethods; }

 private:
  template <class T>
  friend class TypeBuilder;

  explicit Type(std::type_index id) : id(id) {}

  std::type_index id;
  std::string fullName;
  std::string name;
  const Module* module = nullptr;
  TypeKind kind = TypeKind::Class;
  bool isAbstract = false;
  TypeLink base;
  std::vector<TypeLink> interfaces;
  std::vector<ConstructorInfo> constructors;
  std::vector<FieldInfo> fields;
  std::vector<AdminValueInfo> adminValues;
  std::vector<AdminMethodInfo> adminMethods;
};

namespace Detail {

/// The C++ name of a type, dotted, without the outermost namespace.
std::string DottedTypeName(const std::type_info& type);
/// Keeps each described type so that an object's own class can be found from its run-time type.
void Remember(const Type& type);
const Type* Remembered(std::type_index id);

}  // namespace Detail

template <class T>
const Type& TypeOf();

}  // namespace Glimmet::Vorn::Brask

#include "brask/types/type_builder.h"  // IWYU pragma: export
