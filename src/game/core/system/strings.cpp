/*
 * Builds the paths that are known only while the game runs, from the engine's data and streaming
 * folders or from the testers' switch. Nothing is cached: each call puts its text together anew
 * and so sees the switch as it is then.
 */
#include "game/core/system/strings.h"

#include "engine/assets/folders.h"
#include "game/core/data/user_data.h"

namespace Glimmet::Pexo::Strings {
namespace {

// "ios" gives "admin/test/levels/bundles/ios/" with the switch on and
// "production/levels/bundles/ios/" with it off.
std::string BundlePrefix(std::string_view platform) {
  return fmt::format("{}/levels/bundles/{}/", UserData::UseTestLevels() ? "admin/test" : "production", platform);
}

std::string InData(std::string_view folder) {
  return (Folders::Persistent() / folder).string();
}

std::string InStreamingAssets(std::string_view folder) {
  return (Folders::Streaming() / folder).string();
}

}  // namespace

std::string AwsPaths::AWSAndroidBundle() {
  return BundlePrefix("android");
}

std::string AwsPaths::AWSIosBundle() {
  return BundlePrefix("ios");
}

std::string LocalPaths::localLevelLists() {
  return InData("production/levellists/");
}

std::string LocalPaths::localBundles() {
  return InData("production/levels/bundles/");
}

std::string LocalPaths::localThumbnails() {
  return InData("production/levels/thumbnails/");
}

std::string LocalPaths::notificationPath() {
  return InData("production/notification/");
}

std::string LocalPaths::adminPath() {
  return InData("admin/");
}

std::string LocalPaths::mainFolderPath() {
  return InData("production/");
}

std::string LocalPaths::streamingIosBundles() {
  return InStreamingAssets("bufferLevelsV2/ios/");
}

std::string LocalPaths::streamingAndroidBundles() {
  return InStreamingAssets("bufferLevelsV2/android/");
}

// The folder already ends with "/" and the extension starts with its dot, so the ID "12" ends up
// as ".../bundles/12.bundle".
std::string LocalPaths::LocalBundle(std::string_view levelID) {
  return localBundles().append(levelID).append(Extensions::bundleExtension);
}

}  // namespace Glimmet::Pexo::Strings
