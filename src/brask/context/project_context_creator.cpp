#include "brask/context/project_context_creator.h"

#include "brask/context/context_templates.h"
#include "brask/exceptions/subcontext_misplacement_exception.h"
#include "brask/ostrel/log.h"
#include "engine/base/statics.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

Slot<Ref<Context>> projectContext;

/// Children at the top of the scene go across scenes with the project context; those inside it go with it anyway.
void CheckPlacement(Context& root) {
  for (const Ref<Context>& child : root.ChildContexts()) {
    if (!child) continue;
    Node& node = child->GetNode();
    if (!node.Parent()) {
      node.KeepAcrossScenes();
    } else if (!node.IsWithin(root.GetNode())) {
      throw SubcontextMisplacementException(node.Name());
    }
  }
}

}  // namespace

Context* ProjectContextCreator::ProjectContext() {
  return projectContext->Get();
}

void ProjectContextCreator::LoadProjectContext() {
  if (*projectContext && !(*projectContext)->IsContextDestroyed()) return;
  const Ref<Context> original = ContextTemplates::Load("ProjectContext");
  if (!original) {
    Ostrel::Log::Info("BRASK", "ProjectContext template not found");
    return;
  }
  Context& context = original->GetNode().Copy().Require<Context>();
  *projectContext = context;
  context.Register();
  context.Initialize();
  CheckPlacement(context);
  context.GetNode().KeepAcrossScenes();
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
