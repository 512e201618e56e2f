#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/time/date_time.h"
#include "engine/routine/routine.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Store screenshots. For each store size in turn it gives the screen that resolution, lets the canvases lay out
/// anew, draws the frame off screen at that size and saves it to the gallery; the device's own size comes back after
/// the last one. The testers' buttons and the banner are kept out of the pictures, and everything that a capture
/// changes is put back when it ends, also when a step fails or the routine is stopped.
///
/// A game can register hooks that save and restore its screen across a scene reload; this game registers none, so a
/// capture takes the screen as it is.
class ScreenShotCapturer {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
  };

  static constexpr std::string_view SS_REMOVE_BG_KEY = "OSK.RemoveBg.Active";
  static constexpr std::string_view FILE_PREFIX = "screenshot";
  static const std::vector<Resolution>& Resolutions();

  static std::string FileName(Resolution size, DateTime localTime, std::string_view language, int level,
                              bool transparent);

  using SaveFunction = std::function<std::string()>;
  using ReloadAction = std::function<void(const std::string&)>;
  static void AddListener(const std::string& key, SaveFunction save, ReloadAction reload, int priority);
  static void RemoveListener(const std::string& key);
  static void AddRemoveBgListener(Listener<> listener);
  static void RemoveRemoveBgListener(const Listener<>& listener);
  static void AddSetLevelListener(Listener<int> before, Listener<int> after);
  static void RemoveSetLevelListener(const Listener<int>& before, const Listener<int>& after);
  static void AddSetLanguageListener(std::function<Routine(std::string)> step);
  static void RemoveSetLanguageListener();

  /// The current screen at every store size; level -1.
  static RoutineHandle CaptureScreenshots(std::string language);
  /// The menu and the listed levels of each language of the configuration.
  static RoutineHandle CaptureAllScreenshots();
  static bool IsCapturing();

  /// Hide and bring back the tools that must not be in a picture.
  static void RemoveExtraUI();
  static void RestoreExtraUI();
  /// For marketing pictures without any tester's tools: ends the testers' mode and hides the ads, unless the player
  /// had no ads already; `AddExtra` brings both back.
  static void CleanExtra();
  static void AddExtra();

 private:
  static Routine CaptureAtAllSizes(std::string language, int level);
  static Routine ReloadScene();
  static Routine CaptureAll();
  static Routine LanguageBatch(std::vector<int> levels, std::string language);
  static Routine ScenePictures(int level, std::string sceneName, std::string language, bool longerWait);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
