/*
 * Packs pictures into one atlas in two stages. The layout comes first, from sizes alone: each
 * width is tried and the smallest area wins. Then every picture has its colours spread into its
 * transparent pixels and is copied into its cell, with its edges repeated around it.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <queue>
#include <stdexcept>

#include <fmt/format.h>

namespace Glimmet::Bake {
namespace {

constexpr int kLargestSide = 2048;

/// Cells start and end on this grid, so that no pixel of the first four mipmaps covers two cells.
constexpr int kGrid = 16;

// Adds the margin on both sides and rounds up to the grid: 16 gives 32, while 17 gives 48.
int CellSide(int pictureSide) {
  return (pictureSide + 2 * Atlas::kMargin + kGrid - 1) / kGrid * kGrid;
}

struct Layout {
  int width = 0;
  int height = 0;
  std::vector<Atlas::Place> places;
};

/// Drops the cells, tallest first, each where it comes to rest nearest the top.
Layout Arrange(const std::vector<Picture>& pictures, int width) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // The index breaks ties between equal heights, so the same input always gives the same atlas.
  std::ranges::sort(order, {}, [&](size_t index) { return std::pair(-pictures[index].height, index); });

  Layout layout{.width = width, .places = std::vector<Atlas::Place>(pictures.size())};
  // For each grid column, the height in pixels down to which it is taken.
  std::vector<int> filled(width / kGrid);
  for (const size_t index : order) {
    const int columns = CellSide(pictures[index].width) / kGrid;
    int column = 0;
    int top = kLargestSide;
    for (int candidate = 0; candidate + columns <= std::ssize(filled); ++candidate) {
      const int rest = *std::max_element(filled.begin() + candidate, filled.begin() + candidate + columns);
      // Strictly less, so the leftmost of equal spots wins.
      if (rest < top) std::tie(column, top) = std::pair(candidate, rest);
    }
    const int bottom = top + CellSide(pictures[index].height);
    layout.height = std::max(layout.height, bottom);
    // Also reached when the cell is wider than the layout: no candidate is tried and top stays at
    // kLargestSide. The remaining places are not set, but the excessive height makes the caller
    // discard this layout.
    if (bottom > kLargestSide) break;
    std::fill_n(filled.begin() + column, columns, bottom);
    layout.places[index] = {column * kGrid + Atlas::kMargin, top + Atlas::kMargin};
  }
  return layout;
}

/// The whole rectangle takes memory in the game, so the width is chosen that leaves the least of it empty.
Layout ArrangeInSmallest(const std::vector<Picture>& pictures) {
  std::optional<Layout> best;
  for (int width = kGrid; width <= kLargestSide; width += kGrid) {
    Layout layout = Arrange(pictures, width);
    if (layout.height > kLargestSide) continue;
    // Of equal areas the narrower stays, since widths are tried in ascending order.
    if (!best || width * layout.height < best->width * best->height) best = std::move(layout);
  }
  if (!best) throw std::runtime_error(fmt::format("the sprites do not fit into {0} x {0} pixels", kLargestSide));
  return *best;
}

// Spreads outwards from all visible pixels at once, a step at a time in four directions, so a
// transparent pixel is first reached from a nearest visible one. A picture with no visible pixel
// stays as it is.
Picture BleedColours(Picture picture) {
  std::vector<bool> coloured(picture.pixels.size());
  std::queue<Atlas::Place> front;
  const auto reach = [&](int x, int y) {
    coloured[y * picture.width + x] = true;
    front.push({x, y});
  };
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a > 0) reach(x, y);
    }
  }
  for (; !front.empty(); front.pop()) {
    const auto [fromX, fromY] = front.front();
    const Pixel from = picture.At(fromX, fromY);
    for (const auto [x, y] :
         {Atlas::Place{fromX - 1, fromY}, {fromX + 1, fromY}, {fromX, fromY - 1}, {fromX, fromY + 1}}) {
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || coloured[y * picture.width + x]) continue;
      // Alpha stays 0, so the picture looks the same unfiltered.
      picture.At(x, y) = {from.r, from.g, from.b, 0};
      reach(x, y);
    }
  }
  return picture;
}

void FillCell(Picture& atlas, Atlas::Place place, const Picture& picture) {
  // Covers the whole cell, with what rounding added: for a height of 20 the cell is 48, and y runs
  // from -8 to 39. Clamping repeats the edge pixels outside the picture.
  for (int y = -Atlas::kMargin; y < CellSide(picture.height) - Atlas::kMargin; ++y) {
    for (int x = -Atlas::kMargin; x < CellSide(picture.width) - Atlas::kMargin; ++x) {
      atlas.At(place.x + x, place.y + y) =
          picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
}

}  // namespace

Atlas PackAtlas(const std::vector<Picture>& pictures) {
  const Layout layout = ArrangeInSmallest(pictures);
  Atlas atlas{Picture(layout.width, layout.height), layout.places};
  for (size_t i = 0; i < pictures.size(); ++i) FillCell(atlas.picture, atlas.places[i], BleedColours(pictures[i]));
  return atlas;
}

}  // namespace Glimmet::Bake
