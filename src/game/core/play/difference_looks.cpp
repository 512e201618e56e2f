/*
 * Changes the patch, ring and hit shapes of a difference between not found and found.
 * ShowFoundLook chooses by circle version: erase the difference, shrink its hit shapes, hide the
 * ring on the other copy, or change nothing. ResetLook undoes these changes, whichever version
 * made them.
 */
#include "game/core/play/difference_looks.h"

#include "engine/physics/polygon_collider.h"
#include "engine/tween/tween.h"
#include "game/core/play/answer_circle.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kNoRingFadeSeconds = 0.6f;
constexpr float kVanishingFadeSeconds = 0.4f;
// A vanishing ring pops for 0.3 seconds, waits 0.5 and fades in 0.2, so it is gone after 1.0 and
// the patch starts to change just after that.
constexpr float kVanishingFadeDelay = 1.05f;

/// The signs mirror the shape with a flipped patch, so they stay.
void ResizeHitShape(const Difference& difference, float scale) {
  if (!difference.collider) return;
  // Sets the size instead of multiplying it, so calls do not add up: (-1, 1) becomes (-0.6, 0.6),
  // and a later scale of 1 restores (-1, 1).
  difference.collider->SetLocalScale(glm::sign(difference.collider->LocalScale()) * scale);
}

void EnableHitShapes(const Difference& difference, bool enabled) {
  for (const auto& shape : difference.GetNode().GetAllInChildren<PolygonCollider>(Inactive::Include)) {
    shape->SetEnabled(enabled);
  }
}

/// Fades the patch out where it shows, and in where it does not.
void MatchOtherCopy(const Difference& difference, float seconds, float delay) {
  SpriteRenderer& patch = difference.GetRenderer();
  const float from = patch.IsEnabled() ? 1 : 0;
  const auto setAlpha = [&patch](float alpha) { patch.SetColor(Color::White().WithAlpha(alpha)); };
  patch.SetEnabled(true);
  // Holds the present look during the delay; a patch that was disabled must not flash up when it
  // is enabled.
  setAlpha(from);
  Tween::Value(patch, from, 1 - from, seconds, setAlpha).Delay(delay);
}

void Erase(const Difference& tapped, const Difference& other, bool isInitial) {
  const bool showsRings = CurrentCircleVersion() == CircleVersion::Vanishing && !isInitial;
  for (const Difference* difference : {&tapped, &other}) {
    difference->circle->SetActive(showsRings);
    // Keeps later taps from reaching the find, as they would switch its ring on again and shake
    // it.
    EnableHitShapes(*difference, false);
  }
  if (showsRings) {
    // Changing the tapped copy alone is enough, since the patch shows on just one of the two.
    MatchOtherCopy(tapped, kVanishingFadeSeconds, kVanishingFadeDelay);
  } else {
    MatchOtherCopy(tapped, isInitial ? 0 : kNoRingFadeSeconds, 0);
  }
}

}  // namespace

bool FindsEraseTheDifference() {
  return CurrentCircleVersion() == CircleVersion::NoRing || CurrentCircleVersion() == CircleVersion::Vanishing;
}

void ResetLook(Difference& difference, bool showsPatch) {
  if (difference.circle) difference.circle->DestroyNow();
  SpriteRenderer& patch = difference.GetRenderer();
  // A fade still running would overwrite the colour set below.
  Tween::KillAll(patch);
  patch.SetEnabled(showsPatch);
  patch.SetColor(Color::White());
  ResizeHitShape(difference, 1);
  EnableHitShapes(difference, true);
}

void ShowFoundLook(const Difference& tapped, const Difference& other, bool isInitial) {
  if (FindsEraseTheDifference()) {
    Erase(tapped, other, isInitial);
  } else if (CurrentCircleVersion() == CircleVersion::Shrinking) {
    // The same factor as the ring's in AnswerCircle::Settle, so the hit shape shrinks along with
    // it.
    ResizeHitShape(tapped, AnswerCircle::kShrunkScale);
    ResizeHitShape(other, AnswerCircle::kShrunkScale);
  } else if (CurrentCircleVersion() == CircleVersion::TappedCopyOnly) {
    other.circle->SetActive(false);
  }
}

}  // namespace Glimmet::Pexo
