#pragma once

#include "framework/core/config/developer_data.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Downloads and caches versioned bundles, for a game that switches it on in `DeveloperData`.
class AssetBundleManager {
 public:
  static void Init() {
    if (Core::DeveloperData::Instance().AssetBundleManagerActive)
      Core::Log::Warning(Tag::ASSET, "This build has no asset-bundle manager");
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
