#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/routine/routine.h"

namespace Glimmet {

class Node;

/// What stays the same when a node gets a new parent.
enum class Keep { World, Local };

/// A piece of behaviour on a node. Add one with `Node::Add` and override the callbacks that it needs.
///
/// A singleton declares `static inline Ref<Self> Instance;` and sets it in `OnCreate`; it empties by itself.
/// An exception that leaves a callback is logged, and the frame goes on.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on a node that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return isRunning; }

  /// Takes this component off its node at the end of the frame, or at once. The node stays.
  void Remove();
  void RemoveNow();

  /// Runs the routine's first step now. It ends when this component is destroyed or its node is switched off; on a
  /// node that is off already it does not start, and a warning is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// For a component whose `Update` waits for an event: it is not called from the next frame on, until
  /// `ResumeUpdates`, which has it called again in this frame's walk if that is still to come.
  void PauseUpdates();
  void ResumeUpdates();
  /// For a component whose `LateUpdate` looks only at the scene: it is not called from the next frame on, until
  /// something in the scene may look different (`SceneTree::MarkChanged`), which has it called again in this frame's
  /// walk if that is still to come. A frame in which nothing moves does not call it.
  void PauseLateUpdatesUntilChange();
  /// For a change that such a component reacts to besides the scene's: has it called again as a change does.
  void ResumeLateUpdates();
  /// For a component whose `Update` looks only at the input: it is not called from the next frame on, until a frame
  /// with input (`Input::HasAny`), in which it is called again in its own place in the walk.
  void PauseUpdatesUntilInput();
  /// For a component whose `Update` waits for a due time of the game's clock (`Time::Elapsed`): it is not called from
  /// the next frame on, until the first frame that has reached `time`, or an earlier `ResumeUpdates`.
  void PauseUpdatesUntil(double time);
  /// The same for a due time of the unscaled clock (`Time::UnscaledElapsed`), which runs on while scaled time stands.
  void PauseUpdatesUntilUnscaled(double unscaledTime);

 protected:
  Component() = default;
  /// The copy has not been created yet, and has no routines or subscriptions.
  Component(const Component& original);

  /// Listens to `event` until this component is disabled. Call it in `OnEnable`:
  /// `Subscribe<&Health::OnMiss>(Actions::OnMiss);`
  template <auto Method, class... Args>
  void Subscribe(const StaticEvent<Args...>& event) {
    const Listener<Args...> listener = Bind<Method>(Downcast(Method));
    event.Add(listener);
    subscriptions.emplace_back([&event, listener] { event.Remove(listener); });
  }

  /// Inside `Node::Add`, also on an inactive node; not for a copy.
  virtual void OnAttach() {}
  /// Once, when the node is first active in the hierarchy.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update` and after every component of a loading scene has been created.
  virtual void Start() {}
  /// Every frame. Overrides never call these two, which take the component off the frame's lists.
  virtual void Update() { wantsUpdate = false; }
  virtual void LateUpdate() { wantsLateUpdate = false; }
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}
  /// The node was moved, or copied, under another parent; also while it is inactive.
  virtual void OnParentChanged(Keep /*keep*/) {}

  /// These reach the components of active nodes. A resume and a focus follow the first `Start`s at launch, and a
  /// pause comes before the quit.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class RoutineRun;
  friend class SceneTree;

  template <class Self, class Signature>
  Self* Downcast(Signature Self::*) {
    return static_cast<Self*>(this);
  }

  void CreateIfActive();
  void RefreshEnabled();
  void NotifyDestroy();
  /// Runs one callback inside the engine's net.
  template <class Action>
  void Call(std::string_view callbackName, Action&& action);
  void ReportFailure(std::string_view callbackName, const std::exception& exception) const;

  Node* node = nullptr;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  std::vector<Callback> subscriptions;
  int routineGeneration = 0;
  bool enabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isBeingDestroyed = false;
  bool isListed = false;
  bool wantsUpdate = true;
  bool wantsLateUpdate = true;
  /// Keeps its place on the list while its updates wait for input.
  bool waitsForInput = false;
};

template <class Action>
void Component::Call(std::string_view callbackName, Action&& action) {
  try {
    action();
  } catch (const std::exception& exception) {
    ReportFailure(callbackName, exception);
  }
}

}  // namespace Glimmet
