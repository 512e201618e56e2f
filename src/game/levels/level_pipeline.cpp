/*
 * Parses the built-in level list, finds which of its bundles ship with the application, and hangs
 * the level components on one new child node. The list serves twice: its leading ids go to
 * `BufferController`, and the whole list to `LevelListMechanism` as its fallback.
 */
#include "game/levels/level_pipeline.h"

#include "engine/assets/resources.h"
#include "engine/base/fatal_error.h"
#include "engine/base/system/files.h"
#include "game/core/system/strings.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/levels/bundles/level_asset_bundle_mechanism.h"
#include "game/levels/bundles/level_deletion_mechanism.h"
#include "game/levels/bundles/level_load_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/storage/aws_controller.h"
#include "game/levels/storage/level_download_mechanism.h"

namespace Glimmet::Pexo {
namespace {

/// Names the built-in list in analytics until a list has been downloaded.
constexpr char kBuiltInListStamp[] = "2026-01-01T00:00:00Z";

LevelList BuiltInList() {
  // A missing result is fatal because `LevelListMechanism` falls back on this list when the device
  // holds none that can be read.
  std::optional<LevelList> list = LevelList::Parse(Resources::RequireText("regularLevelList"));
  if (!list) throw FatalError("The built-in level list is unreadable");
  return *std::move(list);
}

/// The leading entries of the list whose bundles come with the application.
std::vector<std::string> BuiltInLevelIDs(const LevelList& list) {
  std::vector<std::string> levelIDs;
  for (const LevelInfo& entry : list.levels) {
    // Stops at the first gap: with files for entries 0, 1 and 3, the result is 0 and 1.
    // `LevelDeletionMechanism::CanDelete` compares its length with the player's position, which
    // needs an unbroken run.
    if (!Files::Exists(Strings::LocalPaths::streamingAndroidBundles() + entry.levelID)) break;
    levelIDs.push_back(entry.levelID);
  }
  return levelIDs;
}

}  // namespace

void AddLevelPipeline(Node& root) {
  const LevelList builtInList = BuiltInList();
  Node& pipeline = root.AddChild("LevelPipeline");
  pipeline.Add<AWSController>();
  pipeline.Add<BufferController>().androidBufferLevelIDs = BuiltInLevelIDs(builtInList);
  pipeline.Add<LevelListMechanism>(builtInList, kBuiltInListStamp);
  pipeline.Add<LevelDownloadMechanism>();
  pipeline.Add<LevelAssetBundleMechanism>();
  pipeline.Add<LevelLoadMechanism>();
  pipeline.Add<LevelDeletionMechanism>();
}

}  // namespace Glimmet::Pexo
