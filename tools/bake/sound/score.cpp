/*
 * Reads the text of a score and lays it out as a list of timed notes. ReadLine first gathers
 * settings, voices and sections, along with the order in which the sections play. Only when all
 * lines are read does PlaySection turn them into notes, so settings and voices hold for the whole
 * piece wherever they stand. Every part of a section starts at the same bar, counted by
 * `barsPlayed`.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "bake/core/bake_error.h"
#include "bake/sound/harmony.h"

namespace Glimmet::Bake {
namespace {

constexpr double kOnBeatDecibels = -1;
constexpr double kOffBeatDecibels = -2.5;
constexpr double kStrumSeconds = 0.012;

using Words = std::vector<std::string>;

// The steps share the bar's length equally, so three steps in a bar of 4 beats last 4/3 beats
// each. The line number serves error messages while playing.
struct Bar {
  int line = 0;
  Words steps;
};

using Bars = std::vector<Bar>;

struct Voice {
  const Instrument* instrument = nullptr;
  double decibels = 0;
  double pan = 0;
  int transpose = 0;
};

struct Section {
  Bars chords;
  std::map<std::string, Bars> parts;

  // The longest part or chord list sets the length; shorter ones repeat.
  size_t BarCount() const {
    size_t count = chords.size();
    for (const auto& [voice, bars] : parts) count = std::max(count, bars.size());
    return count;
  }
};

// Good for one Read, since notes, sections and the bar count pile up in its fields.
class ScoreReader {
 public:
  explicit ScoreReader(std::filesystem::path file) : file(std::move(file)) {}

  Score Read(const std::string& text) {
    std::istringstream lines(text);
    for (std::string content; std::getline(lines, content);) {
      ++line;
      std::istringstream stream(content);
      const Words words(std::istream_iterator<std::string>(stream), {});
      if (!words.empty() && !words[0].starts_with('#')) ReadLine(words[0], {words.begin() + 1, words.end()});
    }
    // A name without any bars yields an empty section, which adds neither notes nor time.
    for (const std::string& name : form) PlaySection(sections[name]);
    if (score.notes.empty()) throw BakeError(file, "has no notes");
    // The length covers the bars alone, not what rings on after them, so a loop repeats on the
    // beat.
    score.seconds = Seconds(barsPlayed * beats);
    return score;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw BakeError(fmt::format("{}:{}", file.string(), line), reason);
  }

  const std::string& Word(const Words& words, size_t index) const {
    if (index >= words.size()) Fail("a value is missing");
    return words[index];
  }

  double Number(const Words& words, size_t index, double least, double most) const {
    std::istringstream stream(Word(words, index));
    double number = 0;
    // The whole word must be used up, so "12x" fails although a 12 can be read from it. Both
    // limits are allowed.
    if (!(stream >> number) || !stream.eof() || number < least || number > most) {
      Fail(fmt::format("\"{}\" is not a number from {} to {}", words[index], least, most));
    }
    return number;
  }

  // Keywords are tested before voices, so a voice that shares a keyword's name cannot be played. A
  // voice must be declared above the first line that uses it.
  void ReadLine(const std::string& keyword, const Words& words) {
    if (keyword == "tempo") {
      tempo = Number(words, 0, 20, 600);
    } else if (keyword == "beats") {
      beats = Number(words, 0, 1, 16);
    } else if (keyword == "swing") {
      swing = Number(words, 0, 0, 0.25);
    } else if (keyword == "reverb") {
      score.reverb = Number(words, 0, 0, 1);
    } else if (keyword == "loudness") {
      score.loudness = Number(words, 0, -60, 0);
    } else if (keyword == "voice") {
      ReadVoice(words);
    } else if (keyword == "section") {
      // Naming a section a second time plays it again and adds the bars that follow to it, which
      // are then heard in both places.
      current = Word(words, 0);
      form.push_back(current);
    } else if (keyword == "again") {
      // A section counts as existing once a line of chords or of a voice has been read into it.
      if (!sections.contains(Word(words, 0))) Fail(fmt::format("there is no section \"{}\"", words[0]));
      form.push_back(words[0]);
    } else if (keyword == "chords") {
      ReadBars(words, sections[current].chords);
    } else if (voices.contains(keyword)) {
      ReadBars(words, sections[current].parts[keyword]);
    } else {
      Fail(fmt::format("\"{}\" is neither a keyword nor a voice", keyword));
    }
  }

  // Expects a name, an instrument, decibels, pan and optionally a transposition in semitones,
  // whose fraction is cut off. Checking word 1 first also proves that word 0 exists.
  void ReadVoice(const Words& words) {
    const Instrument* instrument = Instrument::Find(Word(words, 1));
    if (instrument == nullptr) Fail(fmt::format("there is no instrument \"{}\"", words[1]));
    voices[words[0]] = {instrument, Number(words, 2, -60, 12), Number(words, 3, -1, 1),
                        words.size() > 4 ? static_cast<int>(Number(words, 4, -24, 24)) : 0};
  }

  void ReadBars(const Words& words, Bars& bars) const {
    Bar bar{line};
    // Runs one past the last word, so that the end of the line closes a bar just as "|" does. "C4
    // | G4" gives two bars, while a "|" at either end fails. Stored bars thus have at least one
    // step, which the divisions in PlayPart and ChordAt rely on.
    for (size_t i = 0; i <= words.size(); ++i) {
      if (i < words.size() && words[i] != "|") {
        bar.steps.push_back(words[i]);
        continue;
      }
      if (bar.steps.empty()) Fail("a bar is empty");
      bars.push_back(std::exchange(bar, {line}));
    }
  }

  /// Swing moves the middle of each beat later.
  double Seconds(double beat) const {
    // The shift grows to `swing` beats at the middle of a beat and shrinks back to 0 at the next.
    // At tempo 120 and swing 0.25, beat 0.5 falls at 0.375 seconds instead of 0.25, and beat 1
    // stays at 0.5. The limit of 0.25 keeps later beats later in time.
    const double fraction = beat - std::floor(beat);
    return (beat + swing * (1 - std::abs(2 * fraction - 1))) * 60 / tempo;
  }

  void PlaySection(const Section& section) {
    for (const auto& [voice, bars] : section.parts) {
      // Points the error below at the part's last line. Two bars fit a section of eight, three do
      // not.
      line = bars.back().line;
      if (section.BarCount() % bars.size() != 0) {
        Fail(fmt::format("{} bars do not repeat evenly in a section of {}", bars.size(), section.BarCount()));
      }
      PlayPart(section, voices.at(voice), bars);
    }
    barsPlayed += static_cast<double>(section.BarCount());
  }

  void PlayPart(const Section& section, const Voice& voice, const Bars& bars) {
    // Index of the first note still held. It lies outside the loops so that "-" can extend a note
    // over a bar line; a "-" at the very start holds nothing.
    size_t firstHeld = score.notes.size();
    for (size_t index = 0; index < section.BarCount(); ++index) {
      const Bar& bar = bars[index % bars.size()];
      const double stepBeats = beats / static_cast<double>(bar.steps.size());
      for (size_t step = 0; step < bar.steps.size(); ++step) {
        const double beatInBar = static_cast<double>(step) * beats / static_cast<double>(bar.steps.size());
        const double beat = (barsPlayed + static_cast<double>(index)) * beats + beatInBar;
        if (bar.steps[step] != "-") {
          // Set before Strike adds its notes. A rest adds none, so the range becomes empty and a
          // "-" after it extends nothing.
          firstHeld = score.notes.size();
          const std::optional<Chord> chord = ChordAt(section, index, step, bar.steps.size());
          // ChordAt has moved `line` to the chord's bar; errors from Pitches belong to this one.
          line = bar.line;
          Strike(voice, Pitches(bar.steps[step], chord), beat, beatInBar);
        }
        for (Note& note : std::span(score.notes).subspan(firstHeld)) {
          // Lengthens each held note to the end of the current step. Strummed notes start later
          // but end together, and the 0 catches those that start after a very short step has
          // ended.
          note.seconds = std::max(Seconds(beat + stepBeats) - note.start, 0.0);
        }
      }
    }
  }

  // The first beat of a bar gets full level, other whole beats slightly less, and everything
  // between them the least. Pitches are struck one after another in the given order, and their
  // length stays 0 until PlayPart sets it.
  void Strike(const Voice& voice, const std::vector<int>& pitches, double beat, double beatInBar) {
    const double stress = beatInBar == 0 ? 0 : beatInBar == std::floor(beatInBar) ? kOnBeatDecibels : kOffBeatDecibels;
    double start = Seconds(beat);
    for (const int pitch : pitches) {
      score.notes.push_back({voice.instrument, pitch + voice.transpose, start, 0, voice.decibels + stress, voice.pan});
      start += kStrumSeconds;
    }
  }

  std::optional<Chord> ChordAt(const Section& section, size_t barIndex, size_t step, size_t stepCount) {
    if (section.chords.empty()) return std::nullopt;
    const Bar& bar = section.chords[barIndex % section.chords.size()];
    // Spreads the bar's chords over the steps by integer division: with 2 chords and 8 steps,
    // steps 0 to 3 take the first and 4 to 7 the second.
    const std::string& name = bar.steps[step * bar.steps.size() / stepCount];
    std::optional<Chord> chord = Chord::Parse(name);
    line = bar.line;
    if (!chord) Fail(fmt::format("\"{}\" is not a chord", name));
    return chord;
  }

  // "C4+E4" strikes several notes in one step. A "*" without chords falls through to Pitch, which
  // reports it.
  std::vector<int> Pitches(const std::string& step, const std::optional<Chord>& chord) const {
    if (step == ".") return {};
    if (step == "*" && chord) return chord->tones;
    std::vector<int> pitches;
    std::istringstream names(step);
    for (std::string name; std::getline(names, name, '+');) pitches.push_back(Pitch(name, chord));
    return pitches;
  }

  // Written pitches have at least two characters, so they never clash with "r", "f" or a digit.
  // Digits count from 1: on a chord of three tones, "4" is the lowest one an octave up.
  int Pitch(const std::string& name, const std::optional<Chord>& chord) const {
    if (const std::optional<int> pitch = ParsePitch(name)) return *pitch;
    if (chord && name == "r") return chord->bass;
    if (chord && name == "f") return chord->fifth;
    if (chord && name.size() == 1 && name[0] >= '1' && name[0] <= '9') return chord->Tone(name[0] - '1');
    Fail(fmt::format("\"{}\" is not a note{}", name, chord ? "" : ", and the section has no chords"));
  }

  std::filesystem::path file;
  // The line being read, and later that of the bar being played, so that Fail names the right
  // place in both phases.
  int line = 0;
  double tempo = 120;
  double beats = 4;
  double swing = 0;
  double barsPlayed = 0;
  std::map<std::string, Voice> voices;
  std::map<std::string, Section> sections;
  std::string current;
  // Must stay below `current`, which its initializer copies.
  Words form = {current};  // What comes before the first section is a nameless one.
  Score score;
};

}  // namespace

Score Score::Parse(const std::string& text, const std::filesystem::path& file) {
  return ScoreReader(file).Read(text);
}

}  // namespace Glimmet::Bake
