/*
 * Assembles the level pipeline on one node and feeds it from files that a local backend serves.
 * The constructor fills the bucket, Start builds and starts the components, Restart does so again
 * over the same files, and Play brings the current level into play. Tests change the timeline, the
 * user data and the published files between these calls.
 */
#include "game/levels/pipeline_fixture.h"

#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/system/directory_creator.h"
#include "game/core/system/internet_checker.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/levels/bundles/level_asset_bundle_mechanism.h"
#include "game/levels/bundles/level_deletion_mechanism.h"
#include "game/levels/bundles/level_load_mechanism.h"
#include "game/levels/sample_bundle.h"
#include "game/levels/storage/aws_controller.h"
#include "game/levels/storage/level_download_mechanism.h"

namespace Glimmet::Pexo {

// Ids are letters up to a count of 26; the next character after 'Z' would be '['.
LevelList ListOfLetters(int count) {
  LevelList list;
  for (int i = 0; i < count; ++i) list.levels.push_back({std::string(1, static_cast<char>('A' + i)), 3 + i});
  return list;
}

PipelineFixture::PipelineFixture() {
  const std::string bundle = Zip(SampleBundle());
  for (const LevelInfo& entry : ListOfLetters(26).levels) {
    Publish(Strings::AwsPaths::AWSAndroidBundle() + entry.levelID, bundle);
  }
  // A first session would hold up the start for a downloaded list, by up to seven seconds online.
  UserData::SessionCountAllVersions.Set(2);
}

void PipelineFixture::Start() {
  *GameData::PEXO_regular_level_timeline = timeline;
  Node& root = Node::Create("Managers");
  root.Add<DirectoryCreator>();
  root.Add<Timer>();
  root.Add<InternetChecker>().Init();
  root.Add<AWSController>();
  // The ids are set but Init is not called, so no built-in bundle is copied and the tests see A
  // and B downloaded like the rest.
  root.Add<BufferController>().androidBufferLevelIDs = {"A", "B"};
  root.Add<LevelListMechanism>(ListOfLetters(12), "built-in");
  root.Add<LevelDownloadMechanism>();
  root.Add<LevelAssetBundleMechanism>();
  root.Add<LevelLoadMechanism>();
  root.Add<LevelDeletionMechanism>();

  Lists().Init();
  // Levels are chosen from the list, so it has to be ready before they are prepared. A failed
  // assertion leaves Start but not the test that called it.
  ASSERT_TRUE(app.StepUntil([] { return Lists().isRegularLevelListReady; }));
  LevelDeletionMechanism::Instance->Init();
  Actions::OnCalledToPrepareLevels.Raise();
  AddLevelBuilder();
  Actions::OnMainSceneLoaded.Raise();
}

void PipelineFixture::Restart() {
  app.Restart();
  Start();
}

BasePrefabHolder& PipelineFixture::Play() {
  // ASSERT_TRUE needs a function that returns void, so here a level that does not get ready is
  // reported without stopping.
  EXPECT_TRUE(app.StepUntil([] { return Status() == LevelStatus::Ready; }));
  Actions::OnPlayButtonClicked.Raise(GameMode::Regular);
  Actions::OnLevelStart.Raise();
  app.Wait(0.5);
  return LevelCreateMechanism::Instance->GetActiveLevelObject()->Require<BasePrefabHolder>();
}

void PipelineFixture::Publish(const std::string& key, std::string_view content) const {
  const Files::Path file = cloud / "baked" / key;
  // Append adds to what a file holds, so an earlier version has to go first.
  Files::Delete(file);
  ASSERT_TRUE(Files::Append(file, content));
}

void PipelineFixture::PublishList(const LevelList& list) const {
  Publish("production/levellists/regularLevelList.json", list.ToDocument());
}

std::string BundlesOnDevice() {
  std::string names;
  // Tests compare the result with ids in alphabetical order, so they rely on Files::List giving
  // the files in that order.
  for (const Files::Path& file : Files::List(Strings::LocalPaths::localBundles())) names += file.stem();
  return names;
}

Settings::Values PipelineFixture::Addresses() const {
  Settings::Values settings = {{"app.platform", "Android"}};
  // This runs while app is being initialised. It may use backend, which is declared earlier, but
  // not app.
  backend.FillEmptyAddresses(settings);
  return settings;
}

}  // namespace Glimmet::Pexo
