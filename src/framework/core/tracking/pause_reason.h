#pragma once

#include <string>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// Why the player is out of the game, as flags. Unknown is the system's own pause; the last three are masks.
GLIMMET_ENUM(PauseReason, None = 0, Unknown = 1, Interstitial = 2, RewardedVideo = 4, Purchase = 8, NativeConsent = 16,
             InAppRating = 32, NotificationConsent = 64, Share = 128, SettingsOpened = 256, Internal = 510, User = 1,
             All = 2147483647);

constexpr PauseReason operator|(PauseReason first, PauseReason second) {
  return static_cast<PauseReason>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr PauseReason Without(PauseReason reasons, PauseReason removed) {
  return static_cast<PauseReason>(static_cast<int>(reasons) & ~static_cast<int>(removed));
}

/// Whether the two have a flag in common.
constexpr bool HasAny(PauseReason reasons, PauseReason wanted) {
  return Without(reasons, wanted) != reasons;
}

/// A member's name, or those of the flags joined by ", ".
std::string PauseReasonText(PauseReason reasons);

}  // namespace Glimmet::Vorn::Ostrel::Core
