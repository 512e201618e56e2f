#pragma once

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The remote record "OSK_banner_config", as `Refresh` last read it; its defaults until then.
class BannerConfig {
 public:
  /// An unreadable record leaves the current one in force.
  static void Refresh();

  /// The progress below which no banner is shown.
  static int BannerMinLevel();
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
