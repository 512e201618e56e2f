/*
 * Turns the score files below the content folder into one bake job each. The work is deferred: the
 * job carries a closure that later reads, parses, mixes and encodes its score, with the mixer and
 * encoder taken from the folder's row in `kKinds`.
 */
#include "bake/sound/sound_jobs.h"

#include <fmt/format.h>

#include "bake/core/files.h"
#include "bake/sound/mixer.h"

namespace Glimmet::Bake {
namespace {

constexpr int kVersion = 1;

struct SoundKind {
  std::string_view sources;
  std::string_view outputs;
  std::string_view extension;
  Audio (*mix)(const Score&);
  std::string (*encode)(const Audio&);
};

constexpr SoundKind kKinds[] = {
    {"sounds/music", "assets/music", "ogg", MixLoop, EncodeOgg},
    {"sounds/effects", "assets/sounds", "wav", MixEffect, EncodeWav},
};

}  // namespace

void AddSoundJobs(const std::filesystem::path& content, Jobs& jobs) {
  for (const SoundKind& kind : kKinds) {
    for (const std::filesystem::path& file : ListFiles(content / kind.sources, ".score")) {
      const std::string output = fmt::format("{}/{}.{}", kind.outputs, file.stem().string(), kind.extension);
      // The closure copies `kind`, `file` and `output`, as it may outlive this loop. A score
      // `sounds/music/a.score` becomes `assets/music/a.ogg`.
      jobs.push_back(
          {file.lexically_relative(content).string(), kVersion, Digest().AddFile(file), [kind, file, output] {
             return Outputs{{output, kind.encode(kind.mix(Score::Parse(ReadFile(file), file)))}};
           }});
    }
  }
}

}  // namespace Glimmet::Bake
