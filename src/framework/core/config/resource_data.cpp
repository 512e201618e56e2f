#include "framework/core/config/resource_data.h"

#include "framework/core/config/config_asset.h"
#include "framework/device/native_data/native_data.h"

namespace Glimmet::Vorn::Ostrel::Core {

ResourceData& ResourceData::Instance() {
  return Internal::CachedAsset<ResourceData>("ResourceData");
}

Store ResourceData::GetStore() {
  const Store built = Instance().BuildStore;
  return built == Store::Unknown ? Tools::NativeData::InstallSource() : built;
}

}  // namespace Glimmet::Vorn::Ostrel::Core
