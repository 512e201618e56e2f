/*
 * Runs the level pipeline, the copying of built-in levels and the file helper on simulated time.
 * The LevelDownload tests arrange the disk, the network or the faults of a local server, then
 * start the pipeline and let it run. They judge it by the bundle files left on the device, the
 * status of the current level, the log and the saved counters. Downloads begin during start-up, so
 * whatever should affect the first request has to be in place before that request goes out.
 */
#include "engine/net/network.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/install_controller.h"
#include "game/core/system/directory_creator.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/levels/bundles/file_helper.h"
#include "game/levels/pipeline_fixture.h"
#include "game/levels/sample_bundle.h"

namespace Glimmet::Pexo {
namespace {

// The counters outlive a restart of the app, so a test that restarts compares the values before
// and after. The result doubles as the index, and at throws if it lies outside the array.
int Counted(DownloadResult result) {
  return UserData::GetAWSLevelDownloadCounter().at(static_cast<size_t>(result));
}

using LevelDownload = PipelineFixture;

TEST_F(LevelDownload, FetchesTheNextTenAndDeletesWhatIsOutsideTheNextFifteen) {
  ASSERT_TRUE(
      Files::Write(Strings::LocalPaths::localLevelLists() + "regularLevelList.json", ListOfLetters(26).ToDocument()));
  for (const char* id : {"Q", "R"}) ASSERT_TRUE(Files::Write(Strings::LocalPaths::LocalBundle(id), "far ahead"));
  // Levels count from zero, so level 1 is B and the ten to fetch are B to K. Q and R lie outside
  // the fifteen from B to P, but they stay until the level changes.
  UserData::RegularLevel.Set(1);
  Start();
  Play();
  EXPECT_EQ(BundlesOnDevice(), "BCDEFGHIJKQR");
  // At level 2 the ten are C to L, so L is the one new download and brings the count to 11. The
  // fifteen are now C to Q, which is why Q stays while B and R go.
  UserData::RegularLevel.Add(1);
  Play();
  EXPECT_EQ(BundlesOnDevice(), "CDEFGHIJKLQ");
  EXPECT_EQ(UserData::GetAWSLevelDownloadCounter()[DownloadCounter::kStarted], 11);

  const std::string folder = Files::Path(Strings::LocalPaths::localBundles()).parent_path();
  // With a file in the place of the folder, listing it fails, and the failure has to end up in the
  // log.
  ASSERT_TRUE(Files::DeleteFolder(folder) && Files::Write(folder, "not a folder"));
  Actions::OnAssetBundleDeleted.Raise("C");
  app.Step();
  EXPECT_TRUE(app.Logged("Error listing folder " + Strings::LocalPaths::localBundles()));
}

TEST_F(LevelDownload, WaitsForTheNetwork) {
  Network::SetReachable(false);
  Start();
  app.Wait(3);
  EXPECT_EQ(Status(), LevelStatus::NeedsInternet);
  // No event is raised after this: the pipeline has to notice the return of the network by itself.
  Network::SetReachable(true);
  EXPECT_TRUE(app.StepUntil([] { return Status() == LevelStatus::Ready; }));
}

TEST_F(LevelDownload, KeepsNothingFromAServerThatMisbehavesAndRecoversWithIt) {
  // One level in the timeline leaves A as the single bundle to fetch, so the counts below are
  // exact.
  timeline = {{{"", 1}}};
  const std::pair<Fault, DownloadResult> cases[] = {{Fault::Status(404), DownloadResult::Null},
                                                    {Fault::Status(500), DownloadResult::Null},
                                                    {Fault::HalfBody(), DownloadResult::Faulted},
                                                    {Fault::Garbled(), DownloadResult::Null}};
  for (const auto& [fault, result] : cases) {
    // The round before ended with A on the device, where it would make a new download needless.
    Files::Delete(Strings::LocalPaths::LocalBundle("A"));
    Server().SetFault(LocalBackend::kCdnRoute, fault);
    const int before = Counted(result);
    Restart();
    app.Wait(5);
    // Four is the first attempt plus three retries, which matches the Limit(3) in the log line
    // below.
    EXPECT_EQ(Counted(result) - before, 4);
    EXPECT_EQ(BundlesOnDevice(), "");
    EXPECT_EQ(Status(), LevelStatus::Loading);

    Server().SetFault(LocalBackend::kCdnRoute, {});
    // The attempts are used up by now, so the event asks for the level anew once the server
    // answers properly.
    Actions::OnCalledToPrepareLevels.Raise();
    Play();
  }
  EXPECT_TRUE(app.Logged("Recursive download(4) is cancelled for: production/levels/bundles/android/A. Limit(3)"));
}

TEST_F(LevelDownload, ASilentTransferIsRetriedAfterThirtySecondsWhileItGoesOn) {
  timeline = {{{"", 1}}};
  Network::SetReachable(false);
  Start();
  app.Step();
  Network::SetReachable(true);
  app.Wait(1.5);
  // The fault must be set before the request for A goes out, which the offline start delays. It
  // hits one request, so the retry gets a normal answer.
  Server().SetFault(LocalBackend::kCdnRoute, Fault::Silent().Times(1));
  app.Wait(30);
  // A request that had slipped past the fault would have made the level Ready by now.
  EXPECT_EQ(Status(), LevelStatus::Loading);
  Play();
  EXPECT_EQ(Counted(DownloadResult::SoftTimeOut), 1);
  Server().SetFault(LocalBackend::kCdnRoute, {});
  // The first transfer is still being timed when the retry starts, so the name AR is in use twice.
  EXPECT_TRUE(app.Logged("Time process name is duplicated: AR"));
}

TEST_F(LevelDownload, AFailedWriteCountsAsAFaultAndFreesTheLevel) {
  timeline = {{{"", 1}}};
  const Files::Path blocker = Strings::LocalPaths::LocalBundle("A");
  // A folder under the bundle's own file name makes each write fail, although the transfer itself
  // works.
  Files::CreateFolder(blocker);
  Start();
  app.Wait(1);
  EXPECT_EQ(Counted(DownloadResult::Faulted), 4);
  Files::DeleteFolder(blocker);
  Actions::OnCalledToPrepareLevels.Raise();
  Play();
}

TEST_F(LevelDownload, ACorruptBundleIsReplacedButNotForEver) {
  // Without its first 100 bytes the archive of A is spoilt, and a new download cures it. B below
  // is a sound zip that lacks the entries of a level, so it stays bad however often it is fetched,
  // until it is given up and its file removed.
  ASSERT_TRUE(Files::Write(Strings::LocalPaths::LocalBundle("A"), Zip(SampleBundle()).substr(100)));
  Publish(Strings::AwsPaths::AWSAndroidBundle() + "B", Zip({{"other", "entry"}}));
  Start();
  Play();
  app.Wait(2);
  EXPECT_EQ(BundlesOnDevice(), "ACDEFGHIJ");
  EXPECT_TRUE(app.Logged("Corrupted File - download(4) is cancelled for: production/levels/bundles/android/B."));
}

TEST_F(LevelDownload, TheTimeOfEachLevelDownloadIsAveraged) {
  timeline = {{{"", 1}}};
  Server().SetFault(LocalBackend::kCdnRoute, Fault::Silent());
  Start();
  app.Wait(3);
  Server().SetFault(LocalBackend::kCdnRoute, {});
  Play();
  // With one level counted, the average is that level's own time, so a value above 1 shows that
  // the wait under the fault is included.
  EXPECT_EQ(UserData::DownloadedLevelCount(), 1);
  EXPECT_GT(UserData::DownloadLevelTimeAvg(), 1);
}

TEST_F(LevelDownload, AFailureWhileOfflineAsksForNoRetry) {
  timeline = {{{"", 1}}};
  Server().SetFault(LocalBackend::kCdnRoute, Fault::Silent());
  Start();
  app.Wait(1);
  // The connection check starts to fail while the transfer already hangs. The timeout is still
  // counted, but no retry follows it.
  Server().SetFault(LocalBackend::kConnectivityRoute, Fault::Status(500));
  app.Wait(30);
  EXPECT_EQ(Counted(DownloadResult::SoftTimeOut), 1);
  EXPECT_EQ(UserData::GetAWSLevelDownloadCounter()[DownloadCounter::kRetries], 0);
  Server().SetFault(LocalBackend::kCdnRoute, {});
}

TEST_F(LevelDownload, ACorruptBundleFoundOfflineIsDeletedButAsksForNothing) {
  // The text begins with the PK of a zip signature but holds no archive. The file goes even while
  // offline, and the level is fetched once the network is back.
  ASSERT_TRUE(Files::Write(Strings::LocalPaths::LocalBundle("A"), "PK and then nothing"));
  Network::SetReachable(false);
  Start();
  app.Wait(1);
  EXPECT_EQ(BundlesOnDevice(), "");
  EXPECT_EQ(UserData::GetAWSLevelDownloadCounter()[DownloadCounter::kCorrupted], 0);
  Network::SetReachable(true);
  EXPECT_EQ(Play().GetNode().Name(), "A_Regular_Regular_0");
}

TEST(BuiltInLevels, AreCopiedOnTheFirstRunAtOnceAndNeverAgain) {
  TestApp app{{}, {{"app.platform", "Android"}}};
  const auto start = [](std::vector<std::string> levelIDs) -> BufferController& {
    Node& root = Node::Create("Managers");
    root.Add<DirectoryCreator>();
    root.Add<Timer>();
    root.Add<InstallController>();
    BufferController& buffer = root.Add<BufferController>();
    buffer.androidBufferLevelIDs = std::move(levelIDs);
    buffer.Init();
    return buffer;
  };
  ASSERT_TRUE(Files::Write(Strings::LocalPaths::LocalBundle("old"), "from an earlier install"));
  // The leftover "old" is removed on a first run. "nowhere" has no file to copy, and that must not
  // keep isInitialized from being set.
  const BufferController& first = start({"bake1", "book1", "nowhere"});
  ASSERT_TRUE(app.StepUntil([&] { return first.isInitialized; }));
  EXPECT_LT(Time::Elapsed(), 1);
  EXPECT_EQ(BundlesOnDevice(), "bake1book1");

  ASSERT_TRUE(Files::Delete(Strings::LocalPaths::LocalBundle("bake1")));
  app.Restart();
  // On a later run the flag is set by the time Init returns, with no step of the app, and the
  // deleted bake1 is not copied again.
  EXPECT_TRUE(start({"bake1", "book1"}).isInitialized);
  app.Wait(1);
  EXPECT_EQ(BundlesOnDevice(), "book1");
}

TEST(FileHelper, CopiesAndMovesWithoutOverwritingUnlessAsked) {
  TestApp app;
  // Tasks need the app to be stepped before they finish. One that is not done when StepUntil gives
  // up counts as failed.
  const auto succeeds = [&](const Task<>& task) {
    return app.StepUntil([&] { return task.IsDone(); }) && task.Succeeded();
  };
  const Files::Path first = app.DataFolder() / "first";
  const Files::Path second = app.DataFolder() / "second";
  const Files::Path far = app.DataFolder() / "new" / "far";
  EXPECT_FALSE(succeeds(FileHelper::CopyAsync(first, second)));
  ASSERT_TRUE(Files::Write(first, "one") && Files::Write(second, "two"));
  EXPECT_FALSE(succeeds(FileHelper::CopyAsync(first, second)));
  EXPECT_FALSE(succeeds(FileHelper::MoveAsync(first, second)));
  EXPECT_TRUE(succeeds(FileHelper::CopyAsync(first, second, true)));
  // The folder "new" does not exist yet, so the move has to create it. It also takes "second"
  // away, which lets the next move go there without overwriting.
  EXPECT_TRUE(succeeds(FileHelper::MoveAsync(second, far)));
  // No stepping here: this move is complete when the call returns.
  EXPECT_TRUE(FileHelper::MoveAsync(first, second).Succeeded());
  EXPECT_EQ(Files::Read(far), "one");
  EXPECT_FALSE(Files::Exists(first));
  // A file address with a host names a network share, while three slashes mean an empty host and
  // so a local path.
  EXPECT_TRUE(FileHelper::IsUncPath(R"(\\host\share)") && FileHelper::IsUncPath("file://host/share"));
  EXPECT_FALSE(FileHelper::IsUncPath("file:///home") || FileHelper::IsUncPath("/home"));
}

}  // namespace
}  // namespace Glimmet::Pexo
