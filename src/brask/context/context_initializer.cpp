#include "brask/context/context_initializer.h"

#include <algorithm>

#include "brask/context/context.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

Context& ContextInitializer::Initialize() {
  Context& made = CreateInstance();
  instance = made;
  return made;
}

template <class Binding, class... Args>
Binding& IncompleteContextInitializer::Complete(Args&&... args) {
  ContextInitializers& owner = *initializersRef;
  auto binding = std::make_unique<Binding>(owner, std::forward<Args>(args)...);
  Binding& made = *binding;
  // Taken off the list, this binding is gone: nothing of it may be touched after this line.
  const auto self = std::ranges::find_if(owner, [this](const auto& entry) { return entry.get() == this; });
  std::unique_ptr<ContextInitializer> keep = std::move(*self);
  owner.erase(self);
  owner.push_back(std::move(binding));
  return made;
}

InstancedObjectContextInitializer& IncompleteContextInitializer::FromInstance(Context& context) {
  return Complete<InstancedObjectContextInitializer>(context);
}

TemplateObjectContextInitializer& IncompleteContextInitializer::FromTemplate(const Context& original) {
  return Complete<TemplateObjectContextInitializer>(original);
}

InstancedObjectContextInitializer::InstancedObjectContextInitializer(ContextInitializers& owner, Context& context)
    : ContextInitializer(owner), context(context) {}

Context& InstancedObjectContextInitializer::CreateInstance() {
  return *context;
}

TemplateObjectContextInitializer::TemplateObjectContextInitializer(ContextInitializers& owner, const Context& original)
    : ContextInitializer(owner), original(const_cast<Context&>(original)) {}  // NOLINT

Context& TemplateObjectContextInitializer::CreateInstance() {
  const Node& originalNode = original->GetNode();
  Node& copy = placement.Copy(originalNode);
  return copy.Require<Context>();
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
