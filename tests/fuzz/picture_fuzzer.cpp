/*
 * Decodes the bytes as a picture and, if that succeeds, creates a texture from it.
 */
#include <cstdint>
#include <string_view>

#include "engine/render/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto picture = Glimmet::Picture::Decode({reinterpret_cast<const char*>(data), size});
  if (picture) Glimmet::Texture::Create(*picture);
  return 0;
}
