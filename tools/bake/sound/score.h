#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/instrument.h"

namespace Glimmet::Bake {

struct Note {
  const Instrument* instrument = nullptr;
  int pitch = 0;
  double start = 0;  ///< Seconds.
  double seconds = 0;
  double decibels = 0;
  double pan = 0;  ///< From -1 (left) to 1.
};

/// A piece of music or a sound effect, as the notes to play. `content/sounds/README.md` describes the notation.
struct Score {
  /// Throws a BakeError that names `file` and the line.
  static Score Parse(const std::string& text, const std::filesystem::path& file);

  std::vector<Note> notes;
  double seconds = 0;     ///< To the end of the last bar.
  double reverb = 0;      ///< The level of the room against that of the notes.
  double loudness = -20;  ///< Decibels below full scale.
};

}  // namespace Glimmet::Bake
