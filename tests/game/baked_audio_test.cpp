/*
 * Streams each file of the sounds and music asset folders to its end and compares the frames read
 * with the count that the stream states.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/assets/folders.h"
#include "engine/audio/sound_stream.h"
#include "engine/base/system/files.h"

namespace Glimmet {
namespace {

TEST(BakedAudio, EveryFileStreamsToItsStatedLengthAndRewinds) {
  for (const char* folder : {"sounds", "music"}) {
    const std::vector<Files::Path> files = Files::List(Folders::Assets() / folder);
    // Without this, an empty folder would pass unchecked.
    EXPECT_FALSE(files.empty());
    for (const Files::Path& file : files) {
      const std::unique_ptr<SoundStream> stream = SoundStream::Open(file);
      ASSERT_TRUE(stream) << file;
      std::array<StereoFrame, 4096> block;
      int64_t frames = 0;
      while (const size_t count = stream->Read(block)) frames += static_cast<int64_t>(count);
      EXPECT_EQ(frames, stream->FrameCount()) << file;
      stream->Rewind();
      // The loop above ended on an empty read, so frames can come only from the rewind.
      EXPECT_GT(stream->Read(block), 0u) << file;
    }
  }
}

}  // namespace
}  // namespace Glimmet
