#include "bake/sound/reverb.h"

#include <cmath>

namespace Glimmet::Bake {
namespace {

/// Primes, so that no two echoes keep coinciding.
constexpr std::array<size_t, 8> kEchoFrames = {1087, 1283, 1511, 1777, 2053, 2371, 2741, 3119};
constexpr std::array<size_t, 3> kDiffuserFrames = {149, 347, 563};
constexpr float kDiffusion = 0.6F;
constexpr float kBrightness = 0.55F;
constexpr float kInputGain = 0.25F;

/// Added to the input so that the dying echoes never reach the slow denormal numbers.
constexpr float kNoiseFloor = 1e-15F;

class Delay {
 public:
  explicit Delay(size_t frames) : samples(frames) {}

  float Read() const { return samples[position]; }
  void Write(float sample) {
    samples[position] = sample;
    if (++position == samples.size()) position = 0;
  }

  /// Passes every frequency alike, but smears a click into many.
  float Diffuse(float sample) {
    const float delayed = Read();
    const float fed = sample + kDiffusion * delayed;
    Write(fed);
    return delayed - kDiffusion * fed;
  }

 private:
  std::vector<float> samples;
  size_t position = 0;
};

struct Echo {
  explicit Echo(size_t frames)
      : delay(frames),
        gain(static_cast<float>(std::pow(0.001, static_cast<double>(frames) / (kReverbSeconds * kSampleRate)))) {}

  Delay delay;
  float gain;
  float muffled = 0;
};

}  // namespace

void AddReverb(Audio& audio, double level) {
  std::vector<Delay> diffusers(kDiffuserFrames.begin(), kDiffuserFrames.end());
  std::vector<Echo> echoes(kEchoFrames.begin(), kEchoFrames.end());
  for (Frame& frame : audio) {
    float input = (frame[0] + frame[1]) * kInputGain + kNoiseFloor;
    for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);

    float sum = 0;
    for (Echo& echo : echoes) {
      echo.muffled += kBrightness * (echo.delay.Read() * echo.gain - echo.muffled);
      sum += echo.muffled;
    }
    // A reflection about the mean feeds every echo into every other without adding energy.
    const float shared = 2 * sum / kEchoFrames.size();
    for (size_t i = 0; i < echoes.size(); ++i) {
      echoes[i].delay.Write(input + echoes[i].muffled - shared);
      frame[i % frame.size()] += echoes[i].muffled * static_cast<float>(level);
    }
  }
}

}  // namespace Glimmet::Bake
