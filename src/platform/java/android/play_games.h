#pragma once

#include <filesystem>

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// Where the player's saved-game slots are kept: the setting `cloud.folder`, or a folder beside the data folder. Both
/// outlive the data folder, so that a reinstall or a second device finds them.
std::filesystem::path CloudFolder();

/// The maker's saved-games plug-in over Play Games (sign-in and text slots), and the App Set ID task of Google Play
/// services. Answers come on the task thread a little later.
///
/// `sdk.java.play_games_sign_in`: "fail" or "refuse" ends every sign-in without success. `sdk.java.play_games_slots`:
/// "fail" answers every slot call with a service error, "silent" never answers. Offline, slot calls answer a network
/// error; without a signed-in player, not signed in.
void DefinePlayGames(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
