/*
 * Turns mixed audio into the bytes of a WAV or an Ogg Vorbis file, all in memory. WAV is a fixed
 * header followed by rounded samples. For Ogg, VorbisWriter passes frames through the encoder
 * chain, from analysis state to block to packet to page, and collects finished pages in a string.
 * It writes its headers on construction, then takes any number of Write calls and a single Finish.
 */
#include "bake/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Glimmet::Bake {
namespace {

constexpr int kChannels = std::tuple_size_v<Frame>;
constexpr float kVorbisQuality = 0.4F;
// Fixed, because a serial that differed between runs would change the bytes of every page.
constexpr int kOggSerial = 1;
constexpr size_t kVorbisChunk = 8192;

// Keeps only the lowest `size` bytes: 44100 in 4 bytes becomes 44 AC 00 00. A negative sample
// converted to size_t still ends in its two's complement bytes, so -1 in 2 bytes becomes FF FF.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

class VorbisWriter {
 public:
  VorbisWriter() {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, kChannels, kSampleRate, kVorbisQuality) != 0) {
      throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, kOggSerial);
    WriteHeaders();
  }
  // The block and the state hold pointers to other members and to memory of the library, which a
  // copy would free a second time.
  VorbisWriter(const VorbisWriter&) = delete;
  VorbisWriter& operator=(const VorbisWriter&) = delete;
  ~VorbisWriter() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }

  // Needs at least one frame, because a count of 0 tells the encoder that the audio has ended.
  void Write(std::span<const Frame> frames) {
    float** buffers = vorbis_analysis_buffer(&state, static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) {
      for (int channel = 0; channel < kChannels; ++channel) buffers[channel][i] = frames[i][channel];
    }
    vorbis_analysis_wrote(&state, static_cast<int>(frames.size()));
    EncodeBlocks();
  }

  // The 0 marks the end of the audio, which lets the encoder release its last blocks. The flush
  // then takes the page that is only partly filled. Moves the bytes out, so it can be called once.
  std::string Finish() {
    vorbis_analysis_wrote(&state, 0);
    EncodeBlocks();
    TakePages(ogg_stream_flush);
    return std::move(bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment{};
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Flushed so that the first audio packet begins on a new page, as Ogg Vorbis demands.
    TakePages(ogg_stream_flush);
  }

  void EncodeBlocks() {
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      ogg_packet packet{};
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
      TakePages(ogg_stream_pageout);
    }
  }

  // With ogg_stream_pageout as `next` this takes only pages that are full enough, with
  // ogg_stream_flush whatever is left. A page points into the stream's own memory, so it is copied
  // before the next call.
  void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page{}; next(&stream, &page) != 0;) {
      bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info{};
  vorbis_dsp_state state{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::string bytes;
};

}  // namespace

std::string EncodeWav(const Audio& audio) {
  constexpr size_t kSampleBytes = 2;
  constexpr size_t kFrameBytes = kChannels * kSampleBytes;
  constexpr size_t kFormatBytes = 16;
  // What follows the size field besides the samples: 4 bytes of "WAVE", 24 of the format chunk and
  // 8 of the data chunk's header. One second of audio has 176400 data bytes, so the field says
  // 176436.
  constexpr size_t kHeaderBytesAfterSize = 36;
  constexpr size_t kPcm = 1;
  const size_t dataBytes = audio.size() * kFrameBytes;

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, kChannels, 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const Frame& frame : audio) {
    for (const float sample : frame) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), kSampleBytes);
  }
  return bytes;
}

std::string EncodeOgg(const Audio& audio) {
  VorbisWriter writer;
  for (size_t start = 0; start < audio.size(); start += kVorbisChunk) {
    writer.Write(std::span(audio).subspan(start, std::min(kVorbisChunk, audio.size() - start)));
  }
  return writer.Finish();
}

}  // namespace Glimmet::Bake
