#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Glimmet::Bake {

/// Reads "C4" (middle C, 60), "F#5" or "Bb3" as a pitch in semitones.
std::optional<int> ParsePitch(std::string_view text);

/// The pitches with which an accompaniment plays a chord. Every chord is folded into the same octave, so that one
/// leads to the next by small steps.
struct Chord {
  /// Reads "C", "F#m7" or "Gadd9/B".
  static std::optional<Chord> Parse(std::string_view text);

  /// The tones counted upward from 0, going on into higher octaves.
  int Tone(int index) const;

  int bass = 0;
  int fifth = 0;  ///< In the bass register.
  std::vector<int> tones;
};

}  // namespace Glimmet::Bake
