/*
 * Reads note and chord names into pitches counted in semitones, with middle C at 60. Both parsers
 * take a note name off the front of the text and judge what remains. A chord's notes are then
 * folded into fixed registers, whatever octave the arithmetic gave them.
 */
#include "bake/sound/harmony.h"

#include <algorithm>
#include <map>

namespace Glimmet::Bake {
namespace {

constexpr int kOctave = 12;
constexpr int kFifth = 7;
constexpr int kLowestBass = 41;  // F2
constexpr int kLowestTone = 55;  // G3

/// Semitones above the root. Major sevenths leave the root to the bass, where it cannot rub against the seventh.
const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},        {"m", {0, 3, 7}},      {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},
    {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}}, {"maj7", {4, 7, 11}},    {"maj9", {2, 4, 7, 11}},
    {"add9", {0, 2, 4, 7}}, {"sus", {0, 5, 7}},    {"7sus", {0, 5, 7, 10}},
};

/// Takes a letter and its accidental off the front, and answers the semitones above C.
std::optional<int> TakeNoteName(std::string_view& text) {
  // A letter's position is its distance from C, with blanks for the black keys: E is at 4, F at 5.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  int semitones = static_cast<int>(kKeyboard.find(text[0]));
  text.remove_prefix(1);
  if (text.starts_with('#') || text.starts_with('b')) {
    semitones += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  return semitones;
}

// Answers the same note within the octave that starts at `lowest`. The second addition is needed
// because % keeps the sign: for 55 and 0, -55 % 12 is -7, which becomes 5, and so 60.
int FoldAbove(int lowest, int semitones) {
  return lowest + ((semitones - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<int> ParsePitch(std::string_view text) {
  const std::optional<int> semitones = TakeNoteName(text);
  if (!semitones || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
  return *semitones + kOctave * (text[0] - '0' + 1);
}

// "Gadd9/B" gives root 7, quality "add9" and bass 11, hence bass 47, fifth 50 and tones 55, 57,
// 59, 62.
std::optional<Chord> Chord::Parse(std::string_view text) {
  const std::optional<int> root = TakeNoteName(text);
  const size_t slash = text.find('/');
  const auto quality = kQualities.find(text.substr(0, slash));
  std::string_view rest = slash == std::string_view::npos ? "" : text.substr(slash + 1);
  const std::optional<int> bass = slash == std::string_view::npos ? root : TakeNoteName(rest);
  if (!root || !bass || quality == kQualities.end() || !rest.empty()) return std::nullopt;

  Chord chord{.bass = FoldAbove(kLowestBass, *bass), .fifth = FoldAbove(kLowestBass, *root + kFifth)};
  for (const int interval : quality->second) chord.tones.push_back(FoldAbove(kLowestTone, *root + interval));
  // Folding can put the root above the fifth, as in C with 60, 64, 55. Tone counts upward and so
  // needs them sorted.
  std::ranges::sort(chord.tones);
  return chord;
}

// `index` must not be negative. With three tones, index 4 is the second tone an octave up.
int Chord::Tone(int index) const {
  const int count = static_cast<int>(tones.size());
  return tones[index % count] + kOctave * (index / count);
}

}  // namespace Glimmet::Bake
