#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Glimmet::Bake {

/// A timbre made of a few sine waves that each die away at their own pace.
struct Instrument {
  struct Partial {
    double ratio = 1;  ///< To the note's frequency.
    double level = 0;
    double decay = 1;  ///< Seconds to fall to 1/e, at middle C. Higher notes die sooner.
  };

  /// Null when there is none of that name.
  static const Instrument* Find(std::string_view name);

  /// The samples of one note held for `seconds`, with its release. They start and end at zero.
  std::vector<float> Play(int pitch, double seconds) const;

  std::string_view name;
  double attack = 0;   ///< Seconds.
  double release = 0;  ///< Seconds from the end of the note to silence.
  std::array<Partial, 6> partials;
  double scoop = 1;  ///< The frequency at which the note starts, as a share of that on which it settles.
};

}  // namespace Glimmet::Bake
