#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "framework/core/config/app_store.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Facts about the device and the installed application that the engine does not give. Main thread only.
class NativeData {
 public:
  /// The build number. It, the store page and the installer are kept once they are known.
  static std::string VersionCode();
  static std::string StoreURL();
  static Core::Store InstallSource();
  static std::string InstallerPackageName();
  /// The callback gets whether the store offers an update.
  static void GetIsUpdateAvailableAsync(std::function<void(bool)> callback);

  /// Asked once a run.
  static bool IsTablet();
  static bool IsDarkModeOn();
  /// These two are -1 for smaller than the system's standard, 0 for standard and 1 for larger.
  static int FontSize();
  static int DisplaySize();
  /// In pixels, from the bottom left.
  static Rect SafeArea();
  static glm::ivec2 ScreenSize();

  /// Sizes are in bytes. Each size and count is 0 when the platform cannot tell.
  static float AppSize();
  static float DataSize();
  static float CacheSize();
  static float PrefsFileSize();
  static float AllPrefsFileSize();
  static int PrefsCount();
  static float SubstitutePrefsFileSize();
  static int SubstitutePrefsCount();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
