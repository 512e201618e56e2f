/*
 * Decodes sound files into stereo frames, with one reader for 16-bit PCM wave files and another
 * for Ogg Vorbis through vorbisfile. SoundStream::Open picks the reader by extension, and OpenAs
 * hands it out only when its Open accepted the format and there is at least one frame. Reading and
 * rewinding rely on those checks. Both readers give a mono sound the same sample on both sides.
 */
#include "engine/audio/sound_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <string_view>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Glimmet {
namespace {

class WaveStream : public SoundStream {
 public:
  bool Open(const std::filesystem::path& path) {
    constexpr int kRiffHeaderBytes = 12;
    file.open(path, std::ios::binary);
    // Skips "RIFF", a size and "WAVE", four bytes each. A file that could not be opened shows
    // itself at the first ReadRecord, which fails and ends the loop.
    file.seekg(kRiffHeaderBytes);
    for (ChunkHeader chunk{}; ReadRecord(chunk);) {
      const std::streamoff start = file.tellg();
      const std::string_view id(chunk.id.data(), chunk.id.size());
      if (id == "fmt ") ReadRecord(format);
      if (id == "data") {
        dataStart = start;
        dataBytes = chunk.size;
        // A "data" chunk that comes before any "fmt " chunk is refused too, as the encoding is
        // then still 0.
        return format.encoding == kPcm && format.bitsPerSample == 16 && format.sampleRate > 0 &&
               (format.channels == 1 || format.channels == 2);
      }
      // Chunks are padded to an even length: one of 25 bytes is followed by the next at start +
      // 26. Seeking from the start also skips the part of a format chunk that Format does not
      // hold.
      file.seekg(start + chunk.size + chunk.size % 2);
    }
    return false;
  }

  int SampleRate() const override { return format.sampleRate; }
  // Valid only after a successful Open, which ensures one or two channels; before that the divisor
  // is 0. An incomplete last frame is not counted.
  int64_t FrameCount() const override { return dataBytes / FrameBytes(); }

  size_t Read(std::span<StereoFrame> frames) override {
    constexpr float kFullScale = 32768;
    // Stops at the end of the sample data, since other chunks may follow it in the file.
    const int64_t wanted = std::min<int64_t>(std::ssize(frames), FrameCount() - position);
    samples.resize(wanted * format.channels);
    file.read(reinterpret_cast<char*>(samples.data()), wanted * FrameBytes());
    // Counts what really arrived, so a file shorter than its header claims gives fewer frames.
    const int64_t count = file.gcount() / FrameBytes();
    for (int64_t i = 0; i < count; ++i) {
      // In stereo, frame 1 takes samples 2 and 3. In mono both indices are i.
      frames[i] = {samples[i * format.channels] / kFullScale, samples[(i + 1) * format.channels - 1] / kFullScale};
    }
    position += count;
    return count;
  }

  void Rewind() override {
    position = 0;
    // A read past the end of the file leaves the stream failed, and seekg would then do nothing.
    file.clear();
    file.seekg(dataStart);
  }

 private:
  static_assert(std::endian::native == std::endian::little, "Records and samples are read as they lie in the file");
  static constexpr uint16_t kPcm = 1;

  struct ChunkHeader {
    std::array<char, 4> id;
    uint32_t size;
  };

  // The fields follow the order in the file and leave no padding: 2 + 2 + 4 + 4 + 2 + 2 is 16
  // bytes. Reordering them would break ReadRecord.
  struct Format {
    uint16_t encoding;
    uint16_t channels;
    int32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
  };

  template <class Record>
  bool ReadRecord(Record& record) {
    return !file.read(reinterpret_cast<char*>(&record), sizeof record).fail();
  }
  int64_t FrameBytes() const { return int64_t{format.channels} * 2; }

  std::ifstream file;
  Format format{};
  int64_t dataStart = 0;
  int64_t dataBytes = 0;
  int64_t position = 0;
  std::vector<int16_t> samples;
};

class VorbisStream : public SoundStream {
 public:
  ~VorbisStream() override {
    // ov_clear may only be called for a file that ov_fopen has opened.
    if (isOpen) ov_clear(&file);
  }

  bool Open(const std::filesystem::path& path) {
    isOpen = ov_fopen(path.c_str(), &file) == 0;
    // A file of several chained streams could change its rate or channels on the way, while the
    // values read below are those of the first stream.
    if (!isOpen || ov_streams(&file) != 1) return false;
    channels = ov_info(&file, 0)->channels;
    sampleRate = static_cast<int>(ov_info(&file, 0)->rate);
    frameCount = ov_pcm_total(&file, 0);
    return channels <= 2 && sampleRate > 0;
  }

  int SampleRate() const override { return sampleRate; }
  int64_t FrameCount() const override { return frameCount; }

  size_t Read(std::span<StereoFrame> frames) override {
    float** planes = nullptr;
    // Error codes are negative and become 0 frames. A count below the one asked for does not mean
    // the end, as the decoder returns what it has ready.
    const long count = std::max(ov_read_float(&file, &planes, static_cast<int>(frames.size()), nullptr), 0L);
    for (long i = 0; i < count; ++i) frames[i] = {planes[0][i], planes[channels - 1][i]};
    return count;
  }

  void Rewind() override { ov_pcm_seek(&file, 0); }

 private:
  OggVorbis_File file{};
  bool isOpen = false;
  int channels = 0;
  int sampleRate = 0;
  int64_t frameCount = 0;
};

template <class Stream>
std::unique_ptr<SoundStream> OpenAs(const std::filesystem::path& file) {
  auto stream = std::make_unique<Stream>();
  // The order matters: a wave stream's FrameCount divides by the channel count, which is known to
  // be above 0 only once Open has succeeded.
  return stream->Open(file) && stream->FrameCount() > 0 ? std::move(stream) : nullptr;
}

}  // namespace

std::unique_ptr<SoundStream> SoundStream::Open(const std::filesystem::path& file) {
  // Every other extension is read as a wave file, and the comparison is case-sensitive.
  return file.extension() == ".ogg" ? OpenAs<VorbisStream>(file) : OpenAs<WaveStream>(file);
}

}  // namespace Glimmet
