/*
 * Copies the sprite pair of the current colour version into the neighbouring resolver, so that
 * later resolves use it too. Versions other than 1 and 2 leave the resolver's own sprites in
 * place.
 */
#include "game/ui/theme/color_sprite_changer.h"

#include "engine/ui/image.h"
#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {

void ColorSpriteChanger::OnEnable() {
  Subscribe<&ColorSpriteChanger::SetColor>(Actions::OnGameColorChanged);
}

void ColorSpriteChanger::SetColor() {
  const int version = *GameData::PEXO_color_version;
  if (version != 1 && version != 2) return;
  auto& resolver = GetNode().Require<UIResolver>();
  resolver.lightModeSprite = version == 1 ? v1SpriteLightMode : v2SpriteLightMode;
  resolver.darkModeSprite = version == 1 ? v1SpriteDarkMode : v2SpriteDarkMode;
  // When colours change, the resolvers repaint before this event is raised, so the image needs the
  // new sprite directly.
  GetNode().Require<Image>().SetSprite(UserData::DarkMode() ? resolver.darkModeSprite : resolver.lightModeSprite);
}

}  // namespace Glimmet::Pexo
