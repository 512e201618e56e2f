/*
 * Opens the default sound device and has SDL pull the mix out of a `Mixer` through a callback on
 * SDL's own thread, from the last line of `Start` until the destructor closes the device, so the
 * mixer must live that long.
 */
#include "engine/host/sdl_audio_output.h"

#include <SDL.h>

#include "engine/base/engine_log.h"

namespace Glimmet {
namespace {

/// 23 ms: soon enough after a tap, and long enough to ride out a busy machine.
constexpr Uint16 kBlockFrames = 1024;

// `size` counts bytes: 1024 frames of two 4-byte floats come as 8192, and the division gives 1024
// again.
void RenderBlock(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
  if (device != 0) SDL_CloseAudioDevice(device);
  if (hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Start(Mixer& mixer) {
  const SDL_AudioSpec format = {.freq = Mixer::kSampleRate,
                                .format = AUDIO_F32SYS,
                                .channels = 2,
                                .samples = kBlockFrames,
                                .callback = RenderBlock,
                                .userdata = &mixer};
  hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change to the format is allowed, so SDL converts for the device and the callback can rely
  // on stereo floats.
  if (hasSubsystem) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device == 0) return EngineLog::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
  SDL_PauseAudioDevice(device, 0);
}

}  // namespace Glimmet
