#pragma once

#include <string>

#include "engine/base/types/enum_table.h"
#include "engine/base/types/field_table.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// How the height of the strip that swallows touches below the banner is measured.
GLIMMET_ENUM(BlockedAreaType, None = 0, PixelBased = 1, SafeAreaBased = 2, RatioBased = 3, BannerRelativeRatio = 4);

struct BlockedAreaConfig {
  float height = 0;
  /// A `BlockedAreaType`, written as its number.
  int heightType = 0;

  GLIMMET_FIELDS(BlockedAreaConfig, GLIMMET_FIELD(height), GLIMMET_FIELD(heightType));
};

/// The banner area's background, and whether the strip may show the offline penalty's skins.
struct BannerBackgroundConfig {
  /// "#RRGGBBAA".
  std::string color = "#00000000";
  bool softPenalty = false;
  bool hardPenalty = false;

  GLIMMET_FIELDS(BannerBackgroundConfig, GLIMMET_FIELD(color), GLIMMET_FIELD(softPenalty, JsonAlias{"soft_penalty"}),
                 GLIMMET_FIELD(hardPenalty, JsonAlias{"hard_penalty"}));
};

/// The remote record "OSK_banner_config".
struct BannerConfigInternal {
  int bannerTimer = 10;
  bool adaptiveBanner = true;
  BlockedAreaConfig bannerBlocker;
  int bannerMinLevel = 10;
  int bannerShiftRange = 0;
  bool bannerRefreshOnClick = false;
  BannerBackgroundConfig bannerBackground;

  GLIMMET_FIELDS(BannerConfigInternal, GLIMMET_FIELD(bannerTimer, JsonAlias{"timer"}),
                 GLIMMET_FIELD(adaptiveBanner, JsonAlias{"adaptive_banner"}),
                 GLIMMET_FIELD(bannerBlocker, JsonAlias{"blocker"}),
                 GLIMMET_FIELD(bannerMinLevel, JsonAlias{"min_level"}),
                 GLIMMET_FIELD(bannerShiftRange, JsonAlias{"shift_range"}),
                 GLIMMET_FIELD(bannerRefreshOnClick, JsonAlias{"refresh_on_click"}),
                 GLIMMET_FIELD(bannerBackground, JsonAlias{"background"}));
};

/// The remote record "OSK_banner_config", as `Refresh` last read it; its defaults until then.
class BannerConfig {
 public:
  /// An unreadable record leaves the current one in force.
  static void Refresh();

  /// Seconds between two banners, while the controller drives loading.
  static int BannerTimer();
  static bool AdaptiveBanner();
  static const BlockedAreaConfig& BannerBlocker();
  /// The progress below which no banner is shown.
  static int BannerMinLevel();
  static int BannerShiftRange();
  static bool BannerRefreshOnClick();
  static const BannerBackgroundConfig& BannerBackground();
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
