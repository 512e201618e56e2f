/*
 * Builds each widget from a plain image or label and, where it follows the theme, a `UIResolver`
 * that holds its colour pair and, for labels, its font. `UIManager::UpdateUIMode` resolves these
 * again when the theme changes; `AddArt` and `AddDim` add none and keep their own colours. Panels
 * build on themed images, cards on panels, and localized labels on themed ones.
 */
#include "game/ui/kit/widgets.h"

#include "engine/render/sprites.h"
#include "game/ui/text/localized_text.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kPanelSpriteRadius = 48;
constexpr Color kDimColor = Color::Hex(0x150C3E);
constexpr float kDimOpacity = 0.66f;

}  // namespace

Image& AddThemedImage(Node& parent, std::string name, const Place& place, std::string_view sprite, ColorPair colors) {
  Image& image = AddImage(parent, std::move(name), place, Sprites::Get(sprite));
  image.GetNode().Add<UIResolver>(colors);
  return image;
}

Image& AddArt(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  Image& image = AddImage(parent, std::move(name), place, Sprites::Get(sprite));
  image.SetPreserveAspect(true);
  return image;
}

Image& AddPanel(Node& parent, std::string name, const Place& place, float radius, ColorPair colors) {
  Image& image = AddThemedImage(parent, std::move(name), place, "round_48", colors);
  // The border is scaled from the sprite's radius of 48: a radius of 72 gives 1.5, and one of 60
  // gives 1.25.
  image.SetBorderScale(radius / kPanelSpriteRadius);
  // With no corners to draw, the sprite is dropped and the tinted box remains.
  if (radius == 0) image.SetSprite({});
  return image;
}

Node& AddCard(Node& parent, std::string name, const Place& place, float radius) {
  Node& card = AddRect(parent, std::move(name), place);
  // Only the strip that shows is drawn, since a card can cover most of the screen.
  AddPanel(card, "Lip", Place::BottomBand(-kLipHeight, 2 * radius + kLipHeight), radius, Palette::kSurfaceLip);
  // Added after the lip so that it covers it, but for the lowest 14 units. For a radius of 72 the
  // lip is 2 * 72 + 14 = 158 high, which leaves room for its round corners at both ends.
  AddPanel(card, "Surface", Place::Stretch(), radius, Palette::kSurface);
  return card;
}

Label& AddThemedLabel(Node& parent, std::string name, const Place& place, UIFont font, ColorPair colors,
                      Alignment alignment) {
  Label& label = AddLabel(parent, std::move(name), place, "", {.alignment = alignment, .balanced = true});
  label.GetNode().Add<UIResolver>(colors, font);
  return label;
}

Label& AddLocalizedLabel(Node& parent, const std::string& key, const Place& place, UIFont font, ColorPair colors,
                         Alignment alignment) {
  // The key doubles as the node's name.
  Label& label = AddThemedLabel(parent, key, place, font, colors, alignment);
  label.GetNode().Add<Vorn::Ostrel::Tools::LocalizedTMP>(key);
  return label;
}

Image& AddDim(Node& parent) {
  // Screens are lifted above a tall banner strip; their dim still reaches the bottom of the screen, over the strip.
  constexpr float kBelowLiftedContent = 600;
  Image& dim =
      AddImage(parent, "Dim", Place::Stretch({0, 0, 0, -kBelowLiftedContent}), kDimColor.WithAlpha(kDimOpacity));
  dim.SetRaycastTarget(true);
  return dim;
}

}  // namespace Glimmet::Pexo
