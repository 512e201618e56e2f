/*
 * Refuses levels that the game could not hold or a player could not solve fairly, and paints
 * patches onto pictures. CheckPuzzle settles the picture's size and opacity first, since the tests
 * of single differences read its pixels by position, then takes each difference through FaultOf
 * and compares it with those before it. The first fault found ends the check as a BakeError.
 * FaultOf and ApplyPatch share the blend in Over, so the pixels that are judged are the pixels
 * that get painted.
 */
#include "bake/levels/bundle/checks.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/core/bake_error.h"
#include "bake/levels/drawing/color.h"
#include "game/levels/bundles/bundle_format.h"

namespace Glimmet::Bake {
namespace {

// The spaces at both ends matter: CheckTags looks for a tag with a space on either side, so that
// ART does not match inside CARTOON, and the first and last words need theirs too.
constexpr std::string_view kTags =
    " AIRPORT ALICE ANIMALS ART AUTUMN BEACH BEAUTY BUILDINGS CAFE CAMPING CARTOON CHRISTMAS CITY COFFEE COZY CUTE"
    " DANCE DINNER ELDERS FACES FAIRY_TALES FAMILY FANTASY FARM FOOD FRIENDS GAME GARDEN GYM HALLOWEEN INDOOR ISOMETRIC"
    " KIDS KITCHEN LANDSCAPE LIBRARY LOVE MARKET MESSY MONSTER MUSEUM MUSIC MYSTERY NATURE NON_PEOPLE OBJECTS"
    " OLD_SCHOOL PARK PATTERN PEOPLE PEOPLE_GR PETS POOL RETRO ROOM SCHOOL SCIENCE SEASONS SHOPPING SPACE SPORT SPRING"
    " SUMMER TOP_VIEW TRANSPORTATION TRAVEL TREASURE UNDER_SEA VACATION VEHICLES WINTER WORK YOGA ZOO ";

/// Compression may leave this many stray pixels along sharp edges; they do not add up to anything visible.
constexpr int kMostStrayPixels = 12;
/// The game refuses a bundle that has more than these.
constexpr size_t kMostDifferences = Pexo::BundleFormat::kMaxDifferences;
constexpr size_t kMostCorners = Pexo::BundleFormat::kMaxOutlinePoints;
/// How far an outline may reach beyond the picture.
constexpr double kMostOverhang = 100;

// The patch's alpha sets how far the colour moves from the picture's to the patch's: 255 replaces
// it, 0 leaves it, and 85 goes a third of the way. The result keeps the picture's own alpha, so an
// opaque picture stays opaque.
Pixel Over(Pixel patch, Pixel picture) {
  Pixel mixed = Color::FromPixel(picture).Mixed(Color::FromPixel(patch), patch.a / 255.0).ToPixel();
  mixed.a = picture.a;
  return mixed;
}

/// What is wrong with a difference by itself; empty when nothing is.
std::string FaultOf(const Difference& difference, const Picture& picture) {
  // This test and the next come first because the loop below reads the picture under each patch
  // pixel, at a place cut down to whole numbers.
  if (!Box::WholePicture().Contains(difference.PatchBox())) return "its patch leaves the picture";
  if (difference.place != glm::round(difference.place)) return "its place must be a whole pixel";
  if (difference.outline.size() < 3 || difference.outline.size() > kMostCorners) {
    return fmt::format("its outline needs from 3 to {} corners", kMostCorners);
  }
  Box outlined;
  for (const Point corner : difference.outline) outlined.Add(corner);
  if (!Box::WholePicture().Grown(kMostOverhang).Contains(outlined)) return "its outline leaves the picture";
  if (difference.ringRadius > kPictureHeight / 2.0) return "its ring is larger than the picture";
  int visible = 0;
  int outsideOutline = 0;
  int outsideRing = 0;
  const glm::ivec2 place(difference.place);
  for (int y = 0; y < difference.patch.height; ++y) {
    for (int x = 0; x < difference.patch.width; ++x) {
      const Pixel below = picture.At(place.x + x, place.y + y);
      if (!PlainlyDiffers(below, Over(difference.patch.At(x, y), below))) continue;
      // Half a pixel is added to test the pixel's centre, which is also what TraceDifference
      // encloses.
      const Point point = difference.place + Point(x, y) + 0.5;
      ++visible;
      outsideOutline += Encloses(difference.outline, point) ? 0 : 1;
      outsideRing += glm::distance(point, difference.ringCenter) > difference.ringRadius ? 1 : 0;
    }
  }
  if (visible < kLeastVisiblePixels) {
    return fmt::format("it is hard to see: {} pixels plainly change, and {} must", visible, kLeastVisiblePixels);
  }
  if (outsideOutline > kMostStrayPixels)
    return fmt::format("it shows in {} pixels outside its outline", outsideOutline);
  if (outsideRing > kMostStrayPixels) return fmt::format("it shows in {} pixels outside its ring", outsideRing);
  if (difference.Spills()) return "its patch must be fully transparent away from its ring";
  return {};
}

bool Overlap(const Difference& a, const Difference& b) {
  // Corners are tested both ways because a small outline wholly inside a large one contains none
  // of the large one's corners.
  const auto reachesInto = [](const Difference& one, const Difference& other) {
    return std::ranges::any_of(one.outline, [&](Point corner) { return Encloses(other.outline, corner); });
  };
  return a.PatchBox().Overlaps(b.PatchBox()) || reachesInto(a, b) || reachesInto(b, a);
}

}  // namespace

void CheckTags(const std::vector<std::string>& tags, const std::filesystem::path& source) {
  if (tags.empty()) throw BakeError(source, "a level needs a tag");
  for (const std::string& tag : tags) {
    // A tag with a space is refused by itself, since "ART AUTUMN" would be found as a run of the
    // list. An empty tag fails the search, as the list has no two spaces in a row.
    if (tag.find(' ') != std::string::npos || kTags.find(" " + tag + " ") == std::string_view::npos) {
      throw BakeError(source, fmt::format("unknown tag '{}'; the tags are:{}", tag, kTags));
    }
  }
}

void CheckPuzzle(const Puzzle& puzzle, const std::filesystem::path& source) {
  const auto& [picture, differences] = puzzle;
  if (picture.width != kPictureWidth || picture.height != kPictureHeight) {
    throw BakeError(source, fmt::format("the picture must be {} x {}", kPictureWidth, kPictureHeight));
  }
  if (std::ranges::any_of(picture.pixels, [](Pixel pixel) { return pixel.a < 255; })) {
    throw BakeError(source, "the picture must be opaque everywhere");
  }
  for (size_t i = 0; i < differences.size(); ++i) {
    std::string fault = FaultOf(differences[i], picture);
    // Looking back at earlier differences alone tests each pair once. The search is skipped when
    // the difference already has a fault of its own.
    for (size_t earlier = 0; earlier < i && fault.empty(); ++earlier) {
      if (Overlap(differences[i], differences[earlier])) fault = fmt::format("it overlaps difference {}", earlier);
    }
    if (!fault.empty()) throw BakeError(source, fmt::format("difference {}: {}", i, fault));
  }
  // The count is tested last, so a faulty difference is reported ahead of a wrong number of them.
  if (differences.size() < kDifferencesPerLevel || differences.size() > kMostDifferences) {
    throw BakeError(source, fmt::format("{} differences, and a level needs from {} to {}", differences.size(),
                                        kDifferencesPerLevel, kMostDifferences));
  }
}

void ApplyPatch(Picture& picture, const Difference& difference) {
  const glm::ivec2 place(difference.place);
  for (int y = 0; y < difference.patch.height; ++y) {
    for (int x = 0; x < difference.patch.width; ++x) {
      Pixel& below = picture.At(place.x + x, place.y + y);
      below = Over(difference.patch.At(x, y), below);
    }
  }
}

}  // namespace Glimmet::Bake
