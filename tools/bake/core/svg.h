#pragma once

#include <filesystem>
#include <string_view>

#include <cairo.h>

#include "bake/core/picture.h"

namespace Glimmet::Bake {

/// Draws an SVG document at `scale` pixels to each unit of its `width` and `height`.
/// Throws a BakeError that names `source`.
Picture RenderSvg(std::string_view svg, const std::filesystem::path& source, double scale = 1);

/// The pixels of an ARGB32 image surface.
Picture ToPicture(cairo_surface_t* surface);

}  // namespace Glimmet::Bake
