#pragma once

#include "engine/audio/mixer.h"

namespace Glimmet {

/// Where the mix goes. A host with a sound device provides one.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// From now until it is destroyed, the output calls `mixer.Render` from a thread of its own.
  virtual void Start(Mixer& mixer) = 0;
};

}  // namespace Glimmet
