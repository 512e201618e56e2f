#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Glimmet {

/// Each particle draws its own value from between the two.
struct Spread {
  float min = 0;
  float max = 0;
};

/// How particles are born and how they live. Lengths are in the units of the system's node, times in scaled seconds.
struct ParticleStyle {
  Sprite sprite;
  /// Each particle takes one of them.
  std::vector<Color> colors{Color::White()};

  float perSecond = 0;
  /// For each world unit that the node travels; this makes a trail.
  float perDistance = 0;
  /// Born at once, each time that the system is switched on.
  int burst = 0;
  /// Starts as if it had been running for a long time.
  bool prewarm = false;
  int limit = 500;

  /// The size of the box around the node in which particles are born.
  Vec2 area{0};
  /// Whether particles stay behind when the node moves.
  bool inWorldSpace = false;

  Spread lifetime{1, 1};
  /// The width.
  Spread size{1, 1};
  Spread speed;
  /// Degrees, anticlockwise from the right.
  Spread direction{0, 360};
  /// Degrees a second. A particle that spins starts at any angle.
  Spread spin;
  Vec2 gravity{0};

  /// The size at the end of a life, as a share of that at its beginning.
  float endScale = 1;
  /// The shares of a life that fading in and fading out take.
  float fadeIn = 0;
  float fadeOut = 0.5f;
};

/// Sparks, trails and confetti. It runs while it is enabled, and starts afresh each time.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleStyle style, int sortingOrder = 0);

  /// When it stops emitting, the living particles still live out their time.
  void SetEmitting(bool value) { emitting = value; }
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Particle {
    /// From the particle's own space to the world, as it was at birth; only for `inWorldSpace`.
    Mat4 space;
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age;
  };

  void Begin();
  void Spawn(Vec3 worldPosition, float age);
  float SizeOf(const Particle& particle) const;
  float Opacity(float progress) const;

  ParticleStyle style;
  std::vector<Particle> particles;
  Vec3 lastPosition{0};
  /// The part of a particle that earlier frames left over.
  float owed = 0;
  bool emitting = true;
  bool begun = false;
};

}  // namespace Glimmet
