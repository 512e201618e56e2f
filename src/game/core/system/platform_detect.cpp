/*
 * Answers questions about the device from `SystemInfo`. Each platform test compares with a single
 * `RuntimePlatform` value, so in the editor both `IsAndroid` and `IsIOS` are false.
 */
#include "game/core/system/platform_detect.h"

#include "engine/base/system/system_info.h"
#include "game/core/system/logger.h"

namespace Glimmet::Pexo {

bool PlatformDetect::IsAndroid() {
  return SystemInfo::CurrentPlatform() == RuntimePlatform::Android;
}

bool PlatformDetect::IsIOS() {
  return SystemInfo::CurrentPlatform() == RuntimePlatform::IOS;
}

bool PlatformDetect::IsEditor() {
  return SystemInfo::CurrentPlatform() == RuntimePlatform::Editor;
}

bool PlatformDetect::IsLowPerformanceDevice() {
  const int megabytes = SystemInfo::MemoryMegabytes();
  // Strictly below: 4999 MB counts as low, 5000 MB does not.
  const bool isLow = megabytes < kAndroidMemorySizePerformanceThreshold;
  Logger::Log(fmt::format("System Memory Size: {}", megabytes), LogTopic::PERFORMANCE);
  Logger::Log(isLow ? "Device performance is low" : "Device performance is high", LogTopic::PERFORMANCE);
  return isLow;
}

}  // namespace Glimmet::Pexo
