/*
 * Builds the default palette and the text styles from constant tables. Each ramp is a list of
 * tones laid onto consecutive `UIColor` numbers, so the tables and the enum must keep the same
 * order and length. The fonts are built from a finished colour map, because outlined styles copy
 * their colour out of it.
 */
#include "game/ui/theme/designed_theme.h"

#include <array>
#include <span>

namespace Glimmet::Pexo {
namespace {

// White text has a contrast of 4.5:1 from `P` and `G200` on, and of 3:1 from `P_200`, `G` and `R` on.
constexpr std::array kViolet = {0xF6F3FF, 0xE9E3FF, 0xD9CFFC, 0xC3B4F9, 0xAB98F5, 0x8F78F0,
                                0x8067EC, 0x7357E8, 0x6246D6, 0x523ABA, 0x40309A, 0x2E2559};
// Needs as many tones as `kViolet`, because either ramp may be copied step by step onto the
// primary one.
constexpr std::array kBlue = {0xF1F7FF, 0xDFECFF, 0xC6DDFC, 0xA3C8F8, 0x78AEF3, 0x4A8FEA,
                              0x367FE3, 0x226DD8, 0x1A5EC0, 0x164FA3, 0x153F80, 0x172C52};
// Ten tones, for `G_500` (201) to `G400` (210).
constexpr std::array kGreen = {0xE6F9EE, 0xC4F1D7, 0x97E5B8, 0x66D898, 0x3CCB78,
                               0x1BA85B, 0x169651, 0x118046, 0x0E6A3B, 0x0B5230};
constexpr std::array kRed = {0xFFC2CA, 0xFF8595, 0xFA5269, 0xE23C55, 0xC42B44};
constexpr std::array kOrange = {0xFFD9A0, 0xFFBD5E, 0xFFA72E, 0xF28F12, 0xD97706};
// Nine tones, for `Dark_700` (501) to `Dark100` (509).
constexpr std::array kNight = {0xF1EEFB, 0xD4CEEA, 0xBAB3D9, 0x857CAD, 0x5E5590,
                               0x433A72, 0x3B3366, 0x2A2449, 0x1B1733};

/// A label shrinks to this share of its style's size before it overflows.
constexpr float kSmallestShare = 0.55f;
/// The display face is only bold, so the heavier styles thicken its strokes; in ems.
constexpr float kExtraBoldWeight = 0.01f;
constexpr float kBlackWeight = 0.014f;

// Sets the range for automatic sizing: a style of size 40 may shrink to 40 * 0.55 = 22.
// Auto-sizing itself stays on by the template's default.
FontTemplate Style(const char* font, float size, TextEffects effects = {}) {
  return {.font = font, .alternativeMaterial = effects, .fontSizeMax = size, .fontSizeMin = size * kSmallestShare};
}

}  // namespace

std::map<UIColor, Color> DesignedColors() {
  using enum UIColor;
  std::map<UIColor, Color> colors = {{BasicWhite, Color::White()},
                                     {Base_White, Color::White()},
                                     {Base_Black, Color::Hex(0x100D21)},
                                     {BG, Color::Hex(0xF6F3FF)},
                                     {Y, Color::Hex(0xFFD84A)}};
  // Numbers the tones upwards from the lightest entry. For green, the sixth tone lands on 201 + 5
  // = 206, which is `G`. A tone too many would create a key that has no name, and one too few
  // would leave a named colour out of the map, where `at` throws.
  const auto addRamp = [&colors](UIColor lightest, std::span<const int> tones) {
    int entry = static_cast<int>(lightest);
    for (const int tone : tones) colors[static_cast<UIColor>(entry++)] = Color::Hex(tone);
  };
  addRamp(P_700, kViolet);
  addRamp(G_500, kGreen);
  addRamp(R_200, kRed);
  addRamp(O_200, kOrange);
  addRamp(Dark_700, kNight);
  // The variants have entries of their own, so that copying one onto the primary ramp leaves both
  // intact for a later switch.
  addRamp(V1P_700, kViolet);
  addRamp(V2P_700, kBlue);
  return colors;
}

// `colors` must contain each outline colour used below, or `at` throws. The colours are copied, so
// the styles have to be built again after the palette changes.
std::map<UIFont, FontTemplate> DesignedFonts(const std::map<UIColor, Color>& colors) {
  using enum UIFont;
  const auto medium = [](float size) { return Style("body", size); };
  const auto extraBold = [](float size) { return Style("display", size, {.weight = kExtraBoldWeight}); };
  const auto black = [](float size) { return Style("display", size, {.weight = kBlackWeight}); };
  // Takes the width in the same unit as the size and stores it as a share of the size: 2 at size
  // 36 gives about 0.056, and 12 at size 300 gives 0.04.
  const auto outlined = [&colors](float size, float width, UIColor color) {
    return Style("display", size,
                 {.weight = kBlackWeight, .outlineWidth = width / size, .outlineColor = colors.at(color)});
  };
  const auto shadowed = [](float size) {
    return Style("display", size,
                 {.weight = kBlackWeight, .shadowOffset = {0, -0.05f}, .shadowColor = Color::Black().WithAlpha(0.15f)});
  };
  return {
      {Medium38, medium(38)},
      {Medium40, medium(40)},
      {Medium44, medium(44)},
      {Medium54, medium(54)},
      {Medium98, medium(98)},
      {ExtraBold40, extraBold(40)},
      {ExtraBold48, extraBold(48)},
      {ExtraBold54, extraBold(54)},
      {ExtraBold56, extraBold(56)},
      {ExtraBold58, extraBold(58)},
      {ExtraBold62, extraBold(62)},
      {Black34, black(34)},
      {Black36, black(36)},
      {Black44, black(44)},
      {Black54, black(54)},
      {Black60, black(60)},
      {Black74, black(74)},
      {Black84, black(84)},
      {Black108, black(108)},
      {Black132, black(132)},
      {Black140, black(140)},
      {Black144, black(144)},
      {Black36O2P, outlined(36, 2, UIColor::P)},
      {Black36O2P_300, outlined(36, 2, UIColor::P_300)},
      {Black300O12P_300, outlined(300, 12, UIColor::P_300)},
      {Black68S05BA15, shadowed(68)},
      {Black74S05BA15, shadowed(74)},
      {Black84S05BA15, shadowed(84)},
      {Black96S05BA15, shadowed(96)},
  };
}

}  // namespace Glimmet::Pexo
