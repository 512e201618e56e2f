/*
 * Ages particles in the late update and works out their look only when drawing. A particle keeps
 * the values picked at its birth, and afterwards only its age changes; position, angle, size and
 * opacity follow from that. `OnEnable` empties the list, the next `LateUpdate` runs `Begin`, and
 * each update ages, removes and then adds particles. Births of every kind go through `Spawn`,
 * which enforces the limit.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Glimmet {
namespace {

float Pick(Spread spread) {
  return Random::Range(spread.min, spread.max);
}

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style, int sortingOrder) : style(std::move(style)) {
  SetSortingOrder(sortingOrder);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(GetNode().Position(), 0);
}

void ParticleSystem::Draw(DrawList& list) {
  if (!style.sprite) return;
  // Half extents of a quad one unit wide, so that a particle's size is its width: a 64 by 32
  // sprite gives 0.5 by 0.25.
  const Vec2 shape(0.5f, 0.5f * style.sprite.rect.height / style.sprite.rect.width);
  // All in the level of detail of the largest, since each change between levels costs a draw call; the others are
  // too small and too brief for the finer level to show.
  std::vector<Particle> largestFirst = particles;
  // Besides putting the largest first, whose level the rest then share, the age settles ties: of
  // equal sizes the older is drawn first.
  std::ranges::sort(largestFirst, std::greater(),
                    [this](const Particle& particle) { return std::pair(SizeOf(particle), particle.age); });
  std::optional<int> level;
  for (const Particle& particle : largestFirst) {
    const float age = particle.age;
    const float progress = age / particle.lifetime;
    const Vec2 position = particle.position + particle.velocity * age + style.gravity * (age * age / 2);
    // The axis holds both turn and scale; the matrix's second column is the same vector turned by
    // 90 degrees.
    const Vec2 axis = Heading(particle.angle + particle.spin * age) * SizeOf(particle);
    const Mat4 placement(Vec4(axis, 0, 0), Vec4(-axis.y, axis.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(position, 0, 1));
    list.SetTransform((style.inWorldSpace ? particle.space : GetNode().LocalToWorld()) * placement);
    const Rect rect = Rect::FromCorners(-shape, shape);
    if (!level) level = list.LevelFor(style.sprite, rect);
    list.AddSprite(style.sprite, rect, particle.color.WithAlpha(particle.color.a * Opacity(progress)), level);
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  particles.clear();
  // The first births wait for the late update, since a fresh copy is usually put in its place after it is enabled.
  begun = false;
}

void ParticleSystem::LateUpdate() {
  if (!begun) Begin();
  const float delta = Time::Delta();
  // While time stands still nothing moves, so no new frame is asked for.
  if (!particles.empty() && delta > 0) MarkChanged();
  for (Particle& particle : particles) particle.age += delta;
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  const Vec3 position = GetNode().Position();
  // Births add up in fractions: at 40 a second and 0.016 seconds a frame, 0.64 is owed, then 1.28,
  // which makes one birth and leaves 0.28.
  if (emitting) owed += style.perSecond * delta + style.perDistance * glm::distance(lastPosition, position);
  const int due = std::min<float>(style.limit, owed);
  // Drops the whole part even where the limit cut it, so births that found no room are not made up
  // later.
  owed -= std::floor(owed);
  // Spreads the births along the frame's path, four of them at a quarter, half, three quarters and
  // the end, so that a fast node leaves no clumps.
  for (int i = 1; i <= due; ++i) Spawn(Lerp(lastPosition, position, static_cast<float>(i) / due), 0);
  lastPosition = position;
}

void ParticleSystem::Begin() {
  begun = true;
  owed = 0;
  lastPosition = GetNode().Position();
  if (!emitting) return;
  Emit(style.burst);
  if (!style.prewarm) return;
  // Goes back one longest lifetime, a birth per step of age. With lifetimes of 1 to 3 and 10 a
  // second, that is 30 tries aged 0 to 2.9.
  for (int i = 0; i < style.perSecond * style.lifetime.max; ++i) Spawn(lastPosition, i / style.perSecond);
}

void ParticleSystem::Spawn(Vec3 worldPosition, float age) {
  const float lifetime = Pick(style.lifetime);
  // A prewarmed particle may have outlived the lifetime it drew. Refusing it also keeps lifetimes
  // above zero, which the divisions by them rely on.
  if (ParticleCount() >= style.limit || age >= lifetime) return;
  Mat4 space = GetNode().LocalToWorld();
  // Keeps the node's turn and scale but moves the origin to the birthplace, which may lie between
  // two frames' positions.
  space[3] = Vec4(worldPosition, 1);
  const bool spins = style.spin.min != 0 || style.spin.max != 0;
  const Vec2 heading = Heading(Pick(style.direction));
  particles.push_back({.space = space,
                       .position = Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f} * style.area,
                       .velocity = heading * Pick(style.speed),
                       .color = style.colors.at(Random::Range(0, static_cast<int>(style.colors.size()))),
                       .size = Pick(style.size),
                       .angle = spins ? Pick({0, 360}) : 0,
                       .spin = Pick(style.spin),
                       .lifetime = lifetime,
                       .age = age});
  MarkChanged();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * Lerp(1.0f, style.endScale, particle.age / particle.lifetime);
}

float ParticleSystem::Opacity(float progress) const {
  // Shares of zero mean no fade and must not be divided by. With a fade-out of 0.5, progress 0.75
  // gives half opacity.
  const float in = style.fadeIn > 0 ? Clamp01(progress / style.fadeIn) : 1;
  const float out = style.fadeOut > 0 ? Clamp01((1 - progress) / style.fadeOut) : 1;
  return in * out;
}

}  // namespace Glimmet
