#include "platform/stand_in/stand_in.h"

#include <gmock/gmock.h>

#include "engine/base/strings/text_util.h"
#include "engine/routine/tasks.h"
#include "platform/stand_in/json_members.h"
#include "support/sdk_log.h"
#include "support/test_app.h"

namespace Glimmet::Platform {
namespace {

using testing::ElementsAre;

TEST(StandIn, LogsEachCallAsOneLineOfStrictJsonInOrder) {
  TestApp app;
  StandIn standIn("probe");
  // The members keep the order given, "z" before "a". A byte that is not UTF-8 becomes U+FFFD and
  // a NaN becomes null, since JSON can hold neither; 2.0 keeps its fraction.
  standIn.Record("first", {{"z", "line\n\xFF"}, {"a", 2.0}, {"nan", std::nan("")}, {"on", true}});
  standIn.Record("second", {{"none", std::optional<int>()}, {"list", CallValue::List(std::vector{1, 2})}});

  EXPECT_THAT(SdkCalls("probe"),
              ElementsAre("{\"call\":\"first\",\"z\":\"line\\n\uFFFD\",\"a\":2.0,\"nan\":null,\"on\":true}",
                          R"({"call":"second","none":null,"list":[1,2]})"));
}

TEST(StandIn, CapsItsLogAndKeepsTheNewestCalls) {
  TestApp app;
  StandIn standIn("probe");
  for (int i = 0; i < 12; ++i) {
    // Each text fills a quarter of the limit, so with the rest of its line no more than three
    // calls fit in a file. Twelve calls overflow two files, and older ones have to go.
    standIn.Record("big", {{"index", i}, {"text", std::string(BackgroundFile::kMaxAppendedBytes / 4, 'x')}});
    Tasks::WaitForWorkers();
  }

  EXPECT_TRUE(Contains(SdkCalls("probe").back(), R"("index":11)"));
  const std::vector<Files::Path> files = Files::List(app.DataFolder() / "sdk");
  EXPECT_EQ(files.size(), 2);
  for (const Files::Path& file : files) EXPECT_LE(Files::Size(file), BackgroundFile::kMaxAppendedBytes);
}

TEST(StandIn, KeepsItsStateAcrossRunsAndSurvivesLosingIt) {
  TestApp app;
  const std::string id = StandIn("probe").KeptId("id");
  app.Restart();
  EXPECT_EQ(StandIn("probe").Recall("id"), id);

  ASSERT_TRUE(Files::Write(app.DataFolder() / "sdk/probe.state.json", "{\"id\":"));
  EXPECT_EQ(StandIn("probe").Recall("id"), "");
}

TEST(StandIn, FailsOnlyTheListedOperations) {
  TestApp app({}, {{"sdk.probe.fail", "load,show"}});
  EXPECT_TRUE(StandIn("probe").Fails("show"));
  // The list is compared by whole names: "sho" is only the beginning of "show" and does not match.
  EXPECT_FALSE(StandIn("probe").Fails("sho"));
  EXPECT_FALSE(StandIn("other").Fails("show"));
}

TEST(JsonMembers, RefuseAnythingButAnObjectOfSaneDepth) {
  // The 100,000 nested arrays are well-formed JSON, so only a limit on depth can refuse them.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : {std::string(), std::string("[]"), std::string("{\"a\":1"), deep}) {
    EXPECT_FALSE(ReadJsonMembers(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace Glimmet::Platform
