/*
 * Starts from the normal pair, replaces it for a pressed or switched-off look, and lets the shared
 * palette choose between light and dark.
 */
#include "game/ui/theme/ui_resolver_button.h"

#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {

Color UIResolverButton::ColorFor(ButtonLook look) const {
  ColorPair pair{lightModeColor, darkModeColor};
  if (look == ButtonLook::Pressed) pair = {lightModeColor2, darkModeColor2};
  if (look == ButtonLook::SwitchedOff) pair = {lightModeColor3, darkModeColor3};
  return UIResources::Instance->ColorOf(pair);
}

}  // namespace Glimmet::Pexo
