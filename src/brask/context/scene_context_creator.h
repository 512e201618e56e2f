#pragma once

#include "brask/context/context.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// Gives its scene one context: a copy of `contextTemplate` under the creator's node, a child of the project context.
/// The copy registers when the creator is created, or earlier when `sceneContext` is read first, and initializes
/// when the creator is created.
class SceneContextCreator : public Component {
 public:
  /// Set by the scene's builder: a template, not an object of the scene.
  Ref<Context> contextTemplate;

  /// The current scene context; when none is alive, the first creator of the loaded scenes registers its own now.
  /// Null when there is no creator.
  static Context* sceneContext();

 protected:
  void OnCreate() override;

 private:
  /// Copies and registers the scene context, once; throws ObjectNotTemplateException for a scene object.
  void CreateContext();

  bool initialized = false;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
