/*
 * Renders a flat list of shapes through Cairo into a picture of one region. Shapes are painted in
 * order on a shared context, where clip markers save and restore state around the shapes between
 * them. A soft shape is rendered by a second, smaller painter into an alpha mask, which is blurred
 * and then used to let the fill through. Replacing a run of shapes paints the part before it, the
 * replacement and the part after it on the same surface.
 */
#include "bake/levels/drawing/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo.h>

#include "bake/core/svg.h"

namespace Glimmet::Bake {
namespace {

/// A blur is worked out at the resolution where it is this many pixels wide, and then enlarged.
constexpr int kBlurRadius = 2;
// Two passes carry 4 mask pixels, or twice the shape's blur, which stays within the margin that
// Shape::Soft leaves around its casters.
constexpr int kBlurPasses = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

Surface NewSurface(cairo_format_t format, int width, int height) {
  return {cairo_image_surface_create(format, width, height), cairo_surface_destroy};
}

Surface ToSurface(const Picture& picture) {
  Surface surface = NewSurface(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  // Rows of this format have no padding, so the pixels can be written as one run.
  auto* words = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
  std::ranges::transform(picture.pixels, words, [](Pixel pixel) {
    // Cairo expects colours already multiplied by alpha. Adding 127 rounds to nearest: 200 at
    // alpha 128 becomes 100.
    const auto scaled = [&](uint32_t part) { return (part * pixel.a + 127) / 255; };
    return uint32_t{pixel.a} << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
  });
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

/// Averages each of `count` values, `step` bytes apart, with its neighbours.
void BlurLine(uint8_t* line, int count, ptrdiff_t step) {
  // Running totals of the original values make each window a single subtraction, and let the line
  // be overwritten in place.
  std::vector<int> sums(count + 1);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i * step];
  for (int i = 0; i < count; ++i) {
    const int sum = sums[std::min(i + kBlurRadius + 1, count)] - sums[std::max(i - kBlurRadius, 0)];
    // The divisor stays 5 at the ends too, so what lies beyond counts as zero: the first value of
    // a line of 255s becomes 153.
    line[i * step] = static_cast<uint8_t>(sum / (2 * kBlurRadius + 1));
  }
}

void Blur(cairo_surface_t* mask) {
  // Cairo must finish pending drawing before its bytes are touched, and be told afterwards that
  // they changed.
  cairo_surface_flush(mask);
  uint8_t* bytes = cairo_image_surface_get_data(mask);
  const int width = cairo_image_surface_get_width(mask);
  const int height = cairo_image_surface_get_height(mask);
  const ptrdiff_t stride = cairo_image_surface_get_stride(mask);
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    for (int y = 0; y < height; ++y) BlurLine(bytes + y * stride, width, 1);
    for (int x = 0; x < width; ++x) BlurLine(bytes + x, height, stride);
  }
  cairo_surface_mark_dirty(mask);
}

// Leaves the shape's transform out, unlike Shape::Bounds(), because paints are set up while the
// context already has it applied.
Box LocalBounds(const Shape& shape) {
  Box box;
  for (const Polyline& contour : shape.contours) {
    for (const Point point : contour) box.Add(point);
  }
  return box.Grown(shape.edgeWidth / 2);
}

/// A gradient over the unit square.
cairo_pattern_t* NewGradient(Paint::Flow flow) {
  switch (flow) {
    case Paint::Flow::Down:
      return cairo_pattern_create_linear(0, 0, 0, 1);
    case Paint::Flow::Across:
      return cairo_pattern_create_linear(0, 0, 1, 0);
    case Paint::Flow::Outward:
      return cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
    case Paint::Flow::Ball:
      return cairo_pattern_create_radial(0.34, 0.26, 0, 0.42, 0.38, 0.68);
  }
  return nullptr;
}

cairo_operator_t ToOperator(Shape::Blend blend) {
  if (blend == Shape::Blend::Multiply) return CAIRO_OPERATOR_MULTIPLY;
  return blend == Shape::Blend::Screen ? CAIRO_OPERATOR_SCREEN : CAIRO_OPERATOR_OVER;
}

/// Paints shapes on a surface that shows `region` at `scale`.
class Painter {
 public:
  // The translation applies to points before the scale, so the region's top left lands on pixel
  // (0, 0). Sizes round up: a width of 45 at scale 0.5 gets 23 pixels.
  Painter(cairo_format_t format, const Box& region, double scale)
      : region(region),
        surface(NewSurface(format, static_cast<int>(std::ceil(region.Width() * scale)),
                           static_cast<int>(std::ceil(region.Height() * scale)))),
        context(cairo_create(surface.get()), cairo_destroy) {
    cairo_scale(Context(), scale, scale);
    cairo_translate(Context(), -region.min.x, -region.min.y);
    cairo_set_line_cap(Context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Context(), CAIRO_LINE_JOIN_ROUND);
  }

  cairo_surface_t* Result() const { return surface.get(); }

  void Draw(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
      // Clips are handled even outside the region, because every ClipOut restores the state that
      // its ClipIn saved.
      if (shape.kind == Shape::Kind::ClipIn) {
        BeginClip(shape);
      } else if (shape.kind == Shape::Kind::ClipOut) {
        cairo_restore(Context());
      } else if (shape.Bounds().Grown(2).Overlaps(region)) {
        DrawVisible(shape);
      }
    }
  }

 private:
  cairo_t* Context() const { return context.get(); }

  void Apply(const Transform& transform) {
    const cairo_matrix_t matrix{transform.xAxis.x, transform.xAxis.y,  transform.yAxis.x,
                                transform.yAxis.y, transform.origin.x, transform.origin.y};
    cairo_transform(Context(), &matrix);
  }

  void Trace(const Shape& shape) {
    for (const Polyline& contour : shape.contours) {
      // Without this, a contour would be joined by a line to the end of the one before.
      cairo_new_sub_path(Context());
      for (const Point point : contour) cairo_line_to(Context(), point.x, point.y);
      if (shape.kind != Shape::Kind::Stroke) cairo_close_path(Context());
    }
  }

  void BeginClip(const Shape& shape) {
    // The first save lasts until the matching ClipOut. The second confines the transform to
    // tracing; the path survives its restore, as Cairo does not keep paths in the saved state.
    cairo_save(Context());
    cairo_save(Context());
    Apply(shape.transform);
    Trace(shape);
    cairo_restore(Context());
    cairo_clip(Context());
  }

  void Use(const Paint& paint, const Shape& shape) {
    // A single stop leaves the box empty and so paints flat. A gradient over a shape without width
    // or height falls back to its first stop, which also avoids dividing by zero. The paint must
    // have at least one stop.
    const Box box = paint.stops.size() > 1 ? LocalBounds(shape) : Box();
    if (box.Empty()) {
      const Color& color = paint.stops.front();
      cairo_set_source_rgba(Context(), color.rgb.r, color.rgb.g, color.rgb.b, color.alpha);
      return;
    }
    const Pattern gradient(NewGradient(paint.flow), cairo_pattern_destroy);
    for (size_t i = 0; i < paint.stops.size(); ++i) {
      const Color& color = paint.stops[i];
      const double offset = static_cast<double>(i) / static_cast<double>(paint.stops.size() - 1);
      cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.rgb.r, color.rgb.g, color.rgb.b, color.alpha);
    }
    // A pattern's matrix leads from shape coordinates to the gradient's: for a box from 20 to 60,
    // x = 40 becomes 0.5.
    const cairo_matrix_t toUnit{1 / box.Width(),          0, 0, 1 / box.Height(), -box.min.x / box.Width(),
                                -box.min.y / box.Height()};
    cairo_pattern_set_matrix(gradient.get(), &toUnit);
    cairo_set_source(Context(), gradient.get());
  }

  void DrawVisible(const Shape& shape) {
    cairo_save(Context());
    Apply(shape.transform);
    cairo_set_operator(Context(), ToOperator(shape.blend));
    if (shape.kind == Shape::Kind::Bitmap) {
      // The source keeps its own reference to the surface, so the temporary owner may release it
      // at once.
      cairo_set_source_surface(Context(), ToSurface(*shape.bitmap).get(), 0, 0);
      // The default filter blurs what it enlarges.
      if (shape.transform.Magnification() > 1) cairo_pattern_set_filter(cairo_get_source(Context()), CAIRO_FILTER_BEST);
      cairo_paint(Context());
    } else if (shape.kind == Shape::Kind::Soft) {
      DrawSoft(shape);
    } else {
      DrawContours(shape);
    }
    cairo_restore(Context());
  }

  void DrawContours(const Shape& shape) {
    Trace(shape);
    if (!shape.fill.stops.empty()) {
      Use(shape.fill, shape);
      // The path is kept for the edge, which is painted second and covers the fill's rim.
      cairo_fill_preserve(Context());
    }
    if (!shape.edge.stops.empty()) {
      Use(shape.edge, shape);
      cairo_set_line_width(Context(), shape.edgeWidth);
      cairo_stroke_preserve(Context());
    }
    // Restoring the context does not clear the path, which would otherwise run into the next
    // shape.
    cairo_new_path(Context());
  }

  void DrawSoft(const Shape& shape) {
    const Box box = LocalBounds(shape);
    // A blur of 10 gives a scale of 0.2, so 2 mask pixels span 10 units. The blur must be above
    // zero.
    const double scale = kBlurRadius / shape.blur;
    Painter mask(CAIRO_FORMAT_A8, box, scale);
    mask.Draw(*shape.casters);
    Blur(mask.Result());
    // The fill is set before the coordinates change for the mask, since Cairo fixes a source to
    // those in force when it is set.
    Use(shape.fill, shape);
    // Undoes the mask's own mapping: its first pixel goes back to the box's corner, and its pixels
    // grow to their full size.
    cairo_translate(Context(), box.min.x, box.min.y);
    cairo_scale(Context(), 1 / scale, 1 / scale);
    cairo_mask_surface(Context(), mask.Result(), 0, 0);
  }

  Box region;
  Surface surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace

Picture PaintShapes(std::span<const Shape> shapes, const Box& region) {
  // An empty run at the start replaces nothing, so the whole list is painted.
  return PaintReplacing(shapes, 0, 0, {}, region);
}

Picture PaintReplacing(std::span<const Shape> shapes, size_t first, size_t last, std::span<const Shape> replacement,
                       const Box& region) {
  Painter painter(CAIRO_FORMAT_ARGB32, region, 1);
  // Clips left open by the first part still hold for the replacement, so the run and its
  // replacement must each have their clips in matching pairs.
  painter.Draw(shapes.first(first));
  painter.Draw(replacement);
  painter.Draw(shapes.subspan(last));
  return ToPicture(painter.Result());
}

}  // namespace Glimmet::Bake
