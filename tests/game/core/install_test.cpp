/*
 * Starts the app repeatedly under chosen versions to check how sessions are counted and when
 * edited level bundles are deleted. User data survives the restarts, so each start builds on the
 * ones before it.
 */
#include <gmock/gmock.h>

#include "engine/base/system/files.h"
#include "engine/scene/node.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/install_controller.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

class Install : public testing::Test {
 protected:
  VersionStatus Start(const std::string& version) {
    app.options.settings["app.version"] = version;
    app.Restart();
    InstallController& install = Node::Create("Install").Add<InstallController>();
    // Kept below the 3 that the deletion test puts in game data, so that the edited bundles there
    // count as newer than the build.
    install.binaryBundleEditVersion = 2;
    install.Init();
    return install.GetVersionStatus();
  }

  static std::string Bundle(std::string_view levelID) { return Strings::LocalPaths::LocalBundle(levelID); }

  TestApp app;
};

TEST_F(Install, CountsSessionsByVersion) {
  EXPECT_EQ(Start("1.0"), VersionStatus::Install);
  EXPECT_EQ(Start("1.0"), VersionStatus::Continue);
  EXPECT_EQ(UserData::SessionCountThisVersion(), 2);
  EXPECT_EQ(Start("1.1"), VersionStatus::Update);
  // Going back to an older version is an update as well and starts its session count at 1 again,
  // yet the version is not listed a second time.
  EXPECT_EQ(Start("1.0"), VersionStatus::Update);
  EXPECT_EQ(UserData::SessionCountThisVersion(), 1);
  EXPECT_EQ(UserData::SessionCountAllVersions(), 4);
  EXPECT_EQ(UserData::GetAllVersionsAsString(), "1.0,1.1");
}

TEST_F(Install, DeletesEditedBundlesOnceAndNothingOutsideTheirFolder) {
  Start("1.0");
  *GameData::PEXO_bundle_edit_version = 3;
  *GameData::PEXO_edited_bundle_IDs = "12, 15,../other,";
  InstallController::Instance->DeleteAllBundles();
  // Only "12" is to go: " 15" carries a space in the list, and "../other" leads out of the folder.
  for (const char* id : {"12", "15", "../other"}) ASSERT_TRUE(Files::Write(Bundle(id), "bytes"));

  InstallController::ControlForDeletePathBundles();
  EXPECT_FALSE(Files::Exists(Bundle("12")));
  EXPECT_TRUE(Files::Exists(Bundle("15")));
  EXPECT_TRUE(Files::Exists(Bundle("../other")));

  // The bundle stands for a fresh download: edit version 3 was already handled, so a second call
  // must leave it.
  ASSERT_TRUE(Files::Write(Bundle("12"), "bytes"));
  InstallController::ControlForDeletePathBundles();
  EXPECT_TRUE(Files::Exists(Bundle("12")));
}

}  // namespace
}  // namespace Glimmet::Pexo
