#pragma once

#include <vector>

#include "bake/core/picture.h"

namespace Glimmet::Bake {

/// Pictures packed into one that can be drawn with bilinear filtering and mipmaps.
struct Atlas {
  /// Each picture's edge pixels are repeated this far around it, so that its neighbours do not show when it shrinks.
  static constexpr int kMargin = 8;

  struct Place {
    int x = 0;
    int y = 0;
  };

  Picture picture;
  std::vector<Place> places;  ///< The top left corner of each picture, in the order given.
};

/// Transparent pixels take the colour of the nearest visible one, so that filtering leaves no dark fringe.
/// Throws when the pictures do not fit into the texture size that every device supports.
Atlas PackAtlas(const std::vector<Picture>& pictures);

}  // namespace Glimmet::Bake
