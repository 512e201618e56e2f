#pragma once

#include <string>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Dropdown;
class Image;
class Label;
class TextField;
class Toggle;
}  // namespace Glimmet

namespace Glimmet::Pexo {

GLIMMET_ENUM(AdminPanelType, Default = 0, Time = 1, Ads = 2, HintItem = 3, InGamePanel = 5, DifferenceCount = 6,
             RegularLevel = 7, TimeScale = 8, Internet = 9, NotifShorterDuration = 12, UseTestLevels = 13,
             S3Direct = 14, UseTestList = 16, UseDevList = 17);
GLIMMET_ENUM(TimeType, Year, Month, Day, Hour, Minute);

struct InfoPanelContentRow {
  AdminPanelType type = AdminPanelType::Default;
  std::string content;
};

/// Marks each row of the game's admin page.
class RowProperties : public Component {};

/// The game's page in the admin panel: each control changes one stored switch or one piece of game state, and says
/// what it did in a row of the page's info panel.

class AdminPanelInOstrel : public Component {
 public:
  static constexpr std::string_view kTemplateName = "Pexo.AdminPanel";
  /// The template that the framework's admin panel makes into its game tab.
  static Node& Build(Node& parent);

  void TurnOffAds();
  void SetTimescale();
  void SetDate();
  void DDEnable(TimeType type);
  void SetDefaultDD();
  void SetLevelOnClick();
  void ChangeLevelIDToggle();
  void OverrideToggleOnValueChanged();
  void GetHintOnClick();
  void OpenInGamePanel();
  void NotifShorterDuration();
  void SetUseTestLevelsToggle();
  void SetUseS3DirectToggle();
  void SetUseTestListToggle();
  void SetUseDevListToggle();
  void OverrideInternet();
  void Cancel();
  void ClearDataAndQuit();
  void UpdateInfo(AdminPanelType type);
  void StartWithDefaultValues();
  /// The info panel grows by a row's height for each row; the page's column then takes what its rows need.
  void SetInfoPanelHeight(int rowCount);
  void SetHeight();
  /// Lets the column set its rows' widths and sizes it to them.
  void ArrangeCanvas();

  const std::vector<InfoPanelContentRow>& InfoRows() const { return infoPanelContentRows; }

  Ref<Toggle> IsLevelIDToggle;
  Ref<TextField> levelJumpInputField;
  Ref<TextField> differenceCountField;
  Ref<TextField> timescaleInputField;
  Ref<Toggle> overrideToggle;
  Ref<Toggle> notifShorterDurationToggle;
  Ref<Toggle> useTestLevelsToggle;
  Ref<Toggle> useS3DirectToggle;
  Ref<Toggle> useTestListToggle;
  Ref<Toggle> useDevListToggle;
  Ref<Toggle> explorerToggle;
  Ref<Dropdown> dayDD;
  Ref<Dropdown> monthDD;
  Ref<Dropdown> yearDD;
  Ref<Dropdown> hourDD;
  Ref<Dropdown> minuteDD;
  Ref<Image> turnOnOffButtonImage;
  Ref<TextField> overrideInputField;
  Ref<Label> InfoPanelContent;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

 private:
  Node& InfoArea() const;
  void FillDD(TimeType type);
  void RefreshClockPicker();
  void RefreshLevelSource(AdminPanelType row, bool refreshLists);
  void DownloadListAgain();
  /// Through the level builder once no screen is changing.
  static void RefreshLevelsAfterScreenChange();
  Routine AfterDifferenceOverride();
  bool CanSwitchLevelSource() const;
  static void DeleteLocalBundles();

  int selectedYear = 2000;
  int selectedMonth = 1;
  bool isDefault = true;
  bool isFirstEntrance = false;
  bool togglesInitialized = false;
  std::vector<InfoPanelContentRow> infoPanelContentRows;
};

}  // namespace Glimmet::Pexo
