/*
 * Builds the type records from what each class declares. TypeOf makes one static builder per type;
 * its constructor derives the names, the kind and the default constructor from the C++ type, then
 * T::Describe, where it fits, adds module, links, constructors, fields and admin entries. The
 * record stays inside its builder for good, which keeps valid the addresses that links and entries
 * hold. Entries store lambdas that cast an untyped owner back to T, so code that knows only a Type
 * can construct, inject, read and call.
 */
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "brask/types/type.h"
#include "engine/base/ref.h"

namespace Glimmet::Vorn::Brask {

namespace ServiceLocator {
template <class... TService>
class Lazy;
}  // namespace ServiceLocator

namespace Detail {

/// Resolves a field's type through the context chain; throws when no context has it.
void* ResolveField(ServiceLocator::Context& context, const Type& type);
/// Makes the deferred holder of a field.
template <class TService>
ServiceLocator::Lazy<TService> MakeLazy(ServiceLocator::Context& context);

// What a field's type asks for: a plain `V` gets a copy of the service, `S*` and `Ref<S>` point at
// it, and `Lazy<S>` takes a holder. Assign adjusts no address, so the pointer must already be one
// to Service.
template <class V>
struct FieldShape {
  using Service = V;
  static constexpr bool kIsLazy = false;
  static void Assign(V& field, void* service) { field = *static_cast<V*>(service); }
};
template <class S>
struct FieldShape<S*> {
  using Service = S;
  static constexpr bool kIsLazy = false;
  static void Assign(S*& field, void* service) { field = static_cast<S*>(service); }
};
template <class S>
struct FieldShape<Ref<S>> {
  using Service = S;
  static constexpr bool kIsLazy = false;
  static void Assign(Ref<S>& field, void* service) { field = static_cast<S*>(service); }
};
template <class S>
struct FieldShape<ServiceLocator::Lazy<S>> {
  using Service = S;
  static constexpr bool kIsLazy = true;
};

template <class V>
void Inject(V& field, ServiceLocator::Context& context) {
  using Shape = FieldShape<V>;
  // The lazy shape has no Assign, so this must be `if constexpr`: a plain `if` would have to
  // compile both branches.
  if constexpr (Shape::kIsLazy) {
    field = MakeLazy<typename Shape::Service>(context);
  } else {
    Shape::Assign(field, ResolveField(context, TypeOf<typename Shape::Service>()));
  }
}

}  // namespace Detail

/// Fills the table of `T`, inside `T::Describe`. Each call returns the builder.
template <class T>
class TypeBuilder {
 public:
  TypeBuilder& In(const Module& module) {
    type.module = &module;
    return *this;
  }

  /// `T` is an interface: a class that other classes implement and that nothing is made of.
  TypeBuilder& Interface() {
    type.kind = TypeKind::Interface;
    return *this;
  }

  template <class Base>
    requires(std::derived_from<T, Base> && !std::same_as<T, Base>)
  TypeBuilder& Extends() {
    // Through T* first, because Base may lie at an offset inside T that a direct cast from void*
    // would not apply. A second call replaces the base.
    type.base = {&TypeOf<Base>(), [](void* address) -> void* { return static_cast<Base*>(static_cast<T*>(address)); }};
    return *this;
  }

  template <class... Interfaces>
    requires(std::derived_from<T, Interfaces> && ...)
  TypeBuilder& Implements() {
    (type.interfaces.push_back(
         {&TypeOf<Interfaces>(),
          [](void* address) -> void* { return static_cast<Interfaces*>(static_cast<T*>(address)); }}),
     ...);
    return *this;
  }

  /// A public constructor besides the default one.
  template <class... Args>
    requires std::constructible_from<T, const Args&...>
  TypeBuilder& Constructor() {
    type.constructors.push_back(
        {.parameters = {std::type_index(typeid(Args))...}, .make = [](std::span<const std::any> arguments) {
           return Make<Args...>(arguments, std::index_sequence_for<Args...>());
         }});
    return *this;
  }

  /// A field to fill from the context chain: a pointer or a `Ref` to the service, a copy of a value service, or a
  /// `Lazy` holder of it.
  template <class V, std::same_as<T> C>
  TypeBuilder& Resolve(std::string name, V C::* member, Access access = Access::Private) {
    // The service's TypeOf runs only when the field is filled. Asked for here, it would re-enter a
    // record still being built when two classes resolve each other.
    AddField(std::move(name), false, access, true, Detail::FieldShape<V>::kIsLazy,
             [member](void* owner, ServiceLocator::Context& context) {
               Detail::Inject(static_cast<T*>(owner)->*member, context);
             });
    return *this;
  }
  /// The same for a class-wide field.
  template <class V>
  TypeBuilder& Resolve(std::string name, V* member, Access access = Access::Private) {
    AddField(std::move(name), true, access, true, Detail::FieldShape<V>::kIsLazy,
             [member](void*, ServiceLocator::Context& context) { Detail::Inject(*member, context); });
    return *this;
  }

  /// A field that is only listed.
  template <class V, std::same_as<T> C>
  TypeBuilder& Field(std::string name, V C::* /*member*/, Access access = Access::Private) {
    // No injector is stored, so check isResolve before calling inject: an empty std::function
    // throws std::bad_function_call.
    AddField(std::move(name), false, access, false, false, nullptr);
    return *this;
  }
  template <class V>
  TypeBuilder& Field(std::string name, V* /*member*/, Access access = Access::Private) {
    AddField(std::move(name), true, access, false, false, nullptr);
    return *this;
  }

  /// A field shown on the admin page under `path`, with drop-down entries when `choices` are given.
  template <class V, std::same_as<T> C>
  TypeBuilder& AdminValue(std::string name, std::string path, V C::* member,
                          std::optional<std::vector<std::string>> choices = std::nullopt) {
    // The choices do not bind `write`, which takes any text that converts to V.
    type.adminValues.push_back(
        {.name = std::move(name),
         .declaringType = &type,
         .path = std::move(path),
         .choices = std::move(choices),
         .kind = Detail::AdminKindOf<V>(),
         .enumNames = Detail::AdminEnumNames<V>(),
         .read = [member](const void* owner) { return Detail::AdminText(static_cast<const T*>(owner)->*member); },
         .write = [member](
                      void* owner,
                      std::string_view text) { return Detail::AdminParse(text, static_cast<T*>(owner)->*member); }});
    return *this;
  }
  /// A method that a button of the admin page calls with `arguments`; it may be marked under several paths.
  template <std::same_as<T> C, class R, class... P, class... A>
    requires(sizeof...(P) == sizeof...(A))
  TypeBuilder& AdminMethod(std::string name, std::string path, R (C::*method)(P...),
                           std::vector<std::string> parameterNames = {}, A... arguments) {
    // The arguments are kept as text to show and by value for the call. P and A are deduced apart,
    // so an int 100 can feed a double parameter.
    type.adminMethods.push_back({.name = std::move(name),
                                 .declaringType = &type,
                                 .path = std::move(path),
                                 .parameterNames = std::move(parameterNames),
                                 .arguments = {Detail::AdminText(arguments)...},
                                 .call = [method, arguments...](void* owner) -> std::string {
                                   T& self = *static_cast<T*>(owner);
                                   if constexpr (std::is_void_v<R>) {
                                     (self.*method)(arguments...);
                                     return {};
                                   } else {
                                     return Detail::AdminText((self.*method)(arguments...));
                                   }
                                 }});
    return *this;
  }

 private:
  template <class U>
  friend const Type& TypeOf();

  TypeBuilder() : type(typeid(T)) {
    type.fullName = Detail::DottedTypeName(typeid(T));
    // The search stops at '<', so that dots inside template arguments do not count:
    // "Vorn.Brask.Box<Vorn.Game.Coin>" gives "Box<Vorn.Game.Coin>", not "Coin>".
    const size_t dot = type.fullName.substr(0, type.fullName.find('<')).rfind('.');
    type.name = dot == std::string::npos ? type.fullName : type.fullName.substr(dot + 1);
    type.kind = std::is_class_v<T> ? TypeKind::Class : TypeKind::Value;
    type.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      // Listed before anything that Describe adds, and found by an empty argument list. The
      // shared_ptr<void> keeps the deleter made for T, so the right destructor still runs.
      type.constructors.push_back({.parameters = {}, .make = [](std::span<const std::any>) {
                                     return std::static_pointer_cast<void>(std::make_shared<T>());
                                   }});
    }
  }

  template <class... Args, size_t... Index>
  static std::shared_ptr<void> Make(std::span<const std::any> arguments, std::index_sequence<Index...>) {
    // Checks no count, so ConstructorInfo::Accepts must have passed first; a wrong type throws
    // std::bad_any_cast.
    return std::make_shared<T>(std::any_cast<const Args&>(arguments[Index])...);
  }

  void AddField(std::string name, bool isStatic, Access access, bool isResolve, bool isLazy,
                std::function<void(void*, ServiceLocator::Context&)> inject) {
    type.fields.push_back({.name = std::move(name),
                           .declaringType = &type,
                           .isStatic = isStatic,
                           .access = access,
                           .isResolve = isResolve,
                           .isLazy = isLazy,
                           .inject = std::move(inject)});
  }

  Type type;
};

// A Describe inherited from a base does not count, since it takes the base's builder; nor does one
// that is not public. Such a class silently gets a record without declarations.
template <class T>
concept DescribedType = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

/// The one record of `T`, built on first use.
template <class T>
const Type& TypeOf() {
  // Records are compared by address, so a second one for `const T` would not match that of T,
  // although their type ids are equal.
  static_assert(std::same_as<T, std::remove_cvref_t<T>>, "a type identity names a plain type");
  // Describe must not ask for TypeOf<T> itself: re-entering the initialisation of a static is
  // undefined.
  static const Type& type = []() -> const Type& {
    static TypeBuilder<T> builder;
    if constexpr (DescribedType<T>) T::Describe(builder);
    Detail::Remember(builder.type);
    return builder.type;
  }();
  return type;
}

}  // namespace Glimmet::Vorn::Brask
