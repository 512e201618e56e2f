// The command lines of the two programs, as outside scripts meet them.

#include <csignal>
#include <cstring>

#include <gmock/gmock.h>

#include "app/app_settings.h"
#include "drive/scripted_host.h"
#include "engine/assets/folders.h"
#include "engine/base/fatal_error.h"
#include "engine/base/system/files.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

using testing::HasSubstr;

// Starts the built programs as child processes and checks their exit status, output, logs and
// stored data; two tests call the host or the settings loader directly instead. A refused command
// line ends with status 2, a start that fails with 1, and an orderly end with 0. Each test works
// in temporary folders, and runs that must see each other's data share one.
constexpr const char* kGame = GLIMMET_PROGRAMS "/glimmet";
constexpr const char* kDriver = GLIMMET_PROGRAMS "/glimmet-drive";

// Runs the command to its end and expects the status and exactly one line of output that contains
// the mention. The command must not be empty, since its last word labels failures.
void ExpectRefusal(std::vector<std::string> command, int status, const std::string& mention) {
  // Has to come before the move below, which empties the vector.
  SCOPED_TRACE(command.back());
  ChildProcess program(std::move(command));
  EXPECT_EQ(program.Finish(), status);
  EXPECT_THAT(program.RemainingOutput(), HasSubstr(mention));
  EXPECT_EQ(std::ranges::count(program.RemainingOutput(), '\n'), 1) << program.RemainingOutput();
}

TEST(Programs, RefuseABadCommandLineInOneLine) {
  const TempFolder folder;
  // Option, bad value, and what the message must name. A bad setting is named by its key;
  // app.debug without an equals sign is answered with the expected form, KEY=VALUE.
  const std::array<std::string, 3> cases[] = {{"--set", "app.colour=red", "app.colour"},
                                              {"--set", "sdk.social.fial=login", "sdk.social.fial"},
                                              {"--set", "app.debug=maybe", "app.debug"},
                                              {"--set", "app.version=1..2", "app.version"},
                                              {"--set", "app.platform=Toaster", "app.platform"},
                                              {"--set", "time.url=file:///etc/passwd", "time.url"},
                                              {"--set", "app.debug", "KEY=VALUE"},
                                              {"--settings", "/no/such.json", "/no/such.json"},
                                              {"--size", "540", "--size"},
                                              {"--clock", "noon", "--clock"},
                                              {"--colour", "red", "--colour"}};
  for (const auto& [option, value, mention] : cases) {
    ExpectRefusal({kDriver, "--data-dir", folder / "data", option, value}, 2, mention);
  }
}

TEST(Programs, AFailedStartLeavesItsReasonInTheLogAndKeepsTheLastGoodOne) {
  const TempFolder folder;
  // What the game keeps beside its data folder stays in the test's folder too.
  const Files::Path data = folder / "data";
  const Files::Path store = data / "store.sqlite";
  const std::vector<std::string> command = {kDriver, "--data-dir", data};
  // One whole run on the same data folder; gives the exit status.
  const auto run = [&] {
    ChildProcess program(command);
    program.Write("wait 1\nquit\n");
    return program.Finish();
  };
  ASSERT_EQ(run(), 0);
  const std::string goodLog = Files::Read(data / "player.log").value();
  ASSERT_FALSE(goodLog.empty());

  // Unusable even by the superuser: a folder where the database should be.
  std::filesystem::rename(store, data / "store.kept");
  std::filesystem::create_directory(store);
  // The second attempt is the telling one: if a failed start's log were moved aside like a good
  // one, it would now replace goodLog as the previous log.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(Files::Read(data / "player.log").value(), HasSubstr("The start failed: The store"));
    EXPECT_TRUE(Files::Read(data / "player-previous.log") == goodLog) << "after failed start " << attempt + 1;
  }

  std::filesystem::remove(store);
  std::filesystem::rename(data / "store.kept", store);
  EXPECT_EQ(run(), 0);
  // The log of the last failed start is dropped rather than kept, so the previous log is still
  // that of the first run.
  EXPECT_TRUE(Files::Read(data / "player-previous.log") == goodLog);
  EXPECT_THAT(Files::Read(data / "player.log").value(), testing::Not(HasSubstr("The start failed")));
}

TEST(Programs, TheGameSaysSoWhenThereIsNoDisplay) {
  const TempFolder folder;
  // SDL_VIDEODRIVER is unset too, since it could choose a driver that needs no display.
  ExpectRefusal(
      {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", kGame, "--data-dir", folder / "data"},
      1, "no display");
}

TEST(Programs, AMissingAssetIsFatalAndDoesNotLeaveTheSplashStanding) {
  for (const char* asset : {"resources/DeveloperData.json", "resources/strings/English.json", "fonts/display.ttf"}) {
    const TempFolder folder;
    Drive::ScriptedHost host({.launch = {.dataFolder = folder / "data"}});
    const Files::Path assets = folder / "assets";
    // A copy, so that the deletion below does not touch the real assets. It must be made before
    // SetContent points the folders elsewhere.
    std::filesystem::copy(Folders::Assets(), assets, std::filesystem::copy_options::recursive);
    Folders::SetContent(folder.Path());
    Files::Delete(assets / asset);
    // The assets are read as the host runs, not when it is constructed, so the file deleted after
    // construction is still missed. The start must throw within the ten seconds instead of waiting
    // them out.
    EXPECT_THROW(host.Wait(10), FatalError) << asset;
  }
}

TEST(Programs, TheDriverHoldsItsDataFolderAndSavesOnATermOrAnInterrupt) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const TempFolder folder;
    const Files::Path data = folder / "data";
    const std::vector<std::string> command = {kDriver, "--data-dir", data};
    ChildProcess first(command);
    // The blank line gets no answer: the first line read back is already the one for put.
    first.Write("\nput Mark \"kept\"\n");
    EXPECT_EQ(first.ReadLine(), R"({"ok":true})");
    // That answer has shown that the first process is up and holds the folder, so the second one
    // must be turned away with the folder's name.
    ExpectRefusal(command, 1, data.string());
    first.Signal(signal);
    EXPECT_EQ(first.ReadLine(), "") << "it ends while its input is still open";
    // Status 0 means that the signal was handled and led to an orderly end; it also frees the
    // folder for the next process.
    EXPECT_EQ(first.Finish(), 0);

    ChildProcess second(command);
    // Neither a line end nor a quit follows, yet the command is answered and the end of the input
    // ends the program with 0.
    second.Write("store");
    EXPECT_EQ(second.Finish(), 0);
    EXPECT_THAT(second.RemainingOutput(), HasSubstr(R"("Mark":"kept")"));
  }
}

TEST(Programs, SettingsAreOverlaidByTheFileAndThenBySingleValues) {
  const TempFolder folder;
  const Files::Path file = folder / "settings.json";
  // The file may nest its keys, as in app, or write them with dots, as in device.region.
  ASSERT_TRUE(Files::Write(file, R"({"app": {"version": "2.0", "debug": true}, "device.region": "DE",
                                     "backend": {"remote_config": {"Record": {"a": 1}}}})"));
  Settings::Values settings =
      App::LoadSettings({.settingsFile = file, .overrides = {"app.version=3.1", "sdk.social.fail=a=b"}});
  // Neither the file nor an override names it, so the built-in value stays.
  EXPECT_EQ(settings["app.platform"], "Android");
  EXPECT_EQ(settings["app.debug"], "true");
  // The file says 2.0 and the override 3.1; the override wins.
  EXPECT_EQ(settings["app.version"], "3.1");
  EXPECT_EQ(settings["device.region"], "DE");
  // An object given for a remote value is kept whole as compact JSON text, not split further into
  // a key ending in Record.a.
  EXPECT_EQ(settings["backend.remote_config.Record"], R"({"a":1})");
  // Only the first equals sign separates the key from the value.
  EXPECT_EQ(settings["sdk.social.fail"], "a=b");
}

}  // namespace
}  // namespace Glimmet
