/*
 * Keeps what the audio sources share: the mixer, the output that plays it, the sounds lately
 * started and a clock for their positions. SetPaused halts that clock and the mixer together, so
 * computed positions and audible sound stay in step.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/base/recent.h"
#include "engine/base/statics.h"
#include "engine/base/time/clock.h"

namespace Glimmet {
namespace {

struct AudioState {
  Mixer mixer;
  /// After the mixer, which it uses until it is destroyed.
  std::unique_ptr<AudioOutput> output;
  Recent<PlayedSound> played;
  std::optional<double> pausedAt;
  double secondsPaused = 0;
};

Slot<AudioState> state;

}  // namespace

bool Audio::IsPaused() {
  return state->pausedAt.has_value();
}

void Audio::SetPaused(bool paused) {
  // A second pause would otherwise move pausedAt forward, and an unpause without a pause would
  // read an empty optional.
  if (paused == IsPaused()) return;
  const double now = Clock::Current().RealSeconds();
  if (!paused) state->secondsPaused += now - *state->pausedAt;
  state->pausedAt = paused ? std::optional(now) : std::nullopt;
  state->mixer.SetPaused(paused);
}

const std::vector<PlayedSound>& Audio::Played() {
  return state->played.Items();
}

void Audio::Connect(std::unique_ptr<AudioOutput> output) {
  // The previous output is destroyed here, before the new one starts, so two never render the same
  // mixer.
  state->output = std::move(output);
  if (state->output) state->output->Start(state->mixer);
}

double Audio::Now() {
  // After a pause from second 10 to 14, real second 20 gives 16. During that pause the result
  // stays at 10.
  return state->pausedAt.value_or(Clock::Current().RealSeconds()) - state->secondsPaused;
}

Mixer& Audio::GetMixer() {
  return state->mixer;
}

void Audio::Record(PlayedSound sound) {
  state->played.Add(std::move(sound));
}

}  // namespace Glimmet
