/*
 * Draws an SVG with librsvg onto a cairo image surface and copies the result into a Picture. Cairo
 * stores colours multiplied by their alpha, so the copy divides it out again.
 */
#include "bake/core/svg.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/core/bake_error.h"

namespace Glimmet::Bake {
namespace {

constexpr double kLargestSide = 8192;

// Takes over the error: its text is copied before it is freed. A null error gives a general
// reason.
[[noreturn]] void Fail(const std::filesystem::path& source, GError* error) {
  std::string reason = error != nullptr ? g_strstrip(error->message) : "cannot be drawn";
  g_clear_error(&error);
  throw BakeError(source, reason);
}

// Adding half of alpha rounds to the nearest value: a stored red of 64 at alpha 128 gives (64 *
// 255 + 64) / 128 = 128. Zero alpha returns early, as it cannot divide.
Pixel Unpremultiply(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Picture RenderSvg(std::string_view svg, const std::filesystem::path& source, double scale) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Fail(source, error);

  RsvgRectangle viewport{};
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height) == FALSE) {
    throw BakeError(source, "the <svg> element needs a width and a height");
  }
  const double width = std::round(viewport.width * scale);
  const double height = std::round(viewport.height * scale);
  // Checked while still doubles, so the casts to int below stay in range.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    throw BakeError(source, "the picture is empty or too large");
  }

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  // Uses the rounded size rather than `scale`, so that the drawing fills the surface exactly: a
  // width of 10.4 at scale 1 gives 10 pixels and a factor of 10 / 10.4.
  cairo_scale(context.get(), width / viewport.width, height / viewport.height);
  if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == FALSE) Fail(source, error);
  return ToPicture(surface.get());
}

Picture ToPicture(cairo_surface_t* surface) {
  // Cairo may hold back drawing; it must be finished before the pixels are read directly.
  cairo_surface_flush(surface);
  Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // Rows advance by the stride, which may be larger than the width times four.
  for (int y = 0; y < picture.height; ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < picture.width; ++x) {
      uint32_t argb = 0;
      // An ARGB32 pixel is one 32-bit number in the machine's byte order, so copying it whole
      // keeps the shifts in Unpremultiply right on any machine.
      std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
      picture.At(x, y) = Unpremultiply(argb);
    }
  }
  return picture;
}

}  // namespace Glimmet::Bake
