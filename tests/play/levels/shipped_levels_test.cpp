/*
 * Checks the levels in the content folder against the game's own parsers and timeline. It reads
 * the regular level list, compares its length with the last entry of the timeline, and then opens
 * the bundle of each listed level to check its manifest.
 */
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "game/core/config/game_data.h"
#include "game/levels/bundles/level_manifest.h"
#include "game/levels/model/level_category.h"
#include "game/levels/model/level_list.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

/// The testers' list plays this many in every level.
constexpr size_t kDifferences = 20;

TEST(ShippedLevels, TheTimelineOpensThemAllAndTheGameAcceptsEach) {
  // Not driven any further, but made first so that the game's data is loaded before GameData is
  // read.
  const Player player = Player::BeforeLevel(2);
  const Files::Path production = Folders::Content() / "bucket/production";
  const LevelList list = LevelList::Parse(Files::Read(production / "levellists/regularLevelList.json").value()).value();
  EXPECT_EQ(GameData::PEXO_regular_level_timeline->regularLevelTimeline.back().levelCount, list.Count());

  for (const LevelInfo& level : list.levels) {
    SCOPED_TRACE(level.levelID);
    Bundle bundle(ZipArchive::Open(Files::Read(production / "levels/bundles/android" / level.levelID).value()));
    const LevelManifest manifest = LevelManifest::Parse(bundle.Read("level.json").value()).value();
    // More than kDifferences is fine; fewer is not.
    EXPECT_GE(manifest.differences.size(), kDifferences);
    for (const std::string& tag : manifest.tags) EXPECT_TRUE(ParseEnum<LevelCategory>(tag)) << tag;
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
