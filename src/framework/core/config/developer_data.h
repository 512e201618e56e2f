#pragma once

#include <string>
#include <vector>

#include "framework/core/json/json_markers.h"
#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The platforms on which the player is never signed in unasked.
struct UserIdentificationManualSettings {
  bool Android = false;

  GLIMMET_FIELDS(UserIdentificationManualSettings, GLIMMET_FIELD(Android));
};

/// The game's own templates, texts and feature switches.
struct DeveloperData {
  /// Loaded from the resource "DeveloperData" on first use; throws while that is missing.
  static DeveloperData& Instance();

  /// Names of `Templates` that replace the framework's own; empty where the game has none.
  std::string CustomAdminPanel;
  std::string CustomPrivacyPanel;
  std::string CustomPrivacyPopup;
  std::vector<std::string> CustomPreATTPopups;
  std::string CustomForceUpdate;

  bool PreATTPopupActive = false;
  bool DateTimeAPIAutoRequest = true;
  bool AdQualityServiceActive = true;
  std::string LocalizationURL;

  /// From the name of a language to the resource with its table; it must hold English.
  Tools::StrStrDict LocalizationData;

  /// Whether labels follow a change of language.
  bool AutoLocalization = true;

  bool AssetBundleManagerActive = false;
  std::string AssetBundleHash;
  UserIdentificationManualSettings UserIdentificationManual;
  bool PerformanceMonitoringActive = false;

  GLIMMET_FIELDS(DeveloperData, GLIMMET_FIELD(CustomAdminPanel), GLIMMET_FIELD(CustomPrivacyPanel),
                 GLIMMET_FIELD(CustomPrivacyPopup), GLIMMET_FIELD(CustomPreATTPopups), GLIMMET_FIELD(CustomForceUpdate),
                 GLIMMET_FIELD(PreATTPopupActive), GLIMMET_FIELD(DateTimeAPIAutoRequest),
                 GLIMMET_FIELD(AdQualityServiceActive), GLIMMET_FIELD(LocalizationURL), GLIMMET_FIELD(LocalizationData),
                 GLIMMET_FIELD(AutoLocalization), GLIMMET_FIELD(AssetBundleManagerActive),
                 GLIMMET_FIELD(AssetBundleHash), GLIMMET_FIELD(UserIdentificationManual),
                 GLIMMET_FIELD(PerformanceMonitoringActive));
};

}  // namespace Glimmet::Vorn::Ostrel::Core
