/*
 * Owns the live palette: it starts from the designed values, overlays the chosen variant, and
 * pushes later changes to the resolvers first and to event listeners afterwards.
 */
#include "game/ui/theme/ui_resources.h"

#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/preload_manager.h"
#include "game/ui/theme/designed_theme.h"
#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

constexpr int kPrimarySteps = 12;

UIColor Step(UIColor lightest, int step) {
  return static_cast<UIColor>(static_cast<int>(lightest) + step);
}

}  // namespace

// The fonts read `UIColors`, so that member must stay declared before `UIFonts`.
UIResources::UIResources() : UIColors(DesignedColors()), UIFonts(DesignedFonts(UIColors)) {}

void UIResources::OnCreate() {
  Instance = this;
  SetupColors(true);
}

void UIResources::SetupColors(bool isInit) {
  const int version = *GameData::PEXO_color_version;
  if (version == 1 || version == 2) {
    const UIColor variant = version == 1 ? UIColor::V1P_700 : UIColor::V2P_700;
    for (int step = 0; step < kPrimarySteps; ++step) {
      // With version 2, step 7 copies `V2P` (708) onto `P` (108).
      UIColors[Step(UIColor::P_700, step)] = UIColors.at(Step(variant, step));
    }
    // Outlines hold copies of the old primary colours until the styles are rebuilt.
    UIFonts = DesignedFonts(UIColors);
  }
  if (isInit) return;
  // Inactive resolvers are included because enabling them later only checks for a change between
  // light and dark.
  for (const auto& resolver : PreloadManager::Instance->GetNode().GetAllInChildren<UIResolver>(Inactive::Include)) {
    resolver->Resolve(this);
  }
  Actions::OnGameColorChanged.Raise();
}

Color UIResources::ColorOf(ColorPair pair) const {
  return UIColors.at(UserData::DarkMode() ? pair.dark : pair.light);
}

}  // namespace Glimmet::Pexo
