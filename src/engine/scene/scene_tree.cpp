/*
 * Walks the enabled components to start and update them, and carries out destruction in stages.
 * ListForUpdates fills one list that the walks for starts, updates and late updates share; it is
 * pruned in ReleaseMemory and not during a walk, so indexes stay valid. A component that pauses
 * sits in a list of sleepers until a change, input or a due time wakes it. DestroyLater queues a
 * request, RunDestructions carries it out once due, and ReleaseLater keeps the object's memory
 * until ReleaseMemory.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <utility>

#include "engine/base/statics.h"
#include "engine/scene/time.h"

namespace Glimmet {

SceneTree::SceneTree()
    : persistentRoot(new Node("Persistent")), sceneRoot(new Node("Scene")), templateRoot(new Node("Templates")) {
  persistentRoot->activeInHierarchy = true;
  sceneRoot->activeInHierarchy = true;
  templateRoot->activeSelf = false;
}

[[gnu::hot]] SceneTree& SceneTree::Get() {
  return Static<SceneTree>();
}

// The three walks go by index, because callbacks add to the list.
[[gnu::hot]] void SceneTree::RunStarts() {
  // A still frame enables nothing, and so has nothing to start.
  if (!std::exchange(hasStartsDue, false)) return;
  for (size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    // Marked before the call, so that no component starts twice. One that is not running keeps its
    // mark unset and starts after it is enabled.
    if (!component.isRunning || std::exchange(component.isStarted, true)) continue;
    component.Call("Start", [&] { component.Start(); });
  }
}

// Both counts begin at 0, so this also holds before the first frame.
bool SceneTree::HasBegunUpdates() const {
  return updatesFrame == Time::FrameCount();
}

[[gnu::hot]] void SceneTree::RunUpdates() {
  updatesFrame = Time::FrameCount();
  // Sleepers wake before the walk, so that those now due can still be updated in this frame.
  WakeDue(timedSleepers, Time::Elapsed());
  WakeDue(unscaledSleepers, Time::UnscaledElapsed());
  for (size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    if (!component.isRunning || !component.isStarted || !component.wantsUpdate) continue;
    component.Call("Update", [&] { component.Update(); });
    hasUnlisting |= !component.wantsUpdate;
  }
}

[[gnu::hot]] void SceneTree::RunLateUpdates() {
  for (size_t i = 0; i < listed.size(); ++i) {
    Component& component = *listed[i];
    if (!component.isRunning || !component.isStarted || !component.wantsLateUpdate) continue;
    component.Call("LateUpdate", [&] { component.LateUpdate(); });
    hasUnlisting |= !component.wantsLateUpdate;
  }
}

[[gnu::hot]] void SceneTree::RunDestructions() {
  // The queue is emptied first: what a callback destroys meanwhile, and what is not yet due, goes
  // into the new queue for the next call.
  for (Destruction& destruction : std::exchange(destructions, {})) {
    if (!destruction.object) continue;
    if (!Time::HasReached(destruction.dueTime)) {
      destructions.push_back(std::move(destruction));
    } else if (const Ref<Node> node = destruction.object.As<Node>()) {
      node->DestroyNow();
    } else {
      // Whatever is not a node is taken for a component without a check, so DestroyLater must be
      // given one or the other.
      destruction.object.As<Component>()->RemoveNow();
    }
  }
}

[[gnu::hot]] void SceneTree::ReleaseMemory() {
  if (std::exchange(hasUnlisting, false)) {
    // The list holds bare pointers, so a destroyed component has to leave it before its memory is
    // freed below. One that waits for input keeps its place.
    std::erase_if(listed, [](Component* component) {
      component->isListed =
          component->isRunning && (component->wantsUpdate || component->wantsLateUpdate || component->waitsForInput);
      return !component->isListed;
    });
  }
  // A destructor may destroy further objects; those wait for the next frame.
  std::exchange(destroyed, {}).clear();
}

template <class Action>
void SceneTree::Broadcast(std::string_view callbackName, Action action) {
  // FindAll returns a copy, so callbacks may change the tree; a component destroyed meanwhile is
  // skipped by the test of its reference.
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component && component->isCreated) component->Call(callbackName, [&] { action(*component); });
  }
}

void SceneTree::NotifyPause(bool paused) {
  Broadcast("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneTree::NotifyFocus(bool focused) {
  Broadcast("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneTree::NotifyQuit() {
  Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void SceneTree::DestroyScene() {
  // Everything is disabled first, so that each `OnDisable` still finds its neighbours.
  sceneRoot->SetActive(false);
  DestroyChildren(*sceneRoot);
  sceneRoot->SetActive(true);
}

void SceneTree::DestroyEverything() {
  isEnding = true;
  sceneRoot->SetActive(false);
  persistentRoot->SetActive(false);
  for (const Node* root : {sceneRoot.get(), persistentRoot.get(), templateRoot.get()}) DestroyChildren(*root);
}

void SceneTree::DestroyChildren(const Node& root) {
  // Callbacks may add children, and one whose destruction is under way stays listed until that is over.
  const auto isLive = [](const std::unique_ptr<Node>& child) { return !child->isBeingDestroyed; };
  while (true) {
    // Searched afresh each time, because DestroyNow can change the list and invalidate iterators.
    // The last live child goes first.
    const auto last = std::find_if(root.children.rbegin(), root.children.rend(), isLive);
    if (last == root.children.rend()) return;
    (*last)->DestroyNow();
  }
}

void SceneTree::WakeSleepers() {
  // A sleeper that pauses again while being resumed joins the new list, not the one being walked.
  for (const Ref<Component>& sleeper : std::exchange(sleepers, {})) {
    if (sleeper) sleeper->ResumeLateUpdates();
  }
}

void SceneTree::WakeForInput() {
  for (const Ref<Component>& sleeper : std::exchange(inputSleepers, {})) {
    if (!sleeper) continue;
    sleeper->waitsForInput = false;
    sleeper->ResumeUpdates();
  }
}

void SceneTree::WakeDue(std::vector<std::pair<double, Ref<Component>>>& sleepers, double now) {
  // The earliest comes first, so the first one not yet due ends the loop. With a due time of 2, a
  // clock at 1.9999995 is enough.
  while (!sleepers.empty() && now >= sleepers.front().first - Time::kRounding) {
    const Ref<Component> sleeper = std::move(sleepers.front().second);
    sleepers.erase(sleepers.begin());
    if (sleeper) sleeper->ResumeUpdates();
  }
}

void SceneTree::WakeAt(double time, Component& component, bool unscaled) {
  // A component waits for one time: the one it last asked for.
  for (auto* list : {&timedSleepers, &unscaledSleepers}) {
    std::erase_if(*list, [&](const auto& sleeper) { return sleeper.second.Get() == &component; });
  }
  auto& sleepers = unscaled ? unscaledSleepers : timedSleepers;
  // Equal times keep the order of asking: among 1, 3 and 3, a new 3 goes last and a new 2 second.
  const auto later = std::ranges::upper_bound(sleepers, time, {}, &std::pair<double, Ref<Component>>::first);
  sleepers.emplace(later, time, &component);
}

void SceneTree::ListForUpdates(Component& component) {
  hasStartsDue = true;
  if (!component.wantsUpdate && !component.wantsLateUpdate) return;
  // A component enabled again before the pruning is still listed; a second entry would update it
  // twice a frame.
  if (!std::exchange(component.isListed, true)) listed.push_back(&component);
}

void SceneTree::DestroyLater(Object& object, float delay) {
  // The delay counts scaled time, and so stands still while the time scale is 0.
  destructions.push_back({&object, Time::Elapsed() + delay});
}

void SceneTree::ReleaseLater(std::unique_ptr<Object> object) {
  destroyed.push_back(std::move(object));
}

}  // namespace Glimmet
