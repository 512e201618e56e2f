/*
 * Converts between Picture and PNG bytes with libpng's simplified interface, as RGBA with rows
 * packed without gaps.
 */
#include "bake/core/picture.h"

#include <png.h>

#include "bake/core/bake_error.h"

namespace Glimmet::Bake {
namespace {

constexpr png_uint_32 kLargestSide = 16384;

}  // namespace

std::string EncodePng(const Picture& picture) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGBA};
  // An upper bound for the encoded size. The write replaces it with the true size, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

Picture DecodePng(std::string_view bytes, const std::filesystem::path& source) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) throw BakeError(source, image.message);
  // The header is known at this point but no pixels are allocated yet, so an oversized picture
  // costs no memory for them.
  if (image.width > kLargestSide || image.height > kLargestSide) {
    // Leaving between begin and finish would leak libpng's read state, which finish_read otherwise
    // frees.
    png_image_free(&image);
    throw BakeError(source, "the picture is too large");
  }
  // Set after the header is read, this makes libpng convert whatever the file holds, such as grey
  // or palette pixels, to RGBA.
  image.format = PNG_FORMAT_RGBA;
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    throw BakeError(source, image.message);
  }
  return picture;
}

}  // namespace Glimmet::Bake
