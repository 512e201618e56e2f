#pragma once

/// The themed pieces from which screens are composed. Each adds a last child to `parent`, and follows the theme.

#include <string>
#include <string_view>

#include "engine/ui/ui_builder.h"
#include "game/ui/base/ui_canvas.h"
#include "game/ui/kit/palette.h"

namespace Glimmet::Pexo {

/// How far the darker edge of a card or a button shows below its rectangle.
inline constexpr float kLipHeight = 14;

/// A white sprite, tinted.
Image& AddThemedImage(Node& parent, std::string name, const Place& place, std::string_view sprite, ColorPair colors);
/// A full-colour sprite, undistorted.
Image& AddArt(Node& parent, std::string name, const Place& place, std::string_view sprite);
/// A flat box with corners of any radius; 0 gives a plain rectangle.
Image& AddPanel(Node& parent, std::string name, const Place& place, float radius, ColorPair colors);
/// A raised surface. Add its contents to the node that is returned.
Node& AddCard(Node& parent, std::string name, const Place& place, float radius);

/// An empty label that wraps into even lines, and shrinks to fit.
Label& AddThemedLabel(Node& parent, std::string name, const Place& place, UIFont font, ColorPair colors,
                      Alignment alignment = Alignment::Center);
/// The same, showing the text of `key` in the player's language.
Label& AddLocalizedLabel(Node& parent, const std::string& key, const Place& place, UIFont font, ColorPair colors,
                         Alignment alignment = Alignment::Center);

/// A root canvas with a `Screen` on it, whose `content` fills the canvas and is inactive until it is opened.
template <std::derived_from<UIScreen> Screen>
Screen& AddScreen(Node& parent, std::string name, int sortingOrder) {
  Node& node = AddCanvas(parent, std::move(name), sortingOrder).GetNode();
  Screen& screen = node.Add<Screen>();
  screen.content = AddRect(node, "Content");
  screen.content->template Add<CanvasGroup>();
  screen.content->SetActive(false);
  return screen;
}

/// Lets `part` enter and exit with its canvas, and hands it back.
template <std::derived_from<Component> Part>
Part& WithTransition(Part& part, AnimationStyle style, UIGroup group = UIGroup::Other) {
  part.GetNode().template Add<UITransition>(style, group);
  return part;
}

/// A sheet over the whole screen that catches touches and darkens what lies behind it. Every popup, panel and
/// highlight has the same one, so a screen never turns darker because of what it shows.
Image& AddDim(Node& parent);

}  // namespace Glimmet::Pexo
