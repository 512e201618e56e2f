#pragma once

/// The service bindings that installers complete: from an existing object, by a constructor, or from a copy of a
/// template object.

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "brask/exceptions/component_not_found_in_template_exception.h"
#include "brask/exceptions/initialization_not_defined_exception.h"
#include "brask/services/service_initializer.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

template <class TService>
class InstancedObjectServiceInitializer;
template <class TService>
class ConstructorObjectServiceInitializer;
template <class TService>
class TemplateObjectServiceInitializer;

namespace Detail {

/// A constructor argument as the constructor tables compare it: text literals are texts.
template <class A>
std::any Argument(A&& argument) {
  if constexpr (std::is_convertible_v<A, const char*>) {
    return std::string(argument);
  } else {
    return std::any(std::forward<A>(argument));
  }
}

/// Where and how a template is copied: at a pose, under a parent, both, or plainly.
struct TemplatePlacement {
  Ref<Node> parent;
  std::optional<Vec3> position;
  std::optional<Vec3> rotation;

  Node& Copy(const Node& original) const;
};

}  // namespace Detail

/// A binding that says how the service is made is still to come.
template <class TService>
class IncompleteServiceInitializer final : public ServiceInitializer<IncompleteServiceInitializer<TService>, TService> {
  using Base = ServiceInitializer<IncompleteServiceInitializer<TService>, TService>;

 public:
  IncompleteServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets)
      : Base(initializers, std::move(targets), true) {}

  CreatedService CreateInstance() override { throw InitializationNotDefinedException(); }

  /// The service is made by the public constructor that takes the arguments of `WithArguments`.
  ConstructorObjectServiceInitializer<TService>& FromNew() {
    return Complete<ConstructorObjectServiceInitializer<TService>>();
  }

  /// The service is this object, which its owner keeps alive; a value is copied.
  InstancedObjectServiceInitializer<TService>& FromInstance(TService& instance) {
    if constexpr (std::is_class_v<TService>) {
      return Complete<InstancedObjectServiceInitializer<TService>>(&instance, nullptr);
    } else {
      return FromInstance(TService(instance));
    }
  }
  /// The service is this value, which the binding keeps.
  InstancedObjectServiceInitializer<TService>& FromInstance(TService&& instance)
    requires std::move_constructible<TService>
  {
    auto kept = std::make_shared<TService>(std::move(instance));
    TService* service = kept.get();
    return Complete<InstancedObjectServiceInitializer<TService>>(service, std::move(kept));
  }
  /// The service is this object, which the context keeps from now on; it may be of a class derived from `TService`.
  template <std::derived_from<TService> TObject>
  InstancedObjectServiceInitializer<TService>& FromInstance(std::shared_ptr<TObject> instance) {
    TypeOf<TObject>();
    TService* service = instance.get();
    return Complete<InstancedObjectServiceInitializer<TService>>(service, std::move(instance));
  }
  template <std::derived_from<TService> TObject>
  InstancedObjectServiceInitializer<TService>& FromInstance(std::unique_ptr<TObject> instance) {
    return FromInstance(std::shared_ptr<TObject>(std::move(instance)));
  }

  /// The service is the `TService` of a copy of this scene object, or of the object that carries this component.
  TemplateObjectServiceInitializer<TService>& FromTemplate(const Node& original)
    requires std::derived_from<TService, Object>
  {
    return Complete<TemplateObjectServiceInitializer<TService>>(Ref<Node>(const_cast<Node&>(original)));  // NOLINT
  }
  TemplateObjectServiceInitializer<TService>& FromTemplate(const Component& original)
    requires std::derived_from<TService, Object>
  {
    return FromTemplate(original.GetNode());
  }

 private:
  template <class Binding, class... Args>
  Binding& Complete(Args&&... args) {
    Binding& binding = this->initializersRef->template Make<Binding>(*this->initializersRef, this->registerTargets,
                                                                     this->isLazy, std::forward<Args>(args)...);
    this->initializersRef->Replace(TypeOf<TService>(), binding);
    return binding;
  }
};

template <class TService>
class InstancedObjectServiceInitializer final
    : public ServiceInitializer<InstancedObjectServiceInitializer<TService>, TService> {
  using Base = ServiceInitializer<InstancedObjectServiceInitializer<TService>, TService>;

 public:
  InstancedObjectServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, bool lazy,
                                    TService* instance, std::shared_ptr<void> owner)
      : Base(initializers, std::move(targets), lazy), instance(instance), owner(std::move(owner)) {}

  CreatedService CreateInstance() override { return Base::MadeOf(*instance, owner); }

 private:
  TService* instance;
  std::shared_ptr<void> owner;
};

template <class TService>
class ConstructorObjectServiceInitializer final
    : public ServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService> {
  using Base = ServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService>;

 public:
  ConstructorObjectServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets,
                                      bool lazy)
      : Base(initializers, std::move(targets), lazy) {}

  /// The values for the constructor, in its parameters' order; none means the default constructor.
  template <class... Args>
  ConstructorObjectServiceInitializer& WithArguments(Args&&... values) {
    arguments = {Detail::Argument(std::forward<Args>(values))...};
    return *this;
  }

  CreatedService CreateInstance() override {
    const Type& type = TypeOf<TService>();
    const ConstructorInfo* constructor = type.FindConstructor(arguments);
    if (!constructor) {
      throw std::invalid_argument(
          fmt::format("{} has no public constructor for these {} arguments", type.FullName(), arguments.size()));
    }
    std::shared_ptr<void> made = constructor->make(arguments);
    return Base::MadeOf(*static_cast<TService*>(made.get()), made);
  }

 private:
  std::vector<std::any> arguments;
};

template <class TService>
class TemplateObjectServiceInitializer final
    : public ServiceInitializer<TemplateObjectServiceInitializer<TService>, TService> {
  using Base = ServiceInitializer<TemplateObjectServiceInitializer<TService>, TService>;

 public:
  TemplateObjectServiceInitializer(PendingServices& initializers, std::shared_ptr<RegisterTargets> targets, bool lazy,
                                   Ref<Node> original)
      : Base(initializers, std::move(targets), lazy), original(std::move(original)) {}

  /// The copy goes under this node.
  TemplateObjectServiceInitializer& WithParent(const Ref<Node>& parent) {
    placement.parent = parent;
    return *this;
  }
  /// The copy stands there, in world space; the rotation is in degrees.
  TemplateObjectServiceInitializer& WithPositionAndRotation(Vec3 position, Vec3 rotation) {
    placement.position = position;
    placement.rotation = rotation;
    return *this;
  }

  /// The copy stays in the scene when it has no `TService`.
  CreatedService CreateInstance() override {
    Node& copy = placement.Copy(*original);
    TService* service = nullptr;
    if constexpr (std::same_as<TService, Node>) {
      service = &copy;
    } else {
      service = copy.FindComponent<TService>();
    }
    if (!service) throw ComponentNotFoundInTemplateException(original->Name(), TypeOf<TService>());
    return Base::MadeOf(*service);
  }

 private:
  Ref<Node> original;
  Detail::TemplatePlacement placement;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
