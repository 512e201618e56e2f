/*
 * Compares the helpers for links, random numbers, the shiftable clock, ratings, file writing and
 * outside commands with fixed results. Where a helper depends on the app's clock, settings or
 * folders, a TestApp is running first, and Restart shows what is kept or read afresh. The link
 * parser and the seeded generators need no app and are called directly.
 */
#include <gmock/gmock.h>

#include "engine/base/subtractive_random.h"
#include "framework/core/core_app.h"
#include "framework/core/links/deeplink_manager.h"
#include "framework/core/services/device_classifier.h"
#include "framework/core/services/in_app_rating.h"
#include "framework/core/tools/async_file_writer.h"
#include "framework/core/tools/command_executor.h"
#include "framework/core/tools/date_time_api.h"
#include "framework/core/tools/ostrel_random.h"
#include "framework/core/tools/pcg_random.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

TEST(Deeplinks, AreSplitWithoutDecoding) {
  // An entry without = is dropped, and a value ends at a second = or ?, so c=2=3?d=4 leaves c with
  // 2 and no d. The part before the first ? becomes the path unless a path parameter replaces it,
  // as in the last case.
  const std::pair<std::string_view, DeeplinkData> cases[] = {
      {"glimmet://", {}},
      {"glimmet://shop?a=1&b&c=2=3?d=4", {{"path", "shop"}, {"a", "1"}, {"c", "2"}}},
      {"plain?x=%20#y&path=other", {{"path", "other"}, {"x", "%20#y"}}},
  };
  for (const auto& [link, data] : cases) EXPECT_EQ(DeeplinkManager::ParseAbsoluteURL(link), data) << link;
}

TEST(Deeplinks, TheLatestReachesLateListenersForTenMinutes) {
  TestApp app(Core::CoreApp(), Core::kDebug);
  std::vector<std::string> heard;
  std::vector<std::string> paths;
  std::vector<std::string> heardForTheRun;
  const auto listen = [&] {
    DeeplinkManager::AddListener([&](const std::string& link) { heard.push_back(link); });
    DeeplinkManager::AddListener([&](const DeeplinkData& data) { paths.push_back(data.at("path")); });
    DeeplinkManager::AddPersistentListener([&](const std::string& link) { heardForTheRun.push_back(link); });
  };
  app.GetRuntime().OpenLink("glimmet://store_event");
  EXPECT_TRUE(app.Logged("Store event install: unknown"));
  Core::Skip(app, 500);
  app.GetRuntime().OpenLink("glimmet://second");
  // At 599 s the second link still reaches new listeners, while the first has been replaced by it.
  // At 601 s the second round hears nothing. Both persistent listeners live through the scene
  // change, which is why the third link is heard twice.
  Core::Skip(app, 599);
  listen();
  Core::Skip(app, 2);
  listen();
  Scenes::Load(1);
  app.GetRuntime().OpenLink("glimmet://third");
  // Those of the scene went with it.
  EXPECT_THAT(heard, testing::ElementsAre("glimmet://second"));
  EXPECT_THAT(paths, testing::ElementsAre("second"));
  EXPECT_THAT(heardForTheRun, testing::ElementsAre("glimmet://second", "glimmet://third", "glimmet://third"));
}

TEST(SeededRandom, GivesTheReferenceSequences) {
  PCGRandom pcg(42);
  for (const uint32_t raw : {0xC2F57BD6u, 0x6B07C4A9u, 0x72B7B29Bu}) EXPECT_NEAR(pcg.NextUInt(UINT32_MAX), raw, 1);
  // A draw goes from the first bound by up to the distance between them, also when the first is the greater.
  const std::tuple<int, int, int, int> ranges[] = {{5, 5, 5, 5}, {0, 10, 0, 10}, {10, 0, 10, 20}, {-3, 3, -3, 3}};
  for (const auto& [min, max, lowest, highest] : ranges) {
    for (int draw = 0; draw < 1000; ++draw) {
      const int value = pcg.NextInt(min, max);
      ASSERT_TRUE(value >= lowest && value <= highest) << min << ".." << max << ": " << value;
    }
  }
  float highestPercentage = 0;
  // The seed is fixed, so the same draws come in every run and the check for a value above 0.99
  // cannot fail by chance.
  for (int draw = 0; draw < 1000; ++draw) {
    const float percentage = pcg.NextPercentage();
    ASSERT_TRUE(percentage >= 0 && percentage <= 1) << percentage;
    highestPercentage = std::max(highestPercentage, percentage);
  }
  EXPECT_GT(highestPercentage, 0.99f);
  // Ten-thousandths from 0: the reference outputs give these.
  PCGRandom percentages(42);
  // 0xC2F57BD6 is about 0.76156 of 2^32, which is cut, not rounded, to 0.7615. This needs a new
  // generator, as the first one has moved on.
  for (const float expected : {0.7615f, 0.418f, 0.4481f}) EXPECT_FLOAT_EQ(percentages.NextPercentage(), expected);

  SubtractiveRandom subtractive(0);
  for (const int expected : {72, 81, 76, 55, 20, 55}) EXPECT_EQ(subtractive.Next(100), expected);
  EXPECT_EQ(OstrelRandom::GetHash(6, 0), "5762d2");
}

TEST(SeededRandom, AHashDrawsEveryHexadecimalDigit) {
  TestApp app;
  EXPECT_EQ(OstrelRandom::GetHash(0), "");
  std::string hash = OstrelRandom::GetHash(1000);
  // Sorting brings equal characters together, which unique needs to drop the repeats, and puts
  // digits before letters as in the expected text.
  std::ranges::sort(hash);
  const auto [end, _] = std::ranges::unique(hash);
  hash.erase(end, hash.end());
  EXPECT_EQ(hash, "0123456789abcdef");
}

TEST(AdjustableClock, AddsMonthsFirstAndSurvivesARestart) {
  TestApp app;
  // The month comes first: the other way round the 30th of January would give the 28th of February.
  app.clock.SetUtcTicks(DateTime(2026, 1, 30, 12).Ticks());
  app.clock.SetZoneOffsetTicks(TimeSpan::FromHours(2).Ticks());
  // The arguments are months, days, hours and minutes; both calls add up to 1 month, 2 days, -30
  // hours and 5 minutes. 30 January 12:00 becomes 28 February, then 2 March, then 1 March 06:05 in
  // UTC, or 08:05 with the zone's two hours.
  DateTimeAPI::TimeTravel(1, 1, 0, 0);
  DateTimeAPI::TimeTravel(0, 1, -30, 5);
  app.Restart();
  EXPECT_EQ(DateTimeAPI::UtcNow(), DateTime(2026, 3, 1, 6, 5));
  EXPECT_EQ(DateTimeAPI::Now(), DateTime(2026, 3, 1, 8, 5));
  EXPECT_EQ(DateTimeAPI::Today(), DateTime(2026, 3, 1));
  DateTimeAPI::ResetTimeTravel();
  EXPECT_EQ(DateTimeAPI::Now(), DateTime::Now());
}

TEST(PlatformServices, WithoutAPlatformTheRatingOnlyLogsAndTheDeviceIsUnrated) {
  TestApp app(Core::CoreApp(), Core::kDebug);
  bool answered = false;
  InAppRating::Request([&](bool) { answered = true; });
  app.Wait(1);
  EXPECT_FALSE(answered);
  EXPECT_TRUE(app.Logged("Requested to show in-app rating."));
  EXPECT_EQ(DeviceClassifier::GetDeviceType(), DeviceClass::Unknown);
}

TEST(AsyncFileWriter, ReplacesAFileAndFaultsWithoutItsFolder) {
  TestApp app;
  const auto file = app.DataFolder() / "picture";
  // Longer than the new content on purpose: a writer that did not cut the file would leave "newh
  // longer".
  ASSERT_TRUE(Files::Write(file, "much longer"));
  const Task<> good = Core::Tools::AsyncFileWriter::WriteAllBytesAsync(file, "new");
  const Task<> bad = Core::Tools::AsyncFileWriter::WriteAllBytesAsync(app.DataFolder() / "missing/picture", "new");
  app.Step();
  EXPECT_TRUE(good.Succeeded());
  EXPECT_EQ(Files::Read(file), "new");
  EXPECT_TRUE(bad.IsFaulted());
}

TEST(CommandExecutor, CapturesOutputOrErrors) {
  TestApp app({}, {{"tools.python_path", "/bin/sh"}});
  EXPECT_EQ(CommandExecutor::ExecuteBashCommand("echo '  word'; echo noise >&2"), "word");
  EXPECT_EQ(CommandExecutor::ExecuteBashCommand("pwd -P"),
            std::filesystem::canonical(Folders::Assets().parent_path()).string());

  const std::string script = app.DataFolder() / "a script";
  // Prints its argument count and exits with its first argument, or 0. Arguments are split at
  // their spaces, so "0 b" and "c" arrive as three, while the script's path keeps its space. A
  // non-zero exit returns the error text in place of the output, and neither is trimmed, unlike
  // the result of a bash command.
  ASSERT_TRUE(Files::Write(script, "echo $#; echo failed >&2; exit ${1:-0}"));
  EXPECT_EQ(CommandExecutor::RunPythonScript(script, {}), "0\n");
  EXPECT_EQ(CommandExecutor::RunPythonScript(script, {"0 b", "c"}), "3\n");
  EXPECT_EQ(CommandExecutor::RunPythonScript(script, {"2"}), "failed\n");

  app.options.settings["tools.python_path"] = "/no/such/interpreter";
  app.Restart();
  EXPECT_THROW(CommandExecutor::RunPythonScript(script, {}), std::system_error);
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Tools
