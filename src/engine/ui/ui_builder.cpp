/*
 * Assembles ready-made canvas elements out of nodes and components. `AddRect` is the base step: it
 * creates the child and places its rectangle, and the image, label and composite builders put
 * their components on such nodes. The larger controls build their inner nodes first where the
 * component needs them, and return the component, from which the caller reaches the node.
 */
#include "engine/ui/ui_builder.h"

#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_mask.h"

namespace Glimmet {

Canvas& AddCanvas(Node& parent, std::string name, int sortingOrder, const CanvasScaler& scaler) {
  const bool isNested = Canvas::RootOf(parent) != nullptr;
  Node& node = AddRect(parent, std::move(name), isNested ? Place::Stretch() : Place{});
  Canvas& canvas = node.Add<Canvas>(scaler);
  canvas.SetSortingOrder(sortingOrder);
  canvas.SetOverrideSorting(isNested);
  node.Add<GraphicRaycaster>();
  return canvas;
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<RectTransform>(place);
  return node;
}

Image& AddImage(Node& parent, std::string name, const Place& place, Sprite sprite, Color color) {
  return AddRect(parent, std::move(name), place).Add<Image>(std::move(sprite), color);
}

Image& AddImage(Node& parent, std::string name, const Place& place, Color color) {
  return AddImage(parent, std::move(name), place, Sprite{}, color);
}

Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text, const TextFormat& format,
                Color color) {
  return AddRect(parent, std::move(name), place).Add<Label>(std::move(text), format, color);
}

Graphic& CatchTouches(Node& node) {
  Graphic* graphic = node.FindComponent<Graphic>();
  // A graphic that is already there is reused and keeps its look; only a bare node gets a clear
  // image.
  if (!graphic) graphic = &node.Add<Image>(Sprite{}, Color::Clear());
  graphic->SetRaycastTarget(true);
  return *graphic;
}

Slider& AddProgressBar(Node& parent, std::string name, const Place& place, const Sprite& sprite, Color trackColor,
                       Color fillColor) {
  Node& track = AddImage(parent, std::move(name), place, sprite, trackColor).GetNode();
  Slider& slider = track.Add<Slider>();
  // A fill that is shorter than its own rounded ends would stick out of the track's.
  Node& groove = AddRect(track, "Groove");
  // The border is in pixels and the mask wants units: a left border of 32 at 2 pixels per unit
  // gives a radius of 16.
  groove.Add<RectMask>(sprite.border.left / sprite.pixelsPerUnit);
  slider.SetFill(AddImage(groove, "Fill", Place::Stretch(), sprite, fillColor).GetRect());
  return slider;
}

ScrollView& AddScrollView(Node& parent, std::string name, const Place& place, Axis axis) {
  Node& view = AddRect(parent, std::move(name), place);
  view.Add<RectMask>();
  // The view itself has no graphic, so without this a touch between the rows would find nothing of
  // the view to hit.
  CatchTouches(view);
  // As high as the view and 0 wide; the fitter sets the width, and the pivot on the left edge
  // makes it grow to the right.
  const Place leftBand{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {0, 0}};
  Node& content = AddRect(view, "Content", axis == Axis::Y ? Place::TopBand(0, 0) : leftBand);
  content.Add<ContentFitter>(axis == Axis::Y ? Fit::Height : Fit::Width);
  return view.Add<ScrollView>(RectOf(content), axis);
}

Dropdown& AddDropdown(Node& parent, std::string name, const Place& place, const TextFormat& format, Color textColor,
                      Color boxColor) {
  Node& box = AddImage(parent, std::move(name), place, boxColor).GetNode();
  CatchTouches(box);
  return box.Add<Dropdown>(AddLabel(box, "Caption", Place::Stretch(), "", format, textColor), boxColor);
}

}  // namespace Glimmet
