/*
 * Checks that an enum declared by the macro can be listed, printed and parsed by name.
 */
#include "engine/base/types/enum_table.h"

#include <gmock/gmock.h>

namespace Glimmet {
namespace {

// Hearts follows Unknown as -1 and Clubs follows Spades as 11, leaving 7 without a name.
GLIMMET_ENUM(Suit, Unknown = -2, Hearts, Spades = 10, Clubs, );

TEST(EnumTable, NamesMembersAndPrintsOtherValuesAsNumbers) {
  EXPECT_EQ(fmt::format("{} {} {}", Suit::Hearts, Suit::Clubs, static_cast<Suit>(7)), "Hearts Clubs 7");
  EXPECT_THAT(EnumValues<Suit>(), testing::ElementsAre(Suit::Unknown, Suit::Hearts, Suit::Spades, Suit::Clubs));
  EXPECT_EQ(ParseEnum<Suit>("spades"), std::nullopt);
  EXPECT_EQ(ParseEnum<Suit>("spades", LetterCase::Ignored), Suit::Spades);
}

}  // namespace
}  // namespace Glimmet
