/*
 * Checks the music code from score text to encoded sound. Score::Parse turns text into timed notes
 * or into an error that gives the reason, MixLoop and MixEffect turn a score into stereo frames,
 * and EncodeOgg packs a loop into bytes that DecodeOgg unpacks again for comparison. The last test
 * parses the game's own tracks and mixes its effects.
 */
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "bake/sound/mixer.h"
#include "support/temp_folder.h"

namespace Glimmet::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kVoice = "voice v keys 0 0\n";

// Returns no frames if the bytes do not open as Ogg Vorbis. The input must have two channels,
// since both are read for each frame.
Audio DecodeOgg(const std::string& bytes) {
  const TempFolder folder;
  WriteFile(folder / "track.ogg", bytes);
  OggVorbis_File file{};
  Audio audio;
  if (ov_fopen((folder / "track.ogg").c_str(), &file) != 0) return audio;
  float** channels = nullptr;
  // ov_read_float returns 0 at the end and a negative number on an error, and both end the loop.
  for (long count = 0; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
    for (long i = 0; i < count; ++i) audio.push_back({channels[0][i], channels[1][i]});
  }
  ov_clear(&file);
  return audio;
}

TEST(Score, TurnsChordsHoldsAndRepeatsIntoNotes) {
  const Score score = Score::Parse(kVoice +
                                       "tempo 60\nbeats 2\nsection a\nchords C | Am/E\nv r - . 4\n"
                                       "section b\nv Bb3 | - F#5\nagain a",
                                   "a.score");
  std::vector<std::tuple<int, double, double>> notes;
  for (const Note& note : score.notes) notes.emplace_back(note.pitch, note.start, note.seconds);

  using N = std::tuple<int, double, double>;
  // At tempo 60 a bar of two beats lasts 2 seconds, so each of the four marks in "r - . 4" takes
  // 0.5: r is held for 1, and the 4 starts at 1.5. Bb3 is held across the bar line for 3 seconds,
  // and the repeat of section a starts at 8.
  EXPECT_THAT(notes, ElementsAre(N(48, 0, 1), N(67, 1.5, 0.5), N(52, 2, 1), N(69, 3.5, 0.5), N(58, 4, 3), N(78, 7, 1),
                                 N(48, 8, 1), N(67, 9.5, 0.5), N(52, 10, 1), N(69, 11.5, 0.5)));
  EXPECT_EQ(score.seconds, 12);
}

TEST(Score, NamesTheLineAndTheReasonOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"tempo 0", "a.score:2: \"0\" is not a number from 20"},
      {"voice w kazoo 0 0", "a.score:2: there is no instrument \"kazoo\""},
      {"voice w keys", "a.score:2: a value is missing"},
      {"w C4", "a.score:2: \"w\" is neither"},
      {"v C4 | | D4", "a.score:2: a bar is empty"},
      {"v H4\nv C4", "a.score:2: \"H4\" is not a note"},
      {"v r", "has no chords"},
      {"chords Cmaj\nv r", "a.score:2: \"Cmaj\" is not a chord"},
      {"chords C | F | G\nv r | f", "a.score:3: 2 bars do not repeat evenly"},
      {"again verse", "no section \"verse\""},
      {"v .", "a.score: has no notes"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Score::Parse(kVoice + bad.first, "a.score"); }, ThrowsMessage<BakeError>(HasSubstr(bad.second)));
  }
}

TEST(Mixer, PlaysInTuneAtTheScoresLoudnessAndRefusesToClip) {
  const Audio second = MixLoop(Score::Parse("voice v flute -30 0\nbeats 2\nloudness -20\nv A5", "a.score"));
  int cycles = 0;
  double energy = 0;
  for (size_t i = 1; i < second.size(); ++i) {
    cycles += second[i - 1][0] < 0 && second[i][0] >= 0 ? 1 : 0;
    energy += second[i][0] * second[i][0];
  }
  // The loop lasts one second, so its upward zero crossings read as hertz: 880 for A5.
  EXPECT_NEAR(cycles, 880, 3);
  // The energy divided by the frames of that second is the mean square, 0.01 at -20 dB.
  EXPECT_NEAR(10 * std::log10(energy / kSampleRate), -20, 0.5);

  EXPECT_THAT([] { MixEffect(Score::Parse(kVoice + "loudness -2\nv C4", "a.score")); },
              ThrowsMessage<std::runtime_error>(HasSubstr("too high")));
}

TEST(Mixer, LoopsWithoutAClickEvenAfterEncoding) {
  const Audio loop = MixLoop(Score::Parse("voice v pad 0 0\nreverb 0.5\nchords C | F\nv *", "a.score"));
  const std::string bytes = EncodeOgg(loop);
  EXPECT_EQ(bytes, EncodeOgg(loop));
  const Audio heard = DecodeOgg(bytes);
  ASSERT_EQ(heard.size(), loop.size());

  for (size_t channel = 0; channel < 2; ++channel) {
    float steepest = 0;
    for (size_t i = 1; i < loop.size(); ++i) {
      steepest = std::max(steepest, std::abs(loop[i][channel] - loop[i - 1][channel]));
    }
    // A loop jumps from its last frame to its first, so that step has to be smaller than the
    // steepest one inside it.
    EXPECT_LT(std::abs(heard.front()[channel] - heard.back()[channel]), steepest);
    EXPECT_LT(std::abs(heard.front()[channel]), steepest);
  }
  const auto start = std::span(heard).first(FrameCount(0.01));
  EXPECT_TRUE(std::ranges::any_of(start, [](const Frame& frame) { return frame[0] > 0.05F; }))
      << "the last chord rings on";
}

TEST(Sounds, TracksLastAMinuteAndEffectsStartAndEndInSilence) {
  const std::filesystem::path sounds = GLIMMET_CONTENT_SOURCES "/sounds";
  const auto tracks = ListFiles(sounds / "music");
  // Keeps the loop below from passing on an empty or nearly empty folder.
  EXPECT_GE(tracks.size(), 4U);
  for (const auto& file : tracks) EXPECT_GE(Score::Parse(ReadFile(file), file).seconds, 60) << file;
  for (const auto& file : ListFiles(sounds / "effects")) {
    const Audio audio = MixEffect(Score::Parse(ReadFile(file), file));
    EXPECT_NEAR(audio.front()[0], 0, 1e-4) << file;
    EXPECT_NEAR(audio.back()[0], 0, 1e-4) << file;
  }
}

}  // namespace
}  // namespace Glimmet::Bake
