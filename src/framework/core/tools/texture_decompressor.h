#pragma once

#include "engine/render/texture.h"

namespace Glimmet::Vorn::Ostrel::Core::Tools {

/// Gets a picture back from the graphics device, so that it can be saved as a file.
class TextureDecompressor {
 public:
  /// A plain 32-bit copy of a colour texture, which can be encoded. Slow, and for the main thread only.
  static Picture DecompressTexture(Texture& texture) { return texture.ReadPixels(); }
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Tools
