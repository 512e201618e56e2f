/*
 * Builds the comet as an inactive template, computes the points of its flight, and ends it on
 * arrival. The path functions only return lists of world points; moving a copy along them is left
 * to the caller, who then calls `Land`. `Land` finds the template's children by the names "Stars"
 * and "Head", so those names must stay the same in both places.
 */
#include "game/core/effects/find_flight.h"

#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/tween/tween.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo::FindFlight {
namespace {

constexpr Color kGold = Color::Hex(0xFFD84A);
constexpr Color kOrange = Color::Hex(0xFFA72E);
constexpr Color kMint = Color::Hex(0x66D898);

// Applies to x and y separately, so a strayed point can lie up to about 4.24 units (3 times the
// root of 2) from where it was.
constexpr float kStray = 3;
constexpr float kSecondsPerUnit = 0.03f;
/// Added to every distance, so that the shortest flight is still seen.
constexpr float kRunUp = 6;
constexpr int kLandingStars = 10;
constexpr float kHeadShrinkSeconds = 0.12f;
constexpr float kLingerSeconds = 1;

Vec3 Strayed(Vec3 point) {
  return point + Vec3{Random::Range(-kStray, kStray), Random::Range(-kStray, kStray), 0};
}

// The dots live in world space, so they stay behind while the comet moves on, and that draws the
// line.
ParticleStyle Tail() {
  return {.sprite = Sprites::Get("particle_dot"),
          .colors = {kGold},
          .perDistance = 9,
          .inWorldSpace = true,
          .lifetime = {0.26f, 0.26f},
          .size = {0.8f, 0.8f},
          .endScale = 0.1f};
}

ParticleStyle Glitter() {
  return {.sprite = Sprites::Get("particle_sparkle"),
          .colors = {kGold, kOrange, Color::White()},
          .perDistance = 2,
          .area = Vec2(0.6f),
          .inWorldSpace = true,
          .lifetime = {0.35f, 0.75f},
          .size = {0.4f, 0.9f},
          .speed = {0.3f, 1.6f},
          .spin = {-120, 120},
          .gravity = {0, -3},
          .endScale = 0.3f};
}

ParticleStyle Stars() {
  return {.sprite = Sprites::Get("particle_star"),
          .colors = {kGold, kOrange, kMint, Color::White()},
          .burst = 18,
          .inWorldSpace = true,
          .lifetime = {0.35f, 0.6f},
          .size = {0.5f, 0.9f},
          .speed = {4.5f, 7.5f},
          .spin = {-300, 300},
          .gravity = {0, -5},
          .endScale = 0.35f,
          .fadeOut = 0.35f};
}

void AddHeadSprite(Node& head, std::string_view sprite, float size, Color color) {
  auto& renderer = head.Add<SpriteRenderer>(Sprites::Get(sprite), SortingOrder::kOverBars);
  renderer.SetSize(Vec2(size));
  renderer.SetColor(color);
}

}  // namespace

// The node is switched off before its particle systems are added, so the template itself does not
// play. The head is a separate child so that `Land` can shrink it without scaling the particles.
Node& AddTemplate(Node& parent) {
  Node& comet = parent.AddChild("FindFlight");
  comet.SetActive(false);
  comet.Add<ParticleSystem>(Tail(), SortingOrder::kOverBars);
  comet.Add<ParticleSystem>(Glitter(), SortingOrder::kOverBars);
  comet.AddChild("Stars").Add<ParticleSystem>(Stars(), SortingOrder::kOverBars);
  Node& head = comet.AddChild("Head");
  AddHeadSprite(head, "glow", 2.8f, kGold);
  AddHeadSprite(head, "particle_star", 1.5f, kOrange);
  AddHeadSprite(head, "particle_star", 1.1f, Color::White());
  return comet;
}

void Land(Node& comet) {
  comet.Find("Stars")->Require<ParticleSystem>().Emit(kLandingStars);
  for (const auto& particles : comet.GetAllInChildren<ParticleSystem>()) particles->SetEmitting(false);
  Tween::Scale(comet.Find("Head"), 0, kHeadShrinkSeconds);
  // The linger has to outlast the longest particle lifetime, which is 0.75 seconds in `Glitter`,
  // or the trail would vanish at once.
  comet.Destroy(kLingerSeconds);
}

std::vector<Vec3> OrdinaryPath(Vec3 start, Vec3 target, bool loopsFirst) {
  std::vector<Vec3> path{start};
  if (loopsFirst) {
    // The loop swings away from x = 0 first. From (-4, 2) it runs through (-4, 2.8), (-4.9, 2),
    // (-4, 1) and (-2.9, 2), so the path then no longer begins exactly at `start`.
    const float outwards = start.x < 0 ? -1 : 1;
    path = {start + Vec3(0, 0.8f, 0), start + Vec3(0.9f * outwards, 0, 0), start + Vec3(0, -1, 0),
            start + Vec3(-1.1f * outwards, 0, 0)};
  }
  const auto along = [&](float share) { return Lerp(start, target, share); };
  // Only the quarter points stray. The middle and the target are exact, so the wave returns to the
  // straight line halfway and ends on the slot.
  path.insert(path.end(), {Strayed(along(0.25f)), along(0.5f), Strayed(along(0.75f)), target});
  return path;
}

// Measures the straight line between the ends, not the way flown, so a loop costs hardly any time.
// For 14 units the result is (14 + 6) * 0.03 = 0.6 seconds. The path must not be empty.
float OrdinarySeconds(const std::vector<Vec3>& path) {
  return (glm::distance(path.front(), path.back()) + kRunUp) * kSecondsPerUnit;
}

std::vector<Vec3> FinalPath(Vec3 start, Vec3 target, const Node& waypoints) {
  std::vector<Vec3> path{start};
  // Each stop strays anew, so the second visit to children 0 and 1 differs from the first.
  // `waypoints` needs at least four children.
  for (const int waypoint : {0, 1, 2, 3, 0, 1}) path.push_back(Strayed(waypoints.Child(waypoint).Position()));
  path.push_back(target);
  return path;
}

}  // namespace Glimmet::Pexo::FindFlight
