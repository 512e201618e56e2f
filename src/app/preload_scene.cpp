#include "app/preload_scene.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"

namespace Glimmet::App {
namespace {

constexpr Color kBackground = Color::Hex(0xF5F2FF);
constexpr float kCameraSize = 19.50515f;
constexpr float kLogoSize = 7;

}  // namespace

void BuildPreloadScene() {
  Camera& camera = Node::Create("Camera").Add<Camera>();
  camera.SetOrthographicSize(kCameraSize);
  camera.SetBackgroundColor(kBackground);
  Node::Create("Logo").Add<SpriteRenderer>(Sprites::Get("logo")).SetSize(Vec2(kLogoSize));
}

}  // namespace Glimmet::App
