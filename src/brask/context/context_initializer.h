#pragma once

/// Child-context bindings, made by `Context::RegisterContext()` and completed with one `From` operation. The parent
/// makes, registers and adopts its children in the order of these bindings:
///
///     context.RegisterContext().FromTemplate(shopTemplate).WithParent(root).Expose<IShop>();

#include <memory>
#include <optional>
#include <vector>

#include "brask/exceptions/incomplete_initialization_exception.h"
#include "brask/services/service_initializers.h"
#include "brask/types/type.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context;
class ContextInitializer;
class InstancedObjectContextInitializer;
class TemplateObjectContextInitializer;

/// A context's child bindings, in declaration order.
using ContextInitializers = std::vector<std::unique_ptr<ContextInitializer>>;

class ContextInitializer {
 public:
  explicit ContextInitializer(ContextInitializers& owner) : initializersRef(&owner) {}
  ContextInitializer(const ContextInitializer&) = delete;
  ContextInitializer& operator=(const ContextInitializer&) = delete;
  virtual ~ContextInitializer() = default;

  virtual Context& CreateInstance() = 0;
  Context& Initialize();

  /// The types that the parent adopts from the child, in order; duplicates are kept.
  const std::vector<const Type*>& ExposedTypes() const { return exposedTypes; }
  /// Null before the child is made.
  Context* Instance() const { return instance.Get(); }

 protected:
  ContextInitializers* initializersRef;
  std::vector<const Type*> exposedTypes;
  Ref<Context> instance;
};

class IncompleteContextInitializer final : public ContextInitializer {
 public:
  using ContextInitializer::ContextInitializer;

  Context& CreateInstance() override { throw IncompleteInitializationException(); }

  /// The child is this context.
  InstancedObjectContextInitializer& FromInstance(Context& context);
  /// The child is a copy of this context template.
  TemplateObjectContextInitializer& FromTemplate(const Context& original);

 private:
  template <class Binding, class... Args>
  Binding& Complete(Args&&... args);
};

class InstancedObjectContextInitializer final : public ContextInitializer {
 public:
  InstancedObjectContextInitializer(ContextInitializers& owner, Context& context);

  Context& CreateInstance() override;

  template <class TService>
  InstancedObjectContextInitializer& Expose() {
    exposedTypes.push_back(&TypeOf<TService>());
    return *this;
  }

 private:
  Ref<Context> context;
};

class TemplateObjectContextInitializer final : public ContextInitializer {
 public:
  TemplateObjectContextInitializer(ContextInitializers& owner, const Context& original);

  Context& CreateInstance() override;

  TemplateObjectContextInitializer& WithParent(const Ref<Node>& parent) {
    placement.parent = parent;
    return *this;
  }
  /// In world space; the rotation in degrees.
  TemplateObjectContextInitializer& WithPositionAndRotation(Vec3 position, Vec3 rotation) {
    placement.position = position;
    placement.rotation = rotation;
    return *this;
  }
  template <class TService>
  TemplateObjectContextInitializer& Expose() {
    exposedTypes.push_back(&TypeOf<TService>());
    return *this;
  }

 private:
  Ref<Context> original;
  Detail::TemplatePlacement placement;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
