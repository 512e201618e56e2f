/*
 * Renders a score to stereo audio and brings it to the loudness it asks for. Perform adds up all
 * notes and lets the reverb ring out behind them. MixEffect keeps that tail and trims it, while
 * MixLoop folds it back over the beginning. Both go through SetLoudness, which throws if the audio
 * is silent or its peaks come out too high.
 */
#include "bake/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/reverb.h"

namespace Glimmet::Bake {
namespace {

/// Leaves room for an effect to sound over the music.
constexpr double kHighestPeakDecibels = -3;

/// The ear judges a short sound by about this much of it.
constexpr double kMomentSeconds = 0.2;

/// Neither ears nor phones make much of what lies below this, so it counts for less loudness.
constexpr double kLowestHeardHertz = 150;

constexpr double kSilenceDecibels = -60;
constexpr double kFadeSeconds = 0.03;
constexpr double kLongestLeadInSeconds = 0.04;

float Amplitude(double decibels) {
  return static_cast<float>(std::pow(10, decibels / 20));
}

float Peak(const Frame& frame) {
  return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

void Scale(Frame& frame, float gain) {
  for (float& sample : frame) sample *= gain;
}

Audio Perform(const Score& score) {
  Audio audio;
  for (const Note& note : score.notes) {
    const std::vector<float> samples = note.instrument->Play(note.pitch, note.seconds);
    // Maps pan from -1 to 1 onto a quarter circle, so that the squares of both gains add up to 1
    // and the power stays equal. At the centre each side gets about 0.71.
    const double angle = (note.pan + 1) * std::numbers::pi / 4;
    const float left = Amplitude(note.decibels) * static_cast<float>(std::cos(angle));
    const float right = Amplitude(note.decibels) * static_cast<float>(std::sin(angle));
    const size_t start = FrameCount(note.start);
    // Grows only, since a later note may end before an earlier one. New frames are zero, ready to
    // be added to.
    audio.resize(std::max(audio.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
      audio[start + i][0] += samples[i] * left;
      audio[start + i][1] += samples[i] * right;
    }
  }
  // The silent tail that AddReverb needs to ring in.
  audio.resize(audio.size() + FrameCount(kReverbSeconds));
  AddReverb(audio, score.reverb);
  return audio;
}

/// The root mean square of the loudest stretch of `window` frames.
double Loudness(const Audio& audio, size_t window) {
  constexpr double kRumbleRate = 2 * std::numbers::pi * kLowestHeardHertz / kSampleRate;
  std::array<double, 2> rumble{};
  // Running totals with a leading 0, so the energy of any stretch is the difference of two
  // entries.
  std::vector<double> energy = {0};
  double loudest = 0;
  for (const Frame& frame : audio) {
    double power = 0;
    for (size_t channel = 0; channel < frame.size(); ++channel) {
      // `rumble` follows the slow part of the signal, a one-pole low-pass; subtracting it leaves
      // what counts as heard.
      const double heard = frame[channel] - rumble[channel];
      rumble[channel] += kRumbleRate * heard;
      power += heard * heard / static_cast<double>(frame.size());
    }
    energy.push_back(energy.back() + power);
    // First true when `window` frames have been read. Audio shorter than the window would
    // therefore measure 0; effects are longer, thanks to the reverb's tail.
    if (energy.size() > window) loudest = std::max(loudest, energy.back() - energy[energy.size() - 1 - window]);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void SetLoudness(Audio& audio, double decibels, size_t window) {
  const double loudness = Loudness(audio, window);
  if (loudness == 0) throw std::runtime_error("is silent");
  const auto gain = static_cast<float>(Amplitude(decibels) / loudness);
  float peak = 0;
  for (Frame& frame : audio) {
    Scale(frame, gain);
    peak = std::max(peak, Peak(frame));
  }
  // Too high a peak is refused instead of clipped. A peak of 1.0 is 0 dB, which is 3.0 dB over the
  // limit.
  if (const double excess = 20 * std::log10(peak) - kHighestPeakDecibels; excess > 0) {
    throw std::runtime_error(fmt::format("peaks {:.1f} dB too high: lower its loudness", excess));
  }
}

// Runs after SetLoudness, because the silence threshold refers to the final level. Only the end is
// cut; the fade then takes the last frame to exactly 0.
void TrimSilence(Audio& audio) {
  const float silence = Amplitude(kSilenceDecibels);
  while (!audio.empty() && Peak(audio.back()) < silence) audio.pop_back();
  const size_t fade = std::min(FrameCount(kFadeSeconds), audio.size());
  for (size_t i = 0; i < fade; ++i)
    Scale(audio[audio.size() - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
}

/// Turns a loop so that it begins where both channels are near zero, and so starts from silence without a click.
void StartQuietly(Audio& loop) {
  const auto leadIn = static_cast<ptrdiff_t>(std::min(FrameCount(kLongestLeadInSeconds), loop.size()));
  // Rotating does not disturb the loop, as its end leads into its beginning anyway. Searching only
  // the last stretch delays the first beat by at most 0.04 seconds.
  std::ranges::rotate(loop, std::ranges::min_element(loop.end() - leadIn, loop.end(), {}, Peak));
}

}  // namespace

Audio MixEffect(const Score& score) {
  Audio audio = Perform(score);
  SetLoudness(audio, score.loudness, FrameCount(kMomentSeconds));
  TrimSilence(audio);
  return audio;
}

Audio MixLoop(const Score& score) {
  const Audio once = Perform(score);
  Audio loop(FrameCount(score.seconds));
  for (size_t i = 0; i < once.size(); ++i) {
    // Frames past the end wrap round, several times if the tail is longer than the loop. With
    // 88200 frames, frame 100000 lands on 11800.
    Frame& frame = loop[i % loop.size()];
    frame = {frame[0] + once[i][0], frame[1] + once[i][1]};
  }
  // A window as long as the loop leaves a single stretch to measure, which makes this the average.
  SetLoudness(loop, score.loudness, loop.size());
  StartQuietly(loop);
  return loop;
}

}  // namespace Glimmet::Bake
