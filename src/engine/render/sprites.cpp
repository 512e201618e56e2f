/*
 * Gathers the sprites of the atlases in one map by name when they are first asked for. At that
 * point a picture is only measured, and its decoding is planned as a shared future. The texture's
 * loader and `DecodeAhead` wait on that same future, so whichever comes first does the work and
 * the other finds it done. The lists of textures, decodings and names run in step, so one position
 * stands for the same atlas in each.
 */
#include "engine/render/sprites.h"

#include <algorithm>
#include <future>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/folders.h"
#include "engine/base/fatal_error.h"
#include "engine/base/statics.h"
#include "engine/base/system/files.h"
#include "engine/render/graphics.h"
#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

[[noreturn]] void FailToRead(const Files::Path& file) {
  throw FatalError("An asset is missing or damaged: " + file.string());
}

/// Done once, on whichever thread first waits for it.
using Decoding = std::shared_future<std::shared_ptr<Texture>>;

Decoding PlanDecoding(const Files::Path& file, std::string bytes) {
  // Deferred, so no thread starts here: the work runs inside the first `get` or `wait`. An error
  // thrown in it stays in the future and comes out of `get`, not of `wait`.
  return std::async(std::launch::deferred, [file, bytes = std::move(bytes)] {
    std::optional<Picture> picture = Picture::Decode(bytes);
    if (!picture) FailToRead(file);
    return Texture::Create(std::move(*picture));
  });
}

// Only `scale` may be left out. A missing or mistyped `rect`, `border` or `pivot` throws a JSON
// exception, which `Atlases::Add` turns into the fatal error for the index.
Sprite ReadSprite(const nlohmann::json& entry, const std::shared_ptr<Texture>& texture) {
  const auto rect = entry.at("rect").get<std::array<float, 4>>();
  const auto border = entry.at("border").get<std::array<float, 4>>();
  const auto pivot = entry.at("pivot").get<std::array<float, 2>>();
  return {.texture = texture,
          .rect = {rect[0], rect[1], rect[2], rect[3]},
          .border = {border[0], border[1], border[2], border[3]},
          .pivot = {pivot[0], pivot[1]},
          .pixelsPerUnit = entry.value("scale", 1.0f)};
}

struct Atlases {
  Atlases() {
    const Files::Path folder = Folders::Assets() / "atlases";
    for (const Files::Path& file : Files::List(folder)) {
      if (file.extension() == ".json") Add(file);
    }
    if (sprites.empty()) FailToRead(folder);
  }

  // Adds one entry to each of the three lists; the picture is looked for beside the index, under
  // the same name.
  void Add(const Files::Path& index) {
    names.push_back(index.stem().string());
    const std::shared_ptr<Texture> texture = OpenTexture(Files::Path(index).replace_extension(".png"));
    try {
      const nlohmann::json atlas = nlohmann::json::parse(Files::Read(index).value_or(""));
      // When two atlases have a sprite of the same name, the one read last replaces the other.
      for (const auto& item : atlas.at("sprites").items()) sprites[item.key()] = ReadSprite(item.value(), texture);
    } catch (const nlohmann::json::exception&) {
      FailToRead(index);
    }
  }

  std::shared_ptr<Texture> OpenTexture(const Files::Path& file) {
    std::string bytes = Files::Read(file).value_or("");
    const std::optional<Picture::Size> size = Picture::Measure(bytes);
    if (!size) FailToRead(file);
    // A copy, not a reference into the list: the texture's loader needs its own share of the
    // future after `DecodeOnWorker` has emptied the entry.
    const Decoding decoding = decodings.emplace_back(PlanDecoding(file, std::move(bytes)));
    // The reloader holds only the path and reads the file afresh each time.
    return textures.emplace_back(Texture::CreateReloadable(
        size->width, size->height, [decoding] { return decoding.get(); },
        [file] { return Picture::Decode(Files::Read(file).value_or("")); }));
  }

  std::map<std::string, Sprite, std::less<>> sprites;
  std::vector<std::shared_ptr<Texture>> textures;
  /// Each is let go once a worker has been given it.
  std::vector<Decoding> decodings;
  std::vector<std::string> names;
};

void DecodeOnWorker(Atlases& atlases, size_t atlas) {
  // Leaves an invalid future behind, so that asking twice for the same atlas does nothing the
  // second time.
  Decoding decoding = std::exchange(atlases.decodings[atlas], {});
  if (!decoding.valid()) return;
  // A screen that opens later would otherwise send its atlas to the graphics device in the frame that shows it.
  Tasks::Run([decoding] { decoding.wait(); }).Then([texture = std::weak_ptr(atlases.textures[atlas])](const Task<>&) {
    Graphics::Preload(texture.lock());
  });
}

}  // namespace

void Sprites::DecodeAhead() {
  Atlases& atlases = Static<Atlases>();
  // Positions are sorted instead of the lists themselves, which must stay in step.
  std::vector<size_t> smallestFirst(atlases.decodings.size());
  std::iota(smallestFirst.begin(), smallestFirst.end(), 0);
  std::ranges::sort(smallestFirst, std::less(),
                    [&](size_t i) { return atlases.textures[i]->Width() * atlases.textures[i]->Height(); });
  for (const size_t i : smallestFirst) DecodeOnWorker(atlases, i);
}

void Sprites::DecodeAhead(std::string_view atlas) {
  Atlases& atlases = Static<Atlases>();
  const auto found = std::ranges::find(atlases.names, atlas);
  if (found == atlases.names.end()) throw std::out_of_range("There is no atlas \"" + std::string(atlas) + "\"");
  DecodeOnWorker(atlases, found - atlases.names.begin());
}

const Sprite& Sprites::Get(std::string_view name) {
  const auto& sprites = Static<Atlases>().sprites;
  const auto found = sprites.find(name);
  if (found == sprites.end()) throw std::out_of_range("No atlas has the sprite \"" + std::string(name) + "\"");
  // The map does not change once it is built, so the reference holds as long as the atlases do.
  return found->second;
}

bool Sprites::Has(std::string_view name) {
  return Static<Atlases>().sprites.contains(name);
}

}  // namespace Glimmet
