#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/routine/task.h"

namespace Glimmet {

struct SceneDefinition {
  std::string name;
  /// Makes the scene's nodes with `Node::Create`. Their components come to life together once it returns.
  Callback build;
};

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

/// The application's scenes, of which one is loaded at a time. A scene's build index is its place in the list.
class Scenes {
 public:
  static void Define(std::vector<SceneDefinition> scenes);

  /// Has no name and the index -1 until the first scene is built.
  static const SceneInfo& Active();

  /// Replaces the current scene at the beginning of the next frame. The task faults when the scene cannot be built.
  static Task<> LoadAsync(int buildIndex);
  /// Replaces the current scene now; throws when the scene cannot be built.
  static void Load(int buildIndex);
  /// The build index of the scene of that name; -1 when there is none.
  static int IndexOf(std::string_view name);

  static inline StaticEvent<const SceneInfo&> OnUnloaded;
  /// After the scene's components are created and enabled, and before they start.
  static inline StaticEvent<const SceneInfo&> OnLoaded;
};

}  // namespace Glimmet
