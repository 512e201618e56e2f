#include "engine/render/shader_warm_up.h"

#include <iterator>
#include <utility>

namespace Glimmet {
namespace {

struct Kind {
  /// Of its picture; zero for none.
  int width = 0;
  int height = 0;
  bool isCopy = false;
  bool isRing = false;
};

/// A software rasteriser has separate code for a side that is a power of two. Glyphs are on the loading screen anyway.
constexpr Kind kKinds[] = {{}, {.isRing = true}, {3, 3, true}, {3, 3}, {2, 3}, {3, 2}, {2, 2}};

}  // namespace

void ShaderWarmUp::Continue(GlDevice& device, const ViewStyle& style) {
  const bool graded = style.colorPass.has_value();
  if (std::exchange(isGraded, graded) != graded) next = 0;
  if (next == std::size(kKinds)) return;
  const Kind& kind = kKinds[next++];
  const std::shared_ptr<Texture> texture = kind.width > 0 ? Texture::Create(Picture(kind.width, kind.height)) : nullptr;
  Material material{.texture = texture.get()};
  if (kind.isRing) material.ring.emplace();
  device.Rehearse(material, kind.isCopy, style);
}

}  // namespace Glimmet
