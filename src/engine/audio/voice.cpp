/*
 * Mixes one streamed sound into an output block. AddTo moves a fractional position through the
 * sound, pulls decoded frames through NextFrame into a four-frame window, and has Interpolate
 * blend them. Position, window and gain carry over from block to block, so the blocks join without
 * a seam.
 */
#include "engine/audio/voice.h"

namespace Glimmet {
namespace {

float CatmullRom(float before, float from, float to, float after, float t) {
  const float cubic = 3 * (from - to) + after - before;
  const float square = 2 * before - 5 * from + 4 * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace

Voice::Voice(std::unique_ptr<SoundStream> stream, int outputRate) : stream(std::move(stream)) {
  // The parameter hides the member and is already moved from, hence `this->`. A 22050 Hz file on a
  // 44100 Hz output gives 0.5.
  if (this->stream) framesPerOutputFrame = static_cast<double>(this->stream->SampleRate()) / outputRate;
}

void Voice::AddTo(std::span<StereoFrame> block, const VoiceSettings& settings) {
  const float target = settings.paused ? 0 : settings.volume;
  float level = gain.value_or(target);
  gain = target;
  if (!stream || (settings.paused && level == 0)) return;

  const float levelStep = (target - level) / static_cast<float>(block.size());
  for (StereoFrame& mixed : block) {
    // The initial phase of 3 pulls three frames, which leaves silence, f0, f1, f2 and phase 0, so
    // the first output is exactly f0.
    for (; phase >= 1; phase -= 1) window = {window[1], window[2], window[3], NextFrame(settings.loop)};
    const StereoFrame frame = Interpolate();
    level += levelStep;
    mixed.left += frame.left * level;
    mixed.right += frame.right * level;
    phase += framesPerOutputFrame * settings.pitch;
  }
}

StereoFrame Voice::NextFrame(bool loop) {
  if (unread.empty() && stream) {
    size_t count = stream->Read(decoded);
    if (count == 0 && loop) {
      stream->Rewind();
      count = stream->Read(decoded);
    }
    // Nothing even after a rewind means an empty sound, and dropping the stream stops further
    // attempts.
    if (count == 0) stream.reset();
    unread = std::span(decoded).first(count);
  }
  if (unread.empty()) return {};
  const StereoFrame frame = unread.front();
  unread = unread.subspan(1);
  return frame;
}

StereoFrame Voice::Interpolate() const {
  const auto t = static_cast<float>(phase);
  return {CatmullRom(window[0].left, window[1].left, window[2].left, window[3].left, t),
          CatmullRom(window[0].right, window[1].right, window[2].right, window[3].right, t)};
}

}  // namespace Glimmet
