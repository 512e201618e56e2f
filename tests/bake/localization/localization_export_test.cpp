/*
 * Compares the exported CSV byte for byte on three small tables, then checks that the game's own
 * tables load with English in front.
 */
#include "bake/localization/localization_export.h"

#include <gmock/gmock.h>

namespace Glimmet::Bake {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

TEST(LocalizationCsv, GivesEveryKeyARowAndEveryTableAColumn) {
  // "Only" is missing from the first two tables, so its row comes last and both cells before the
  // Turkish one are empty quotes. Inner quotes are doubled, and a line break stays raw inside its
  // cell.
  const std::vector<TextTable> tables = {
      {"English", {{"Play", "Play"}, {"Quote", R"(Say "hi", then go)"}}},
      {"German", {{"Play", "Spielen"}}},
      {"Turkish", {{"Quote", "Şimdi\nçık"}, {"Only", "ı"}}},
  };
  EXPECT_EQ(LocalizationCsv(tables), std::string(kMark) +
                                         "Key,\"English\",\"German\",\"Turkish\"\n"
                                         "\"Play\",\"Play\",\"Spielen\",\"\"\n"
                                         "\"Quote\",\"Say \"\"hi\"\", then go\",\"\",\"Şimdi\nçık\"\n"
                                         "\"Only\",\"\",\"\",\"ı\"\n");
  EXPECT_EQ(LocalizationCsv({}), std::string(kMark) + "Key\n");
}

TEST(LocalizationCsv, ReadsTheGamesTablesInTheDevelopersOrder) {
  const std::vector<TextTable> tables = ReadStringTables(GLIMMET_CONTENT_SOURCES);
  ASSERT_FALSE(tables.empty());
  EXPECT_EQ(tables.front().name, "English");
  EXPECT_FALSE(tables.front().texts.empty());
}

}  // namespace
}  // namespace Glimmet::Bake
