#include "game/levels/bundles/level_content.h"

#include <cmath>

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
class TextureReader {
 public:
  explicit TextureReader(Bundle& bundle) : bundle(bundle) {}

  std::shared_ptr<Texture> Read(std::string_view name) {
    const std::string bytes = bundle.Read(name, kMaxPictureBytes).value_or("");
    const std::optional<Picture::Size> size = Picture::Measure(bytes);
    if (!size) return nullptr;
    pixelsLeft -= int64_t{size->width} * size->height;
    if (pixelsLeft < 0) return nullptr;
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? Texture::Create(std::move(*picture)) : nullptr;
  }

 private:
  Bundle& bundle;
  int64_t pixelsLeft = kMaxPixels;
};

Vec2 ToWorld(const LevelManifest::Point& point, const Sprite& picture) {
  const Vec2 fromTopLeft = Vec2(point[0], -point[1]) / picture.pixelsPerUnit;
  return fromTopLeft + Vec2(-0.5f, 0.5f) * picture.Size();
}

/// A difference that no tap could reach would make the level impossible to win.
bool IsPlayable(const LevelManifest::Entry& entry, const Sprite& picture) {
  return entry.outline.size() >= kLeastOutlinePoints && picture.Bounds().Contains(ToWorld(entry.ring.center, picture));
}

LevelContent::Patch ToPatch(const LevelManifest::Entry& entry, std::shared_ptr<Texture> texture,
                            const Sprite& picture) {
  LevelContent::Patch patch = {.index = entry.index,
                               .center = ToWorld(entry.ring.center, picture),
                               .ringRadius = entry.ring.radius / picture.pixelsPerUnit,
                               .sprite = Sprite::Of(std::move(texture), picture.pixelsPerUnit)};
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
  TextureReader textures(bundle);
  const std::shared_ptr<Texture> picture = textures.Read(manifest->picture);
  if (!picture) return std::nullopt;

  const float pixelsPerUnit = static_cast<float>(picture->Width()) / PlayField::kPictureSize.x;
  LevelContent content = {.picture = Sprite::Of(picture, pixelsPerUnit), .tags = KnownTags(manifest->tags)};
  if (std::abs(content.picture.Size().y - PlayField::kPictureSize.y) > kShapeTolerance) return std::nullopt;
  for (const LevelManifest::Entry& entry : manifest->differences) {
    if (!IsPlayable(entry, content.picture)) continue;
    std::shared_ptr<Texture> patch = textures.Read(entry.patch);
    if (!patch) return std::nullopt;
    content.differences.push_back(ToPatch(entry, std::move(patch), content.picture));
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
