/*
 * Checks that the parser accepts nesting up to its limit and answers deeper or broken text with a
 * discarded value instead of an exception.
 */
#include "engine/base/types/bounded_json.h"

#include <gtest/gtest.h>

namespace Glimmet {
namespace {

// Nested(3, '[', ']') gives "[[[]]]", whose depth is 3.
std::string Nested(int depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(BoundedJson, ReadsUpToTheDepthLimitAndRefusesAnythingDeeperOrIllFormed) {
  EXPECT_EQ(ParseBoundedJson(R"({"a":[1,{"b":null}]})").dump(), R"({"a":[1,{"b":null}]})");
  EXPECT_EQ(ParseBoundedJson(Nested(kMaxJsonDepth, '[', ']')).dump(), Nested(kMaxJsonDepth, '[', ']'));
  // Brackets in a text, escaped quotes among them, are no containers.
  const std::string inText = R"(["\"[{)" + std::string(1000, '[') + R"("])";
  EXPECT_EQ(ParseBoundedJson(inText).dump(), inText);
  // The object inside the deepest allowed array is one level too many, so objects and arrays share
  // one count.
  const std::string deepObject = std::string(kMaxJsonDepth, '[') + R"({"a":1})" + std::string(kMaxJsonDepth, ']');
  for (const std::string& refused : {Nested(kMaxJsonDepth + 1, '[', ']'), deepObject, Nested(100'000, '[', ']'),
                                     std::string("{\"a\":"), std::string()}) {
    EXPECT_TRUE(ParseBoundedJson(refused).is_discarded()) << refused.substr(0, 20);
  }
}

}  // namespace
}  // namespace Glimmet
