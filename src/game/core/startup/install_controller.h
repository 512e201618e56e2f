#pragma once

#include <string_view>

#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(VersionStatus, None, Install, Update, Continue);

/// Tells a fresh install from an update and from a further run, counts the sessions, and deletes the level bundles
/// that were edited on the server since the device got them.
class InstallController : public Component {
 public:
  static inline Ref<InstallController> Instance;

  void Init();

  /// Once the remote-config values have been read. The pipeline downloads a deleted bundle again when it needs it.
  static void ControlForDeletePathBundles();
  /// Makes room for the bundles that come with this build.
  void DeleteAllBundles() const;
  /// The ids are joined by ","; those that are no valid level id are skipped.
  static void DeleteSpecifiedBundles(std::string_view levelIDs);

  VersionStatus GetVersionStatus() const { return versionStatus; }

  /// The edit version of the bundles that come with this build.
  int binaryBundleEditVersion = 0;
  /// False in the first run after an install.
  bool isOldUser = false;

 private:
  void OnCreate() override { Instance = this; }

  void DetermineVersionStatus();
  void NewUserInstallActions() const;
  void UpdateActions() const;
  static void SessionActivities();
  static void DeleteEditedIDs();

  VersionStatus versionStatus = VersionStatus::None;
};

}  // namespace Glimmet::Pexo
