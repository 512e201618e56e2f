#include "engine/render/scene_painter.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet {
namespace {

struct Entry {
  Renderer* renderer;
  /// The nearest above it, which clips it while it is masked.
  const SpriteMask* mask;
  size_t treeOrder;
  /// Read afresh in every frame.
  std::tuple<int, float, size_t> key;
};

/// The enabled renderers, kept until the tree changes its shape, in the order of the last frame drawn.
struct PaintOrder {
  std::vector<Entry> entries;
  uint64_t shapeRevision = 0;
};

void Collect(const Node& node, const SpriteMask* mask, std::vector<Entry>& entries) {
  const SpriteMask* childMask = mask;
  for (const auto& component : node.OwnedComponents()) {
    Component& part = *component;
    if (!part.IsActiveAndEnabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(&part)) {
      entries.push_back({renderer, mask, entries.size(), {}});
    } else if (typeid(part) == typeid(SpriteMask)) {
      childMask = static_cast<const SpriteMask*>(&part);
    }
  }
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActiveInHierarchy()) Collect(*child, childMask, entries);
  }
}

std::vector<Entry>& Entries() {
  PaintOrder& order = Static<PaintOrder>();
  const SceneTree& tree = SceneTree::Get();
  if (order.shapeRevision != tree.ShapeRevision()) {
    order.entries.clear();
    Collect(tree.PersistentRoot(), nullptr, order.entries);
    Collect(tree.SceneRoot(), nullptr, order.entries);
    order.shapeRevision = tree.ShapeRevision();
  }
  // Orders and depths change without a change of shape, but seldom: the last frame's order mostly still holds.
  for (Entry& entry : order.entries) {
    entry.key = {entry.renderer->SortingOrder(), -entry.renderer->GetNode().Position().z, entry.treeOrder};
  }
  if (!std::ranges::is_sorted(order.entries, {}, &Entry::key)) std::ranges::sort(order.entries, {}, &Entry::key);
  return order.entries;
}

}  // namespace

void PaintScene(DrawList& list) {
  for (const Entry& entry : Entries()) {
    list.ClearClips();
    if (entry.mask && entry.renderer->IsMasked()) {
      list.SetTransform(entry.mask->GetNode().LocalToWorld());
      list.PushClip(entry.mask->LocalBounds(), entry.mask->CornerRadius());
    }
    list.SetTransform(entry.renderer->GetNode().LocalToWorld());
    Guarded("a renderer", [&] { entry.renderer->Draw(list); });
  }
}

}  // namespace Glimmet
