#pragma once

#include <string>
#include <vector>

#include "framework/core/config/app_store.h"
#include "framework/core/json/json_markers.h"
#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The framework's own templates and switches.
struct ResourceData {
  /// Loaded from the resource "ResourceData" on first use; throws while that is missing.
  static ResourceData& Instance();

  static bool IsAdsAvailable() { return Instance().AdsAvailable; }
  static bool IsIAPAvailable() { return Instance().IAPAvailable; }
  static bool IsAnalyticsAvailable() { return Instance().AnalyticsAvailable; }
  /// The store that the build is made for (the setting `store.build`, else `BuildStore`), or else the one that
  /// installed it.
  static Core::Store GetStore();

  int OstrelVersion = 0;
  int OstrelEdition = 0;
  std::string EngineVersion;

  /// Names of `Templates`; empty where the build has none.
  std::string AdminPanel;
  std::string AdminPanelButton;
  std::string ScreenShotButton;
  std::string HeaderArea;
  std::string Canvas;
  std::string LoadingBlocker;
  std::string SafeArea;
  std::string BannerArea;
  std::string ForceUpdateImmediate;
  std::string PrivacyPanel;
  std::string PrivacyPopup;
  std::vector<std::string> PreATTPopups;
  std::string FaqPanel;
  std::string SamsungIAP;
  std::string XiaomiIAP;
  std::string CattapultIAP;

  Core::Store BuildStore = Core::Store::Unknown;
  bool IAPAvailable = true;
  bool AdsAvailable = true;
  bool AnalyticsAvailable = true;

  /// From the name of a language to the resource with the framework's own texts.
  Tools::StrStrDict InternalLocalizationData;

  /// From the name of an application to the sprite of its icon.
  Tools::StrStrDict AppIconData;

  GLIMMET_FIELDS(ResourceData, GLIMMET_FIELD(OstrelVersion), GLIMMET_FIELD(OstrelEdition), GLIMMET_FIELD(EngineVersion),
                 GLIMMET_FIELD(AdminPanel), GLIMMET_FIELD(AdminPanelButton), GLIMMET_FIELD(ScreenShotButton),
                 GLIMMET_FIELD(HeaderArea), GLIMMET_FIELD(Canvas), GLIMMET_FIELD(LoadingBlocker),
                 GLIMMET_FIELD(SafeArea), GLIMMET_FIELD(BannerArea), GLIMMET_FIELD(ForceUpdateImmediate),
                 GLIMMET_FIELD(PrivacyPanel), GLIMMET_FIELD(PrivacyPopup), GLIMMET_FIELD(PreATTPopups),
                 GLIMMET_FIELD(FaqPanel), GLIMMET_FIELD(SamsungIAP), GLIMMET_FIELD(XiaomiIAP),
                 GLIMMET_FIELD(CattapultIAP), GLIMMET_FIELD(BuildStore), GLIMMET_FIELD(IAPAvailable),
                 GLIMMET_FIELD(AdsAvailable), GLIMMET_FIELD(AnalyticsAvailable),
                 GLIMMET_FIELD(InternalLocalizationData), GLIMMET_FIELD(AppIconData));
};

}  // namespace Glimmet::Vorn::Ostrel::Core
