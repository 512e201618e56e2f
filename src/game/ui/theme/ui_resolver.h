#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "game/ui/theme/theme_names.h"

namespace Glimmet::Pexo {

class UIResources;

/// Gives the image, label or sprite on its node the theme's colour, and a label its text style. Add it after them.
/// It resolves when it is first enabled, and catches up with a change of theme whenever it is enabled again.
class UIResolver : public Component {
 public:
  explicit UIResolver(ColorPair colors = {}, UIFont font = UIFont::ExtraBold48)
      : lightModeColor(colors.light), darkModeColor(colors.dark), font(font) {}

  /// Null means the shared resources.
  void Resolve(const UIResources* uiResources = nullptr);

  UIColor lightModeColor;
  UIColor darkModeColor;
  /// When set, these are shown untinted in place of a colour.
  Sprite lightModeSprite;
  Sprite darkModeSprite;
  UIFont font;

 private:
  void OnEnable() override;
  void RepairStaleIdentities();
  template <class Shown>
  void Paint(Shown& shown, const UIResources& resources) const;
  void RefreshSwitchAbove() const;

  bool hasResolved = false;
  bool isDark = false;
};

}  // namespace Glimmet::Pexo
