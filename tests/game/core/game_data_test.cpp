/*
 * Restarts the app under several version strings and checks which of them make it an admin build;
 * the number of parts decides, not their values.
 */
#include "game/core/config/game_data.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(GameData, TakesAVersionOfThreeOrMorePartsForATestersBuild) {
  TestApp app;
  for (const auto& [version, isAdmin] :
       {std::pair{"1.2", false}, std::pair{"1.2.3", true}, std::pair{"7", false}, std::pair{"1.2.3.4", true}}) {
    app.options.settings["app.version"] = version;
    app.Restart();
    EXPECT_EQ(GameData::IsAdmin(), isAdmin) << version;
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
