/*
 * Writes nested records to JSON and reads them back, using the fields that each record lists
 * through its macros. Reading starts from the record's defaults and either yields a whole record
 * or none.
 */
#include "engine/base/types/plain_json.h"

#include <gtest/gtest.h>

namespace Glimmet {
namespace {

enum class Suit { Hearts, Spades = 10 };

struct Card {
  Suit suit = Suit::Hearts;
  Vec2 place{0};
  bool operator==(const Card&) const = default;
  // The order here is the order in the text.
  GLIMMET_FIELDS(Card, GLIMMET_FIELD(suit), GLIMMET_FIELD(place));
};

// Several defaults differ from zero and empty, so a member left alone can be told from one that
// was cleared.
struct Hand {
  std::string owner = "nobody";
  int score = 7;
  float share = 0;
  bool isOpen = false;
  std::vector<Card> cards;
  bool operator==(const Hand&) const = default;
  GLIMMET_FIELDS(Hand, GLIMMET_FIELD(owner), GLIMMET_FIELD(score), GLIMMET_FIELD(share), GLIMMET_FIELD(isOpen),
                 GLIMMET_FIELD(cards));
};

TEST(PlainJson, WritesFieldsInOrderAndReadsThemBack) {
  const Hand hand{"Zoë \"[\n", -3, 0.1f, true, {{Suit::Spades, {1.5f, -1e-5f}}, {}}};
  const std::string text = PlainJson::ToJson(hand);
  // Enums are written as their numbers, hence 10 for Spades, and floats in their short form.
  EXPECT_EQ(text, R"({"owner":"Zoë \"[\n","score":-3,"share":0.1,"isOpen":true,"cards":[)"
                  R"({"suit":10,"place":{"x":1.5,"y":-1E-05}},{"suit":0,"place":{"x":0,"y":0}}]})");
  EXPECT_EQ(PlainJson::FromJson<Hand>(text), hand);
}

TEST(PlainJson, MissingNullAndUnknownMembersLeaveTheDefaults) {
  // Defaults hold at every level: the null owner stays "nobody", and the card with only a y keeps
  // Hearts and an x of 0.
  EXPECT_EQ(PlainJson::FromJson<Hand>(R"({"owner":null,"other":[1],"cards":[{"place":{"y":2}}]})"),
            (Hand{.cards = {{.place = {0, 2}}}}));
}

TEST(PlainJson, RefusesWhatDoesNotFitTheRecord) {
  // 3000000000 exceeds an int and 1e300 a float; neither is clamped. The last text checks that
  // very deep nesting is refused like any other error.
  const std::string texts[] = {"",
                               "[]",
                               R"({"score":1)",
                               R"({"score":"1"})",
                               R"({"score":1.5})",
                               R"({"score":3000000000})",
                               R"({"share":1e300})",
                               R"({"cards":{}})",
                               R"({"cards":[3]})",
                               R"({"cards":)" + std::string(100'000, '[')};
  for (const std::string& text : texts) EXPECT_FALSE(PlainJson::FromJson<Hand>(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace Glimmet
