/*
 * Mixes voices on the output's thread under orders from another. Start, Change, Stop and SetPaused
 * only edit the orders under the lock; Render copies them and then works on its copy alone. It
 * fades out and erases voices whose order is gone, opens those that are new, adds all to the block
 * and limits the sum.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Glimmet {
namespace {

/// Leaves ordinary levels alone, and bends what many loud voices add up to back under full scale.
float Limit(float sample) {
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  // A sample of 1 exceeds the knee by 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95; copysign
  // gives a negative sample its sign back.
  return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

Mixer::VoiceId Mixer::Start(std::filesystem::path file, const VoiceSettings& settings) {
  const std::scoped_lock lock(mutex);
  orders.voices.emplace(nextId, Order{std::move(file), settings});
  // Ids are not reused, so Render cannot take a new voice for one that was just stopped.
  return nextId++;
}

void Mixer::Change(VoiceId voice, const VoiceSettings& settings) {
  const std::scoped_lock lock(mutex);
  // Throws std::out_of_range for a voice that has been stopped.
  orders.voices.at(voice).settings = settings;
}

void Mixer::Stop(VoiceId voice) {
  const std::scoped_lock lock(mutex);
  orders.voices.erase(voice);
}

void Mixer::SetPaused(bool paused) {
  const std::scoped_lock lock(mutex);
  orders.paused = paused;
}

void Mixer::Render(std::span<StereoFrame> block) {
  {
    const std::scoped_lock lock(mutex);
    rendering = orders;
  }
  std::ranges::fill(block, StereoFrame{});
  for (auto voice = voices.begin(); voice != voices.end();) {
    const bool isStopped = !rendering.voices.contains(voice->first);
    // One last block fades it out.
    if (isStopped) voice->second.AddTo(block, {.paused = true});
    voice = isStopped ? voices.erase(voice) : std::next(voice);
  }
  for (auto& [id, order] : rendering.voices) {
    // The test comes first because the arguments of try_emplace are evaluated even for a known id,
    // which would open the file again at every block.
    if (!voices.contains(id)) voices.try_emplace(id, SoundStream::Open(order.file), kSampleRate);
    // Only the copy is changed, so a voice's own pause setting survives the global one.
    order.settings.paused = order.settings.paused || rendering.paused;
    voices.at(id).AddTo(block, order.settings);
  }
  for (StereoFrame& frame : block) frame = {Limit(frame.left), Limit(frame.right)};
}

}  // namespace Glimmet
