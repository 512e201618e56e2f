#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/types/enum_table.h"
#include "engine/scene/node.h"

namespace Glimmet {
class Dropdown;
class PolygonCollider;
class Slider;
class TextField;
class Toggle;
}  // namespace Glimmet

namespace Glimmet::Pexo {

class UIButton;

/// The screens and situations through which the auto-player finds its way.
GLIMMET_ENUM(WayName, None = 0, MainMenu = 1, MainMenuSettings = 2, NoInternet = 3, MainMenuNoAds = 4, AdLoading = 5,
             MainMenuLanguage = 6, RegularGameplay = 7, RegularFail = 8, RegularNoInternet = 9,
             RegularGameplaySettings = 11, RegularLevelEnd = 12, RegularLevelEndInternet = 13,
             RegularLevelEndRateUs = 14, RegularLevelEndSettings = 15, RegularLevelEndWelcomeGift = 16,
             RegularLevelEndRewards = 17, RegularGameplayTutorial = 18, RegularLevelEndNoAds = 19,
             RegularLevelEndNoAds24h = 20, RegularLevelEndExpertOffer = 21, MainMenuDailyPopup = 22, DailyGameplay = 23,
             DailyNoInternet = 24, DailyGameplayTutorial = 25, DailyFail = 26, DailyLevelEndSettings = 27,
             DailyLevelEndRewards = 28, DailySuccess = 29, RandomPosition = 30, DailyCalendar = 31,
             DailyEntryOldPopup = 32, LevelLoading = 33, DailyProgress = 34);

/// What a control that the auto-player can press is for.
GLIMMET_ENUM(UIElementTag, ButtonOpenSettings = 0, ButtonSettingsSound = 1, ButtonSettingsMusic = 2,
             ButtonSettingsHaptic = 3, ButtonSettingsDarkMode = 4, ButtonSettingsColorBlind = 5,
             ButtonSettingsHelpAndSupport = 6, ButtonSettingsHome = 7, ButtonSettingsLanguage = 8,
             ButtonSettingsPrivacyPolicy = 9, ButtonSettingsRestorePurchase = 10, ButtonSettingsContinue = 11,
             ButtonNoInternetOkay = 12, ButtonNoAdsBuy = 13, ButtonHint = 14, ButtonGetTreeLife = 15,
             ButtonRestart = 16, ButtonRegularLevelEndPlay = 17, ButtonRateUsStarButton1 = 18,
             ButtonRateUsStarButton2 = 19, ButtonRateUsStarButton3 = 20, ButtonRateUsStarButton4 = 21,
             ButtonRateUsStarButton5 = 22, ButtonRateUsRate = 23, ButtonWelcomeGiftCollect = 24,
             ButtonAdLoadingOkay = 25, ButtonLanguageSelect = 26, ButtonRewardsClaimX2 = 27, ButtonRewardsClaim = 28,
             ButtonNoAds = 29, ButtonMainMenuRegularPlay = 30, ButtonMainMenuDailyPlay = 33, ButtonPopupClose = 35,
             ButtonFitToScreen = 38, ButtonClosableBackground = 39, ButtonDailyEntry = 40, ButtonCalendarDailyPlay = 41,
             ButtonPlayDailyEntry = 42, ButtonDailyContinueInProgress = 43);

/// The controls of a screen, by kind. The dropdowns and text fields of the second text system share our kit's types.
struct UIElementGroups {
  std::vector<Ref<UIButton>> Buttons;
  std::vector<Ref<Slider>> Sliders;
  std::vector<Ref<Toggle>> Toggles;
  std::vector<Ref<TextField>> InputFields;
  std::vector<Ref<Dropdown>> Dropdowns;
  std::vector<Ref<Dropdown>> DropdownsTMP;
  std::vector<Ref<TextField>> InputFieldsTMP;

  bool HasAnyElements() const {
    return !Buttons.empty() || !Sliders.empty() || !Toggles.empty() || !InputFields.empty() || !Dropdowns.empty() ||
           !DropdownsTMP.empty() || !InputFieldsTMP.empty();
  }
};

/// Everything on a screen that takes a tap: its controls, its hit shapes, and the objects that take pointer events
/// themselves.
struct ClickableGroups {
  UIElementGroups UIElements;
  std::vector<Ref<PolygonCollider>> Colliders2D;
  std::vector<Ref<Node>> EventTriggers;
};

/// An object that may be tapped, and how much more often than the others of its way.
struct probabilityWithGO {
  Ref<Node> clickableObject;
  int weight = 0;
};

struct MapWay {
  WayName wayName = WayName::None;
  std::vector<probabilityWithGO> clickableObjects;
};

struct ClickableGameMap {
  std::vector<MapWay> ways;
};

/// Where a tap goes, on what, and why.
struct ClickPosWithReason {
  Ref<Node> selectedObject;
  Vec3 clickPos{0};
  std::type_index type = typeid(Node);
  std::string reason;
};

/// One corner of the shape, drawn at random, in world space: it lies on the edge, where a tap still counts. The
/// shape's own position when it has no corners.
Vec3 CalculateClickPosition(const PolygonCollider& collider);

}  // namespace Glimmet::Pexo
