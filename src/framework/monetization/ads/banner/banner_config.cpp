#include "framework/monetization/ads/banner/banner_config.h"

#include "engine/base/statics.h"
#include "framework/data/remote_config/rc.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

struct BannerConfigInternal {
  int bannerMinLevel = 10;

  GLIMMET_FIELDS(BannerConfigInternal, GLIMMET_FIELD(bannerMinLevel, JsonAlias{"min_level"}));
};

BannerConfigInternal& Current() {
  return Static<BannerConfigInternal>();
}

}  // namespace

void BannerConfig::Refresh() {
  Current() = GameData::RemoteConfigManager::GetJsonClass(GameData::RC::OSK_banner_config, Current());
}

int BannerConfig::BannerMinLevel() {
  return Current().bannerMinLevel;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
