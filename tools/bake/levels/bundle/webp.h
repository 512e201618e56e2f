#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/core/picture.h"

namespace Glimmet::Bake {

/// Lossy in colour, exact in alpha. `quality` runs from 0 to 100.
std::string EncodeWebp(const Picture& picture, float quality);

/// Reads WebP or PNG. Throws a BakeError that names `source`.
Picture DecodePicture(std::string_view bytes, const std::filesystem::path& source);

}  // namespace Glimmet::Bake
