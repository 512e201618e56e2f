/*
 * Sorts each run into install, update or continue from the stored list of app versions, then
 * counts the session. `Init` must read that list before it adds the running version, or a first
 * run would no longer find it empty. Later, with the remote values at hand,
 * `ControlForDeletePathBundles` compares the stored bundle edit version with the remote one and
 * deletes the bundles that the remote list names. Both paths meet in
 * `UserData::BundleEditVersion`: an install or update resets it to the build's own value, and a
 * deletion moves it to the remote one.
 */
#include "game/core/startup/install_controller.h"

#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/system/system_info.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/levels/model/level_id.h"

namespace Glimmet::Pexo {

void InstallController::Init() {
  DetermineVersionStatus();
  // Comes second also because an install or update sets the count for this version to 0, which
  // this raises to 1.
  SessionActivities();
}

void InstallController::ControlForDeletePathBundles() {
  // Tests for a difference, not for a higher number, so a remote version that was set back also
  // leads to a deletion.
  if (UserData::BundleEditVersion() == *GameData::PEXO_bundle_edit_version) return;
  Logger::LogError("There are some bundle updates", LogTopic::INFO);
  DeleteEditedIDs();
}

void InstallController::DeleteAllBundles() const {
  const std::string folder = Strings::LocalPaths::localBundles();
  Files::CreateFolder(folder);
  for (const Files::Path& file : Files::List(folder)) Files::Delete(file);
  // The built-in bundles take their place, and remote edits since this build still apply to those.
  UserData::BundleEditVersion.Set(binaryBundleEditVersion);
}

void InstallController::DeleteSpecifiedBundles(std::string_view levelIDs) {
  Files::CreateFolder(Strings::LocalPaths::localBundles());
  for (const std::string& levelID : Split(levelIDs, ',')) {
    if (IsValidLevelID(levelID)) Files::Delete(Strings::LocalPaths::LocalBundle(levelID));
  }
}

void InstallController::DetermineVersionStatus() {
  const auto enter = [this](VersionStatus status, std::string_view remark) {
    versionStatus = status;
    isOldUser = status != VersionStatus::Install;
    Logger::Log(fmt::format("{}: {}", status, remark), LogTopic::VERSIONSTATUS);
  };

  // Only the last entry is compared: with 3.0 and 3.1 stored, a run of 3.0 counts as an update.
  const std::vector<std::string> versionList = UserData::GetAllVersions();
  if (versionList.empty()) {
    enter(VersionStatus::Install, "New user installs to v3.0 or higher version");
    NewUserInstallActions();
  } else if (versionList.back() == SystemInfo::AppVersion()) {
    enter(VersionStatus::Continue, "New user continues to current version");
  } else {
    enter(VersionStatus::Update, "New user updates to a version higher than v3.0");
    UpdateActions();
  }
}

void InstallController::NewUserInstallActions() const {
  UserData::RegularLevel.Set(0);
  UserData::FirstInstallTime.Set(Timer::GetCurrentTime());
  UserData::SessionCountThisVersion.Set(0);
  UserData::BundleEditVersion.Set(binaryBundleEditVersion);
  UserData::IsStartPackOwed.Set(true);
}

void InstallController::UpdateActions() const {
  UserData::LastVersionInstallTime.Set(Timer::GetCurrentTime());
  UserData::SessionCountThisVersion.Set(0);
  UserData::BundleEditVersion.Set(binaryBundleEditVersion);
}

void InstallController::SessionActivities() {
  UserData::SessionCountThisVersion.Add(1);
  UserData::SessionCountAllVersions.Add(1);
  UserData::AddVersion(SystemInfo::AppVersion());
}

void InstallController::DeleteEditedIDs() {
  const std::string& levelIDs = *GameData::PEXO_edited_bundle_IDs;
  // An empty list leaves the stored edit version as it is, so the two versions still differ at the
  // next check.
  if (levelIDs.empty()) return;
  DeleteSpecifiedBundles(levelIDs);
  Logger::LogError(levelIDs + " : These bundles were updated", LogTopic::INFO);
  // Stored last, so that a run that ends during the deletion repeats it next time.
  UserData::BundleEditVersion.Set(*GameData::PEXO_bundle_edit_version);
}

}  // namespace Glimmet::Pexo
