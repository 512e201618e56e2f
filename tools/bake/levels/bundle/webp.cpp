/*
 * Turns pictures into WebP bytes, and encoded bytes back into pictures, through libwebp. Both
 * directions hand the pixel array to the library as raw bytes, so Pixel must stay four bytes in
 * the order red, green, blue, alpha, with rows packed without gaps.
 */
#include "bake/levels/bundle/webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include "bake/core/bake_error.h"

namespace Glimmet::Bake {
namespace {

/// From 0 to 6; the slower settings gain little on flat artwork.
constexpr int kEffort = 3;
constexpr int kPixelBytes = sizeof(Pixel);

// The encoder may deliver its output in several pieces, so each is appended. Returning 0 would
// abort the encoding.
int AppendToString(const uint8_t* bytes, size_t size, const WebPPicture* picture) {
  static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(bytes), size);
  return 1;
}

}  // namespace

std::string EncodeWebp(const Picture& picture, float quality) {
  WebPConfig config;
  WebPPicture input;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) || !WebPPictureInit(&input)) {
    throw std::runtime_error("the WebP library does not match its headers");
  }
  config.method = kEffort;
  config.use_sharp_yuv = 1;
  // Keeps the colour under fully transparent pixels, which CutPatch fills in on purpose.
  config.exact = 1;

  std::string bytes;
  // Holds the imported pixels as RGB until the encoder runs, without which the sharp colour
  // conversion chosen above would not take effect.
  input.use_argb = 1;
  input.width = picture.width;
  input.height = picture.height;
  input.writer = AppendToString;
  input.custom_ptr = &bytes;
  const auto* pixels = reinterpret_cast<const uint8_t*>(picture.pixels.data());
  const bool encoded =
      WebPPictureImportRGBA(&input, pixels, picture.width * kPixelBytes) && WebPEncode(&config, &input);
  WebPPictureFree(&input);
  if (!encoded) throw std::runtime_error("cannot encode a picture as WebP");
  return bytes;
}

Picture DecodePicture(std::string_view bytes, const std::filesystem::path& source) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int width = 0;
  int height = 0;
  if (!WebPGetInfo(data, bytes.size(), &width, &height)) return DecodePng(bytes, source);
  Picture picture(width, height);
  auto* pixels = reinterpret_cast<uint8_t*>(picture.pixels.data());
  // WebPGetInfo reads just the header, so a file that is cut short gets past it and fails here.
  if (!WebPDecodeRGBAInto(data, bytes.size(), pixels, picture.pixels.size() * kPixelBytes, width * kPixelBytes)) {
    throw BakeError(source, "not a readable WebP picture");
  }
  return picture;
}

}  // namespace Glimmet::Bake
