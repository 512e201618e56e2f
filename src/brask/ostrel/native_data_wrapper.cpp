#include "brask/ostrel/native_data_wrapper.h"

#include "framework/device/native_data/native_data.h"

namespace Glimmet::Vorn::Brask::Ostrel {

using Target = Vorn::Ostrel::Tools::NativeData;

std::string NativeDataWrapper::VersionCode() {
  return Target::VersionCode();
}
std::string NativeDataWrapper::StoreURL() {
  return Target::StoreURL();
}
bool NativeDataWrapper::IsTablet() {
  return Target::IsTablet();
}
bool NativeDataWrapper::IsDarkModeOn() {
  return Target::IsDarkModeOn();
}
int NativeDataWrapper::FontSize() {
  return Target::FontSize();
}
int NativeDataWrapper::DisplaySize() {
  return Target::DisplaySize();
}
Rect NativeDataWrapper::SafeArea() {
  return Target::SafeArea();
}
glm::ivec2 NativeDataWrapper::ScreenSize() {
  return Target::ScreenSize();
}
float NativeDataWrapper::PlayerPrefsFileSize() {
  return Target::PlayerPrefsFileSize();
}
float NativeDataWrapper::AllPlayerPrefsFileSize() {
  return Target::AllPlayerPrefsFileSize();
}
int NativeDataWrapper::PlayerPrefsCount() {
  return Target::PlayerPrefsCount();
}
float NativeDataWrapper::AppSize() {
  return Target::AppSize();
}
float NativeDataWrapper::DataSize() {
  return Target::DataSize();
}
float NativeDataWrapper::CacheSize() {
  return Target::CacheSize();
}
float NativeDataWrapper::SubstitutePlayerPrefsFileSize() {
  return Target::SubstitutePlayerPrefsFileSize();
}
int NativeDataWrapper::SubstitutePlayerPrefsCount() {
  return Target::SubstitutePlayerPrefsCount();
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
