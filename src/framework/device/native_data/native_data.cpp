#include "framework/device/native_data/native_data.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/device/native_data/base_native_data.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

Internal::BaseNativeData& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseNativeData>();
}

}  // namespace

std::string NativeData::VersionCode() {
  return Instance().GetVersionCode();
}

std::string NativeData::StoreURL() {
  return Instance().GetStoreURL();
}

Core::Store NativeData::InstallSource() {
  return Instance().GetPackageSource();
}

std::string NativeData::InstallerPackageName() {
  return Instance().GetInstallerPackageName();
}

bool NativeData::IsTablet() {
  return Instance().GetIsTablet();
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
  return Instance().GetStorageUse().appSize;
}

float NativeData::DataSize() {
  return Instance().GetStorageUse().dataSize;
}

float NativeData::CacheSize() {
  return Instance().GetStorageUse().cacheSize;
}

float NativeData::PlayerPrefsFileSize() {
  return Instance().GetStorageUse().prefsFileSize;
}

float NativeData::AllPlayerPrefsFileSize() {
  return Instance().GetStorageUse().allPrefsFileSize;
}

int NativeData::PlayerPrefsCount() {
  return Instance().GetStorageUse().prefsCount;
}

float NativeData::SubstitutePlayerPrefsFileSize() {
  return Instance().GetStorageUse().substitutePrefsFileSize;
}

int NativeData::SubstitutePlayerPrefsCount() {
  return Instance().GetStorageUse().substitutePrefsCount;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
