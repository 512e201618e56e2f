#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/ui/theme/theme_names.h"

namespace Glimmet::Pexo {

struct FontTemplate {
  std::string font;
  /// An outline or a shadow, where the style has one.
  TextEffects alternativeMaterial;
  bool enableAutoSizing = true;
  float fontSizeMax = 0;
  float fontSizeMin = 0;
};

/// The one palette and the text styles, which every `UIResolver` reads.
class UIResources : public Component {
 public:
  static inline Ref<UIResources> Instance;

  UIResources();

  /// Copies the remotely chosen variant onto the primary ramp. Unless `isInit`, everything that shows follows.
  void SetupColors(bool isInit);

  /// The pair's colour in the player's theme.
  Color ColorOf(ColorPair pair) const;

  std::map<UIColor, Color> UIColors;
  std::map<UIFont, FontTemplate> UIFonts;

 private:
  void OnCreate() override;
};

}  // namespace Glimmet::Pexo
