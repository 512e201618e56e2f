/*
 * Holds a light and a dark sprite for each of two colour versions and applies the matching pair on
 * creation and when the game's colours change.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Beside an image and its `UIResolver`, swaps their sprites with the palette's variant.
class ColorSpriteChanger : public Component {
 public:
  // Both light sprites come before the dark ones. All four share a type, so a mix-up would
  // compile.
  ColorSpriteChanger(Sprite v1SpriteLightMode, Sprite v2SpriteLightMode, Sprite v1SpriteDarkMode,
                     Sprite v2SpriteDarkMode)
      : v1SpriteLightMode(std::move(v1SpriteLightMode)),
        v2SpriteLightMode(std::move(v2SpriteLightMode)),
        v1SpriteDarkMode(std::move(v1SpriteDarkMode)),
        v2SpriteDarkMode(std::move(v2SpriteDarkMode)) {}

  void SetColor();

  Sprite v1SpriteLightMode;
  Sprite v2SpriteLightMode;
  Sprite v1SpriteDarkMode;
  Sprite v2SpriteDarkMode;

 private:
  // The resolver and the image are required here already, so add this component after them.
  void OnCreate() override { SetColor(); }
  void OnEnable() override;
};

}  // namespace Glimmet::Pexo
