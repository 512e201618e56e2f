#pragma once

#include <string>
#include <string_view>

#include "play/player.h"

namespace Glimmet {

/// The testers' access code that the tests' remote configuration serves: the shipped content has none.
constexpr std::string_view kTestAdminCode = "glimmer";
/// The setting that has the local backend serve `kTestAdminCode`, for a `Player` who is to become a tester.
inline const std::string kAdminCodeSetting = "backend.remote_config.OSK_admin_key=" + std::string(kTestAdminCode);

/// Taps the hidden sequence of `code` into the game, by the driver's touches.
void EnterAdminCode(Player& player, std::string_view code = kTestAdminCode);

/// Opens the admin panel by its floating button.
void OpenAdminPanel(Player& player);

}  // namespace Glimmet
