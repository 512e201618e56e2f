#include "engine/render/graphics.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

#include "engine/base/statics.h"
#include "engine/host/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_device.h"
#include "engine/render/scene_painter.h"
#include "engine/render/shader_warm_up.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/time.h"

namespace Glimmet {
namespace {

constexpr size_t kPreloadBytesPerFrame = 1 << 20;
/// Under half of the screen's pixels, so that a band costs a frame less than the screen does.
constexpr int kCapturePixelsPerFrame = 1 << 18;
/// A full size that was made again is let go once no frame or capture has drawn it for this many frames. One that the
/// screen asked for is kept while its texture is on show until it has not been shown for this long as well, for a
/// player's next pinch, which comes back to it; one made for a capture that the screen has not shown goes, with its
/// storage, as soon as no capture waits: should the screen ask for it later, it is made on readied memory as any other.
constexpr int kUndrawnFramesToLetGo = 15;
constexpr double kUnshownSecondsToLetGo = 1;
/// The device's storage of a full size that was let go waits this long for the next of its shape: the effects of finds
/// that follow each other take it over rather than fresh memory, which costs about a frame to make.
constexpr double kLetGoStorageKeptSeconds = 4;
/// A display that holds an older frame than this repaints all of it.
constexpr size_t kRepaintsRemembered = 3;
/// Memory readied for a full size waits this long for it, which covers its decoding on a busy machine.
constexpr double kReadyStorageKeptSeconds = 2;

struct CaptureInBands {
  Ref<const Camera> camera;
  int width = 0;
  int height = 0;
  TaskSource<Picture> result;
  std::optional<PictureInBands> picture;
};

struct GraphicsState {
  Display* display = nullptr;
  std::optional<GlDevice> device;
  DrawList list;
  std::deque<std::weak_ptr<Texture>> preloads;
  std::deque<CaptureInBands> captures;
  struct MadeAgain {
    std::weak_ptr<Texture> texture;
    int undrawnFrames = 0;
    /// Since it was made or last shown, for a full size that the screen asked for.
    std::optional<double> wantedAt;
    /// As the last frame found it.
    bool isWanted = false;
  };
  std::vector<MadeAgain> madeAgain;
  ShaderWarmUp warmUp;
  int lastDrawCalls = 0;
  bool hasShownAFrame = false;

  /// What the display shows.
  uint64_t shownRevision = 0;
  DrawData shownData;
  ViewStyle shownStyle;
  /// Of each batch of `shownData`.
  std::vector<uint64_t> shownContents;
  Vec2 shownWindowSize{};
  /// The boxes that the last presents painted, the latest first.
  std::deque<Rect> repainted;
};

Slot<GraphicsState> state;

GlDevice& Device() {
  if (!state->device) {
    if (state->display) {
      state->display->Create();
    } else {
      GlWindow::UseWindowlessContext();
    }
    state->device.emplace();
  }
  return *state->device;
}

/// Fills the draw list with the camera's view.
ViewStyle Paint(const Camera* camera, Vec2 size, float aspect, bool drawnAtOnce = false) {
  // Without a display nothing is sent to the graphics device ahead, and every picture is drawn at once.
  state->list.Begin(camera ? camera->View(aspect) : Rect{0, 0, 1, 1}, size, drawnAtOnce || !state->display);
  if (!camera) return {};
  PaintScene(state->list);
  return {camera->BackgroundColor(), camera->ColorPass()};
}

bool UsesNewPixels(const DrawData& data) {
  return std::ranges::any_of(data.batches, [](const DrawBatch& batch) {
    return batch.material.texture && batch.material.texture->Levels()[batch.material.level].IsStale();
  });
}

/// The box of the view that must be painted again for the display to show `data`; none when all of it must be.
std::optional<Rect> Repaint(const DrawData& data, const ViewStyle& style, std::span<const uint64_t> contents,
                            Vec2 windowSize) {
  const int age = state->display->BufferAge();
  // Only a view that fills its window is painted in part: the black around a smaller one is painted with each frame.
  const bool isAsShown = style == state->shownStyle && data.size == state->shownData.size &&
                         windowSize == state->shownWindowSize && data.size == windowSize;
  if (!isAsShown || age < 1 || age > std::ssize(state->repainted) + 1) return std::nullopt;
  Rect damage = Damage(state->shownData, state->shownContents, data, contents);
  // The frames presented since the one that the display holds changed it where they were painted.
  for (int older = 0; older < age - 1; ++older) damage = Union(damage, state->repainted[older]);
  damage = OverWholeTriangles(damage, data);
  if (damage == Rect::FromCorners({}, windowSize)) return std::nullopt;
  return damage;
}

void DrawIfDifferent() {
  const Rect viewport = state->display->Viewport();
  const Ref<Camera> camera = Camera::Main();
  const ViewStyle style = Paint(camera.Get(), viewport.Size(), camera ? camera->Aspect() : 1);
  const DrawData& data = state->list.Data();
  // Much that moves is out of view or transparent.
  if (style == state->shownStyle && data == state->shownData && !UsesNewPixels(data)) return;

  const Vec2 windowSize = state->display->SizeInPixels();
  const std::optional<Rect> damage = Repaint(data, style, ContentsOf(data), windowSize);
  if (!damage || !damage->IsEmpty()) {
    Device().Draw(data, style, viewport.Min(), windowSize, damage);
    // Nothing holds up the first frame.
    if (std::exchange(state->hasShownAFrame, true)) state->warmUp.Continue(Device(), style);
    state->display->Present();
    state->repainted.push_front(damage.value_or(Rect::FromCorners({}, data.size)));
    if (state->repainted.size() > kRepaintsRemembered) state->repainted.pop_back();
    state->lastDrawCalls = 1 + data.batches.size();
  }
  state->shownStyle = style;
  state->shownData = data;
  state->shownContents = ContentsOf(data);
  state->shownWindowSize = windowSize;
}

/// Whether another full size made again has storage on the device of the texture's shape.
bool HasStorageOfShape(Texture& texture, const GraphicsState::MadeAgain& madeAgain) {
  const std::shared_ptr<Texture> other = madeAgain.texture.lock();
  if (!other || other.get() == &texture) return false;
  const Texture::Level& full = texture.Levels()[0];
  const Texture::Level& otherFull = other->Levels()[0];
  return other->GetFormat() == texture.GetFormat() && otherFull.storage && !otherFull.IsStale() &&
         otherFull.width == full.width && otherFull.height == full.height;
}

/// A full size about to be sent takes over the storage of one of its shape that is no longer drawn nor wanted, which is
/// let go for it: so the two are not held at once, and no fresh memory is made.
void TakeOverUndrawnStorage(Texture& texture) {
  Texture::Level& full = texture.Levels()[0];
  if (full.storage || !full.IsStale()) return;
  const auto undrawn = std::ranges::find_if(state->madeAgain, [&](const GraphicsState::MadeAgain& madeAgain) {
    return !madeAgain.isWanted && madeAgain.undrawnFrames > 0 && HasStorageOfShape(texture, madeAgain);
  });
  if (undrawn == state->madeAgain.end()) return;
  const std::shared_ptr<Texture> other = undrawn->texture.lock();
  full.storage = other->Levels()[0].storage;
  other->LetGoFullSize();
  state->madeAgain.erase(undrawn);
}

/// Gives the number of bytes sent.
[[gnu::hot]] size_t ContinuePreloads() {
  size_t sent = 0;
  for (; !state->preloads.empty(); state->preloads.pop_front()) {
    const std::shared_ptr<Texture> texture = state->preloads.front().lock();
    if (!texture) continue;
    if (texture->IsReloadable()) TakeOverUndrawnStorage(*texture);
    for (Texture::Level& level : std::views::reverse(texture->Levels())) {
      if (sent < kPreloadBytesPerFrame) sent += Device().Upload(*texture, level, kPreloadBytesPerFrame - sent);
      if (level.IsStale()) return sent;
    }
    // A level made again is drawn in place of the copy that stood in for it.
    if (texture->IsReloadable()) state->shownRevision = 0;
  }
  return sent;
}

[[gnu::hot]] void LetGoUndrawnFullSizes() {
  const double now = Time::UnscaledElapsed();
  std::erase_if(state->madeAgain, [now](GraphicsState::MadeAgain& madeAgain) {
    const std::shared_ptr<Texture> texture = madeAgain.texture.lock();
    if (!texture) return true;
    // A still frame paints nothing, so what the screen shows is looked for in what it was last given.
    bool isOnShow = false;
    bool isShown = false;
    for (const DrawBatch& batch : state->shownData.batches) {
      if (batch.material.texture != texture.get()) continue;
      isOnShow = true;
      isShown = isShown || batch.material.level == 0;
    }
    if (isShown) madeAgain.wantedAt = now;
    madeAgain.undrawnFrames = texture->TakeFullSizeDrawn() || isShown ? 0 : madeAgain.undrawnFrames + 1;
    madeAgain.isWanted = isOnShow && madeAgain.wantedAt && now - *madeAgain.wantedAt < kUnshownSecondsToLetGo;
    const bool isCapturesOnly = !madeAgain.wantedAt && !texture->IsMakingFullSize();
    if (isCapturesOnly ? madeAgain.undrawnFrames == 0 || !state->captures.empty()
                       : madeAgain.undrawnFrames < kUndrawnFramesToLetGo || madeAgain.isWanted)
      return false;
    std::shared_ptr<TextureStorage> storage = texture->Levels()[0].storage;
    texture->LetGoFullSize();
    Device().KeepSpareUntil(std::move(storage), isCapturesOnly ? now : now + kLetGoStorageKeptSeconds);
    return true;
  });
  if (state->device) state->device->LetGoSparesDue(now);
}

/// The first capture in line gets a band painted, once the one painted the frame before has been read back.
[[gnu::hot]] void ContinueCaptures() {
  if (state->captures.empty()) return;
  CaptureInBands& capture = state->captures.front();
  if (!capture.camera) {
    capture.result.Fail("The camera is gone");
    state->captures.pop_front();
    return;
  }
  if (!capture.picture) {
    const int bandRows = std::max(kCapturePixelsPerFrame / capture.width, 1);
    capture.picture = Device().BeginPicture(capture.width, capture.height, bandRows);
  }
  const ViewStyle style = Paint(capture.camera.Get(), Vec2(capture.width, capture.height),
                                static_cast<float>(capture.width) / capture.height);
  // A band waits for the levels of detail that it needs, rather than keep a copy that stood in for one.
  if (state->list.HasStandIns()) return;
  if (!Device().ContinuePicture(*capture.picture, state->list.Data(), style)) return;
  capture.result.Succeed(Picture::FromBytes(capture.width, capture.height, std::move(capture.picture->bytes)));
  state->captures.pop_front();
}

}  // namespace

void Graphics::Attach(Display& display) {
  state->display = &display;
}

[[gnu::hot]] void Graphics::DrawFrame() {
  state->lastDrawCalls = 0;
  if (!state->captures.empty() && state->captures.front().picture)
    Device().ReadPicture(*state->captures.front().picture);
  size_t sent = 0;
  if (state->display) {
    if (const uint64_t revision = SceneTree::Get().Revision(); revision != state->shownRevision) {
      DrawIfDifferent();
      state->shownRevision = revision;
    }
    sent = ContinuePreloads();
    LetGoUndrawnFullSizes();
  }
  // A band of a capture costs about what a slice of a texture does, so a frame takes one or the other.
  if (sent == 0) ContinueCaptures();
}

void Graphics::Invalidate() {
  state->shownRevision = 0;
  state->shownData = {};
}

int Graphics::LastDrawCalls() {
  return state->lastDrawCalls;
}

Picture Graphics::Capture(const Camera* camera, int width, int height) {
  const ViewStyle style = Paint(camera, Vec2(width, height), static_cast<float>(width) / height, true);
  return Device().DrawToPicture(state->list.Data(), style);
}

Task<Picture> Graphics::CaptureOverFrames(const Camera& camera, int width, int height) {
  return state->captures.emplace_back(CaptureInBands{.camera = &camera, .width = width, .height = height})
      .result.GetTask();
}

void Graphics::Preload(const std::shared_ptr<Texture>& texture) {
  if (state->display && texture) state->preloads.push_back(texture);
}

void Graphics::PreloadMadeAgain(const std::shared_ptr<Texture>& texture) {
  if (!state->display) return;
  Preload(texture);
  // A capture waits for the full sizes that it draws; with none waiting, the screen asked for it.
  state->madeAgain.push_back(
      {.texture = texture,
       .wantedAt = state->captures.empty() ? std::optional(Time::UnscaledElapsed()) : std::nullopt});
}

void Graphics::ReadyForFullSize(Texture& texture) {
  if (!state->display || !state->device) return;
  // Whether it will take one over is known only when it is sent.
  if (std::ranges::any_of(state->madeAgain,
                          [&](const auto& madeAgain) { return HasStorageOfShape(texture, madeAgain); }))
    return;
  const Texture::Level& full = texture.Levels()[0];
  state->device->ReadyStorage(texture.GetFormat(), full.width, full.height,
                              Time::UnscaledElapsed() + kReadyStorageKeptSeconds);
}

}  // namespace Glimmet
