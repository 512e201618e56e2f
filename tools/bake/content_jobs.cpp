#include "bake/content_jobs.h"

#include <array>

#include <nlohmann/json.hpp>

#include "bake/art/art_jobs.h"
#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "bake/levels/level_jobs.h"
#include "bake/sound/sound_jobs.h"

namespace Glimmet::Bake {
namespace {

namespace fs = std::filesystem;

/// A file that a Debian package installs, and where it goes.
struct InstalledFile {
  const char* output;
  const char* installed;
};

/// The fonts, and the licences that must go wherever they or the levels' emoji do.
constexpr std::array kFontFiles = {
    InstalledFile{"assets/fonts/display.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    InstalledFile{"assets/fonts/body.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
    // Rounded like the Latin face, with Cyrillic letters that do not pass for Latin ones.
    InstalledFile{"assets/fonts/display_cyrillic.ttf", "/usr/share/fonts/truetype/migmix/migu-1p-bold.ttf"},
    InstalledFile{"assets/fonts/body_cyrillic.ttf", "/usr/share/fonts/truetype/migmix/migu-1p-regular.ttf"},
    InstalledFile{"assets/fonts/fallback_2_arabic.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"},
    InstalledFile{"assets/fonts/fallback_3_japanese.otf", "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"},
    InstalledFile{"assets/fonts/licenses/comfortaa.txt", "/usr/share/doc/fonts-comfortaa/copyright"},
    InstalledFile{"assets/fonts/licenses/migu.txt", "/usr/share/doc/fonts-migmix/copyright"},
    InstalledFile{"assets/fonts/licenses/noto_sans_arabic.txt", "/usr/share/doc/fonts-noto-core/copyright"},
    InstalledFile{"assets/fonts/licenses/m_plus.txt", "/usr/share/doc/fonts-mplus/copyright"},
    InstalledFile{"assets/fonts/licenses/noto_color_emoji.txt", "/usr/share/doc/fonts-noto-color-emoji/copyright"},
};

void AddFontJobs(Jobs& jobs) {
  for (const InstalledFile& font : kFontFiles) {
    jobs.push_back({.name = font.output, .inputs = Digest().AddSystemFile(font.installed), .run = [font] {
                      return Outputs{{font.output, ReadFile(font.installed)}};
                    }});
  }
}

/// Copies a file as it stands. A JSON file must parse: the game reads these at start and cannot start without them.
Job CopyJob(const fs::path& file, const std::string& output) {
  Job job = FileJob(output, ReadFile(file));
  if (file.extension() != ".json") return job;
  job.version = 2;
  job.run = [file, copy = std::move(job.run)] {
    Outputs outputs = copy();
    try {
      static_cast<void>(nlohmann::json::parse(outputs.begin()->second));
    } catch (const nlohmann::json::exception& error) {
      throw BakeError(file, error.what());
    }
    return outputs;
  };
  return job;
}

void AddCopyJobs(const fs::path& content, Jobs& jobs) {
  std::vector<fs::path> files = ListFiles(content / "resources");
  if (const fs::path settings = content / "settings.json"; fs::exists(settings)) files.push_back(settings);
  for (const fs::path& file : files) {
    jobs.push_back(CopyJob(file, ("assets" / file.lexically_relative(content)).string()));
  }
}

}  // namespace

Jobs ContentJobs(const fs::path& content) {
  if (!fs::is_directory(content)) throw BakeError(content, "is not a folder");
  Jobs jobs;
  AddSoundJobs(content, jobs);
  AddArtJobs(content, jobs);
  AddLevelJobs(content, jobs);
  AddFontJobs(jobs);
  AddCopyJobs(content, jobs);
  return jobs;
}

}  // namespace Glimmet::Bake
