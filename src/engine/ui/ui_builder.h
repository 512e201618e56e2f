#pragma once

/// The words in which scenes describe their screens. Each adds a last child to `parent`:
///
///     Node& hud = AddCanvas(root, "Hud", kHudOrder).GetNode();
///     Node& bar = AddImage(hud, "Bar", Place::TopBand(-40, 120, 32), Sprites::Get("pill")).GetNode();
///     title = AddLabel(bar, "Title", Place::Stretch(Insets::All(12)), "Level 7", {.size = 56, .minSize = 32});

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace Glimmet {

/// A layer that takes touches: a root canvas for the main camera, or below another canvas one that fills its parent
/// and overrides the sorting.
Canvas& AddCanvas(Node& parent, std::string name, int sortingOrder, const CanvasScaler& scaler = {});

Node& AddRect(Node& parent, std::string name, const Place& place = Place::Stretch());
Image& AddImage(Node& parent, std::string name, const Place& place, Sprite sprite, Color color = Color::White());
/// A plain rectangle.
Image& AddImage(Node& parent, std::string name, const Place& place, Color color);
Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text, const TextFormat& format = {},
                Color color = Color::White());

/// Makes the node's rectangle catch touches, giving it an invisible graphic if it has none.
Graphic& CatchTouches(Node& node);

/// A track and its `Fill()`, both drawn with `sprite`, that shows a value and takes no touches.
Slider& AddProgressBar(Node& parent, std::string name, const Place& place, const Sprite& sprite, Color trackColor,
                       Color fillColor);

/// A masked view with a child "Content" that is as wide as the view (or for `Axis::X` as high) and as long as its
/// label or layout. Give `Content()` a layout and put the rows in it.
ScrollView& AddScrollView(Node& parent, std::string name, const Place& place, Axis axis = Axis::Y);

/// A plain box with a child "Caption". Its options are set afterwards.
Dropdown& AddDropdown(Node& parent, std::string name, const Place& place, const TextFormat& format, Color textColor,
                      Color boxColor);

}  // namespace Glimmet
