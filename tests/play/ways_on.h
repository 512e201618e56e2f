#pragma once

#include <string_view>

namespace Glimmet {

/// The buttons that lead on from any screen towards a level, the most urgent first. The soak and the benchmarks play
/// on with these: a new screen that blocks play needs its way out here.
inline constexpr std::string_view kWaysOn[] = {"StoreCancel", "UpdateLater", "PrivacyAccept", "ConsentAgree",
                                               "Collect",     "Claim",       "Restart",       "PopupClose",
                                               "Owe",         "RegularPlay", "AdClose"};

/// The testers' tools that can cover a level, each by its way out.
inline constexpr std::string_view kToolsAway[] = {"Console.Close", "LevelTest.Close", "AdminClose"};

}  // namespace Glimmet
