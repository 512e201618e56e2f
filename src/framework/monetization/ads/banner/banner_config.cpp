/*
 * Holds one shared copy of the banner's remote settings: `Refresh` replaces it, and the getters
 * read from it without fetching anything.
 */
#include "framework/monetization/ads/banner/banner_config.h"

#include "engine/base/statics.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

BannerConfigInternal& Current() {
  return Static<BannerConfigInternal>();
}

}  // namespace

void BannerConfig::Refresh() {
  // The record in force is passed in as the fallback, so a failed read assigns it back to itself.
  Current() = GameData::RemoteConfigManager::GetJsonClass(GameData::RC::OSK_banner_config, Current());
}

int BannerConfig::BannerTimer() {
  return Current().bannerTimer;
}

bool BannerConfig::AdaptiveBanner() {
  return Current().adaptiveBanner;
}

// Refers into the shared record, so a kept reference shows other values after the next `Refresh`.
const BlockedAreaConfig& BannerConfig::BannerBlocker() {
  return Current().bannerBlocker;
}

int BannerConfig::BannerMinLevel() {
  return Current().bannerMinLevel;
}

int BannerConfig::BannerShiftRange() {
  return Current().bannerShiftRange;
}

bool BannerConfig::BannerRefreshOnClick() {
  return Current().bannerRefreshOnClick;
}

const BannerBackgroundConfig& BannerConfig::BannerBackground() {
  return Current().bannerBackground;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
