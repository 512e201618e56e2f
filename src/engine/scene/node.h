#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// Whether a search also looks at nodes that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// One named place in the scene tree: a transform, ordered children, and the components that give it behaviour.
///
/// A parent owns its children and a node its components; hold either through a `Ref`. A plain reference is good until
/// the end of the frame. Components get `OnCreate` and `OnEnable` inside the call that first makes them active, so
/// set up a subtree while it is inactive when they need their fields by then. A scene's builder always does.
class Node final : public Object {
 public:
  /// A new active node at the top of the current scene.
  static Node& Create(std::string name);
  /// A new node outside every scene, never active in the hierarchy, to build a subtree that `Copy` stamps out.
  static Node& CreateTemplate(std::string name);
  /// A new active last child.
  Node& AddChild(std::string childName);

  /// A deep copy with the same local transform, as the last child of `newParent` (null: at the top of the scene).
  /// Components are copy-constructed, and each `Ref` into this subtree then points into the copy.
  Node& Copy(const Ref<Node>& newParent = nullptr) const;

  /// Destroys the subtree at the end of the frame, or of the frame in which `delay` scaled seconds have passed.
  void Destroy(float delay = 0);
  /// Destroys the subtree now. Its memory lasts until the end of the frame, so a callback may destroy its own node.
  void DestroyNow();
  /// Moves this node to the top of the tree that outlives scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the top down, joined by "/".
  std::string Path() const;
  /// The name by which physics queries select nodes; empty by default.
  const std::string& Layer() const { return layer; }
  void SetLayer(std::string newLayer);

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// Switching a node off also stops the routines of its subtree's components.
  void SetActive(bool active);

  /// Empty at the top of a scene.
  Ref<Node> Parent() const;
  /// Becomes the last child of `newParent` (null: goes to the top of the current scene).
  void SetParent(const Ref<Node>& newParent, Keep keep = Keep::World);
  /// True also for the node itself.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  /// The first descendant along a path of names joined by "/"; empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  int SiblingIndex() const;
  /// An index beyond the ends means first or last.
  void SetSiblingIndex(int index);

  Vec3 LocalPosition() const {
    ShowTweens();
    return localPosition;
  }
  void SetLocalPosition(Vec3 position);
  Vec3 LocalScale() const {
    ShowTweens();
    return localScale;
  }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Degrees about x, y and z, applied in the order z, x, y. They are kept as set, also past 360.
  Vec3 LocalRotation() const {
    ShowTweens();
    return localRotation;
  }
  void SetLocalRotation(Vec3 degrees);

  /// In world space.
  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);
  /// The product of the local scales from the top down.
  Vec3 WorldScale() const;
  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  /// An axis that is scaled to zero gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// Constructs a `T` from `args`. A component is copyable unless it deletes its copy constructor.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);

  /// The first component that is a `T`; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    return FindComponent<T>();
  }
  /// The same as a pointer, so that `T` may also be an interface that is no component.
  template <class T>
  T* FindComponent() const;
  /// Throws, naming the node, when there is none.
  template <class T>
  T& Require() const;
  template <class T>
  T& GetOrAdd();
  template <class T>
  std::vector<Ref<T>> GetAll() const;

  /// These searches begin with this node, and go up or depth first.
  template <class T>
  Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

  /// For walks that do not change the tree.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

  /// Notes that this node looks different, so that the next frame is drawn. Transform and tree changes do it already.
  void MarkChanged() const;

 private:
  friend class Component;
  friend class SceneTree;
  friend class TweenEngine;

  explicit Node(std::string name) : name(std::move(name)) {}
  Node(const Node& original);

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> CopySubtree() const;
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void CollectComponents(std::vector<Component*>& found, Inactive inactive) const;
  void ExpireSubtree();
  void OnTransformChanged();
  void InvalidateWorldMatrix();
  Vec3 WorldRotation() const;
  /// Brings the tweens that rest on this node to the last step, so that its values are read and set as if they had
  /// been stepped.
  void ShowTweens() const {
    if (hasRestingTweens) ShowRestingTweens();
  }
  void ShowRestingTweens() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name;
  std::string layer;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition{0};
  Vec3 localRotation{0};
  Vec3 localScale{1};
  mutable Mat4 localToWorld{1};
  mutable bool worldMatrixIsStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isBeingDestroyed = false;
  mutable bool hasRestingTweens = false;
};

template <std::derived_from<Component> T, class... Args>
T& Node::Add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  if constexpr (std::is_copy_constructible_v<T>) {
    static_cast<Component&>(added).clone = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  Attach(std::move(component));
  return added;
}

template <class T>
T* Node::FindComponent() const {
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Node::Require() const {
  T* found = FindComponent<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
T& Node::GetOrAdd() {
  T* found = FindComponent<T>();
  return found ? *found : Add<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetAll() const {
  std::vector<Ref<T>> matches;
  for (const auto& component : components) {
    if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
  }
  return matches;
}

template <class T>
Ref<T> Node::GetInParents(Inactive inactive) const {
  for (const Node* node = this; node; node = node->parent) {
    if (inactive == Inactive::Skip && !node->activeInHierarchy) continue;
    if (T* match = node->FindComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetInChildren(Inactive inactive) const {
  const std::vector<Ref<T>> matches = GetAllInChildren<T>(inactive);
  return matches.empty() ? nullptr : matches.front();
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(Inactive inactive) const {
  std::vector<Component*> all;
  CollectComponents(all, inactive);
  std::vector<Ref<T>> matches;
  for (Component* component : all) {
    if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
  }
  return matches;
}

}  // namespace Glimmet
