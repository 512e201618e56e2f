#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "game/core/state/game_status.h"
#include "game/services/notifications/notification_type.h"

namespace Glimmet::Pexo {

using DeepLinkData = std::map<std::string, std::string>;

/// The game-wide events. Listeners run on the main thread, inside the call that raises the event, in the order in which
/// they were added; a component listens from `OnEnable` with `Subscribe`.
struct Actions {
  // The state machine.

  /// Twice for each change: with `Transition`, then with the status reached.
  static inline StaticEvent<GameStatus> OnGameStatusChanged;
  static inline StaticEvent<> OnGameModeChanged;
  static inline StaticEvent<> OnLevelStart;
  static inline StaticEvent<> OnLevelPause;
  static inline StaticEvent<> OnLevelResume;
  static inline StaticEvent<> OnLevelSuccess;
  static inline StaticEvent<> OnLevelFail;

  // Level play.

  /// The world point at which a finger was lifted, whether or not it makes a tap.
  static inline StaticEvent<Vec3> OnClickOnLevel;
  static inline StaticEvent<> OnZoomStart;
  static inline StaticEvent<> OnZoomEnd;
  /// True when a hint opens, false when its effect has closed.
  static inline StaticEvent<bool> OnHintStatusChanged;
  /// The regular level was stored.
  static inline StaticEvent<> OnLevelSet;

  // The application.

  static inline StaticEvent<> OnSessionStart;
  /// The player's total session time was stored.
  static inline StaticEvent<> OnSessionTimeSet;
  static inline StaticEvent<> OnMainSceneLoaded;
  /// A pause or resume after start-up has finished.
  static inline StaticEvent<> OnAppHoldStart;
  static inline StaticEvent<> OnAppHoldEnd;
  /// Every pause or resume.
  static inline StaticEvent<> OnAppHoldStartNoRestriction;
  static inline StaticEvent<> OnAppHoldEndNoRestriction;
  /// The name of a process for `Timer` to measure.
  static inline StaticEvent<const std::string&> OnProcessStarted;
  static inline StaticEvent<const std::string&> OnProcessFinished;
  static inline StaticEvent<bool> OnInternetStatusChanged;
  static inline StaticEvent<GameMode> OnGameDataChangeAfterPreload;
  static inline StaticEvent<const DeepLinkData&> DeepLinkReceived;
  static inline StaticEvent<NotificationType> CreateNotifications;

  // The screens.

  static inline StaticEvent<> OnUpdateUIMode;
  static inline StaticEvent<> OnGameColorChanged;
  /// The gameplay menu is about to open, and the current level goes into play.
  static inline StaticEvent<GameMode> OnPlayButtonClicked;

  // The level pipeline.

  static inline StaticEvent<> OnCalledToPrepareLevels;
  static inline StaticEvent<> OnDownloadCompleted;
  static inline StaticEvent<> OnRecursiveDownloadNeeded;
  static inline StaticEvent<> OnCorruptedFileFound;
  static inline StaticEvent<> OnLevelLoaded;
  static inline StaticEvent<> OnLevelOverriden;
  static inline StaticEvent<> OnRefreshLevelsForAdmin;
  /// These six pass a level id.
  static inline StaticEvent<const std::string&> OnAssetBundleOpenRequired;
  static inline StaticEvent<const std::string&> OnBundleOpened;
  /// An open has ended with nothing to show: the bundle was open already, or its file was gone.
  static inline StaticEvent<const std::string&> OnAssetBundleOpenSkipped;
  static inline StaticEvent<const std::string&> OnAssetBundleDeleteRequired;
  static inline StaticEvent<const std::string&> OnAssetBundleDeleted;
  static inline StaticEvent<const std::string&> OnCorruptedFileDeleted;
  /// These two pass the name of the built level's object.
  static inline StaticEvent<const std::string&> OnRegularCurrentLevelLoaded;
  static inline StaticEvent<const std::string&> OnRegularNextLevelLoaded;
};

}  // namespace Glimmet::Pexo
