#include "engine/render/picture.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>
#include <webp/decode.h>

namespace Glimmet {
namespace {

bool IsSaneSize(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide;
}

std::optional<Picture> DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (!IsSaneSize(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Picture picture(image.width, image.height);
  if (!png_image_finish_read(&image, nullptr, picture.Pixels().data(), 0, nullptr)) return std::nullopt;
  return picture;
}

std::optional<Picture> DecodeWebp(std::string_view bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(data, bytes.size(), &width, &height) || !IsSaneSize(width, height)) return std::nullopt;
  Picture picture(width, height);
  const std::span<Pixel> pixels = picture.Pixels();
  if (!WebPDecodeRGBAInto(data, bytes.size(), &pixels[0].r, pixels.size_bytes(), width * sizeof(Pixel))) {
    return std::nullopt;
  }
  return picture;
}

std::vector<uint8_t> Pack(std::span<const Pixel> pixels, int channels) {
  std::vector<uint8_t> packed(pixels.size() * channels);
  uint8_t* out = packed.data();
  for (const Pixel& pixel : pixels) {
    *out++ = pixel.r;
    *out++ = pixel.g;
    *out++ = pixel.b;
    if (channels == 4) *out++ = pixel.a;
  }
  return packed;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  if (bytes.starts_with("RIFF")) return DecodeWebp(bytes);
  return std::nullopt;
}

std::string Picture::EncodePng() const {
  const bool opaque = IsOpaque();
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, Pack(pixels, opaque ? 3 : 4).data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
  }
  return file.substr(0, size);
}

bool Picture::IsOpaque() const {
  return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

}  // namespace Glimmet
