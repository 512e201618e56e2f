// The renderer on its own: two zooming pictures in rounded windows, with rings and a header.

#include <cmath>

#include "bench/benchmarks.h"
#include "drive/scripted_host.h"
#include "engine/render/ring_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/ui_builder.h"
#include "support/temp_folder.h"

namespace Glimmet::Bench {
namespace {

// Each copy carries this many rings, set along a diagonal: ring 0 stands at (-4, -2) and ring 4 at
// (4, 2).
constexpr int kRings = 5;
// Frames that run before the measured ones, so that the scene's first build and first drawing stay
// out of the figures.
constexpr int kWarmUpFrames = 30;

// The mask sits on the window node, which keeps its place and scale, and the picture and rings
// hang below the copy. The copy is what comes back, so scaling it zooms the content inside a
// window that stays the same size.
Node& AddPictureWindow(Node& root, const Sprite& picture, float y) {
  Node& window = root.AddChild("Window");
  window.SetLocalPosition({0, y, 0});
  window.Add<SpriteMask>(picture.Size(), 0.45f);
  Node& copy = window.AddChild("Copy");
  copy.Add<SpriteRenderer>(picture);
  for (int i = 0; i < kRings; ++i) {
    Node& ring = copy.AddChild("Ring");
    ring.SetLocalPosition({i * 2 - 4, i - 2, 0});
    ring.SetLocalScale(2);
    ring.Add<RingRenderer>().SetRingColor(Color::Hex(0x3CCB78));
  }
  return copy;
}

void AddHeader(Node& root) {
  Node& canvas = AddCanvas(root, "Header", 1).GetNode();
  AddLabel(canvas, "Title", Place::Top({0, -100}, {500, 100}), "Level 7", {.size = 64}, Color::Black());
  AddImage(canvas, "Lives", Place::TopLeft({40, -90}, {128, 128}), Sprites::Get("heart"));
  AddImage(canvas, "Settings", Place::TopRight({-40, -90}, {112, 112}), Sprites::Get("icon_gear"));
  AddImage(canvas, "Bar", Place::Top({0, -260}, {820, 100}), Sprites::Get("pill"));
  AddImage(canvas, "Hint", Place::Bottom({0, 200}, {208, 208}), Sprites::Get("circle"), Color::Hex(0xFFA72E));
}

}  // namespace

void MeasureDrawing(const Run& run) {
  // The scene's build function fills this by reference when the host loads the scene, so it stands
  // empty until then and must be declared before the host.
  std::vector<Ref<Node>> copies;
  const auto build = [&] {
    Node& root = Node::Create("Root");
    root.Add<Camera>().SetOrthographicSize(18.85f);
    const Sprite picture = Sprite::Of(Texture::Create(Picture(1650, 1100, {192, 96, 48, 255})), 100);
    for (const float y : {5.75f, -5.75f}) copies.push_back(AddPictureWindow(root, picture, y));
    AddHeader(root);
  };
  const TempFolder folder;
  Drive::ScriptedHost host({.launch = {.dataFolder = folder.Path()}, .realTime = true}, {.scenes = {{"Bench", build}}});
  host.Step(kWarmUpFrames);
  // The result is dropped on purpose: the call only ends the warm-up's figures, so that the next
  // one covers the zoom alone.
  host.TakeStats();

  const int frames = run.isShort ? 30 : 300;
  for (int frame = 0; frame < frames; ++frame) {
    // The scale swings between 1 and 3 in about 63 frames: 1 at frame 0, 3 near frame 31, then
    // back. A short run of 30 frames thus sees one growth, up to about 2.97.
    for (const Ref<Node>& copy : copies) copy->SetLocalScale(2 - std::cos(frame * 0.1f));
    host.Step();
  }
  Report("renderer alone: frame while zooming", host.TakeStats().Percentile(0.5), "ms", run.floor.frameMs, 2.5);
  // No node is touched from here on, so these frames show what the renderer spends on a picture
  // that does not change.
  host.Step(frames);
  Report("renderer alone: frame with nothing moving", host.TakeStats().Percentile(0.5), "ms", run.floor.frameMs, 0.15);
}

}  // namespace Glimmet::Bench
