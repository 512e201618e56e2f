#pragma once

#include "framework/device/native_data/base_native_data.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The package manager, the configuration, the display and its cut-out, the store's update check and the maker's
/// storage plug-in. The installer, the install source, the update check and the storage values answer a neutral
/// value on a Java failure; the others let it reach the reader.
class NativeDataAndroid final : public BaseNativeData {
 public:
  std::string GetVersionCode() const override;
  /// The web store's page of the application.
  std::string GetStoreURL() const override;
  bool GetIsTablet() const override;
  bool GetIsDarkModeOn() const override;
  int GetFontSize() const override;
  int GetDisplaySize() const override;
  Core::Store GetPackageSource() const override;
  std::string GetInstallerPackageName() const override;
  void GetIsUpdateAvailableAsync(std::function<void(bool)> callback) const override;
  Rect GetSafeArea() const override;
  glm::ivec2 GetScreenSize() const override;
  float GetPrefsFileSize() const override;
  float GetAllPrefsFileSize() const override;
  int GetPrefsCount() const override;
  float GetAppSize() const override;
  float GetDataSize() const override;
  float GetCacheSize() const override;
  float GetSubstitutePrefsFileSize() const override { return 0; }
  int GetSubstitutePrefsCount() const override { return 0; }

  /// Whether a display of that size in pixels and dots per inch is a tablet's, by its model's name near the limit.
  static bool IsTabletDisplay(glm::ivec2 pixels, Vec2 dpi, const std::string& model);
  static Core::Store StoreOfInstaller(const std::string& installer);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
