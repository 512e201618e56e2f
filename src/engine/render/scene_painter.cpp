#include "engine/render/scene_painter.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/base/engine_log.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet {
namespace {

struct Entry {
  Renderer* renderer;
  const SpriteMask* mask;
  float z;
  size_t treeOrder;
};

void Collect(const Node& node, const SpriteMask* mask, std::vector<Entry>& entries) {
  const SpriteMask* childMask = mask;
  for (const auto& component : node.OwnedComponents()) {
    Component& part = *component;
    if (!part.IsActiveAndEnabled()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(&part)) {
      entries.push_back({renderer, renderer->IsMasked() ? mask : nullptr, node.Position().z, entries.size()});
    } else if (typeid(part) == typeid(SpriteMask)) {
      childMask = static_cast<const SpriteMask*>(&part);
    }
  }
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActiveInHierarchy()) Collect(*child, childMask, entries);
  }
}

}  // namespace

void PaintScene(DrawList& list) {
  std::vector<Entry> entries;
  Collect(SceneTree::Get().PersistentRoot(), nullptr, entries);
  Collect(SceneTree::Get().SceneRoot(), nullptr, entries);
  std::ranges::sort(entries, {}, [](const Entry& entry) {
    return std::tuple(entry.renderer->SortingOrder(), -entry.z, entry.treeOrder);
  });

  for (const Entry& entry : entries) {
    list.ClearClips();
    if (entry.mask) {
      list.SetTransform(entry.mask->GetNode().LocalToWorld());
      list.PushClip(entry.mask->LocalBounds(), entry.mask->CornerRadius());
    }
    list.SetTransform(entry.renderer->GetNode().LocalToWorld());
    Guarded("a renderer", [&] { entry.renderer->Draw(list); });
  }
}

}  // namespace Glimmet
