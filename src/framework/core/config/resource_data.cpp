#include "framework/core/config/resource_data.h"

#include "engine/base/system/settings.h"
#include "framework/core/config/config_asset.h"
#include "framework/device/native_data/native_data.h"

namespace Glimmet::Vorn::Ostrel::Core {

ResourceData& ResourceData::Instance() {
  return Internal::CachedAsset<ResourceData>("ResourceData");
}

Store ResourceData::GetStore() {
  // The setting stands for another build of the same game, sold in another store.
  const std::optional<Store> chosen = ParseEnum<Store>(Settings::Text("store.build"));
  const Store built = chosen ? *chosen : Instance().BuildStore;
  return built == Store::Unknown ? Tools::NativeData::InstallSource() : built;
}

}  // namespace Glimmet::Vorn::Ostrel::Core
