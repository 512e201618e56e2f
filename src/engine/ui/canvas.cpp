/*
 * Fits root canvases to their cameras and draws each layer from a flattened walk of its nodes.
 * `UpdateAll` fits the canvases before it arranges the layouts, then notes the tree's revision, so
 * that an unchanged tree costs one comparison. `Draw` walks the nodes again only when the tree's
 * shape revision has moved; opacities, transforms and clips are read afresh each time. A nested
 * canvas that does not override the sorting is walked as part of the layer above it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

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

/// Lists the nodes of a layer depth first, with what each of them draws.
void ListSteps(const Node& node, std::vector<Canvas::Step>& steps) {
  // An index, not a reference, because the recursion grows the vector and may move its elements. A
  // node with two leaf children gets index 0 and end 3; the leaves at 1 and 2 end at 2 and 3.
  const size_t index = steps.size();
  steps.push_back({.node = &node,
                   .group = FindEnabled<CanvasGroup>(node),
                   .graphic = FindEnabled<Graphic>(node),
                   .mask = node.ChildCount() > 0 ? FindEnabled<RectMask>(node) : nullptr});
  for (const auto& child : node.OwnedChildren()) {
    if (Canvas::SharesParentLayer(*child)) ListSteps(*child, steps);
  }
  steps[index].end = steps.size();
}

/// Draws the step at `index` and those below it, and tells where the next one begins.
size_t DrawSteps(DrawList& list, std::span<const Canvas::Step> steps, size_t index, float opacity) {
  const Canvas::Step& step = steps[index];
  if (step.group) opacity *= step.group->Alpha();
  // Skips the whole subtree, before any clip is pushed, so pushes and pops stay paired.
  if (opacity <= 0) return step.end;

  if (step.graphic) {
    list.SetTransform(step.node->LocalToWorld());
    step.graphic->Draw(list, opacity);
  }
  // Pushed after the node's own graphic, so a mask clips only what lies below its node. The
  // transform is set here too, as the node may have no graphic.
  if (step.mask) {
    list.SetTransform(step.node->LocalToWorld());
    list.PushClip(step.mask->GetRect().LocalRect(), step.mask->CornerRadius());
  }
  for (size_t child = index + 1; child < step.end;) child = DrawSteps(list, steps, child, opacity);
  if (step.mask) list.PopClip();
  return step.end;
}

}  // namespace

// A 1080 x 2400 screen against 1080 x 1920 gives ratios 1 and 1.25. Expand takes 1, for a canvas
// of 1080 x 2400 units; Match at 0.5 takes the geometric mean, about 1.12.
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
  // The flag decides which layer the subtree is drawn in, so the kept walks of this canvas and of
  // the one above must both go stale.
  SceneTree::Get().MarkReshaped();
  GetNode().MarkChanged();
}

// The root is not null here, as the search finds at least this canvas.
float Canvas::ScaleFactor() const {
  return RootOf(GetNode())->scaler.PixelsPerUnit(Screen::Size());
}

// Keeps the answer for as long as the shape revision stands, which spares a climb to the top on
// each call.
bool Canvas::IsRoot() const {
  if (const uint64_t shape = SceneTree::Get().ShapeRevision(); rootness.first != shape)
    rootness = {shape, RootOf(GetNode()) == this};
  return rootness.second;
}

// Asks the parent first, so the topmost canvas wins. Disabled canvases count too.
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
  // Only the height sets the scale: a view 19.2 units high on 1920 pixels gives 0.01 units per
  // pixel.
  return {view.Min(), view.height / Screen::Size().y};
}

[[gnu::hot]] void Canvas::UpdateAll() {
  CanvasState& state = Static<CanvasState>();
  if (state.updatedRevision == SceneTree::Get().Revision()) return;
  // Must come before the loop, which dereferences every entry.
  std::erase_if(state.canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : state.canvases) canvas->FitToCamera();
  LayoutController::ArrangeAll();
  // Read again instead of reusing the value from the start: fitting and arranging can themselves
  // change the tree, and the next call would then repeat the work.
  state.updatedRevision = SceneTree::Get().Revision();
}

void Canvas::Draw(DrawList& list) {
  if (drawn.shapeRevision != SceneTree::Get().ShapeRevision()) {
    drawn = {.shapeRevision = SceneTree::Get().ShapeRevision()};
    const bool isLayer = IsLayer();
    bool isHidden = false;
    // A layer is drawn apart from the canvases above it, so it has to look up their fading and
    // hiding itself. For a canvas that is no layer the steps stay empty, and the layer above draws
    // it.
    for (const Node* above = GetNode().Parent().Get(); above && isLayer; above = above->Parent().Get()) {
      if (const auto* canvas = above->FindComponent<Canvas>(); canvas && !canvas->IsEnabled()) isHidden = true;
      if (const auto* group = FindEnabled<CanvasGroup>(*above)) drawn.groupsAbove.push_back(group);
    }
    if (isLayer && !isHidden) ListSteps(GetNode(), drawn.steps);
  }
  if (drawn.steps.empty()) return;
  float opacity = 1;
  for (const CanvasGroup* group : std::views::reverse(drawn.groupsAbove)) opacity *= group->Alpha();
  DrawSteps(list, drawn.steps, 0, opacity);
}

void Canvas::OnAttach() {
  // Needed before `Enlist`, whose fitting reads the rectangle.
  rect = GetNode().GetOrAdd<RectTransform>();
  Enlist();
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Enlist();
}

void Canvas::Enlist() {
  std::vector<Ref<Canvas>>& canvases = Static<CanvasState>().canvases;
  // Both attaching and enabling come here, so the search keeps a canvas from being listed twice.
  if (std::ranges::find(canvases, Ref<Canvas>(this)) == canvases.end()) canvases.emplace_back(this);
  FitToCamera();
}

void Canvas::FitToCamera() {
  if (!IsRoot()) return;
  Node& node = GetNode();
  const Ref<Camera> viewer = GetCamera();
  const Ref<Node> parent = node.Parent();
  // Most frames that change something leave the screen, the camera and the canvas where they were.
  Fit fit{.screenSize = Screen::Size(),
          .pixelsPerUnit = scaler.PixelsPerUnit(Screen::Size()),
          .view = viewer ? viewer->View() : Rect{},
          .depth = viewer ? viewer->GetNode().Position().z + kPlaneDistance : 0,
          .parentToWorld = parent ? parent->LocalToWorld() : Mat4(1),
          .localPosition = node.LocalPosition(),
          .localScale = node.LocalScale(),
          .size = rect->Size(),
          .pivot = rect->Pivot()};
  if (fit == fitted) return;

  // As `MappingFor` finds it, without looking for the root.
  const ScreenMapping mapping =
      viewer ? ScreenMapping{fit.view.Min(), fit.view.height / fit.screenSize.y} : ScreenMapping{};
  rect->SetSize(fit.screenSize / fit.pixelsPerUnit);
  const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
  // With a parent scale of zero on some axis the division below has no result, so scale and
  // position are left alone.
  if (parentScale.x * parentScale.y * parentScale.z != 0) {
    // On a 2160 x 3840 screen with two pixels per unit and a view 19.2 units high, a pixel is
    // 0.005 world units, so the scale is 0.01 and 1920 canvas units span the view.
    node.SetLocalScale(fit.pixelsPerUnit * mapping.unitsPerPixel / parentScale);
    node.SetPosition(Vec3(mapping.ToWorld(fit.screenSize * rect->Pivot()), fit.depth));
  }
  // Stores the place as it is after fitting; with the values from before, the next comparison
  // would fail and fit again. If other code moves the node, the comparison fails and the fit is
  // restored.
  fit.localPosition = node.LocalPosition();
  fit.localScale = node.LocalScale();
  fit.size = rect->Size();
  fitted = fit;
}

}  // namespace Glimmet
