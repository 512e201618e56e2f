#pragma once

#include <set>

#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {

/// Entries "A", "B" and so on, with 3, 4, ... differences.
LevelList ListOfLetters(int count);
/// The names of the files in the bundle folder without ".bundle", run together.
std::string BundlesOnDevice();

/// The level pipeline without the game around it. The built-in list is A to L, of which A and B count as built-in
/// levels, and the bucket has a bundle for each letter. The session is a later one, unless a test says otherwise.
class PipelineFixture : public testing::Test {
 protected:
  using LocalBackend = Backend::LocalBackend;
  using Fault = Backend::Fault;

  PipelineFixture();

  /// Takes the pipeline through start-up.
  void Start();
  void Restart();
  /// Puts the current level in play, once it is ready.
  BasePrefabHolder& Play();

  void Publish(const std::string& key, std::string_view content) const;
  void PublishList(const LevelList& list) const;

  static LevelListMechanism& Lists() { return *LevelListMechanism::Instance; }
  static LevelStatus Status() { return LevelCreateMechanism::Instance->GetCurrentLevelStatus(GameMode::Regular); }
  Backend::WebServer& Server() { return backend.Server(); }

  RegularLevelTimeline timeline;
  TempFolder cloud;
  SimulatedClock serverClock;
  LocalBackend backend{serverClock, {}, {.baked = cloud / "baked", .uploads = cloud / "uploads"}};
  TestApp app{{}, Addresses()};

 private:
  Settings::Values Addresses() const;
};

}  // namespace Glimmet::Pexo
