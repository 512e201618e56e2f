#pragma once

// The vocabulary of the ad system. Member names and values reach analytics and stored keys as they stand.

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::Monetization {

/// `RewardedInter` is no third format: it names the choice, by price, between an interstitial and a rewarded ad.
GLIMMET_ENUM(AdType, Unknown = -1, Banner = 0, Inter = 1, Rewarded = 2, RewardedInter = 3);

GLIMMET_ENUM(Mediations, Max = 0, LevelPlay = 1);

/// The answer to a request to show an interstitial.
GLIMMET_ENUM(AdAttemptResult, Success = 1, FailedToPlay = -80, SceneRestriction = -81, LowLevel = -90, NoAds = -91,
             Cooldown = -92, LevelCooldown = -921, NoConnection = -93, NoConnectionWithFill = -931, SessionLimit = -94,
             LowEcpm = -95, NoFill = -99, NoFillFirstRequest = -991, NotReady = -100);

/// The answer to a request to show a rewarded ad. It may also hold an interstitial's code that is no member here:
/// anything but `Success` means no reward.
GLIMMET_ENUM(RewardedAttemptResult, Success = 1, Aborted = -1, FailedToPlay = -80, NoAds = -91, Cooldown = -92,
             NoConnection = -93, NoConnectionWithFill = -931, NoFill = -99, NoFillFirstRequest = -991, NotReady = -100);

}  // namespace Glimmet::Vorn::Ostrel::Monetization
