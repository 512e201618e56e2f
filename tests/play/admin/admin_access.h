#pragma once

#include <string_view>

#include "play/player.h"

namespace Glimmet {

/// The remote default of the testers' access code, as the shipped content has it.
constexpr std::string_view kShippedAdminCode = "glimmer";

/// Taps the hidden sequence of `code` into the game, by the driver's touches.
void EnterAdminCode(Player& player, std::string_view code = kShippedAdminCode);

/// Opens the admin panel by its floating button.
void OpenAdminPanel(Player& player);

}  // namespace Glimmet
