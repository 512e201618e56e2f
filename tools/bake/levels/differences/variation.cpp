/*
 * Builds the altered shapes of one thing for a given kind of change. Vary turns away kinds that do
 * not suit the thing, then answers with new shapes, with an empty list when the thing is to be
 * gone, or with nullopt when the change is not possible. New colours go through Recolored, which
 * tints a bitmap or dyes marked paints; changes of size, facing or position go through Reposed.
 * The helpers work on copies, so the drawing stays as it is.
 */
#include "bake/levels/differences/variation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "bake/levels/drawing/painter.h"

namespace Glimmet::Bake {
namespace {

constexpr std::array<uint32_t, 8> kDyes{0xe8483f, 0xf7912a, 0xffd23c, 0x58b947, 0x22b5b0, 0x3b82e8, 0x8a55dc, 0xf573b0};
constexpr double kLeastDyeDistance = 0.21;
constexpr double kLeastChroma = 0.05;
constexpr int kHueBins = 12;
/// Pixels whose hue is within the first angle of the main hue take the dye; beyond the second they keep their colour.
constexpr double kFullTintRadians = 0.45;
constexpr double kNoTintRadians = 0.75;
constexpr double kShrunkScale = 0.62;
constexpr double kLeastSlack = 0.6;
constexpr double kMostSlack = 0.9;
/// The share of its silhouette that must change for a flipped prop to read as facing the other way, and not as merely
/// leaning by one of these angles, as a starfish or a butterfly would.
constexpr double kLeastAsymmetry = 0.26;
constexpr std::array kLeanDegrees{0.0, -6.0, 6.0, -12.0, 12.0, -18.0, 18.0, -24.0, 24.0};

double HueOf(const Lab& lab) {
  return std::atan2(lab.z, lab.y);
}

// Dyes too close to the present colour are dropped first, so the random pick cannot land on a
// change that is hard to see. Answers nullopt if none remain.
std::optional<Lab> DyeUnlike(const Lab& from, Random& random) {
  std::vector<Lab> dyes;
  for (const uint32_t hex : kDyes) {
    const Lab dye = ToLab(Color::FromHex(hex));
    if (ColorBlindDistance(dye, from) >= kLeastDyeDistance) dyes.push_back(dye);
  }
  if (dyes.empty()) return std::nullopt;
  return dyes[random.Below(dyes.size())];
}

/// The average of the pixels that have the commonest hue.
std::optional<Lab> MainColor(const Picture& picture) {
  struct Bin {
    Lab sum{0};
    double count = 0;
  };
  std::array<Bin, kHueBins> bins;
  for (const Pixel pixel : picture.pixels) {
    const Lab lab = ToLab(Color::FromPixel(pixel));
    if (pixel.a < 255 || Chroma(lab) < kLeastChroma) continue;
    // Maps a hue from -pi to pi onto 12 bins of 30 degrees, so hue 0 falls in bin 6. The remainder
    // sends pi itself, which would be bin 12, to bin 0.
    Bin& bin = bins[static_cast<size_t>((HueOf(lab) / std::numbers::pi + 1) / 2 * kHueBins) % kHueBins];
    bin.sum += lab;
    ++bin.count;
  }
  const Bin& fullest = *std::ranges::max_element(bins, {}, &Bin::count);
  if (fullest.count == 0) return std::nullopt;
  return fullest.sum / fullest.count;
}

Picture Tinted(Picture picture, const Lab& from, const Lab& to) {
  for (Pixel& pixel : picture.pixels) {
    const Color color = Color::FromPixel(pixel);
    const Lab lab = ToLab(color);
    // The remainder takes the short way round the circle: hues of 3.0 and -3.0 are 0.28 apart, not
    // 6.0, and so count as the same colour.
    const double angle = std::abs(std::remainder(HueOf(lab) - HueOf(from), 2 * std::numbers::pi));
    // At an angle of 0.6, midway between the limits, half of the dye applies. The second factor
    // fades it out towards grey, where hue means little.
    const double share = (1 - glm::smoothstep(kFullTintRadians, kNoTintRadians, angle)) *
                         glm::smoothstep(kLeastChroma / 3, kLeastChroma, Chroma(lab));
    pixel = color.Mixed(Redye(color, from, to), share).ToPixel();
  }
  return picture;
}

std::optional<Shapes> WithTintedBitmap(Shapes shapes, Random& random) {
  // Needs a bitmap among the shapes, so canTint may be set just for things that have one. The
  // first is tinted.
  Shape& shape = *std::ranges::find(shapes, Shape::Kind::Bitmap, &Shape::kind);
  const std::optional<Lab> from = MainColor(*shape.bitmap);
  const std::optional<Lab> to = from ? DyeUnlike(*from, random) : std::nullopt;
  if (!to) return std::nullopt;
  // A new picture takes the place of the shared one, which the drawing's own shape still points
  // to.
  shape.bitmap = std::make_shared<const Picture>(Tinted(*shape.bitmap, *from, *to));
  return shapes;
}

std::optional<Shapes> WithDyedPaints(Shapes shapes, const Lab& from, Random& random) {
  const std::optional<Lab> to = DyeUnlike(from, random);
  if (!to) return std::nullopt;
  for (Shape& shape : shapes) {
    for (Paint* paint : {&shape.fill, &shape.edge}) {
      for (Color& color : paint->stops) {
        // Colours not marked as dyed keep their look, so a thing can have parts that no
        // recolouring touches.
        if (color.dyed) color = Redye(color, from, *to);
      }
    }
  }
  return shapes;
}

std::optional<Shapes> Recolored(std::span<const Shape> shapes, const Thing& thing, Random& random) {
  if (thing.canTint) return WithTintedBitmap({shapes.begin(), shapes.end()}, random);
  if (thing.dye) return WithDyedPaints({shapes.begin(), shapes.end()}, ToLab(*thing.dye), random);
  return std::nullopt;
}

bool IsLopsided(std::span<const Shape> shapes) {
  const Picture picture = PaintShapes(shapes, SolidBounds(shapes).Snapped());
  const auto solid = [&](int x, int y) { return picture.At(x, y).a > 200; };
  double all = 0;
  double unmatched = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      all += solid(x, y) ? 1 : 0;
      // A mismatch is counted at both of its mirrored places. With 1000 solid pixels, 260 must be
      // unmatched, which is 130 lopsided pairs.
      unmatched += solid(x, y) != solid(picture.width - 1 - x, y) ? 1 : 0;
    }
  }
  return unmatched >= kLeastAsymmetry * all;
}

bool FacesOneWay(std::span<const Shape> shapes) {
  // A single angle at which the shape nearly matches its mirror image is enough to refuse the
  // flip.
  return std::ranges::all_of(kLeanDegrees,
                             [&](double lean) { return IsLopsided(Transformed(shapes, Transform::Turn(lean))); });
}

bool TouchesAnotherThing(const Drawing& drawing, const Thing& thing, const Box& box) {
  return std::ranges::any_of(drawing.things, [&](const Thing& other) {
    // Compares addresses to skip the thing itself, so `thing` must be the drawing's own element
    // and not a copy.
    return &other != &thing && SolidBounds(drawing.ShapesOf(other)).Overlaps(box);
  });
}

std::optional<Shapes> Reposed(const Drawing& drawing, const Thing& thing, Change change, Random& random) {
  const std::span<const Shape> shapes = drawing.ShapesOf(thing);
  const Box bounds = SolidBounds(shapes);
  // The grip is a fraction of the bounds and stays put: a prop 100 pixels tall with its grip at
  // the bottom shrinks to 62 and still stands on the same spot.
  const Point grip = glm::mix(bounds.min, bounds.max, thing.grip);
  if (change == Change::Resized) return Transformed(shapes, Transform::Scale(kShrunkScale, kShrunkScale).Around(grip));
  if (change == Change::Flipped && FacesOneWay(shapes)) {
    return Transformed(shapes, Transform::Scale(-1, 1).Around(grip));
  }
  if (change == Change::Moved && thing.slack >= kLeastSlack) {
    // Slack is measured in widths: 0.75 moves a thing 80 wide by 60 pixels, and beyond 0.9 the
    // distance grows no further. One side is tried, picked at random; if another thing is in the
    // way, the move is given up.
    const double distance = std::min(thing.slack, kMostSlack) * bounds.Width();
    Shapes moved = Transformed(shapes, Transform::Move({random.Below(2) == 0 ? distance : -distance, 0}));
    if (!TouchesAnotherThing(drawing, thing, SolidBounds(moved))) return moved;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Shapes> Vary(const Drawing& drawing, const Thing& thing, Change change, Random& random) {
  const std::span<const Shape> shapes = drawing.ShapesOf(thing);
  // Props take the other kinds but not Detail, and things that are not props take Detail alone.
  if (thing.isProp == (change == Change::Detail)) return std::nullopt;
  switch (change) {
    case Change::Missing:
      return Shapes();
    case Change::Added:
      // The picture goes without it for good, which only a standing prop can: others leave a bare hook or frame.
      return thing.grip.y == 1 ? std::optional(Shapes()) : std::nullopt;
    case Change::Detail:
      // Empty shapes are an answer here, meaning that the thing is gone, and differ from nullopt,
      // which makes the picker try another candidate.
      return thing.canVanish ? Shapes() : Recolored(shapes, thing, random);
    case Change::Swapped:
      return thing.substitute.empty() ? std::nullopt : std::optional(thing.substitute);
    case Change::Recolored:
      return Recolored(shapes, thing, random);
    default:
      return Reposed(drawing, thing, change, random);
  }
}

}  // namespace Glimmet::Bake
