/*
 * Keeps the tree of nodes: who owns whom, what is active, and where everything is. Adopt hangs a
 * subtree in, and RefreshActive then settles which of its nodes are active before it runs any
 * component callback. Transforms are stored relative to the parent; the world matrix is a cache
 * that a change marks stale down the subtree and the next read rebuilds. A destroyed subtree is
 * switched off, notified and expired in place, and then handed to the SceneTree for a later
 * release.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <cxxabi.h>
#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/copy_scope.h"
#include "engine/scene/scene_tree.h"
#include "engine/tween/tween_engine.h"

namespace Glimmet {
namespace {

// Each turn is multiplied on the right, so the product is Y * X * Z and a point is turned about z
// first. Axes without rotation are skipped.
Mat4 RotationMatrix(Vec3 degrees) {
  Mat4 matrix(1);
  for (const int axis : {1, 0, 2}) {
    if (degrees[axis] == 0) continue;
    Vec3 direction(0);
    direction[axis] = 1;
    matrix = glm::rotate(matrix, glm::radians(degrees[axis]), direction);
  }
  return matrix;
}

// Works axis by axis: (6, 4, 5) by (2, 0, 1) gives (3, 0, 5), so a flattened axis brings no
// infinity into a transform.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

void IncludeSubtree(CopyScope& scope, const Node& node) {
  scope.Include(node);
  for (const auto& component : node.OwnedComponents()) scope.Include(*component);
  for (const auto& child : node.OwnedChildren()) IncludeSubtree(scope, *child);
}

}  // namespace

// The transform is read through the getters, which bring resting tweens up to date first. The copy
// has no parent yet and is not active in the hierarchy, whatever the original is.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      layer(original.layer),
      localPosition(original.LocalPosition()),
      localRotation(original.LocalRotation()),
      localScale(original.LocalScale()),
      activeSelf(original.activeSelf) {}

Node& Node::Create(std::string name) {
  return SceneTree::Get().SceneRoot().AddChild(std::move(name));
}

Node& Node::CreateTemplate(std::string name) {
  return SceneTree::Get().TemplateRoot().AddChild(std::move(name));
}

Node& Node::AddChild(std::string childName) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(childName))));
  child.RefreshActive();
  return child;
}

Node& Node::Copy(const Ref<Node>& newParent) const {
  std::unique_ptr<Node> subtree;
  {
    CopyScope scope;
    // The whole subtree is listed before anything is copied, since a component may refer to a node
    // that is copied after it.
    IncludeSubtree(scope, *this);
    subtree = CopySubtree();
  }
  Node& copy = (newParent ? *newParent : SceneTree::Get().SceneRoot()).Adopt(std::move(subtree));
  for (const auto& component : copy.GetAll<Component>()) component->OnParentChanged(Keep::Local);
  copy.RefreshActive();
  return copy;
}

std::unique_ptr<Node> Node::CopySubtree() const {
  std::unique_ptr<Node> copy(new Node(*this));
  for (const auto& component : components) {
    // Add sets the clone function only for copy-constructible types, so a null one marks a
    // component that forbids copying.
    if (!component->clone) throw std::logic_error(fmt::format("A component of {} cannot be copied", Path()));
    copy->components.push_back(component->clone(*component));
    copy->components.back()->node = copy.get();
  }
  for (const auto& child : children) copy->Adopt(child->CopySubtree());
  return copy;
}

void Node::Destroy(float delay) {
  SceneTree::Get().DestroyLater(*this, delay);
}

void Node::DestroyNow() {
  if (isBeingDestroyed) return;
  isBeingDestroyed = true;
  // The flag makes this node inactive and, through it, the whole subtree, so every running
  // component is disabled before the first OnDestroy. The subtree expires only after those
  // callbacks, and is detached last.
  RefreshActive();
  std::vector<Component*> doomed;
  CollectComponents(doomed, Inactive::Include);
  for (Component* component : doomed) component->NotifyDestroy();
  ExpireSubtree();
  if (parent) SceneTree::Get().ReleaseLater(Detach());
}

void Node::ExpireSubtree() {
  isBeingDestroyed = true;
  Expire();
  for (const auto& component : components) component->Expire();
  for (const auto& child : children) child->ExpireSubtree();
}

void Node::KeepAcrossScenes() {
  SetParent(SceneTree::Get().PersistentRoot());
}

std::string Node::Path() const {
  // Parent hides the root, so a node Door under a top node Level gives "Level/Door" without the
  // root's name.
  const Ref<Node> above = Parent();
  return above ? above->Path() + "/" + name : name;
}

void Node::SetLayer(std::string newLayer) {
  layer = std::move(newLayer);
  MarkChanged();
}

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  std::vector<Component*> affected;
  // The active flags of the whole subtree are settled before the first callback, so no callback
  // sees a half-switched tree.
  SpreadActive(affected);
  // All are created before any is enabled, so that `OnEnable` finds the `Instance` of each neighbour.
  for (Component* component : affected) component->CreateIfActive();
  for (Component* component : affected) component->RefreshEnabled();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && !isBeingDestroyed && (!parent || parent->activeInHierarchy);
  // An unchanged node ends the walk, because its children take their state from it: switching off
  // a child of an inactive node affects no component.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  // Told to the tree directly, because the node's own MarkChanged stays silent once the node is
  // inactive, and a vanished node needs a new frame too.
  SceneTree::Get().MarkChanged();
  SceneTree::Get().MarkReshaped();
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(affected);
}

Ref<Node> Node::Parent() const {
  // The tree's hidden roots are the only live nodes without a parent.
  return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
  Node& target = newParent ? *newParent : SceneTree::Get().SceneRoot();
  if (isBeingDestroyed || &target == parent) return;
  if (target.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot move into itself", Path()));
  if (keep == Keep::World) {
    // The world values must be read while the node still hangs under its old parent.
    localPosition = target.InverseTransformPoint(Position());
    localRotation = WorldRotation() - target.WorldRotation();
    // World scale 6 under a target of scale 2 becomes 3; under a target scaled to zero it becomes
    // 0.
    localScale = DivideOrZero(WorldScale(), target.WorldScale());
  }
  target.Adopt(Detach());
  // Walks a snapshot, since a callback may add or remove components.
  for (const auto& component : GetAll<Component>()) component->OnParentChanged(keep);
  RefreshActive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  child->OnTransformChanged();
  SceneTree::Get().MarkReshaped();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  SceneTree::Get().MarkReshaped();
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *children[index];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(child.get());
  return snapshot;
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // Only the first child with a matching name is followed: for "Arm/Hand" the search goes on
    // inside the first Arm and does not return to a second one.
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& owner = *parent;
  std::unique_ptr<Node> self = Detach();
  parent = &owner;
  // The count no longer includes this node: of three siblings two are left, so index 5 is clamped
  // to 2, which is the end.
  owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
  SceneTree::Get().MarkReshaped();
  MarkChanged();
}

void Node::SetLocalPosition(Vec3 position) {
  // Resting tweens are brought up to date first, so that the comparison below sees the current
  // value and the new one replaces it.
  ShowTweens();
  if (std::exchange(localPosition, position) != position) OnTransformChanged();
}

void Node::SetLocalScale(Vec3 scale) {
  ShowTweens();
  if (std::exchange(localScale, scale) != scale) OnTransformChanged();
}

void Node::SetLocalRotation(Vec3 degrees) {
  ShowTweens();
  if (std::exchange(localRotation, degrees) != degrees) OnTransformChanged();
}

void Node::SetPosition(Vec3 position) {
  if (position != Position()) SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Vec3 Node::WorldScale() const {
  ShowTweens();
  return parent ? parent->WorldScale() * localScale : localScale;
}

// Exact while all rotations are about one axis, which is the case in a flat scene.
Vec3 Node::WorldRotation() const {
  ShowTweens();
  return parent ? parent->WorldRotation() + localRotation : localRotation;
}

const Mat4& Node::LocalToWorld() const {
  ShowTweens();
  if (worldMatrixIsStale) {
    Mat4 local = glm::scale(RotationMatrix(localRotation), localScale);
    // The translation is put in after rotation and scale, so neither of them acts on it.
    local[3] = Vec4(localPosition, 1);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldMatrixIsStale = false;
  }
  return localToWorld;
}

Vec3 Node::TransformPoint(Vec3 local) const {
  return LocalToWorld() * Vec4(local, 1);
}

// Undoes the transforms from the top down, at each level first the translation, then the rotation,
// then the scale. For a top node at x = 1 with scale 2, world x = 5 gives an offset of 4 and a
// local x of 2. No matrix is inverted, so a zero scale does no harm.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  ShowTweens();
  const Vec3 offset = (parent ? parent->InverseTransformPoint(world) : world) - localPosition;
  // A row vector times a rotation is the inverse rotation.
  const Vec3 unrotated = localRotation == Vec3(0) ? offset : Vec3(Vec4(offset, 0) * RotationMatrix(localRotation));
  return DivideOrZero(unrotated, localScale);
}

void Node::OnTransformChanged() {
  InvalidateWorldMatrix();
  MarkChanged();
}

void Node::InvalidateWorldMatrix() {
  // A stale node never has a fresh descendant.
  if (std::exchange(worldMatrixIsStale, true)) return;
  for (const auto& child : children) child->InvalidateWorldMatrix();
}

void Node::ShowRestingTweens() const {
  // Cleared before the call, so that reading this node's values on the way does not lead back
  // here.
  hasRestingTweens = false;
  TweenEngine::Get().RouseOn(*this);
}

void Node::MarkChanged() const {
  if (activeInHierarchy) SceneTree::Get().MarkChanged();
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.node = this;
  SceneTree::Get().MarkReshaped();
  if (IsDestroyed()) added.Expire();
  // The node is already set, so OnAttach can use it; creation and enabling follow only if the node
  // is active.
  added.OnAttach();
  added.CreateIfActive();
  added.RefreshEnabled();
}

void Node::CollectComponents(std::vector<Component*>& found, Inactive inactive) const {
  // Leaves out the whole branch, which loses nothing, as no node below an inactive one is active.
  if (inactive == Inactive::Skip && !activeInHierarchy) return;
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found, inactive);
}

void Node::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with malloc and therefore freed with std::free; when
  // demangling fails it is null, and the raw name is shown.
  const std::unique_ptr<char, decltype(&std::free)> typeName(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(fmt::format("{} has no {}", Path(), typeName ? typeName.get() : type.name()));
}

}  // namespace Glimmet
