#pragma once

#include <optional>
#include <set>
#include <vector>

#include "brask/context/context.h"
#include "brask/context/context_proxy.h"
#include "brask/factories/object_factory.h"

namespace Glimmet::Vorn::Brask::Factory {

/// Copies a template context under a parent and makes the copy a late-registered child of the factory's context:
/// registered at once, never initialized by the container. It answers no context; the proxy form hands out a
/// handle that resolves the types that the factory's binding exposes.
class ContextFactory : public ObjectFactory<ServiceLocator::Context> {
 public:
  void SetExposedTypes(const std::vector<const Type*>& types) { _exposedTypes = {types.begin(), types.end()}; }

  /// Always null.
  ServiceLocator::Context* Spawn(Ref<Node> parent) override;
  ServiceLocator::Context* Spawn(const Ref<Node>& parent, std::optional<ServiceLocator::ContextProxy>& proxy);

 private:
  std::set<const Type*> _exposedTypes;
};

}  // namespace Glimmet::Vorn::Brask::Factory
