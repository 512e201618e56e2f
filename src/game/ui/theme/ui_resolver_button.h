#pragma once

#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {

enum class ButtonLook { Normal, Pressed, SwitchedOff };

/// The resolver of a button's face or icon: it also holds the colours of the pressed and the switched-off look.
class UIResolverButton : public UIResolver {
 public:
  UIResolverButton(ColorPair normal, ColorPair pressed, ColorPair switchedOff = {})
      : UIResolver(normal),
        lightModeColor2(pressed.light),
        darkModeColor2(pressed.dark),
        lightModeColor3(switchedOff.light),
        darkModeColor3(switchedOff.dark) {}

  /// In the player's theme.
  Color ColorFor(ButtonLook look) const;

  UIColor lightModeColor2;
  UIColor darkModeColor2;
  UIColor lightModeColor3;
  UIColor darkModeColor3;
};

}  // namespace Glimmet::Pexo
