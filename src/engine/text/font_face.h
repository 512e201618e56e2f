#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Glimmet {

/// A closed polyline; the last point joins the first.
using Contour = std::vector<Vec2>;

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t id = 0;  ///< 0 is the face's "missing" box.
  int cluster = 0;       ///< Index of the first character that the glyph stands for.
  Vec2 offset{0};
  float advance = 0;
};

/// One font file: which characters it has, how they join and space, and their outlines. All lengths are in ems.
class FontFace {
 public:
  /// Null when the file is missing or holds no scalable face.
  static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::filesystem::path& file, int index = 0);

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  bool Has(char32_t code) const;
  float Ascent() const;
  /// Positive, although it reaches below the baseline.
  float Descent() const;
  /// The thickness of an upright stroke; none for a face without Latin capitals.
  std::optional<float> StemWidth() const { return stemWidth; }

  /// Shapes the characters [begin, end) of `text`, with the rest as context. Glyphs come from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const;
  std::vector<Contour> Contours(std::uint32_t glyph) const;

 private:
  FontFace(FT_FaceRec_* face, hb_font_t* shaper) : face(face), shaper(shaper), stemWidth(MeasureStem()) {}
  std::optional<float> MeasureStem() const;
  float ToEms(long units) const;

  FT_FaceRec_* face;
  hb_font_t* shaper;
  std::optional<float> stemWidth;
};

}  // namespace Glimmet
