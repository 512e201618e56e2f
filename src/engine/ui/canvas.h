#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet {

class CanvasGroup;
class Graphic;
class RectMask;

/// How a root canvas turns the screen's pixels into canvas units.
struct CanvasScaler {
  enum class Mode {
    /// The canvas is at least as large as the reference, on both axes.
    Expand,
    /// It has the reference's width at `match` 0, its height at 1, and a blend in between.
    Match,
    /// One unit is one pixel.
    Pixels,
  };

  Vec2 referenceResolution{1080, 1920};
  Mode mode = Mode::Expand;
  float match = 0;

  float PixelsPerUnit(Vec2 screenSize) const;
};

/// Converts between the world's plane and screen pixels from the bottom left.
struct ScreenMapping {
  Vec2 origin{0};
  float unitsPerPixel = 1;

  Vec2 ToWorld(Vec2 screenPoint) const { return origin + screenPoint * unitsPerPixel; }
  Vec2 ToScreen(Vec2 worldPoint) const { return (worldPoint - origin) / unitsPerPixel; }
};

/// Draws the graphics of its subtree in tree order, as one layer among the world's sprites.
///
/// A root canvas sizes, scales and moves its node to cover its camera's view, and follows the camera at the end of each
/// frame. A canvas below another one is drawn with it, unless it overrides the sorting: then it is a layer of its own,
/// still faded by the groups above it but no longer clipped by the masks. A disabled canvas hides its subtree.
class Canvas : public Renderer {
 public:
  /// One node of the layer, with what it draws, as the layer's walk finds it.
  struct Step {
    const Node* node = nullptr;
    const CanvasGroup* group = nullptr;
    const Graphic* graphic = nullptr;
    /// Only on a node with children.
    const RectMask* mask = nullptr;
    /// The step after its subtree.
    size_t end = 0;
  };

  explicit Canvas(const CanvasScaler& scaler = {}) : scaler(scaler) {}

  /// The main camera, unless another was set.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> value);
  void SetScaler(const CanvasScaler& value);
  bool OverridesSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value);

  bool IsRoot() const;
  /// Whether it is sorted by its own order.
  bool IsLayer() const { return overrideSorting || IsRoot(); }
  /// The root canvas's screen pixels to one canvas unit.
  float ScaleFactor() const;

  /// The topmost canvas at or above the node; null when there is none.
  static const Canvas* RootOf(const Node& node);
  /// Whether a walk of a layer goes on into this node: it is neither hidden nor a layer of its own.
  static bool SharesParentLayer(const Node& node);
  /// Through the camera of the node's root canvas. With no camera at all, a world unit is a pixel.
  static ScreenMapping MappingFor(const Node& node);

  /// Brings all root canvases and layouts up to date. The runtime does so before each frame is drawn; call it to read
  /// the result earlier. Costs nothing while nothing has changed.
  static void UpdateAll();

  void Draw(DrawList& list) override;

 protected:
  void OnAttach() override;
  void OnEnable() override;

 private:
  void Enlist();
  void FitToCamera();

  /// What a root canvas's place followed when it was last fitted, and the place that it was given.
  struct Fit {
    Vec2 screenSize{};
    float pixelsPerUnit = 0;
    Rect view{};
    float depth = 0;
    Mat4 parentToWorld{};
    Vec3 localPosition{};
    Vec3 localScale{};
    Vec2 size{};
    Vec2 pivot{};

    bool operator==(const Fit&) const = default;
  };

  /// The walk of the layer, kept while the tree keeps its shape. A copy's is stale at once, as it joins the tree.
  struct DrawnLayer {
    uint64_t shapeRevision = 0;
    /// From the nearest up.
    std::vector<const CanvasGroup*> groupsAbove;
    /// Empty unless it is a layer, and while a canvas above it is switched off.
    std::vector<Step> steps;
  };

  CanvasScaler scaler;
  Ref<Camera> camera;
  bool overrideSorting = false;
  /// Whether it is a root, as of a shape of the tree.
  mutable std::pair<uint64_t, bool> rootness{0, false};
  Ref<RectTransform> rect;
  std::optional<Fit> fitted;
  DrawnLayer drawn;
};

}  // namespace Glimmet
