#pragma once

#include <string>

#include "engine/base/system/system_language.h"

namespace Glimmet {

/// The kind of device that the program plays, chosen by the "app.platform" setting.
GLIMMET_ENUM(RuntimePlatform, Android, IOS, Editor);

/// What the application can learn about its build and the device, from the settings and the host machine.
class SystemInfo {
 public:
  /// The application's id in a store.
  static std::string BundleId() { return "com.vorn.glimmet"; }
  static std::string AppVersion();
  /// 32 hexadecimal digits that differ from version to version.
  static std::string BuildId();
  static bool IsDebugBuild();
  static RuntimePlatform CurrentPlatform();

  /// 32 hexadecimal digits, the same on every run on this machine. They do not reveal the machine's own id.
  static std::string DeviceId();
  static std::string DeviceModel();
  static std::string OperatingSystem();
  static int MemoryMegabytes();
  /// The graphics processor, as its driver names it: vendor "ARM", device "Mali-G78 MC24".
  static std::string GraphicsDeviceVendor();
  static std::string GraphicsDeviceName();
  /// From 0 to 1, or -1 without a battery.
  static float BatteryLevel();

  static SystemLanguage Language();
  /// The upper-case ISO 3166 code: "DE".
  static std::string Region();
  static bool IsDarkMode();

  /// Throws FatalError when a setting that is read here has a value that means nothing.
  static void CheckSettings();
};

}  // namespace Glimmet
