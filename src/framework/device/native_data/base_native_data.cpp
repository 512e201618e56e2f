#include "framework/device/native_data/base_native_data.h"

#include "engine/base/system/system_info.h"
#include "engine/render/screen.h"
#include "framework/core/config/resource_data.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

Core::Store BaseNativeData::GetPackageSource() const {
  return Core::ResourceData::Instance().BuildStore;
}

std::string NativeDataPlaceholder::GetVersionCode() const {
  return SystemInfo::BuildId();
}

std::string NativeDataPlaceholder::GetStoreURL() const {
  return "market://details?id=" + SystemInfo::BundleId();
}

void NativeDataPlaceholder::GetIsUpdateAvailableAsync(std::function<void(bool)> callback) const {
  if (callback) callback(false);
}

Rect NativeDataPlaceholder::GetSafeArea() const {
  return Screen::SafeArea();
}

glm::ivec2 NativeDataPlaceholder::GetScreenSize() const {
  return {Screen::Width(), Screen::Height()};
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
