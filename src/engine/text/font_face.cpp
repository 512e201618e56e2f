/*
 * Opens one font file in two libraries: HarfBuzz shapes text into glyphs, while FreeType answers
 * for characters, vertical measures and outlines. Both are given the same file and index, so a
 * glyph id from `Shape` names the same glyph in `Contours`. Font units become ems through `ToEms`.
 * `Contours` flattens outlines with `Flattener`, and the constructor already relies on it to
 * measure the stem.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Glimmet {
namespace {

/// How far a flattened curve may stray from the true one, in ems.
constexpr float kFlatness = 0.0006f;
/// Between the foot of an H and its bar, in ems.
constexpr float kStemProbeHeight = 0.18f;

/// Collects FreeType's outline callbacks into polylines.
struct Flattener {
  float emsPerUnit;
  std::vector<Contour> contours;

  static Flattener& From(void* user) { return *static_cast<Flattener*>(user); }
  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }
  Vec2 Pen() const { return contours.back().back(); }

  // Adds points up to `d`, starting from the pen, which is there already. `bend` bounds the
  // curve's second differences, and the error falls with the square of the step count. A bend of
  // 0.024 gives sqrt(0.75 * 0.024 / 0.0006) = 5.47, so 6 steps; a bend of 0 gives a single line.
  void Cubic(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = Pen();
    const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
    const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kFlatness));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const float s = 1 - t;
      contours.back().push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
  }

  // FreeType opens a contour with this call, so the other callbacks find a last point for `Pen`. A
  // result other than 0 would stop the decomposition.
  static int MoveTo(const FT_Vector* to, void* user) {
    From(user).contours.push_back({From(user).Point(to)});
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    From(user).contours.back().push_back(From(user).Point(to));
    return 0;
  }
  // Raises the quadratic curve to the same curve as a cubic, whose inner points lie two thirds of
  // the way towards the control point. From 0 by 3 to 6, they are 2 and 4.
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    Flattener& self = From(user);
    const Vec2 pull = 2.0f * self.Point(control);
    self.Cubic((self.Pen() + pull) / 3.0f, (self.Point(to) + pull) / 3.0f, self.Point(to));
    return 0;
  }
  static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Flattener& self = From(user);
    self.Cubic(self.Point(first), self.Point(second), self.Point(to));
    return 0;
  }
};

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::filesystem::path& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
  // `ToEms` divides by the units per em, which mean something in scalable faces alone.
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(bytes, static_cast<unsigned>(index));
  // A new font's scale is the face's units per em, so positions come out in font units, as `ToEms`
  // expects.
  hb_font_t* shaper = hb_font_create(tables);
  // The font holds a reference to the face, and the face one to the blob, so ours can go at once.
  hb_face_destroy(tables);
  hb_blob_destroy(bytes);
  return std::unique_ptr<FontFace>(new FontFace(face, shaper));
}

FontFace::~FontFace() {
  hb_font_destroy(shaper);
  FT_Done_Face(face);
}

bool FontFace::Has(char32_t code) const {
  return FT_Get_Char_Index(face, code) != 0;
}

float FontFace::Ascent() const {
  return ToEms(face->ascender);
}

float FontFace::Descent() const {
  return ToEms(-face->descender);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // Passing the whole text lets letters at the ends of the range join with their neighbours, and
  // makes clusters count from the start of `text`, not from `begin`.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(begin), end - begin);
  hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Left unset, the language would be the process locale's, and a text would look different from machine to machine.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Fills in what is still unset, here the script, so it must follow the two calls above.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // Shaping has replaced the character in `codepoint` with a glyph id.
    glyphs[i] = {.id = infos[i].codepoint,
                 .cluster = static_cast<int>(infos[i].cluster),
                 .offset = {ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)},
                 .advance = ToEms(positions[i].x_advance)};
  }
  return glyphs;
}

std::vector<Contour> FontFace::Contours(std::uint32_t glyph) const {
  // Unscaled outlines are in font units, which is why `ToEms(1)` is the factor below.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  constexpr FT_Outline_Funcs kCallbacks{Flattener::MoveTo, Flattener::LineTo, Flattener::ConicTo, Flattener::CubicTo};
  Flattener flattener{.emsPerUnit = ToEms(1)};
  FT_Outline_Decompose(&face->glyph->outline, &kCallbacks, &flattener);
  return std::move(flattener.contours);
}

// Cuts the H level above its foot and takes the gap between the two leftmost crossings. Crossings
// at 0.08, 0.20, 0.52 and 0.64 give 0.12. Runs while the object is being constructed, so `face`
// must be initialised before `stemWidth`.
std::optional<float> FontFace::MeasureStem() const {
  if (!Has(U'H')) return std::nullopt;
  std::vector<float> crossings;
  for (const Contour& contour : Contours(FT_Get_Char_Index(face, U'H'))) {
    Vec2 from = contour.back();
    for (const Vec2 to : contour) {
      // A point on the line counts as below it, so a corner there is not counted twice, and a
      // level edge never reaches the division.
      if ((from.y <= kStemProbeHeight) != (to.y <= kStemProbeHeight)) {
        crossings.push_back(Lerp(from.x, to.x, InverseLerp(from.y, to.y, kStemProbeHeight)));
      }
      from = to;
    }
  }
  std::ranges::sort(crossings);
  return crossings.size() >= 2 ? std::optional(crossings[1] - crossings[0]) : std::nullopt;
}

float FontFace::ToEms(long units) const {
  return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

}  // namespace Glimmet
