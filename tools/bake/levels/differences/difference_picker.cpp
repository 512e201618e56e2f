/*
 * Picks a level's differences one at a time and paints the picture that they start from. Picker
 * collects the things small enough to vary, and Pick goes through the kinds of change in turn;
 * Best ranks the remaining candidates by an estimate, and Try paints a variant and measures it.
 * Earlier choices steer later ones: they set whether the next is played, how large it should be
 * and where there is room. Luck, starting turn and variants draw on one random stream, so
 * reordering the draws changes what a seed yields.
 */
#include "bake/levels/differences/difference_picker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "bake/levels/differences/variation.h"
#include "bake/levels/drawing/painter.h"

namespace Glimmet::Bake {
namespace {

/// The kinds take turns in this order. The tutorial starts at the front, with those that are easiest to grasp.
constexpr std::array kTurns{Change::Missing,   Change::Recolored, Change::Swapped, Change::Added,
                            Change::Recolored, Change::Swapped,   Change::Detail,  Change::Flipped,
                            Change::Resized,   Change::Detail,    Change::Moved};

// The ramp: how many pixels a difference should change, for the fewest and the most differences played.
constexpr double kFewestPlayed = 6;
constexpr double kMostPlayed = 15;
constexpr double kBoldPixels = 5200;
constexpr double kSubtlePixels = 1300;
constexpr double kTutorialPixels = 7500;
/// Explorer play draws on all of a level's differences, so the unplayed ones are of middling size at most.
constexpr double kUnplayedPixels = 2200;
/// Room above the bundle's limit for what compression takes away.
constexpr double kLeastPixels = kLeastVisiblePixels * 1.25;
/// About this share of a thing's bounds changes, and at least this share must.
constexpr double kTypicalCover = 0.45;
constexpr double kLeastCover = 0.14;
/// Of the pixels that a difference changes, this share must strike the eye, and this share lie in front of all else.
constexpr double kLeastStrikingShare = 0.45;
constexpr double kLeastUncoveredShare = 0.8;
/// How far a played difference may stray from what the ramp wants.
constexpr double kLeastShareOfWanted = 0.55;
constexpr double kMostShareOfWanted = 3;

constexpr double kLargestSide = 270;
constexpr double kEdgeMargin = 22;
constexpr double kClearance = 2;
constexpr double kPaintMargin = 8;
constexpr double kLeastRingGap = 0.8;
constexpr double kFarEnough = 520;
constexpr double kSpreadWeight = 2.2;
constexpr double kChanceWeight = 0.7;
constexpr size_t kTrialsPerTurn = 4;
const Box kTutorialArea{{130, 110}, {1480, 830}};

struct Candidate {
  const Thing* thing;
  Box bounds;
  double luck;
};

struct Choice {
  const Thing* thing;
  Change change;
  Difference difference;
  double score;
};

// The box that a chosen difference keeps to itself: patch and outline together, with a margin.
// Comparing whole boxes is stricter than the overlap test in CheckPuzzle.
Box Footprint(const Difference& difference) {
  Box box = difference.PatchBox();
  for (const Point corner : difference.outline) box.Add(corner);
  return box.Grown(kClearance);
}

class Picker {
 public:
  Picker(const Drawing& drawing, const Challenge& challenge, std::string_view seed)
      : drawing(drawing), challenge(challenge), random(seed) {
    for (const Thing& thing : drawing.things) {
      const Box bounds = SolidBounds(drawing.ShapesOf(thing));
      if (bounds.Empty() || std::max(bounds.Width(), bounds.Height()) > kLargestSide) continue;
      // Candidates point into the drawing, which must outlive the picker and keep its things in
      // place.
      candidates.push_back({&thing, bounds, random.Between(0, kChanceWeight)});
    }
  }

  Puzzle Pick() {
    size_t turn = challenge.tutorial ? 0 : random.Below(kTurns.size());
    // A turn that finds nothing passes to the next kind. After 11 such turns in a row, a full
    // round of kTurns, the search ends with fewer differences.
    for (size_t failures = 0; chosen.size() < kDifferencesPerLevel && failures < kTurns.size(); ++turn) {
      std::optional<Choice> choice = Best(KindOf(turn));
      failures = choice ? 0 : failures + 1;
      if (choice) chosen.push_back(std::move(*choice));
    }
    Puzzle puzzle{PaintShapes(WithoutAddedThings(), Box::WholePicture()), {}};
    for (Choice& choice : chosen) puzzle.differences.push_back(std::move(choice.difference));
    return puzzle;
  }

 private:
  // Choices stay in the order in which they are made, and the first playedCount of them are the
  // played ones.
  bool NextIsPlayed() const { return std::ssize(chosen) < challenge.playedCount; }

  /// What is added in an unplayed difference would leave a gap in both copies.
  Change KindOf(size_t turn) const {
    const Change change = kTurns[turn % kTurns.size()];
    return change == Change::Added && !NextIsPlayed() ? Change::Missing : change;
  }

  double WantedPixels() const {
    // The wanted size falls by equal ratios: 6 played ask for 5200 pixels, 9 for about 3276, 12
    // for about 2064 and 15 for 1300. Counts outside that span are held at its ends.
    const double ramp = std::clamp((challenge.playedCount - kFewestPlayed) / (kMostPlayed - kFewestPlayed), 0.0, 1.0);
    const double played =
        challenge.tutorial ? kTutorialPixels : kBoldPixels * std::pow(kSubtlePixels / kBoldPixels, ramp);
    return NextIsPlayed() ? played : std::min(played, kUnplayedPixels);
  }

  bool HasRoomFor(const Box& box) const {
    const Box area = challenge.tutorial && NextIsPlayed() ? kTutorialArea : Box::WholePicture().Grown(-kEdgeMargin);
    return area.Contains(box) &&
           std::ranges::none_of(chosen, [&](const Choice& other) { return Footprint(other.difference).Overlaps(box); });
  }

  bool RingIsClear(const Difference& difference) const {
    // Rings may cut into each other a little: radii of 50 and 70 need centres at least 96 apart.
    return std::ranges::all_of(chosen, [&](const Choice& other) {
      return glm::distance(other.difference.ringCenter, difference.ringCenter) >=
             kLeastRingGap * (other.difference.ringRadius + difference.ringRadius);
    });
  }

  double Score(const Candidate& candidate, double pixels) const {
    double nearest = kFarEnough;
    for (const Choice& other : chosen) {
      nearest = std::min(nearest, glm::distance(other.difference.ringCenter, candidate.bounds.Center()));
    }
    // Distance to the nearest choice earns up to 2.2, reached at 520 pixels or when nothing is
    // chosen yet. The logarithm treats too large and too small alike: half or double the wanted
    // pixels costs 0.69. Luck adds at most about 0.7.
    return kSpreadWeight * nearest / kFarEnough - std::abs(std::log(pixels / WantedPixels())) + candidate.luck;
  }

  /// Painting is the slow part, so only the few candidates that promise most are tried.
  std::optional<Choice> Best(Change change) {
    std::erase_if(candidates, [&](const Candidate& candidate) {
      return std::ranges::any_of(chosen,
                                 [&](const Choice& c) { return Footprint(c.difference).Overlaps(candidate.bounds); });
    });
    std::ranges::sort(candidates, std::greater(), [&](const Candidate& candidate) {
      return Score(candidate, candidate.bounds.Width() * candidate.bounds.Height() * kTypicalCover);
    });
    std::optional<Choice> best;
    size_t trials = 0;
    // A candidate that Try rejects does not use up a trial, so the search goes on until four have
    // succeeded or the list ends.
    for (const Candidate& candidate : candidates) {
      std::optional<Choice> choice = Try(candidate, change);
      if (!choice) continue;
      if (!best || choice->score > best->score) best = std::move(choice);
      if (++trials == kTrialsPerTurn) break;
    }
    return best;
  }

  std::optional<Choice> Try(const Candidate& candidate, Change change) {
    const Thing& thing = *candidate.thing;
    // A played difference that wants 5200 pixels must change at least 2860. Where 1300 are wanted,
    // the share of 715 falls below the floor of 750, which then holds.
    const double least = std::max(kLeastPixels, NextIsPlayed() ? kLeastShareOfWanted * WantedPixels() : 0);
    const double area = candidate.bounds.Width() * candidate.bounds.Height();
    if (area < least || !HasRoomFor(candidate.bounds)) return std::nullopt;
    const std::optional<Shapes> variant = Vary(drawing, thing, change, random);
    if (!variant) return std::nullopt;

    Box region = Bounds(drawing.ShapesOf(thing));
    region.Add(Bounds(*variant));
    // Snapping makes the region's corner, and with it the patch's place, a whole pixel. The margin
    // of 8 leaves room for the patch's rim of 5.
    region = region.Grown(kPaintMargin).Snapped().Intersection(Box::WholePicture());
    Picture before = PaintShapes(drawing.shapes, region);
    Picture after = PaintReplacing(drawing.shapes, thing.first, thing.last, *variant, region);
    const int pixels = VisiblePixels(before, after);
    if (pixels < std::max(least, kLeastCover * area)) return std::nullopt;
    if (NextIsPlayed() && pixels > kMostShareOfWanted * WantedPixels()) return std::nullopt;
    if (StrikingPixels(before, after) < kLeastStrikingShare * pixels) return std::nullopt;
    if (pixels < kLeastUncoveredShare * PixelsIfUncovered(thing, *variant, region)) return std::nullopt;

    // For an added thing the variant is the scene without it, and that is what the picture shows,
    // so the patch has to bring the thing in.
    if (change == Change::Added) std::swap(before, after);
    Difference difference = TraceDifference(before, after, region.min);
    // Room is tested again because the patch's rim and the outline reach beyond the thing's solid
    // bounds.
    if (!HasRoomFor(Footprint(difference)) || !RingIsClear(difference) || difference.Spills()) return std::nullopt;
    return Choice{&thing, change, std::move(difference), Score(candidate, pixels)};
  }

  // Counts the change as if nothing were painted in front of the thing, by leaving out the shapes
  // after it. If 1000 pixels would change then, Try asks that at least 800 still do in the full
  // scene.
  int PixelsIfUncovered(const Thing& thing, const Shapes& variant, const Box& region) const {
    const auto upToThing = std::span(drawing.shapes).first(thing.last);
    return VisiblePixels(PaintShapes(upToThing, region),
                         PaintReplacing(upToThing, thing.first, thing.last, variant, region));
  }

  // Patches are cut from the full drawing, so footprints must not overlap: another patch could
  // otherwise bring back part of a thing left out here.
  Shapes WithoutAddedThings() const {
    Shapes shapes;
    for (size_t i = 0; i < drawing.shapes.size(); ++i) {
      const auto adds = [i](const Choice& c) {
        return c.change == Change::Added && i >= c.thing->first && i < c.thing->last;
      };
      if (std::ranges::none_of(chosen, adds)) shapes.push_back(drawing.shapes[i]);
    }
    return shapes;
  }

  const Drawing& drawing;
  Challenge challenge;
  Random random;
  std::vector<Candidate> candidates;
  std::vector<Choice> chosen;
};

}  // namespace

Puzzle PickDifferences(const Drawing& drawing, const Challenge& challenge, std::string_view seed) {
  return Picker(drawing, challenge, seed).Pick();
}

}  // namespace Glimmet::Bake
