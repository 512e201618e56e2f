/*
 * Covers the logger, the slow device check, the size limit of the daily log and the error
 * handler's files. The tests log or append text, let the app step or wait where writing is
 * deferred, and then look at the engine log, the info panel rows or the files on disk.
 */
#include <gmock/gmock.h>

#include "engine/base/strings/utf8.h"
#include "engine/base/system/files.h"
#include "engine/scene/node.h"
#include "game/core/admin_hooks.h"
#include "game/core/system/daily_log.h"
#include "game/core/system/directory_creator.h"
#include "game/core/system/error_handler.h"
#include "game/core/system/logger.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

// The count is in characters, not bytes: each 'é' takes two bytes in UTF-8 and each '語' three.
std::string Repeated(char32_t character, size_t count) {
  return Utf8::Encode(std::u32string(count, character));
}

TEST(Logger, ShowsOnlyImportantLinesToTheTesters) {
  TestApp app;
  std::vector<std::string> rows;
  AdminHooks::OnInfoPanelRow.Add([&](const std::string& row) { rows.push_back(row); });
  // A topic without a name is logged by its number, and a line of default importance reaches the
  // log but not the panel.
  Logger::Log("low", static_cast<LogTopic>(6));
  Logger::LogWarning("medium", LogTopic::GAMEDATA, ImportanceDegree::Medium);
  Logger::LogError("high", LogTopic::AWS, ImportanceDegree::High);

  EXPECT_TRUE(app.Logged("PEXO/6: low"));
  EXPECT_TRUE(app.Logged("PEXO/AWS: high"));
  EXPECT_THAT(rows, testing::ElementsAre("<b>GAMEDATA</b><color=white> / medium</color>",
                                         "<b>AWS</b><color=yellow> / high</color>"));
}

TEST(PlatformDetect, CallsADeviceWithLessThan5000MegabytesSlow) {
  TestApp app;
  for (const auto& [megabytes, isLow] : {std::pair{4999, true}, std::pair{5000, false}}) {
    app.options.settings["device.memory"] = std::to_string(megabytes);
    app.Restart();
    EXPECT_EQ(PlatformDetect::IsLowPerformanceDevice(), isLow) << megabytes;
    EXPECT_TRUE(app.Logged(fmt::format("PEXO/PERFORMANCE: System Memory Size: {}", megabytes)));
  }
}

TEST(DailyLog, MakesRoomByWholeCharacters) {
  TestApp app;
  const Files::Path file = app.DataFolder() / "day.txt";
  // That is 179,980 bytes, and the entry below adds 300. To make room 190 old characters go, 380
  // bytes, which leaves 179,900 and no character cut in half.
  ASSERT_TRUE(Files::Write(file, Repeated(U'é', 89'990)));
  DailyLog log(file);
  log.Append(Repeated(U'語', 100));
  log.SaveInBackground();
  app.Step();
  // Comparing inside EXPECT_TRUE keeps these huge strings out of a failure message.
  EXPECT_TRUE(Files::Read(file) == Repeated(U'é', 89'800) + Repeated(U'語', 100));
}

TEST(DailyLog, CutsAnOversizedEntry) {
  TestApp app;
  DailyLog log(app.DataFolder() / "day.txt");
  // Each entry alone is over the limit. Only the last one remains, cut to 45,000 characters or
  // 90,000 bytes.
  for (const char32_t character : {U'a', U'b', U'é'}) log.Append(Repeated(character, 200'000));
  log.SaveNow();
  EXPECT_TRUE(Files::Read(log.Path()) == Repeated(U'é', 45'000));
}

TEST(ErrorHandler, KeepsTheTestersErrorLogOnlyInAVersionOfThreeParts) {
  // Exactly three parts are needed here, whereas GameData::IsAdmin also accepts four.
  for (const auto& [version, keeps] :
       std::vector<std::pair<std::string, bool>>{{"1.2", false}, {"1.2.3", true}, {"1.2.3.4", false}}) {
    TestApp app({}, {{"app.version", version}});
    Node& node = Node::Create("Errors");
    node.Add<DirectoryCreator>();
    node.Add<ErrorHandler>();
    app.Step();
    EngineLog::Error("an error");
    app.Step(2);
    EXPECT_EQ(Files::Exists(Strings::LocalPaths::adminPath() + "errorLogs.txt"), keeps) << version;
  }
}

TEST(ErrorHandler, WritesOutALineThatComesAfterAQuietSpell) {
  TestApp app;
  Node& node = Node::Create("Errors");
  node.Add<DirectoryCreator>();
  const ErrorHandler& handler = node.Add<ErrorHandler>();
  // Nothing is logged meanwhile, so the handler has been idle when the line arrives; 1.5 seconds
  // must then be enough to write it.
  app.Wait(3);
  EngineLog::Info("after the quiet");
  app.Wait(1.5);
  EXPECT_THAT(Files::Read(Strings::LocalPaths::adminPath() + handler.LogsName()).value_or(""),
              testing::HasSubstr("after the quiet"));
}

}  // namespace
}  // namespace Glimmet::Pexo
