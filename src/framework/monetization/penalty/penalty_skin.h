#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// What the banner's strip shows to an offline player who keeps dodging interstitials: a soft reminder, or a hard
/// one. The template sets the two banners.
class PenaltySkin : public Component {
 public:
  void ActivateSoftBanner();
  void ActivateHardBanner();
  void DeactivateAll();

  Ref<Node> _softBanner;
  Ref<Node> _hardBanner;
};

/// The hard banner's pictures, one a second of game time, so that they halt while the game's time stands still.
/// Each time the banner appears it starts over at the first.
class NoConnectionHardBanner : public Component {
 public:
  Ref<Image> _bannerImage;
  std::vector<Sprite> _hardBannerImages;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Cycle();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
