/*
 * Both forms copy the template with the inherited `Create`, which throws rather than give null,
 * then register the copy with the owner context.
 */
#include "brask/factories/context_factory.h"

namespace Glimmet::Vorn::Brask::Factory {

ServiceLocator::Context* ContextFactory::Spawn(Ref<Node> parent) {
  ServiceLocator::Context& child = *Create(std::move(parent));
  ownerContext->LateRegisterContext(child);
  return nullptr;
}

ServiceLocator::Context* ContextFactory::Spawn(const Ref<Node>& parent,
                                               std::optional<ServiceLocator::ContextProxy>& proxy) {
  ServiceLocator::Context& child = *Create(parent);
  ownerContext->LateRegisterContext(child);
  // Reached only after registration, so a throw earlier leaves the caller's `proxy` as it was.
  proxy.emplace(child, _exposedTypes);
  return nullptr;
}

}  // namespace Glimmet::Vorn::Brask::Factory
