#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

/// The palette's entries, as ramps from light (`P_700`) over the base tone (`P`) to dark (`P400`): primary, green,
/// red, orange, yellow, the dark theme's tones, and the two variants that may replace the primary ramp.
// clang-format off
GLIMMET_ENUM(UIColor,
  BasicWhite = 0, Base_White, Base_Black, BG = 90,
  P_700 = 101, P_600, P_500, P_400, P_300, P_200, P_100, P, P100, P200, P300, P400,
  G_500 = 201, G_400, G_300, G_200, G_100, G, G100, G200, G300, G400,
  R_200 = 304, R_100, R, R100, R200,
  O_200 = 400, O_100, O, O100, O200,
  Y = 450,
  Dark_700 = 501, Dark_600, Dark_500, Dark_400, Dark_300, Dark_200, Dark_100, Dark, Dark100,
  V1P_700 = 601, V1P_600, V1P_500, V1P_400, V1P_300, V1P_200, V1P_100, V1P, V1P100, V1P200, V1P300, V1P400,
  V2P_700 = 701, V2P_600, V2P_500, V2P_400, V2P_300, V2P_200, V2P_100, V2P, V2P100, V2P200, V2P300, V2P400);

/// Text styles by weight and size; `O` adds an outline of that width and colour, `S` a shadow.
GLIMMET_ENUM(UIFont,
  Medium38 = 200, Medium40 = 201, Medium54 = 203, Medium98 = 204, Medium44 = 205,
  ExtraBold48 = 300, ExtraBold54, ExtraBold56, ExtraBold58, ExtraBold62, ExtraBold40,
  Black36 = 400, Black54, Black60, Black84, Black132, Black140, Black300O12P_300, Black36O2P, Black36O2P_300,
  Black74, Black108, Black34, Black144, Black44,
  Black68S05BA15 = 500, Black84S05BA15, Black96S05BA15, Black74S05BA15);
// clang-format on

/// One colour for each of the two themes.
struct ColorPair {
  UIColor light = UIColor::BasicWhite;
  UIColor dark = UIColor::BasicWhite;
};

}  // namespace Glimmet::Pexo
