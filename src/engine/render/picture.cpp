/*
 * Reads PNG and WebP bytes into RGBA pixels and writes pixels out as PNG. `Decode` first has
 * `Measure` check the header, then allocates a picture of that size and lets the matching library
 * fill it. Both forms of `EncodePng` drop the alpha channel of an opaque picture before they share
 * `EncodeRows`. Unreadable input gives an empty optional, while a failed encoding or a wrong byte
 * count throws.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include <png.h>
#include <webp/decode.h>

namespace Glimmet {
namespace {

bool IsPng(std::string_view bytes) {
  return bytes.starts_with("\x89PNG");
}

const uint8_t* DataOf(std::string_view bytes) {
  return reinterpret_cast<const uint8_t*>(bytes.data());
}

/// The simplified reader refuses sides beyond a million, so they fit an int.
std::optional<Picture::Size> MeasurePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Beginning a read allocates the reader's state, which is normally released by finishing;
  // stopping after the header has to free it here.
  png_image_free(&image);
  return Picture::Size{static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::optional<Picture::Size> MeasureWebp(std::string_view bytes) {
  Picture::Size size;
  // The library also accepts bare image data without the RIFF container; this check refuses that.
  if (!bytes.starts_with("RIFF") || !WebPGetInfo(DataOf(bytes), bytes.size(), &size.width, &size.height))
    return std::nullopt;
  return size;
}

bool DecodePng(std::string_view bytes, Picture& picture) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 means tightly packed rows, as the picture holds them. Finishing also frees
  // the reader's state, whether it succeeds or not.
  return png_image_finish_read(&image, nullptr, picture.Pixels().data(), 0, nullptr);
}

bool DecodeWebp(std::string_view bytes, Picture& picture) {
  const std::span<Pixel> pixels = picture.Pixels();
  // Answers null on failure, which becomes false. Taking the first pixel's address needs a picture
  // that is not empty, which `Measure` ensures by refusing sides of 0.
  return WebPDecodeRGBAInto(DataOf(bytes), bytes.size(), &pixels[0].r, pixels.size_bytes(),
                            picture.Width() * sizeof(Pixel));
}

/// Rows of three channels, written from the start of `out`, which may be where the pixels lie: each pixel is read
/// before its place is written, and none is written beyond it.
void PackOpaque(std::span<const Pixel> pixels, uint8_t* out) {
  for (const Pixel pixel : pixels) {
    *out++ = pixel.r;
    *out++ = pixel.g;
    *out++ = pixel.b;
  }
}

std::string EncodeRows(int width, int height, bool opaque, const uint8_t* rows) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // Goes in as the room available and comes back as the bytes written, so the string below copies
  // just the file.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  // Room for the worst case, as large as the rows: left unwritten, only the part that the file fills takes memory.
  const auto file = std::make_unique_for_overwrite<char[]>(size);
  if (!png_image_write_to_memory(&image, file.get(), &size, 0, rows, 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
  }
  return {file.get(), size};
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), bytes(sizeof(Pixel) * width * height) {
  // The bytes start as zeros, which already is the default pixel, so that fill is skipped.
  if (fill != Pixel{}) std::ranges::fill(Pixels(), fill);
}

Picture Picture::FromBytes(int width, int height, std::vector<uint8_t> bytes) {
  // Four bytes a pixel, with no padding between rows: 10 by 4 pixels need exactly 160.
  if (bytes.size() != sizeof(Pixel) * width * height) throw std::invalid_argument("The bytes are not the picture's");
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.bytes = std::move(bytes);
  return picture;
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  const std::optional<Size> size = Measure(bytes);
  if (!size) return std::nullopt;
  Picture picture(size->width, size->height);
  // Whatever does not start as a PNG is tried as WebP, the same choice that `Measure` made for the
  // size.
  if (!(IsPng(bytes) ? DecodePng(bytes, picture) : DecodeWebp(bytes, picture))) return std::nullopt;
  return picture;
}

std::optional<Picture::Size> Picture::Measure(std::string_view bytes) {
  const std::optional<Size> size = IsPng(bytes) ? MeasurePng(bytes) : MeasureWebp(bytes);
  const auto isSane = [](int side) { return side > 0 && side <= kMaxSide; };
  // Bounds the memory that a small file can claim: 4096 by 4096 pixels take 64 MiB.
  return size && isSane(size->width) && isSane(size->height) ? size : std::nullopt;
}

std::string Picture::EncodePng() const& {
  if (!IsOpaque()) return EncodeRows(width, height, false, bytes.data());
  // Leaves this picture untouched at the cost of a second buffer, three bytes for each pixel's
  // four.
  std::vector<uint8_t> packed(Pixels().size() * 3);
  PackOpaque(Pixels(), packed.data());
  return EncodeRows(width, height, true, packed.data());
}

std::string Picture::EncodePng() && {
  // Must be asked before the exchange, which leaves this picture empty.
  const bool opaque = IsOpaque();
  Picture taken = std::exchange(*this, {});
  if (opaque) PackOpaque(taken.Pixels(), taken.bytes.data());
  return EncodeRows(taken.width, taken.height, opaque, taken.bytes.data());
}

bool Picture::IsOpaque() const {
  // Holds for an empty picture too.
  return std::ranges::all_of(Pixels(), [](const Pixel& pixel) { return pixel.a == 255; });
}

}  // namespace Glimmet
