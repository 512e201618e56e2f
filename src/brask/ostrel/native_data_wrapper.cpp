/*
 * Hands each question to the static method of the same name in the first framework and returns the
 * answer unconverted. Nothing is cached or checked here, so the cost and freshness of a value are
 * those of the target.
 */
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
// The rectangle is not flipped or scaled, so the interface's rule, pixels from the bottom left,
// has to hold already for what the target returns.
Rect NativeDataWrapper::SafeArea() {
  return Target::SafeArea();
}
glm::ivec2 NativeDataWrapper::ScreenSize() {
  return Target::ScreenSize();
}
float NativeDataWrapper::PrefsFileSize() {
  return Target::PrefsFileSize();
}
float NativeDataWrapper::AllPrefsFileSize() {
  return Target::AllPrefsFileSize();
}
int NativeDataWrapper::PrefsCount() {
  return Target::PrefsCount();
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
float NativeDataWrapper::SubstitutePrefsFileSize() {
  return Target::SubstitutePrefsFileSize();
}
int NativeDataWrapper::SubstitutePrefsCount() {
  return Target::SubstitutePrefsCount();
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
