#pragma once

/// The identities by which screens and their parts are addressed. The names reach logs and analytics as they stand.

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(CanvasName, None = 0, BackgroundClosable = 100, BackgroundUnclosable = 101, BottomArea = 103,
             Gameplay = 107, MainMenu = 108, RegularLevelEnd = 109, Rewards = 110, TopArea = 111, Transition = 112,
             Tutorial = 113);

GLIMMET_ENUM(MenuName, None = 0, Main = 100, RegularGameplay = 101, RegularLevelEnd = 102);

GLIMMET_ENUM(PopupName, None = 0, Fail = 101, NoAds = 102, NoInternet = 103, RateUs = 104, Settings = 105,
             WelcomeGift = 106, AdLoading = 107, Language = 108, LevelLoading = 112, ComingSoon = 113, NewLevels = 114,
             ExplorerStages = 115);

GLIMMET_ENUM(PanelName, None = 0, Rewards = 1, Tutorial = 4, Transition = 5, AppHold = 7);

GLIMMET_ENUM(UIElementName, None = 0, ButtonHint = 100, Health = 103, Answers = 104, ButtonNoAds = 106, GameLogo = 108,
             Background = 110, OutOfTime = 111, OutOfLives = 112, Owes = 116);

GLIMMET_ENUM(ButtonName, None = 0, RegularPlay = 100, ClaimX2 = 102, Claim = 103, Restart = 104, Buy = 105,
             Collect = 106, Get3Lives = 107, Rate = 108, NoAds = 110, SettingsSound = 111, SettingsMusic = 112,
             SettingsHaptic = 113, Hint = 114, OpenSettings = 115, PopupClose = 116, RateStar = 117,
             ClosableBackground = 118, SettingsDarkMode = 119, SettingsColorBlind = 120, HelpAndSupport = 121,
             Home = 122, RestorePurchase = 123, Continue = 124, PrivacyPolicy = 125, Language = 126,
             InnerPopupClose = 127, Okay = 128, LanguageOption = 129, Select = 130, HomeOnlyText = 131,
             LevelCounter = 132, FitToScreen = 133, ButtonHomeCircle = 138, Owe = 139, SideRegularLevel = 140,
             SideExplorerLevel = 141, LetsGo = 142, ExtraSupport = 143);

/// A side of the screen, or where an arrow points.
GLIMMET_ENUM(Direction, Left, Right, Up, Down, Center);

/// The elements of one group move together when the layout is fitted to the screen.
enum class UIGroup { Other, TopHigh, TopLow, Bottom };

}  // namespace Glimmet::Pexo
