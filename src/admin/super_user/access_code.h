#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Glimmet::Vorn::Ostrel::Admin {

/// One test of the hidden touch sequence: a press or a release that must land in a box of the screen, given in
/// screen-relative coordinates from the bottom left (both run from 0 to 1).
struct TouchStep {
  bool press = true;
  Rect box;

  bool Accepts(Vec2 relative) const { return box.Contains(relative); }
};

/// The one-way form in which an access code is stored and compared. An empty code has no digest: it never matches.
std::string CodeDigest(std::string_view code);

/// The touch sequence that enters `code`: one tap a character (at least four and at most ten), each a press and a
/// release in the same corner of the screen, the corners chosen by the code's digest. A fixed function of the code.
std::vector<TouchStep> TouchSequence(std::string_view code);

}  // namespace Glimmet::Vorn::Ostrel::Admin
