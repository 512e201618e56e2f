/*
 * Applies the theme to whatever the node carries: an image, a label, a sprite renderer or several
 * of them. Enabling resolves only when needed, while a palette change calls `Resolve` directly.
 * Each resolve first repairs the stored identities, then notes the theme, then paints.
 */
#include "game/ui/theme/ui_resolver.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/data/user_data.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {
namespace {

/// A number of one or two digits that names no member.
template <NamedEnum Identity>
bool IsStale(Identity identity) {
  // For colours, 5 is stale, but 90 is not, since it is `BG`. Numbers from 100 up are left alone.
  const int number = static_cast<int>(identity);
  return number >= 0 && number <= 99 && !IsEnumMember(identity);
}

void ApplyStyle(Label& label, const FontTemplate& style) {
  label.SetFont(style.font);
  label.SetEffects(style.alternativeMaterial);
  // Without auto-sizing both limits are equal, which fixes the size.
  label.SetAutoSize(style.enableAutoSizing ? style.fontSizeMin : style.fontSizeMax, style.fontSizeMax);
}

}  // namespace

void UIResolver::OnEnable() {
  // `isDark` starts as false, so without the first flag a player in the light theme would never
  // get an initial resolve.
  if (!std::exchange(hasResolved, true) || isDark != UserData::DarkMode()) Resolve();
}

void UIResolver::Resolve(const UIResources* uiResources) {
  // Must come before the lookups below, which throw for an identity that the maps lack.
  RepairStaleIdentities();
  isDark = UserData::DarkMode();
  const UIResources& resources = uiResources ? *uiResources : *UIResources::Instance;

  if (const auto image = GetNode().Get<Image>()) {
    Paint(*image, resources);
    // Painting has just replaced the image's colour, so a settings switch above has to show its
    // state again.
    if (!lightModeSprite) RefreshSwitchAbove();
  }
  if (const auto label = GetNode().Get<Label>()) {
    label->SetColor(resources.ColorOf({lightModeColor, darkModeColor}));
    ApplyStyle(*label, resources.UIFonts.at(font));
  }
  if (const auto renderer = GetNode().Get<SpriteRenderer>()) Paint(*renderer, resources);
}

void UIResolver::RepairStaleIdentities() {
  if (IsStale(lightModeColor)) lightModeColor = UIColor::BasicWhite;
  if (IsStale(darkModeColor)) darkModeColor = UIColor::BasicWhite;
  if (IsStale(font)) font = UIFont::ExtraBold48;
}

template <class Shown>
void UIResolver::Paint(Shown& shown, const UIResources& resources) const {
  // The light sprite alone decides between sprites and colours, in the dark theme too.
  if (lightModeSprite) shown.SetSprite(isDark ? darkModeSprite : lightModeSprite);
  // An empty pair is white in both themes, which leaves the sprite untinted.
  shown.SetColor(resources.ColorOf(lightModeSprite ? ColorPair{} : ColorPair{lightModeColor, darkModeColor}));
}

void UIResolver::RefreshSwitchAbove() const {
  const auto button = GetNode().GetInParents<UIButton>();
  if (!button) return;
  const ButtonName name = button->GetButtonName();
  if (name == ButtonName::SettingsSound || name == ButtonName::SettingsMusic || name == ButtonName::SettingsHaptic) {
    button->SetSwitchStateView(button->GetSwitchState());
  }
}

}  // namespace Glimmet::Pexo
