#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/statics.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/rect_mask.h"

namespace Glimmet {
namespace {

/// How far in front of its camera a canvas lies; this sorts it among renderers of the same order.
constexpr float kPlaneDistance = 10;

struct CanvasState {
  /// Inactive ones too, so that world positions can be read in a canvas that does not show yet.
  std::vector<Ref<Canvas>> canvases;
  uint64_t updatedRevision = 0;
};

void DrawSubtree(DrawList& list, const Node& node, float opacity) {
  if (const auto* group = FindEnabled<CanvasGroup>(node)) opacity *= group->Alpha();
  if (opacity <= 0) return;

  if (const auto* graphic = FindEnabled<Graphic>(node)) {
    list.SetTransform(node.LocalToWorld());
    graphic->Draw(list, opacity);
  }
  if (node.ChildCount() == 0) return;

  const auto* mask = FindEnabled<RectMask>(node);
  if (mask) {
    list.SetTransform(node.LocalToWorld());
    list.PushClip(mask->GetRect().LocalRect(), mask->CornerRadius());
  }
  for (const auto& child : node.OwnedChildren()) {
    if (Canvas::SharesParentLayer(*child)) DrawSubtree(list, *child, opacity);
  }
  if (mask) list.PopClip();
}

}  // namespace

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
  if (mode == Mode::Pixels) return 1;
  const Vec2 ratio = screenSize / referenceResolution;
  return mode == Mode::Expand ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Ref<Camera> Canvas::GetCamera() const {
  return camera ? camera : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> value) {
  camera = std::move(value);
  FitToCamera();
}

void Canvas::SetScaler(const CanvasScaler& value) {
  scaler = value;
  GetNode().MarkChanged();
}

void Canvas::SetOverrideSorting(bool value) {
  overrideSorting = value;
  GetNode().MarkChanged();
}

float Canvas::ScaleFactor() const {
  return RootOf(GetNode())->scaler.PixelsPerUnit(Screen::Size());
}

const Canvas* Canvas::RootOf(const Node& node) {
  const Ref<Node> parent = node.Parent();
  const Canvas* above = parent ? RootOf(*parent) : nullptr;
  return above ? above : node.FindComponent<Canvas>();
}

bool Canvas::SharesParentLayer(const Node& node) {
  if (!node.IsActiveSelf()) return false;
  const auto* nested = node.FindComponent<Canvas>();
  return !nested || (nested->IsEnabled() && !nested->overrideSorting);
}

ScreenMapping Canvas::MappingFor(const Node& node) {
  const Canvas* root = RootOf(node);
  const Ref<Camera> viewer = root ? root->GetCamera() : Camera::Main();
  if (!viewer) return {};
  const Rect view = viewer->View();
  return {view.Min(), view.height / Screen::Size().y};
}

void Canvas::UpdateAll() {
  CanvasState& state = Static<CanvasState>();
  if (state.updatedRevision == SceneTree::Get().Revision()) return;
  std::erase_if(state.canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : state.canvases) canvas->FitToCamera();
  LayoutController::ArrangeAll();
  state.updatedRevision = SceneTree::Get().Revision();
}

void Canvas::Draw(DrawList& list) {
  if (!IsLayer()) return;
  const Ref<Node> parent = GetNode().Parent();
  DrawSubtree(list, GetNode(), parent ? CanvasGroup::EffectOn(*parent).opacity : 1);
}

void Canvas::OnAttach() {
  GetNode().GetOrAdd<RectTransform>();
  Enlist();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Enlist();
}

void Canvas::Enlist() {
  std::vector<Ref<Canvas>>& canvases = Static<CanvasState>().canvases;
  if (std::ranges::find(canvases, Ref<Canvas>(this)) == canvases.end()) canvases.emplace_back(this);
  FitToCamera();
}

void Canvas::FitToCamera() {
  if (!IsRoot()) return;
  Node& node = GetNode();
  const float pixelsPerUnit = scaler.PixelsPerUnit(Screen::Size());
  const ScreenMapping mapping = MappingFor(node);
  const Ref<Camera> viewer = GetCamera();
  const Ref<Node> parent = node.Parent();

  RectOf(node).SetSize(Screen::Size() / pixelsPerUnit);
  const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
  if (parentScale.x * parentScale.y * parentScale.z == 0) return;
  node.SetLocalScale(pixelsPerUnit * mapping.unitsPerPixel / parentScale);
  const float depth = viewer ? viewer->GetNode().Position().z + kPlaneDistance : 0;
  node.SetPosition(Vec3(mapping.ToWorld(Screen::Size() * RectOf(node).Pivot()), depth));
}

}  // namespace Glimmet
