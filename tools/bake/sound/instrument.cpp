/*
 * Holds the table of instruments and synthesizes single notes from them. Play turns each audible
 * partial into a Resonator, adds up their outputs sample by sample and shapes the sum with an
 * attack and a release. Instruments with a scoop are then resampled by Glide, which bends the
 * pitch at the start of the finished note. No state outlives a call, and the table itself is
 * constant.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/audio.h"

namespace Glimmet::Bake {
namespace {

constexpr int kConcertA = 69;
constexpr double kConcertAHertz = 440;
constexpr int kMiddleC = 60;
// Going up this many semitones halves the time a partial takes to die away; going down as many
// doubles it.
constexpr double kSemitonesToHalveDecay = 30;
constexpr double kScoopSeconds = 0.03;

/// Partials above this would be shrill, or fold back when the game plays a sound an octave up.
constexpr double kHighestHertz = 10000;

// Pairs of slightly detuned partials beat against each other, which keeps long notes alive.
constexpr Instrument kInstruments[] = {
    {"music_box", 0.002, 1.6, {{{1, 1, 1.3}, {1.002, 0.2, 1.6}, {2, 0.12, 0.6}, {4, 0.06, 0.25}, {6.27, 0.05, 0.06}}}},
    {"bell", 0.002, 1.2, {{{1, 1, 0.9}, {2.003, 0.25, 0.5}, {3, 0.1, 0.3}, {4.01, 0.06, 0.18}, {5.4, 0.04, 0.07}}}},
    {"vibes", 0.004, 1.0, {{{1, 1, 1.8}, {1.007, 0.16, 1.8}, {4, 0.14, 0.35}, {10, 0.02, 0.06}}}},
    {"marimba", 0.003, 0.6, {{{1, 1.3, 0.36}, {2, 0.05, 0.2}, {4, 0.28, 0.07}, {9.9, 0.05, 0.015}}}},
    {"kalimba", 0.003, 0.8, {{{1, 1.2, 0.55}, {2, 0.14, 0.25}, {3, 0.05, 0.12}, {5.9, 0.12, 0.03}}}},
    {"harp",
     0.005,
     1.2,
     {{{1, 1, 0.9}, {2, 0.42, 0.5}, {3, 0.2, 0.3}, {4, 0.09, 0.2}, {5, 0.05, 0.12}, {6, 0.02, 0.08}}}},
    {"keys",
     0.006,
     0.3,
     {{{1, 0.9, 1.6}, {1.003, 0.2, 1.6}, {2, 0.32, 0.8}, {3, 0.1, 0.4}, {4, 0.04, 0.25}, {7, 0.02, 0.06}}}},
    {"flute", 0.07, 0.25, {{{1, 0.7, 6}, {1.008, 0.07, 6}, {2, 0.16, 4}, {3, 0.06, 3}, {4, 0.015, 2}}}},
    {"pad",
     0.7,
     1.1,
     {{{0.9985, 0.5, 12}, {1.002, 0.25, 12}, {1.997, 0.14, 9}, {2.004, 0.1, 9}, {3.003, 0.05, 6}, {3.996, 0.02, 5}}}},
    {"bass", 0.012, 0.2, {{{1, 1, 0.7}, {2, 0.5, 0.45}, {3, 0.2, 0.25}, {4, 0.08, 0.14}, {5, 0.03, 0.08}}}},
    {"block", 0.001, 0.12, {{{1, 1, 0.04}, {1.58, 0.35, 0.025}, {2.71, 0.2, 0.014}, {4.1, 0.08, 0.008}}}},
    {"pop", 0.002, 0.12, {{{1, 1, 0.05}, {2, 0.15, 0.03}}}, 0.55},
    {"drop", 0.004, 0.15, {{{1, 1, 0.11}, {2, 0.4, 0.08}, {3, 0.16, 0.05}}}, 1.35},
};

/// A decaying sine wave by recurrence, which costs two multiplications a sample.
class Resonator {
 public:
  // Sets up the recurrence y[n] = 2r cos(w) y[n-1] - r² y[n-2], whose solution from these two
  // starting values is level * r^n * sin(nw). The radius r shrinks the wave to 1/e after `decay`
  // seconds.
  Resonator(double hertz, double level, double decay) {
    const double step = 2 * std::numbers::pi * hertz / kSampleRate;
    const double radius = std::exp(-1 / (decay * kSampleRate));
    feedback = 2 * radius * std::cos(step);
    damping = radius * radius;
    next = level * radius * std::sin(step);
  }

  double Step() {
    const double sample = current;
    current = next;
    next = feedback * current - damping * sample;
    return sample;
  }

 private:
  double feedback = 0;
  double damping = 0;
  double current = 0;
  double next = 0;
};

/// Reads the samples at a speed that glides from `scoop` to 1.
std::vector<float> Glide(const std::vector<float>& samples, double scoop) {
  // The result is longer than the input when scoop is below 1 and shorter when it is above. The
  // loop stops while a right-hand neighbour still exists to interpolate with, so an empty input
  // gives an empty result.
  std::vector<float> glided;
  for (double position = 0; position + 1 < static_cast<double>(samples.size());) {
    const auto index = static_cast<size_t>(position);
    glided.push_back(
        std::lerp(samples[index], samples[index + 1], static_cast<float>(position - std::floor(position))));
    // The offset from normal speed fades with a time constant of kScoopSeconds. A scoop of 0.55
    // starts near 0.55 and has reached about 0.83 after 0.03 seconds.
    position += 1 + (scoop - 1) * std::exp(-static_cast<double>(glided.size()) / (kScoopSeconds * kSampleRate));
  }
  return glided;
}

// Rises from 0 to 1 with a flat slope at both ends, so the envelope has no corners to click. Only
// the upper end is clamped; `t` must not be negative.
double SmoothStep(double t) {
  return t >= 1 ? 1 : t * t * (3 - 2 * t);
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and notes may
// keep it.
const Instrument* Instrument::Find(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

std::vector<float> Instrument::Play(int pitch, double seconds) const {
  const double hertz = kConcertAHertz * std::exp2((pitch - kConcertA) / 12.0);
  const double decayScale = std::exp2((kMiddleC - pitch) / kSemitonesToHalveDecay);
  std::vector<Resonator> resonators;
  for (const Partial& partial : partials) {
    // Unused slots of the array have level 0 and are skipped here. The partial of music_box at
    // 6.27 still sounds at pitch 91, about 9830 Hz, but is left out from 92 upward.
    if (partial.level > 0 && hertz * partial.ratio < kHighestHertz) {
      resonators.emplace_back(hertz * partial.ratio, partial.level, partial.decay * decayScale);
    }
  }

  std::vector<float> samples(FrameCount(seconds + release));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    double sum = 0;
    for (Resonator& resonator : resonators) sum += resonator.Step();
    // The release factor stays at 1 until `seconds` have passed, then falls to 0. In a note
    // shorter than its attack, the release begins before full level is reached.
    samples[i] = static_cast<float>(sum * SmoothStep(time / attack) * SmoothStep((seconds + release - time) / release));
  }
  return scoop == 1 ? samples : Glide(samples, scoop);
}

}  // namespace Glimmet::Bake
