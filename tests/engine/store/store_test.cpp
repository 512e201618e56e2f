/*
 * Drives the key-value store through whole runs of the app and compares what it holds in memory
 * with what its database file contains. The tests set values, cause a commit by a step, pause,
 * flush or restart, and then inspect the result. The harder cases take the disk space away, kill a
 * writing process, damage the file or let two instances claim one data folder.
 */
#include "engine/store/store.h"

#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/system/file_descriptor.h"
#include "engine/base/system/files.h"
#include "engine/store/log_file.h"
#include "engine/store/store_file.h"
#include "support/file_size_limit.h"
#include "support/small_file_system.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads through a separate StoreFile, so it shows what has been committed and not what Store holds
// in memory.
StoreValues OnDisk(const TestApp& app) {
  return StoreFile(app.DataFolder() / "store.sqlite").Load();
}

TEST(Store, KeepsEachValueAndItsTypeAcrossARestart) {
  TestApp app;
  const StoreValues values = {{"int", INT32_MIN}, {"whole float", 3.0f}, {"float", 0.1f},
                              {"digits", "007"},  {"'; DROP TABLE", ""}, {"bytes", std::string("a\0\xFF", 3)}};
  // Committed by the first restart, so that the second one must turn a stored string into an
  // integer and remove a stored key.
  Store::SetInt("deleted", 1);
  Store::SetString("int", "replaced");
  app.Restart();
  for (const auto& [key, value] : values) Store::Set(key, value);
  Store::DeleteKey("deleted");
  app.Restart();
  EXPECT_EQ(Store::All(), values);
  // A float that happens to be whole keeps its type, so reading it as an integer gives the
  // fallback.
  EXPECT_EQ(Store::GetInt("whole float", -1), -1);

  Store::DeleteAll();
  Store::SetInt("int", 2);
  app.Restart();
  EXPECT_EQ(Store::All(), (StoreValues{{"int", 2}}));
}

TEST(Store, CommitsByItselfAndAtOnceOnAPause) {
  TestApp app;
  Store::SetInt("lives", 3);
  // The commit may reach the file after the step has returned, so the loop polls for it.
  app.Step();
  while (OnDisk(app).empty()) std::this_thread::yield();

  Store::SetInt("lives", 2);
  // The file is read right after this call, so pausing must not return before the commit is done.
  app.GetRuntime().SetPaused(true);
  EXPECT_EQ(OnDisk(app), (StoreValues{{"lives", 2}}));
}

TEST(Store, AFullDiskKeepsTheLastCommitAndCatchesUpLater) {
  TestApp app;
  Store::SetInt("level", 1);
  ASSERT_TRUE(Store::Flush());
  {
    const FileSizeLimit fullDisk(64 << 10);
    Store::SetInt("level", 2);
    // 1 MiB cannot fit under the limit of 64 KiB, and level 2 shares its commit, so neither
    // reaches the file.
    Store::SetString("big", std::string(1 << 20, 'x'));
    EXPECT_FALSE(Store::Flush());
    Store::SetInt("level", 3);
    EXPECT_FALSE(Store::Flush());
    EXPECT_EQ(OnDisk(app), (StoreValues{{"level", 1}}));
    EXPECT_TRUE(app.Logged("The store cannot be saved"));
  }
  // Nothing is set again here: the failed changes must have stayed pending, with level 3 in place
  // of the 2 that was never saved.
  EXPECT_TRUE(Store::Flush());
  EXPECT_EQ(OnDisk(app), Store::All());
}

TEST(Store, AFullDiskTakesTheReserveOnceAndThenEndsTheRunAsAFailure) {
  SmallFileSystem disk(2 << 20);
  if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a small disk takes the superuser";
  const SimulatedClock clock;
  {
    Runtime runtime(clock, {.dataFolder = disk.Path()});
    Store::SetInt("level", 1);
    ASSERT_TRUE(Store::Flush());
    ASSERT_TRUE(Files::Exists(disk / "store.reserve"));

    disk.Fill();
    Store::SetInt("level", 2);
    // Succeeds on the full disk by giving up store.reserve, whose space the commit can use.
    EXPECT_TRUE(Store::Flush());
    EXPECT_FALSE(Store::IsFailing());
    EXPECT_FALSE(Files::Exists(disk / "store.reserve"));

    disk.Fill();
    Store::SetInt("level", 3);
    Store::SetString("notes", std::string(64 << 10, 'x'));
    EXPECT_FALSE(Store::Flush());
    EXPECT_TRUE(Store::IsFailing());
    EXPECT_THAT([&] { runtime.Quit(); }, ThrowsMessage<FatalError>(HasSubstr("could not be saved")));
  }
  disk.Empty();
  const Runtime runtime(clock, {.dataFolder = disk.Path()});
  EXPECT_EQ(Store::GetInt("level"), 2);
  Store::SetInt("level", 3);
  EXPECT_TRUE(Store::Flush());
  EXPECT_TRUE(Files::Exists(disk / "store.reserve"));
}

constexpr int kKeysPerFrame = 40;

/// Numbers every key with the frame, saving in the middle of it, until it is killed.
[[noreturn]] void WriteFramesForever(const RuntimeOptions& options, const FileDescriptor& started) {
  const SimulatedClock clock;
  Runtime runtime(clock, options);
  const int first = Store::GetInt("0") + 1;
  for (int frame = first;; ++frame) {
    for (int key = 0; key < kKeysPerFrame; ++key) {
      Store::SetInt(std::to_string(key), frame);
      // Keys 0 to 20 carry the new frame here and 21 to 39 the old one. A commit at this point
      // would leave a mixed frame for a kill to expose.
      if (key == kKeysPerFrame / 2) Store::Save();
    }
    runtime.RunFrame();
    // The parent is told only after the first frame is on disk, so each kill leaves a newer frame
    // than the round before.
    if (frame == first && Store::Flush()) started.WriteAll("!");
  }
}

void KillAWriter(const RuntimeOptions& options, std::chrono::microseconds after) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const FileDescriptor started(ends[0]);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) WriteFramesForever(options, FileDescriptor(ends[1]));
  // The parent must drop its copy of the writing end, or the read below would block forever if the
  // child died before its sign.
  close(ends[1]);
  char sign = 0;
  EXPECT_EQ(read(started.Number(), &sign, 1), 1);
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  // Waits until the child is gone, and with it its hold on the data folder.
  waitpid(child, nullptr, 0);
}

TEST(Store, HoldsWholeFramesAfterAKillAtAnyMoment) {
  const TempFolder folder;
  const RuntimeOptions options = {.dataFolder = folder.Path()};
  const SimulatedClock clock;
  std::mt19937 random(1);
  int lastFrame = 0;
  for (int round = 0; round < 20; ++round) {
    KillAWriter(options, std::chrono::microseconds(random() % 20'000));
    // Lives for one round only, as the next child needs the folder for itself.
    const Runtime runtime(clock, options);
    const int frame = Store::GetInt("0");
    ASSERT_GT(frame, lastFrame);
    for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), frame);
    lastFrame = frame;
  }
}

TEST(Store, MovesEachDamagedFileAsideAndStartsEmpty) {
  const TempFolder folder;
  const Files::Path file = folder / "store.sqlite";
  StoreFile(file).Commit({{"big", std::string(100'000, 'x')}});
  const std::string whole = Files::Read(file).value();
  // Junk, a file cut in half, and a file whose bytes 8192 to 16383 are overwritten while its start
  // stays intact. The rounds share a folder and earlier damaged files are kept, so the suffix
  // counts up.
  const std::pair<std::string, const char*> cases[] = {
      {"not a database", ".damaged"},
      {whole.substr(0, whole.size() / 2), ".damaged-2"},
      {std::string(whole).replace(8192, 8192, 8192, '\xFF'), ".damaged-3"},
  };
  const SimulatedClock clock;
  for (const auto& [damaged, suffix] : cases) {
    ASSERT_TRUE(Files::Write(file, damaged));
    const Runtime runtime(clock, {.dataFolder = folder.Path()});
    EXPECT_TRUE(Store::All().empty());
    EXPECT_TRUE(Files::Read(file.string() + suffix) == damaged) << suffix;
    EXPECT_THAT(Files::Read(folder / "player.log").value(), HasSubstr("The store is damaged"));
    Store::SetInt("level", 1);
    EXPECT_TRUE(Store::Flush());
  }
}

TEST(DataFolder, IsPrivateAndRefusedWhenInUseOrUnwritable) {
  const TempFolder parent;
  const Files::Path folder = parent / "share/glimmet";
  const SimulatedClock clock;
  const auto launchIn = [&](const Files::Path& path) {
    return [&clock, path] { const Runtime runtime(clock, {.dataFolder = path}); };
  };
  launchIn(folder)();
  EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
  EXPECT_THAT(launchIn(folder / "player.log/below"), ThrowsMessage<FatalError>(HasSubstr("cannot be written")));

  // flock conflicts between two separate opens even within one process, so the test can stand in
  // for another instance.
  const FileDescriptor otherInstance(open(folder.c_str(), O_RDONLY));
  ASSERT_EQ(flock(otherInstance.Number(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT(launchIn(folder), ThrowsMessage<FatalError>(HasSubstr("in use by another instance")));
}

TEST(LogFile, KeepsTheLastRunThatStartedAsThePreviousLog) {
  const struct {
    std::string current;
    std::string previousAfter;
  } cases[] = {
      {"played\n", "played\n"},
      {"played\nThe start failed: no store\n", "good\n"},
      // A start on a full disk cannot even write its reason.
      {"", "good\n"},
  };
  for (const auto& [current, previousAfter] : cases) {
    const TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "player-previous.log", "good\n"));
    ASSERT_TRUE(Files::Write(folder / "player.log", current));
    // Begin empties player.log, and keeps its old text as the previous log only if that run got
    // past its start.
    ASSERT_TRUE(LogFile(folder.Path()).Begin());
    EXPECT_EQ(Files::Read(folder / "player-previous.log"), previousAfter) << current;
    EXPECT_EQ(Files::Read(folder / "player.log"), "") << current;
  }
}

}  // namespace
}  // namespace Glimmet
