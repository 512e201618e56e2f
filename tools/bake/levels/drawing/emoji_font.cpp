/*
 * Shapes an emoji's text with HarfBuzz, takes the PNG of the resulting glyph and turns it into a
 * bitmap shape of unit size. Results are kept by emoji string, so shaping and decoding happen once
 * for each.
 */
#include "bake/levels/drawing/emoji_font.h"

#include <algorithm>

#include <hb-ot.h>
#include <hb.h>

#include "bake/core/bake_error.h"

namespace Glimmet::Bake {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kFaintestAlpha = 24;

using Blob = std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>;

/// Down the left ends of the rows that show something, and up their right ends.
Polyline VisibleOutline(const Picture& picture) {
  Polyline left;
  Polyline right;
  for (int y = 0; y < picture.height; ++y) {
    Box row;
    for (int x = 0; x < picture.width; ++x) {
      // A pixel counts as a full square, so the right end lies one past the last visible column.
      if (picture.At(x, y).a >= kFaintestAlpha) row.Add(Box{{x, y}, {x + 1, y + 1}});
    }
    if (row.Empty()) continue;
    left.push_back(row.min);
    right.push_back(row.max);
  }
  // The right ends are added in reverse so that the outline runs around the picture instead of
  // crossing it.
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

}  // namespace

std::filesystem::path EmojiFont::Locate() {
  if (!std::filesystem::exists(kFontFile)) throw BakeError(kFontFile, "install fonts-noto-color-emoji");
  return kFontFile;
}

EmojiFont::EmojiFont(const std::filesystem::path& file) : file(file) {
  const Blob bytes(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
  const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face(hb_face_create(bytes.get(), 0), hb_face_destroy);
  // HarfBuzz objects are reference counted: the font holds on to its face and the face to its
  // bytes, so the local owners may let go here.
  font.reset(hb_font_create(face.get()), hb_font_destroy);
}

std::optional<Shape> EmojiFont::Find(const std::string& emoji) {
  // A failed lookup is stored as well, as an empty optional, and is not tried again.
  if (!loaded.contains(emoji)) loaded[emoji] = Load(emoji);
  return loaded[emoji];
}

std::optional<Shape> EmojiFont::Load(const std::string& emoji) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> text(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(text.get(), emoji.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(text.get());
  hb_shape(font.get(), text.get(), nullptr, 0);
  unsigned glyphCount = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(text.get(), &glyphCount);
  // A sequence that the font cannot join into one picture shapes to several glyphs.
  if (glyphCount != 1) return std::nullopt;

  const Blob png(hb_ot_color_glyph_reference_png(font.get(), glyphs[0].codepoint), hb_blob_destroy);
  unsigned size = 0;
  const char* bytes = hb_blob_get_data(png.get(), &size);
  if (size == 0) return std::nullopt;

  Shape shape;
  shape.kind = Shape::Kind::Bitmap;
  shape.bitmap = std::make_shared<const Picture>(DecodePng({bytes, size}, file));
  shape.contours = {VisibleOutline(*shape.bitmap)};
  const Box box = shape.Bounds();
  const double scale = 1 / std::max(box.Width(), box.Height());
  // The move applies first, bringing the visible part's centre to the origin. A part 120 wide and
  // 90 high then becomes 1 by 0.75.
  shape.transform = Transform::Scale(scale, scale) * Transform::Move(-box.Center());
  return shape;
}

}  // namespace Glimmet::Bake
