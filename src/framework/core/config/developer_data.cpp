/*
 * Binds `DeveloperData` to the JSON resource of the same name through the shared asset cache.
 */
#include "framework/core/config/developer_data.h"

#include "framework/core/config/config_asset.h"

namespace Glimmet::Vorn::Ostrel::Core {

DeveloperData& DeveloperData::Instance() {
  return Internal::CachedAsset<DeveloperData>("DeveloperData");
}

}  // namespace Glimmet::Vorn::Ostrel::Core
