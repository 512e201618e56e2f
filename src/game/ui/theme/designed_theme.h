#pragma once

/// The values behind the theme's names.

#include <map>

#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {

std::map<UIColor, Color> DesignedColors();
/// Outlines take their colours from `colors`.
std::map<UIFont, FontTemplate> DesignedFonts(const std::map<UIColor, Color>& colors);

}  // namespace Glimmet::Pexo
