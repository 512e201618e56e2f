#pragma once

namespace Glimmet::Pexo {

/// What kind of device the game runs on.
class PlatformDetect {
 public:
  /// In megabytes.
  static constexpr int kAndroidMemorySizePerformanceThreshold = 5000;

  static bool IsAndroid();
  static bool IsIOS();
  static bool IsEditor();
  /// Logs what it finds.
  static bool IsLowPerformanceDevice();
};

}  // namespace Glimmet::Pexo
