#include "game/ui/theme/color_correction_handler.h"

#include "engine/render/camera.h"
#include "game/core/data/user_data.h"

namespace Glimmet::Pexo {
namespace {

/// Moves part of the difference between red and green into blue and into brightness, where most colour-blind players
/// can see it. Greys stay as they are, since each row adds up to 1.
const ColorMatrix kCorrectionProfile{{Vec3(1.15f, -0.15f, 0), Vec3(0.1f, 0.9f, 0), Vec3(-0.45f, 0.45f, 1)}};

const ColorMatrix kProtanopia{{Vec3(0.57f, 0.43f, 0), Vec3(0.56f, 0.44f, 0), Vec3(0, 0.24f, 0.76f)}};
const ColorMatrix kDeuteranopia{{Vec3(0.62f, 0.38f, 0), Vec3(0.7f, 0.3f, 0), Vec3(0, 0.3f, 0.7f)}};
const ColorMatrix kTritanopia{{Vec3(0.95f, 0.05f, 0), Vec3(0, 0.43f, 0.57f), Vec3(0, 0.47f, 0.53f)}};
const Vec3 kLuminance(0.299f, 0.587f, 0.114f);
const ColorMatrix kAchromatopsia{{kLuminance, kLuminance, kLuminance}};

/// An anomaly is taken as half the way from normal vision to the full loss.
ColorMatrix Weakened(ColorMatrix loss) {
  const ColorMatrix normal;
  for (size_t row = 0; row < loss.rows.size(); ++row) loss.rows[row] = Lerp(normal.rows[row], loss.rows[row], 0.5f);
  return loss;
}

ColorMatrix TestProfile(VisionTypeNames vision) {
  const std::array<ColorMatrix, 9> testProfiles = {
      ColorMatrix{}, kProtanopia,           Weakened(kProtanopia), kDeuteranopia,           Weakened(kDeuteranopia),
      kTritanopia,   Weakened(kTritanopia), kAchromatopsia,        Weakened(kAchromatopsia)};
  return testProfiles.at(static_cast<size_t>(vision));
}

}  // namespace

void ColorCorrectionHandler::SetColorBlindMode() const {
  Camera::Main()->SetColorPass(UserData::ColorBlindMode() ? std::optional(kCorrectionProfile) : std::nullopt);
}

void ColorCorrectionHandler::SetTestProfile(VisionTypeNames visionTypeNames) const {
  Camera::Main()->SetColorPass(TestProfile(visionTypeNames));
}

}  // namespace Glimmet::Pexo
