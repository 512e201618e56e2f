#include "game/ui/kit/brand.h"

#include "game/ui/theme/ui_resolver.h"

namespace Glimmet::Pexo {
namespace {

const Vec2 kLogoSize{460};
constexpr float kNameScale = 1.3f;
/// As wide as the widest screen.
const Vec2 kHillsSize{1440, 560};
constexpr float kGroundBelow = 600;

}  // namespace

Image& AddLogo(Node& parent, float y) {
  return AddArt(parent, "Logo", Place::Center({0, y}, kLogoSize), "logo");
}

Node& AddWordmark(Node& parent, const Place& place) {
  Node& wordmark = AddRect(parent, "Wordmark", place);
  Label& name = AddLocalizedLabel(wordmark, "GameName", Place::Top({0, -100}, {700, 190}).Centered(), UIFont::Black144,
                                  Palette::kAccent);
  name.GetNode().SetLocalScale(kNameScale);
  AddLocalizedLabel(wordmark, "Tagline", Place::BottomBand(0, 84), UIFont::ExtraBold58, Palette::kCaption);
  return wordmark;
}

Node& AddScenery(Node& parent) {
  Node& scenery = AddRect(parent, "Scenery");
  AddThemedImage(scenery, "Far", Place::Bottom({0, 0}, kHillsSize), "hills_far", {UIColor::P_600, UIColor::Dark});
  const ColorPair nearColors{UIColor::P_500, UIColor::Dark_100};
  AddThemedImage(scenery, "Near", Place::Bottom({0, 0}, {kHillsSize.x, 360}), "hills_near", nearColors);
  // Where the screen is lifted above the banner's strip, the near hills' ground goes on down to the screen's edge.
  Image& ground = AddImage(scenery, "Ground", Place::Bottom({0, 0}, {kHillsSize.x, kGroundBelow}).WithPivot({0.5f, 1}),
                           Color::White());
  ground.GetNode().Add<UIResolver>(nearColors);
  return scenery;
}

}  // namespace Glimmet::Pexo
