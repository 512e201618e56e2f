#include "game/levels/bundles/level_content.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

#include <fmt/format.h>

#include "game/levels/bundles/level_manifest.h"
#include "game/levels/model/level.h"
#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

using BundleFormat::kFormat;
using BundleFormat::kManifestName;
using BundleFormat::kMaxManifestBytes;
using BundleFormat::kMaxPictureBytes;

/// For the picture and all of its patches together.
constexpr int64_t kMaxPixels = int64_t{Picture::kMaxSide} * Picture::kMaxSide;
/// How far the picture's height may be from its window's, in world units.
constexpr float kShapeTolerance = 0.05f;
constexpr size_t kLeastOutlinePoints = 3;

/// Decodes a bundle's pictures for as long as the allowance of pixels lasts.
class PictureReader {
 public:
  explicit PictureReader(Bundle& bundle) : bundle(bundle) {}

  std::optional<Picture> Read(std::string_view name) {
    const std::string bytes = bundle.Read(name, kMaxPictureBytes).value_or("");
    const std::optional<Picture::Size> size = Picture::Measure(bytes);
    if (!size) return std::nullopt;
    pixelsLeft -= int64_t{size->width} * size->height;
    if (pixelsLeft < 0) return std::nullopt;
    return Picture::Decode(bytes);
  }

 private:
  Bundle& bundle;
  int64_t pixelsLeft = kMaxPixels;
};

/// Every patch is drawn from one sheet, so that those on a copy take a single draw call. Around each one the sheet
/// repeats its edge as far as the smallest level of detail reaches, and each starts on a multiple of that, so a patch
/// looks as it would in a texture of its own at every level.
constexpr int kSheetGap = 8;
/// As tall as the patches need, and no taller: two levels' sheets stay in memory.
constexpr int kSheetWidth = 1024;

int RoundUp(int value, int step) {
  return (value + step - 1) / step * step;
}

using Corners = std::vector<std::optional<glm::ivec2>>;

/// The patches' top left corners on a sheet, in rows of falling height, and nothing for those that do not fit.
Corners Arrange(const std::vector<Picture>& patches, int& sheetHeight) {
  std::vector<size_t> order(patches.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](size_t a, size_t b) {
    return std::pair(-patches[a].Height(), a) < std::pair(-patches[b].Height(), b);
  });
  Corners corners(patches.size());
  glm::ivec2 cell{0, 0};
  int rowHeight = 0;
  for (const size_t i : order) {
    const glm::ivec2 size{RoundUp(patches[i].Width() + 2 * kSheetGap, kSheetGap),
                          RoundUp(patches[i].Height() + 2 * kSheetGap, kSheetGap)};
    if (size.x > kSheetWidth) continue;
    if (cell.x + size.x > kSheetWidth) cell = {0, cell.y + rowHeight}, rowHeight = 0;
    if (cell.y + size.y > Picture::kMaxSide) continue;
    corners[i] = cell + kSheetGap;
    cell.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
  }
  sheetHeight = cell.y + rowHeight;
  return corners;
}

/// The full size of a level's picture or sheet serves a zoom: until one comes near it, the bundle keeps it, compressed,
/// while the level keeps the bundle open. A bundle that nobody shares ends with the reading, and its textures keep all.
std::shared_ptr<Texture> KeptInBundle(Picture picture, Bundle& bundle,
                                      std::function<std::optional<Picture>(Bundle&)> readAgain) {
  std::shared_ptr<Texture> made = Texture::Create(std::move(picture));
  const std::weak_ptr<Bundle> weak = bundle.weak_from_this();
  if (weak.expired()) return made;
  return Texture::CreateReloadable(
      made->Width(), made->Height(), [made] { return made; },
      [weak, readAgain = std::move(readAgain)]() -> std::optional<Picture> {
        const std::shared_ptr<Bundle> open = weak.lock();
        return open ? readAgain(*open) : std::nullopt;
      });
}

Picture PaintSheet(const std::vector<Picture>& patches, const Corners& corners, int sheetHeight) {
  // Opaque patches keep the sheet opaque, which draws them without blending, as on their own.
  const bool isOpaque = std::ranges::all_of(patches, &Picture::IsOpaque);
  Picture pixels(kSheetWidth, sheetHeight, Pixel{.a = static_cast<uint8_t>(isOpaque ? 255 : 0)});
  for (size_t i = 0; i < patches.size(); ++i) {
    if (!corners[i]) continue;
    const Picture& patch = patches[i];
    const glm::ivec2 corner = *corners[i];
    for (int y = -kSheetGap; y < patch.Height() + kSheetGap; ++y) {
      const int fromY = std::clamp(y, 0, patch.Height() - 1);
      for (int x = -kSheetGap; x < patch.Width() + kSheetGap; ++x) {
        pixels.At(corner.x + x, corner.y + y) = patch.At(std::clamp(x, 0, patch.Width() - 1), fromY);
      }
    }
  }
  return pixels;
}

/// The patches on one sheet, each as the region of it that it fills; on their own textures where they do not fit. The
/// sheet is painted again from the bundle's patches, `names`, for its full size.
std::vector<Sprite> ToSprites(std::vector<Picture> patches, Bundle& bundle, std::vector<std::string> names) {
  int sheetHeight = 0;
  const Corners corners = Arrange(patches, sheetHeight);
  std::shared_ptr<Texture> sheet;
  if (sheetHeight > 0) {
    sheet = KeptInBundle(PaintSheet(patches, corners, sheetHeight), bundle,
                         [names = std::move(names), corners, sheetHeight](Bundle& open) -> std::optional<Picture> {
                           PictureReader reader(open);
                           std::vector<Picture> again;
                           for (const std::string& name : names) {
                             std::optional<Picture> patch = reader.Read(name);
                             if (!patch) return std::nullopt;
                             again.push_back(std::move(*patch));
                           }
                           return PaintSheet(again, corners, sheetHeight);
                         });
  }

  std::vector<Sprite> sprites;
  for (size_t i = 0; i < patches.size(); ++i) {
    if (!corners[i]) {
      sprites.push_back(Sprite::Of(Texture::Create(std::move(patches[i])), 1));
      continue;
    }
    const Vec2 corner(*corners[i]);
    sprites.push_back({.texture = sheet,
                       .rect = {corner.x, corner.y, static_cast<float>(patches[i].Width()),
                                static_cast<float>(patches[i].Height())}});
  }
  return sprites;
}

Vec2 ToWorld(const LevelManifest::Point& point, const Sprite& picture) {
  const Vec2 fromTopLeft = Vec2(point[0], -point[1]) / picture.pixelsPerUnit;
  return fromTopLeft + Vec2(-0.5f, 0.5f) * picture.Size();
}

/// A difference that no tap could reach would make the level impossible to win.
bool IsPlayable(const LevelManifest::Entry& entry, const Sprite& picture) {
  return entry.outline.size() >= kLeastOutlinePoints && picture.Bounds().Contains(ToWorld(entry.ring.center, picture));
}

LevelContent::Patch ToPatch(const LevelManifest::Entry& entry, Sprite sprite, const Sprite& picture) {
  sprite.pixelsPerUnit = picture.pixelsPerUnit;
  LevelContent::Patch patch = {.index = entry.index,
                               .center = ToWorld(entry.ring.center, picture),
                               .ringRadius = entry.ring.radius / picture.pixelsPerUnit,
                               .sprite = std::move(sprite)};
  const Vec2 bottomLeft = ToWorld(entry.place, picture) - Vec2(0, patch.sprite.Size().y);
  patch.sprite.pivot = (patch.center - bottomLeft) / patch.sprite.Size();
  for (const LevelManifest::Point& point : entry.outline) {
    patch.outline.push_back(ToWorld(point, picture) - patch.center);
  }
  return patch;
}

/// Tags that are newer than this build are left out.
std::vector<LevelCategory> KnownTags(const std::vector<std::string>& names) {
  std::vector<LevelCategory> tags;
  for (const std::string& name : names) {
    if (const std::optional<LevelCategory> tag = ParseEnum<LevelCategory>(name)) tags.push_back(*tag);
  }
  return tags;
}

Difference& AddDifference(Node& parent, const LevelContent::Patch& patch) {
  Node& node = parent.AddChild(fmt::format("Difference {}", patch.index));
  node.SetLocalPosition(Vec3(patch.center, 0));
  node.Add<SpriteRenderer>(patch.sprite, PlayField::kPatchOrder);
  Difference& difference = node.Add<Difference>(patch.index, patch.outline);
  difference.circlePosition = patch.center;
  difference.circleScale = Vec2(patch.ringRadius);
  return difference;
}

}  // namespace

std::optional<LevelContent> LevelContent::Read(Bundle& bundle) {
  const auto manifest = LevelManifest::Parse(bundle.Read(kManifestName, kMaxManifestBytes).value_or(""));
  if (!manifest) return std::nullopt;
  PictureReader pictures(bundle);
  std::optional<Picture> decoded = pictures.Read(manifest->picture);
  if (!decoded) return std::nullopt;
  const std::shared_ptr<Texture> picture =
      KeptInBundle(std::move(*decoded), bundle, [name = manifest->picture](Bundle& open) {
        return Picture::Decode(open.Read(name, kMaxPictureBytes).value_or(""));
      });

  const float pixelsPerUnit = static_cast<float>(picture->Width()) / PlayField::kPictureSize.x;
  LevelContent content = {.picture = Sprite::Of(picture, pixelsPerUnit), .tags = KnownTags(manifest->tags)};
  if (std::abs(content.picture.Size().y - PlayField::kPictureSize.y) > kShapeTolerance) return std::nullopt;
  std::vector<const LevelManifest::Entry*> entries;
  std::vector<Picture> patches;
  std::vector<std::string> names;
  for (const LevelManifest::Entry& entry : manifest->differences) {
    if (!IsPlayable(entry, content.picture)) continue;
    std::optional<Picture> patch = pictures.Read(entry.patch);
    if (!patch) return std::nullopt;
    entries.push_back(&entry);
    patches.push_back(std::move(*patch));
    names.push_back(entry.patch);
  }
  std::vector<Sprite> sprites = ToSprites(std::move(patches), bundle, std::move(names));
  for (size_t i = 0; i < entries.size(); ++i) {
    content.differences.push_back(ToPatch(*entries[i], std::move(sprites[i]), content.picture));
  }
  if (content.differences.empty()) return std::nullopt;
  return content;
}

Node& LevelContent::CreateTemplate(std::string name) const {
  Node& root = Node::CreateTemplate(std::move(name));
  Level& level = root.Add<Level>();
  level.levelCreatorVersion = kFormat;
  level.levelTags = tags;
  level.background = root.AddChild("Background").Add<SpriteRenderer>(picture, PlayField::kPictureOrder);
  level.differencesParent = root.AddChild("Differences");
  for (const Patch& patch : differences) level.differences.emplace_back(AddDifference(*level.differencesParent, patch));
  return root;
}

}  // namespace Glimmet::Pexo
