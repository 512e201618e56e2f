#pragma once

#include <optional>
#include <string>

namespace Glimmet::Platform::Java {

/// The phone that the stand-in Java runtime plays, from the "device." settings; an empty setting takes the default.
struct AndroidDevice {
  /// As the engine reports it.
  std::string model;
  std::string manufacturer = "Glimmet";
  /// `Build.VERSION.SDK_INT`.
  int sdkLevel = 34;
  int densityDpi = 420;
  /// The package that installed the application: "com.android.vending" for the main store.
  std::string installer = "com.android.vending";
  int versionCode = 1;
  /// The system setting "accelerometer_rotation"; absent when the device has none.
  std::optional<int> autoRotate = 1;
  float fontScale = 1;
  /// The system's display size setting: above 1 draws everything larger, below 1 smaller.
  float displayZoom = 1;
  int memoryMegabytes = 0;
  /// The display cut-out's safe insets in pixels; all 0 for a screen without one.
  int cutoutTop = 0;
  int cutoutBottom = 0;
  int cutoutLeft = 0;
  int cutoutRight = 0;

  /// The density that the display size setting gives: `densityDpi` is the display's own.
  int ZoomedDensityDpi() const;

  /// Throws `FatalError` for a value that means nothing.
  static AndroidDevice FromSettings();
};

}  // namespace Glimmet::Platform::Java
