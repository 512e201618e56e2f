#pragma once

#include "game/ui/theme/theme_names.h"

/// The theme's colours by what they are for. Each text colour has a contrast of 4.5:1 on the backdrop and on a surface.
namespace Glimmet::Pexo::Palette {

/// Behind everything.
inline constexpr ColorPair kBackdrop{UIColor::P_700, UIColor::Dark100};
/// Cards and popups, and the edge that shows below them.
inline constexpr ColorPair kSurface{UIColor::Base_White, UIColor::Dark};
inline constexpr ColorPair kSurfaceLip{UIColor::P_500, UIColor::Base_Black};
/// A sunken area on a surface or the backdrop: a track, an empty slot, a list's row.
inline constexpr ColorPair kWell{UIColor::P_600, UIColor::Dark_100};

inline constexpr ColorPair kText{UIColor::P400, UIColor::Dark_700};
inline constexpr ColorPair kCaption{UIColor::Dark_300, UIColor::Dark_500};
/// Headlines, numbers, icons and text buttons.
inline constexpr ColorPair kAccent{UIColor::P100, UIColor::P_300};
inline constexpr ColorPair kWhite{UIColor::Base_White, UIColor::Base_White};

/// Fills that carry white text; on the green and the red it must be large.
inline constexpr ColorPair kPrimary{UIColor::P, UIColor::P};
inline constexpr ColorPair kGreen{UIColor::G, UIColor::G};
inline constexpr ColorPair kRed{UIColor::R100, UIColor::R100};
/// A fill that carries a picture, or text in `kInk`.
inline constexpr ColorPair kOrange{UIColor::O, UIColor::O};
inline constexpr ColorPair kInk{UIColor::P400, UIColor::P400};

}  // namespace Glimmet::Pexo::Palette
