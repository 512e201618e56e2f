#pragma once

/// The game's mark, name and scenery, which the splash screen and the main menu show alike.

#include "game/ui/kit/widgets.h"

namespace Glimmet::Pexo {

/// `y` is that of its middle, from the middle of the screen.
Image& AddLogo(Node& parent, float y);
/// The name with the tagline below it.
Node& AddWordmark(Node& parent, const Place& place);
inline const Vec2 kWordmarkSize{960, 290};
/// From the middle of the logo down to the middle of the wordmark.
inline constexpr float kWordmarkDrop = 380;
/// Quiet hills along the bottom of the screen.
Node& AddScenery(Node& parent);

}  // namespace Glimmet::Pexo
