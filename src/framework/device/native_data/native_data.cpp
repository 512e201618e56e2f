#include "framework/device/native_data/native_data.h"

#include <optional>

#include "engine/base/statics.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/device/native_data/base_native_data.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

Internal::BaseNativeData& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseNativeData>();
}

struct Cache {
  std::string versionCode;
  std::string storeURL;
  std::string installerPackageName;
  std::optional<bool> isTablet;
};

Slot<Cache> cache;

/// An empty answer is asked again at the next read.
template <class Read>
const std::string& Kept(std::string& slot, Read read) {
  if (slot.empty()) slot = read();
  return slot;
}

}  // namespace

std::string NativeData::VersionCode() {
  return Kept(cache->versionCode, [] { return Instance().GetVersionCode(); });
}

std::string NativeData::StoreURL() {
  return Kept(cache->storeURL, [] { return Instance().GetStoreURL(); });
}

Core::Store NativeData::InstallSource() {
  return Instance().GetPackageSource();
}

std::string NativeData::InstallerPackageName() {
  return Kept(cache->installerPackageName, [] { return Instance().GetInstallerPackageName(); });
}

void NativeData::GetIsUpdateAvailableAsync(std::function<void(bool)> callback) {
  Instance().GetIsUpdateAvailableAsync(std::move(callback));
}

bool NativeData::IsTablet() {
  if (!cache->isTablet) cache->isTablet = Instance().GetIsTablet();
  return *cache->isTablet;
}

bool NativeData::IsDarkModeOn() {
  return Instance().GetIsDarkModeOn();
}

int NativeData::FontSize() {
  return Instance().GetFontSize();
}

int NativeData::DisplaySize() {
  return Instance().GetDisplaySize();
}

Rect NativeData::SafeArea() {
  return Instance().GetSafeArea();
}

glm::ivec2 NativeData::ScreenSize() {
  return Instance().GetScreenSize();
}

float NativeData::AppSize() {
  return Instance().GetAppSize();
}

float NativeData::DataSize() {
  return Instance().GetDataSize();
}

float NativeData::CacheSize() {
  return Instance().GetCacheSize();
}

float NativeData::PrefsFileSize() {
  return Instance().GetPrefsFileSize();
}

float NativeData::AllPrefsFileSize() {
  return Instance().GetAllPrefsFileSize();
}

int NativeData::PrefsCount() {
  return Instance().GetPrefsCount();
}

float NativeData::SubstitutePrefsFileSize() {
  return Instance().GetSubstitutePrefsFileSize();
}

int NativeData::SubstitutePrefsCount() {
  return Instance().GetSubstitutePrefsCount();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
