/*
 * Reads, flips and draws one of two stored flags. `Toggle` stores the new value first and then
 * animates towards it, while `Reset` places everything without a tween.
 */
#include "game/ui/controls/settings_toggle.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/data/user_data.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/theme/color_correction_handler.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kKnobSeconds = 0.2f;
constexpr float kTrackSeconds = 0.25f;

}  // namespace

bool SettingsToggle::GetActiveness() const {
  return toggleType == ToggleType::ColorBlind ? UserData::ColorBlindMode() : UserData::DarkMode();
}

void SettingsToggle::SetActiveness(bool activeness) const {
  if (toggleType == ToggleType::ColorBlind) {
    UserData::ColorBlindMode.Set(activeness);
    // This call takes no value, so the flag is stored before it.
    ColorCorrectionHandler::Instance->SetColorBlindMode();
  } else {
    UserData::DarkMode.Set(activeness);
    UIManager::Instance->UpdateUIMode();
    // Every dark mode change made through here also sets this flag, whichever way the switch goes.
    UserData::DarkModeChangedManually.Set(true);
  }
}

void SettingsToggle::Toggle() const {
  const bool on = !GetActiveness();
  SetActiveness(on);
  TweenAnchoredPosition(RectOf(*circle), Axis::X, on ? onPosX : offPosX, kKnobSeconds);
  // The two fills are opposites: on means outline 0 and fill 1, off means outline 1 and fill 0.
  TweenFill(outline, on ? 0 : 1, kTrackSeconds);
  TweenFill(fill, on ? 1 : 0, kTrackSeconds);
}

void SettingsToggle::Reset() const {
  const bool on = GetActiveness();
  // This also puts the knob's y back to 0, while `Toggle` moves x alone.
  RectOf(*circle).SetAnchoredPosition({on ? onPosX : offPosX, 0});
  outline->SetFillAmount(on ? 0 : 1);
  fill->SetFillAmount(on ? 1 : 0);
}

}  // namespace Glimmet::Pexo
