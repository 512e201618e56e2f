#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace Glimmet {

/// A component that knows how much room its content takes. Heights are asked for once the widths are settled.
class LayoutSource {
 public:
  virtual float PreferredLength(Axis axis) const = 0;

 protected:
  ~LayoutSource() = default;
};

struct LayoutWishes {
  /// In place of what the node's content would take.
  std::optional<float> width;
  std::optional<float> height;
  /// Its share of the room that is left over along a vertical or horizontal layout.
  float flexible = 0;
  /// The parent's layout leaves the node alone.
  bool ignored = false;

  bool operator==(const LayoutWishes&) const = default;
};

/// Tells the layouts what its node wants.
class LayoutElement : public UiComponent {
 public:
  explicit LayoutElement(const LayoutWishes& wishes = {}) : wishes(wishes) {}

  const LayoutWishes& Wishes() const { return wishes; }

 private:
  LayoutWishes wishes;
};

/// What a node asks of a layout along one axis.
struct LayoutRequest {
  /// The first of these that the node has gives the length: an element's wish, a label or a layout, its present size.
  enum class Origin { Wish, Content, OwnSize };

  Origin origin = Origin::OwnSize;
  float length = 0;
  float flexible = 0;

  static LayoutRequest Of(const RectTransform& rect, Axis axis);
};

}  // namespace Glimmet
