#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "framework/core/config/app_store.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service behind `NativeData`.
class BaseNativeData {
 public:
  virtual ~BaseNativeData() = default;

  virtual std::string GetVersionCode() const = 0;
  virtual std::string GetStoreURL() const = 0;
  virtual bool GetIsTablet() const = 0;
  virtual bool GetIsDarkModeOn() const = 0;
  virtual int GetFontSize() const = 0;
  virtual int GetDisplaySize() const = 0;
  /// The store that the build is made for, unless the platform knows better.
  virtual Core::Store GetPackageSource() const;
  virtual std::string GetInstallerPackageName() const { return {}; }
  /// The callback gets whether the store offers an update, on the main thread.
  virtual void GetIsUpdateAvailableAsync(std::function<void(bool)> callback) const = 0;
  virtual Rect GetSafeArea() const = 0;
  virtual glm::ivec2 GetScreenSize() const = 0;
  /// Sizes in bytes, and counts of keys; each is measured anew at every call.
  virtual float GetPrefsFileSize() const = 0;
  virtual float GetAllPrefsFileSize() const = 0;
  virtual int GetPrefsCount() const = 0;
  virtual float GetAppSize() const = 0;
  virtual float GetDataSize() const = 0;
  virtual float GetCacheSize() const = 0;
  /// A replacement key-value store that some platforms use.
  virtual float GetSubstitutePrefsFileSize() const = 0;
  virtual int GetSubstitutePrefsCount() const = 0;
};

/// Answers what the engine knows, and neutral values for the rest.
class NativeDataPlaceholder : public BaseNativeData {
 public:
  std::string GetVersionCode() const override;
  std::string GetStoreURL() const override;
  bool GetIsTablet() const override { return false; }
  bool GetIsDarkModeOn() const override { return false; }
  int GetFontSize() const override { return -1; }
  int GetDisplaySize() const override { return -1; }
  void GetIsUpdateAvailableAsync(std::function<void(bool)> callback) const override;
  Rect GetSafeArea() const override;
  glm::ivec2 GetScreenSize() const override;
  float GetPrefsFileSize() const override { return 0; }
  float GetAllPrefsFileSize() const override { return 0; }
  int GetPrefsCount() const override { return 0; }
  float GetAppSize() const override { return 0; }
  float GetDataSize() const override { return 0; }
  float GetCacheSize() const override { return 0; }
  float GetSubstitutePrefsFileSize() const override { return 0; }
  int GetSubstitutePrefsCount() const override { return 0; }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
