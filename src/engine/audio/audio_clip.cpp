/*
 * Finds the file behind a sound's name and opens it once to measure its length; the stream is
 * closed again on return.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/assets/folders.h"
#include "engine/audio/sound_stream.h"
#include "engine/base/fatal_error.h"
#include "engine/base/system/files.h"

namespace Glimmet {

AudioClip AudioClip::Load(std::string_view name) {
  AudioClip clip;
  clip.file = Folders::Assets() / fmt::format("sounds/{}.wav", name);
  // The wave file wins when both exist. When neither does, opening the music path fails below and
  // raises the error.
  if (!Files::Exists(clip.file)) clip.file = Folders::Assets() / fmt::format("music/{}.ogg", name);
  const std::unique_ptr<SoundStream> stream = SoundStream::Open(clip.file);
  if (!stream) {
    throw FatalError(fmt::format("The sound {} is missing from {}, or unreadable", name, Folders::Assets().string()));
  }
  // 66150 frames at a rate of 44100 give 1.5 seconds.
  clip.length = static_cast<float>(static_cast<double>(stream->FrameCount()) / stream->SampleRate());
  return clip;
}

}  // namespace Glimmet
