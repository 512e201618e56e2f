#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// Keeps the game's screens above the banner's strip. The screens leave some room at the bottom for a banner by
/// design; where the strip is taller, as on squarer screens, every screen's content and the play field move up by the
/// rest. It follows the strip as it comes and goes.
///
/// Where the camera keeps the pictures at one size, as on screens that are not tall, that lift can squeeze the bar
/// above the pictures and the hint button below them together. Then, if the margin beside the pictures is wide enough,
/// the hint button stands there, at the foot of the lower picture, and the pictures sit in the middle between the bar
/// and the strip; otherwise the hint button shrinks to the room left below them, down to the smallest touch size.
class BannerSpace : public Component {
 public:
  /// The strip's height in canvas units, from its share of the screen height.
  static float StripHeight(float relativeSafeHeight, float canvasHeight) { return relativeSafeHeight * canvasHeight; }
  /// How far the screens must move up for a strip of that height.
  static float Shift(float stripHeight);

 private:
  /// What a strip asks of the screens, in canvas units.
  struct Room {
    /// Of every screen's content.
    float lift = 0;
    /// Of the lower edge of the play field's band; down when negative.
    float fieldShift = 0;
    /// Of the hint button from its designed place in the lifted content.
    Vec2 hintMove{0};
    float hintScale = 1;

    bool operator==(const Room&) const = default;
  };

  void Start() override;
  void OnDestroy() override;
  void OnStripChanged(float relativeSafeHeight, float relativeBannerHeight);
  void Apply(float relativeSafeHeight);
  static Room RoomFor(Vec2 canvasSize, float stripHeight);

  Room applied;
};

}  // namespace Glimmet::Pexo
