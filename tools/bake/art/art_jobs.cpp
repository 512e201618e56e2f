/*
 * Turns the SVG art into bake jobs, each with a name, a version, a digest of its inputs and a
 * function that makes the outputs. Atlas sheets are parsed while the jobs are being added, so
 * their mistakes and clashing sprite names show at once, and just the rendering and packing wait
 * for the job. The two icon jobs also parse their sheet when they run.
 */
#include "bake/art/art_jobs.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/art/atlas.h"
#include "bake/art/sprite_sheet.h"
#include "bake/core/bake_error.h"
#include "bake/core/files.h"

namespace Glimmet::Bake {
namespace {

namespace fs = std::filesystem;

// Goes into every job below, so one change reaches them all.
constexpr int kVersion = 2;

std::string Describe(const SpriteSource& sprite, const Picture& picture, Atlas::Place place) {
  std::array<double, 4> border = sprite.border;
  // Borders are written in canvas units, while the rect is in pixels: 5.3 at scale 2 becomes 11.
  for (double& side : border) side = std::round(side * sprite.scale);
  return fmt::format(R"("{}":{{"rect":[{},{},{},{}],"border":[{}],"pivot":[{}],"scale":{}}})", sprite.name, place.x,
                     place.y, picture.width, picture.height, fmt::join(border, ","), fmt::join(sprite.pivot, ","),
                     sprite.scale);
}

Outputs BakeAtlas(const SpriteSheet& sheet, const std::string& name) {
  std::vector<Picture> pictures;
  for (const SpriteSource& sprite : sheet.Sprites()) pictures.push_back(sheet.Render(sprite));
  const Atlas atlas = PackAtlas(pictures);

  std::vector<std::string> entries;
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Sprites, pictures and places share one order, so an index means the same sprite in all
    // three.
    entries.push_back(Describe(sheet.Sprites()[i], pictures[i], atlas.places[i]));
  }
  const std::string stem = "assets/atlases/" + name;
  return {{stem + ".png", EncodePng(atlas.picture)},
          {stem + ".json", fmt::format("{{\"sprites\":{{\n{}\n}}}}\n", fmt::join(entries, ",\n"))}};
}

}  // namespace

void AddArtJobs(const fs::path& content, Jobs& jobs) {
  const fs::path shared = content / "art/shared.svg";
  // Each job extends a copy of this digest, so a change to the shared file changes the inputs of
  // all jobs.
  const Digest sharedInputs = Digest().AddFile(shared);

  std::map<std::string, fs::path> owners;
  for (const fs::path& file : ListFiles(content / "art/atlases", ".svg")) {
    const SpriteSheet sheet(file, shared);
    for (const SpriteSource& sprite : sheet.Sprites()) {
      // Catches a name used in two sheets. A name repeated within one has already failed in the
      // SpriteSheet constructor.
      if (const auto [owner, isNew] = owners.emplace(sprite.name, file); !isNew) {
        throw BakeError(file, fmt::format("{} also has a sprite \"{}\"", owner->second.string(), sprite.name));
      }
    }
    const std::string name = file.stem().string();
    jobs.push_back({"atlas " + name, kVersion, Digest(sharedInputs).AddFile(file),
                    [sheet, name] { return BakeAtlas(sheet, name); }});
  }

  const fs::path icon = content / "art/window_icon.svg";
  jobs.push_back({"window icon", kVersion, Digest(sharedInputs).AddFile(icon), [icon, shared] {
                    const SpriteSheet sheet(icon, shared);
                    // The first symbol is the icon; others are not rendered.
                    return Outputs{{"assets/icon.png", EncodePng(sheet.Render(sheet.Sprites().front()))}};
                  }});

  // The icons that the phone draws with a notification: the small one in the status bar, the large one beside it.
  const fs::path notificationIcons = content / "art/notification_icons.svg";
  jobs.push_back(
      {"notification icons", kVersion, Digest(sharedInputs).AddFile(notificationIcons), [notificationIcons, shared] {
         const SpriteSheet sheet(notificationIcons, shared);
         Outputs outputs;
         // One file for each symbol, named after its id.
         for (const SpriteSource& sprite : sheet.Sprites())
           outputs.emplace("assets/" + sprite.name + ".png", EncodePng(sheet.Render(sprite)));
         return outputs;
       }});
}

}  // namespace Glimmet::Bake
