#pragma once

/// The bands of the gameplay screen, in canvas units from the top or the bottom edge of a tall screen. On a shorter
/// one the `ScreenResolver` moves the top band's groups up.
namespace Glimmet::Pexo::Bands {

/// The middle of the row with the lives, the level's number and the settings button.
inline constexpr float kTopRow = 208;
/// The middle of the found-difference bar, and its height.
inline constexpr float kAnswersRow = 346;
inline constexpr float kAnswersHeight = 92;
/// Where the pictures may begin and end.
inline constexpr float kTopEnd = 420;
inline constexpr float kBottomEnd = 360;
/// The middle of the hint button: low enough to stand clear of the pictures on a 3:4 screen, where they fill the
/// space between the bands, and high enough for its bottom to stay clear of a banner.
inline constexpr float kHintRow = 220;
inline constexpr float kHintSize = 170;
/// How far the hint's badge stands out beyond the button, above it and to its side.
inline constexpr float kHintBadgeReach = 25;
/// What every screen leaves free at its bottom for a banner: up to the lower edge of the hint button.
inline constexpr float kBannerRoom = 135;

}  // namespace Glimmet::Pexo::Bands
