/*
 * Plays a generated one-second tone through audio sources and checks positions, the rendered mix
 * and load failures. The fixture writes the tone before a test loads it. Positions advance with
 * the app's clock even when no output is connected; tests of the mix connect an Ear first and pull
 * frames from it, which moves the sound on without the clock.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/system/files.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

constexpr int kToneRate = 22'050;
constexpr float kToneLevel = 0.25f;
// A whole number of cycles fits into the one-second file, so its end joins its start smoothly and
// Tone also predicts a looped clip beyond the first second.
constexpr float kToneHertz = 440;

float Tone(double seconds) {
  return kToneLevel * static_cast<float>(std::sin(2 * std::numbers::pi * kToneHertz * seconds));
}

// The argument's type sets its width in the file: a plain int gives four bytes, an int16_t two.
template <class... Numbers>
std::string Bytes(Numbers... numbers) {
  return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

/// One second, mono.
std::string ToneFile() {
  std::string samples;
  for (int i = 0; i < kToneRate; ++i) samples += Bytes(static_cast<int16_t>(Tone(1.0 * i / kToneRate) * 32768));
  const std::string format = Bytes(16, int16_t{1}, int16_t{1}, kToneRate, kToneRate * 2, int16_t{2}, int16_t{16});
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header make 36, plus 44100 bytes of samples.
  return "RIFF" + Bytes(36 + kToneRate * 2) + "WAVEfmt " + format + "data" + Bytes(kToneRate * 2) + samples;
}

/// An output that the test pulls by hand.
struct Ear : AudioOutput {
  void Start(Mixer& connected) override { mixer = &connected; }

  // Works only once Start has set the mixer. Each call continues where the previous one stopped.
  std::vector<StereoFrame> Listen(double seconds) const {
    std::vector<StereoFrame> frames(static_cast<size_t>(seconds * Mixer::kSampleRate));
    mixer->Render(frames);
    return frames;
  }

  float Peak(double seconds) const {
    float peak = 0;
    for (const StereoFrame& frame : Listen(seconds)) peak = std::max(peak, std::abs(frame.left));
    return peak;
  }

  Mixer* mixer = nullptr;
};

class Sound : public testing::Test {
 protected:
  Sound() {
    Folders::SetContent(app.DataFolder());
    EXPECT_TRUE(Files::Write(Folders::Assets() / "sounds/tone.wav", ToneFile()));
  }

  static AudioSource& NewSource() {
    auto& source = Node::Create("Speaker").Add<AudioSource>();
    source.SetClip(AudioClip::Load("tone"));
    return source;
  }

  static Ear& ConnectEar() {
    auto output = std::make_unique<Ear>();
    // The reference is taken before the move, because afterwards the pointer here is empty and
    // Audio owns the object.
    Ear& ear = *output;
    Audio::Connect(std::move(output));
    return ear;
  }

  TestApp app;
};

TEST_F(Sound, PositionFollowsPitchAndBothPausesWithoutADevice) {
  AudioSource& source = NewSource();
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  app.Wait(0.2);
  source.Pause();
  app.Wait(5);
  EXPECT_FALSE(source.IsPlaying());
  source.UnPause();
  Audio::SetPaused(true);
  app.Wait(5);
  EXPECT_TRUE(source.IsPlaying());
  Audio::SetPaused(false);
  source.SetPitch(2);
  app.Wait(0.3);
  // 0.2 s at pitch 1 and 0.3 s at pitch 2 give 0.8; the two waits of 5 s add nothing.
  EXPECT_NEAR(source.Position(), 0.8, 1e-4);

  // Another 0.4 s of clip runs past its end, so the source has stopped and turning the loop on
  // does not revive it.
  app.Wait(0.2);
  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  app.Wait(1.1);
  // 1.1 s at pitch 2 covers 2.2 s of clip, which wraps to 0.2.
  EXPECT_NEAR(source.Position(), 0.2, 1e-4);
  // One entry per Play, with the pitch of that moment; UnPause adds none.
  EXPECT_THAT(Audio::Played(), testing::ElementsAre(PlayedSound{"tone", 1, 1}, PlayedSound{"tone", 1, 2}));
}

TEST_F(Sound, TheMixHasThePitchAndVolumeAndLoopsWithoutAGap) {
  const Ear& ear = ConnectEar();
  AudioSource& source = NewSource();
  source.SetPitch(1.5f);
  source.SetVolume(0.5f);
  source.SetLoop(true);
  source.Play();
  const std::vector<StereoFrame> heard = ear.Listen(2);
  for (size_t i = 2; i < heard.size(); ++i) {
    // Two seconds at pitch 1.5 cover three of clip, so a frame lost or doubled at a loop point
    // would shift all later ones out of tolerance.
    ASSERT_NEAR(heard[i].right, 0.5f * Tone(1.5 * static_cast<double>(i) / Mixer::kSampleRate), 1e-3) << i;
  }
}

TEST_F(Sound, SourcesAddUpWithinFullScaleAndFallSilent) {
  const Ear& ear = ConnectEar();
  // Renders and drops 0.01 s, in which a change may still fade, then measures what follows.
  const auto peakAfterFade = [&] { return ear.Listen(0.01), ear.Peak(0.05); };
  AudioSource& first = NewSource();
  first.Play();
  NewSource().Play();
  EXPECT_NEAR(ear.Peak(0.1), 2 * kToneLevel, 0.01);
  Audio::SetPaused(true);
  EXPECT_EQ(peakAfterFade(), 0);
  Audio::SetPaused(false);
  first.RemoveNow();
  EXPECT_NEAR(peakAfterFade(), kToneLevel, 0.01);

  for (int i = 0; i < 40; ++i) NewSource().Play();
  // Dozens of equal tones in phase would add up to far more than 1. This second also plays them to
  // their end, hence the silence after it.
  EXPECT_LE(ear.Peak(1), 1);
  EXPECT_EQ(peakAfterFade(), 0);
}

TEST_F(Sound, AMissingOrUnreadableClipIsFatal) {
  // Thirty bytes end inside the format chunk.
  ASSERT_TRUE(Files::Write(Folders::Assets() / "sounds/cut.wav", ToneFile().substr(0, 30)));
  ASSERT_TRUE(Files::Write(Folders::Assets() / "music/noise.ogg", "OggS and then nothing"));
  for (const char* name : {"missing", "cut", "noise"}) EXPECT_THROW(AudioClip::Load(name), FatalError) << name;
}

}  // namespace
}  // namespace Glimmet
