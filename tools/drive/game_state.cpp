// The only part of the driver that knows the game's classes. It also runs before the application has started.

#include <algorithm>

#include "drive/screen_space.h"
#include "drive/state.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_mask.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Drive {
namespace {

using Pexo::GameplayManager;

/// Whether a tap there still hits when it is rounded to a pixel.
bool IsWellInside(const PolygonCollider& shape, Vec2 point) {
  constexpr float kMargin = 0.05f;
  constexpr Vec2 kCorners[] = {{kMargin, kMargin}, {kMargin, -kMargin}, {-kMargin, kMargin}, {-kMargin, -kMargin}};
  // All four corners around the point must hit, so a spot close to an edge or in a thin spike does
  // not count.
  return std::ranges::all_of(kCorners, [&](Vec2 corner) { return shape.Contains(point + corner); });
}

/// The point nearest to the middle that lies in the shape, which may be concave.
Vec2 PointInside(const PolygonCollider& shape) {
  // The grid has 17 by 17 points and spans the bounds: column -8 lies half the width to the left
  // of the middle, column 8 half the width to the right.
  constexpr int kSteps = 8;
  const Rect bounds = shape.Bounds();
  if (IsWellInside(shape, bounds.Center())) return PointOf(Vec3(bounds.Center(), 0));
  std::optional<Vec2> nearest;
  for (int row = -kSteps; row <= kSteps; ++row) {
    for (int column = -kSteps; column <= kSteps; ++column) {
      const Vec2 offset = Vec2(column, row) * bounds.Size() / (2.0f * kSteps);
      // Only a strictly nearer point is tested, so among equals the first one scanned stays.
      if (nearest && glm::length(offset) >= glm::length(*nearest)) continue;
      if (IsWellInside(shape, bounds.Center() + offset)) nearest = offset;
    }
  }
  // When no grid point is well inside, the offset is zero and the answer is the middle of the
  // bounds.
  return PointOf(Vec3(bounds.Center() + nearest.value_or(Vec2(0)), 0));
}

// Needs `activeLevel` to be set, which `ReadGameState` checks before it calls.
LevelState ReadLevel(const GameplayManager& gameplay) {
  const auto window = [&](bool isUpper) { return BoxOf(gameplay.GetMask(isUpper).Require<SpriteMask>().Bounds()); };
  LevelState level{.id = Pexo::UserData::LastPlayedLevelID(),
                   .name = gameplay.activeLevel->GetNode().Name(),
                   .upper = window(true),
                   .lower = window(false)};
  for (const auto& difference : gameplay.activeLevel->originalDifferences) {
    const int index = difference->Index();
    const auto& upper = difference->collider->Require<PolygonCollider>();
    // The loop walks the upper picture's differences; the lower counterpart is looked up by the
    // same index and has a collider, and so a tap point, of its own. The reported box is that of
    // the upper one alone.
    const auto& lower = gameplay.GetDifference(index, false)->collider->Require<PolygonCollider>();
    level.differences.push_back({.index = index,
                                 .found = gameplay.IsFound(index),
                                 .upper = PointInside(upper),
                                 .lower = PointInside(lower),
                                 .box = BoxOf(upper.Bounds())});
  }
  return level;
}

}  // namespace

// Each manager is asked only if its instance exists; otherwise its fields keep their defaults. The
// hints come from the user data and are read every time.
GameState ReadGameState() {
  GameState state;
  state.hints = Pexo::UserData::GetHintAmount();
  if (const auto game = Pexo::GameManager::Instance) state.status = EnumName(game->GetGameStatus());
  if (const auto ui = Pexo::UIManager::Instance) {
    state.menu = EnumName(ui->activeMenu);
    state.popup = EnumName(ui->GetActivePopup());
    for (const Pexo::PanelName panel : ui->activePanels) state.panels.push_back(EnumName(panel));
  }
  if (const auto gameplay = GameplayManager::Instance) {
    state.lives = gameplay->GetCurrentHealth();
    // A level that is loaded but not shown is left out, so `level` stays empty and `zoom` keeps
    // its default.
    if (gameplay->activeLevel && gameplay->IsLevelShown()) {
      state.zoom = gameplay->GetLevel(true).GetNode().LocalScale().y;
      state.level = ReadLevel(*gameplay);
    }
  }
  return state;
}

}  // namespace Glimmet::Drive
