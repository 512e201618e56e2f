#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace Glimmet {

/// Owns every node, and runs the components' callbacks for the runtime. The engine's own systems walk it; a game
/// uses `Node` and `Scenes`.
class SceneTree {
 public:
  SceneTree();

  static SceneTree& Get();

  /// Hidden parents of the current scene's nodes, of those that outlive scene loads, and of templates.
  Node& SceneRoot() const { return *sceneRoot; }
  Node& PersistentRoot() const { return *persistentRoot; }
  Node& TemplateRoot() const { return *templateRoot; }

  /// Every `T` in the persistent tree and then in the scene, depth first.
  template <class T>
  std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found = persistentRoot->GetAllInChildren<T>(inactive);
    for (Ref<T>& match : sceneRoot->GetAllInChildren<T>(inactive)) found.push_back(std::move(match));
    return found;
  }

  /// Grows whenever something may look different. A frame with the revision of the last one need not be drawn.
  uint64_t Revision() const { return revision; }
  void MarkChanged() {
    ++revision;
    if (!sleepers.empty()) WakeSleepers();
  }
  /// Grows whenever a node joins, leaves or moves within the tree, or is switched on or off, and whenever a component
  /// is added, removed, enabled or disabled: what depends only on the tree's shape can be kept until then.
  uint64_t ShapeRevision() const { return shapeRevision; }
  void MarkReshaped() { ++shapeRevision; }

  /// Calls again, from this frame's walk on, what waits for input (`Component::PauseUpdatesUntilInput`).
  void WakeForInput();
  /// Whether this frame's walk of updates has begun: from then on, what counts the frames' lengths in an `Update` has
  /// counted this frame's.
  bool HasBegunUpdates() const;
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  /// Carries out the destructions that are due.
  void RunDestructions();
  /// Frees what was destroyed. Nothing may be running on those objects.
  void ReleaseMemory();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  void DestroyScene();
  /// The end of the run, which may itself be due to a `FatalError`: from here on those are only logged.
  void DestroyEverything();

 private:
  friend class Component;
  friend class Node;

  struct Destruction {
    Ref<Object> object;
    double dueTime;
  };

  static void DestroyChildren(const Node& root);
  static void WakeDue(std::vector<std::pair<double, Ref<Component>>>& sleepers, double now);
  void WakeSleepers();
  void WakeAt(double time, Component& component, bool unscaled);
  void ListForUpdates(Component& component);
  /// The component has stopped running, and leaves the list at the end of the frame.
  void Unlist() { hasUnlisting = true; }
  void DestroyLater(Object& object, float delay);
  void ReleaseLater(std::unique_ptr<Object> object);
  template <class Action>
  void Broadcast(std::string_view callbackName, Action action);

  std::unique_ptr<Node> persistentRoot;
  std::unique_ptr<Node> sceneRoot;
  std::unique_ptr<Node> templateRoot;
  /// The components that may need a start or an update, in the order in which they were enabled.
  std::vector<Component*> listed;
  /// The components whose late updates wait for the next change (`Component::PauseLateUpdatesUntilChange`).
  std::vector<Ref<Component>> sleepers;
  std::vector<Ref<Component>> inputSleepers;
  /// The components that wait for a due time (`Component::PauseUpdatesUntil`), the earliest first.
  std::vector<std::pair<double, Ref<Component>>> timedSleepers;
  /// The same for due times of the unscaled clock (`Component::PauseUpdatesUntilUnscaled`).
  std::vector<std::pair<double, Ref<Component>>> unscaledSleepers;
  std::vector<Destruction> destructions;
  std::vector<std::unique_ptr<Object>> destroyed;
  uint64_t revision = 1;
  uint64_t shapeRevision = 1;
  int64_t updatesFrame = 0;
  bool isEnding = false;
  /// Since the last walk for starts, a component has been enabled.
  bool hasStartsDue = false;
  /// Since the list was last pruned, a listed component has stopped running or wanting its updates.
  bool hasUnlisting = false;
};

}  // namespace Glimmet
