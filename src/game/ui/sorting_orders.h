#pragma once

/// The layers of the screen from back to front. A level's sprites take 0 to 49, and effects in the world 50 to 99.
/// `UIManager` lifts a button to 350 or 410.
namespace Glimmet::Pexo::SortingOrder {

inline constexpr int kMiss = 70;
inline constexpr int kHint = 80;
inline constexpr int kGameplay = 100;
inline constexpr int kCurtain = 150;
inline constexpr int kMenuParticles = 160;
/// The main menu and the level-end screen.
inline constexpr int kMenu = 200;
/// The top and the bottom area.
inline constexpr int kBars = 250;
/// What must be seen on the pictures and on the bars alike: a find's flight, the tutorial's hands.
inline constexpr int kOverBars = 260;
inline constexpr int kRewards = 300;
inline constexpr int kTutorial = 370;
inline constexpr int kPopupBackground = 380;
inline constexpr int kPopup = 400;
/// The items that a highlight tutorial points out.
inline constexpr int kHighlighted = 410;
/// That progress cannot be saved: over every screen but the splash.
inline constexpr int kWarning = 990;
/// The lives display, while hearts fly to it from the fail popup.
inline constexpr int kRefill = 999;
inline constexpr int kSplash = 1000;

}  // namespace Glimmet::Pexo::SortingOrder
