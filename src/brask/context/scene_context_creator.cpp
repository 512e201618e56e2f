#include "brask/context/scene_context_creator.h"

#include "brask/context/project_context_creator.h"
#include "brask/exceptions/object_not_template_exception.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

Slot<Ref<Context>> currentSceneContext;

bool IsAlive(const Ref<Context>& context) {
  return context && !context->IsContextDestroyed();
}

}  // namespace

Context* SceneContextCreator::sceneContext() {
  if (!IsAlive(*currentSceneContext)) {
    const auto creators = SceneTree::Get().FindAll<SceneContextCreator>(Inactive::Include);
    if (!creators.empty()) creators.front()->CreateContext();
  }
  return IsAlive(*currentSceneContext) ? currentSceneContext->Get() : nullptr;
}

void SceneContextCreator::OnCreate() {
  CreateContext();
  if (*currentSceneContext) (*currentSceneContext)->Initialize();
}

void SceneContextCreator::CreateContext() {
  if (initialized) return;
  initialized = true;
  if (!contextTemplate->GetNode().IsWithin(SceneTree::Get().TemplateRoot())) throw ObjectNotTemplateException();
  Context& context = contextTemplate->GetNode().Copy(GetNode()).Require<Context>();
  *currentSceneContext = context;
  context.Register(ProjectContextCreator::ProjectContext());
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
