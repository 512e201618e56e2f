/*
 * Holds the defined scenes and swaps the active one. Load destroys the old scene, raises
 * OnUnloaded, builds the new one and raises OnLoaded; LoadAsync posts the same work as a task and
 * passes its outcome on.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/routine/tasks.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet {
namespace {

struct SceneList {
  std::vector<SceneDefinition> definitions;
  SceneInfo active;
};

Slot<SceneList> state;

void Build(const SceneDefinition& definition) {
  SceneTree& tree = SceneTree::Get();
  // With the root off, the new nodes stay inactive until the whole scene is built. If building
  // throws, DestroyScene removes the partial scene and switches the root on again.
  tree.SceneRoot().SetActive(false);
  try {
    definition.build();
  } catch (...) {
    tree.DestroyScene();
    throw;
  }
  tree.SceneRoot().SetActive(true);
}

}  // namespace

void Scenes::Define(std::vector<SceneDefinition> scenes) {
  state->definitions = std::move(scenes);
}

const SceneInfo& Scenes::Active() {
  return state->active;
}

Task<> Scenes::LoadAsync(int buildIndex) {
  const TaskSource<> loaded;
  Tasks::Post([loaded, buildIndex] {
    try {
      Load(buildIndex);
      loaded.Succeed();
    } catch (const std::exception&) {
      loaded.Fail(std::current_exception());
    }
  });
  return loaded.GetTask();
}

int Scenes::IndexOf(std::string_view name) {
  const auto& definitions = state->definitions;
  const auto found = std::ranges::find(definitions, name, &SceneDefinition::name);
  return found == definitions.end() ? -1 : static_cast<int>(found - definitions.begin());
}

void Scenes::Load(int buildIndex) {
  // Checked before anything is destroyed, so a bad index leaves the current scene alone. Three
  // scenes allow 0 to 2.
  if (buildIndex < 0 || buildIndex >= std::ssize(state->definitions)) {
    throw std::out_of_range(fmt::format("There is no scene with the build index {}", buildIndex));
  }
  if (state->active.buildIndex >= 0) {
    SceneTree::Get().DestroyScene();
    // The active entry still names the old scene here.
    Guarded("a scene-unloaded listener", [] { OnUnloaded.Raise(state->active); });
  }
  const SceneDefinition& definition = state->definitions[buildIndex];
  state->active = {definition.name, buildIndex};
  Build(definition);
  Guarded("a scene-loaded listener", [] { OnLoaded.Raise(state->active); });
}

}  // namespace Glimmet
