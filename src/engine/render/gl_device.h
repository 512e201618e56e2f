#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/host/heap.h"
#include "engine/render/color_matrix.h"
#include "engine/render/draw_batch.h"
#include "engine/render/picture.h"

namespace Glimmet {

/// What holds for all that one view draws.
struct ViewStyle {
  Color background = Color::Black();
  std::optional<ColorMatrix> colorPass;

  bool operator==(const ViewStyle&) const = default;
};

/// A picture that is painted and read back a band of rows at a time, from the top, so that no frame waits for all of
/// it and its memory is touched a band at a time.
struct PictureInBands {
  int width = 0;
  int height = 0;
  int bandRows = 0;
  std::shared_ptr<TextureStorage> target;
  int paintedRows = 0;
  /// Of the rows read back so far.
  std::vector<uint8_t> bytes;
};

/// Presents frames to the rasteriser as a swap chain does: a frame's work is sent off, and only the frame before it is
/// waited for, so that the next frame is put together while this one is painted. Whatever is read back later still
/// sees the whole frame. Its context must be current for as long as it lives.
class FramesInFlight {
 public:
  FramesInFlight() = default;
  FramesInFlight(const FramesInFlight&) = delete;
  FramesInFlight& operator=(const FramesInFlight&) = delete;
  ~FramesInFlight();

  void Present();
  /// Until the frames presented so far are painted.
  void AwaitPainted();

 private:
  /// The fence after the frame that was presented last.
  void* lastFrame = nullptr;
};

/// Paints draw data with OpenGL ES 3.0. A context must be current for as long as it lives.
///
/// It is tuned for a software rasteriser, where each instruction for each pixel counts: every batch gets the least
/// shader that can paint it, each level of a texture is a texture of its own that is sampled without derivatives, and
/// the colour pass, being linear, is folded into the shaders in place of a second trip over the screen.
class GlDevice {
 public:
  GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  ~GlDevice();

  /// Paints into the window, at `corner` pixels from its bottom left. What the view leaves of `windowSize` is black.
  /// With a `damage` box of whole pixels in the view, only that box is painted, over a window that holds the view as
  /// it was, and the rest keeps its pixels.
  void Draw(const DrawData& data, const ViewStyle& style, Vec2 corner, Vec2 windowSize,
            std::optional<Rect> damage = std::nullopt);
  Picture DrawToPicture(const DrawData& data, const ViewStyle& style);
  PictureInBands BeginPicture(int width, int height, int bandRows);
  /// Reads back the rows painted since the last read. A read waits for all that the rasteriser has been given, so it
  /// comes before a frame's own drawing, when the band painted the frame before has had the rest between to finish.
  void ReadPicture(PictureInBands& picture);
  /// Reads back what is left to read, and paints the next band of `data`, which is sent to be painted at once. Answers
  /// whether the picture is whole.
  bool ContinuePicture(PictureInBands& picture, const DrawData& data, const ViewStyle& style);
  /// Paints a triangle without area, which makes the driver compile all that such a batch needs.
  void Rehearse(const Material& material, bool isCopy, const ViewStyle& style);

  /// Keeps that storage, once nothing else holds it, as a spare for a texture of its shape only until the time `until`
  /// if it is as large as a level picture, and else not at all: its memory goes then.
  void KeepSpareUntil(std::shared_ptr<TextureStorage> storage, double until);
  /// Readies memory for the storage of a large texture of that shape that is on its way, unless a spare of its shape
  /// waits for it, so that the making of its storage costs no fresh pages. Unless a texture of the shape takes it by
  /// the time `until`, the memory goes again.
  void ReadyStorage(Texture::Format format, int width, int height, double until);
  /// Lets go the spares that were kept until `now` or earlier, and the memory readied until then; the storages let go
  /// before go once the driver has painted what sampled them.
  void LetGoSparesDue(double now);

  /// Sends stale rows of the level, about `byteBudget` bytes at most, and answers how many bytes it sent.
  size_t Upload(Texture& texture, Texture::Level& level, size_t byteBudget = SIZE_MAX);

 private:
  struct Program {
    unsigned id = 0;
    int placement = -1;
    int texelScale = -1;
    int glyphRamp = -1;
    int ringColor = -1;
    int outlineColor = -1;
    int grading = -1;
  };

  /// Fresh memory for a large texture can take longer than a frame, so a spare one of the same shape is used again.
  std::shared_ptr<TextureStorage> Allocate(unsigned format, int width, int height);
  /// Leaves out the batches that lie outside `within`.
  void DrawBatches(const DrawData& data, const ViewStyle& style, bool topRowFirst,
                   std::optional<Rect> within = std::nullopt);
  void Apply(const Material& material, const Program& program);
  const Program& ProgramFor(const DrawBatch& batch, bool graded);

  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  std::map<unsigned, Program> programs;
  struct LargeTexture {
    std::shared_ptr<TextureStorage> storage;
    double keptUntil = std::numeric_limits<double>::infinity();
    /// The driver took its memory from the heap, readied for it.
    bool onHeap = false;

    bool IsOnHeap() const { return onHeap; }
  };
  /// Those that only this list still holds are spare.
  std::vector<LargeTexture> largeTextures;
  std::vector<LargeTexture>::iterator SpareOf(unsigned format, int width, int height);
  /// Lets go the large storages that `shouldGo` picks. The driver holds the textures that the last draws sampled until
  /// a later draw samples others and is painted, so a storage let go in a still level, as a capture's is, would keep
  /// its memory until the next change on screen: a triangle without area that samples a blank pixel is drawn, and the
  /// storages are held only until it is painted (`LetGoUnsampled`), when deleting them frees their memory at once.
  void LetGoOnceUnsampled(const std::function<bool(const LargeTexture&)>& shouldGo);
  /// Lets go the storages that wait for that triangle, once it is painted. It holds up no frame.
  void LetGoUnsampled();
  struct ReadyStorageMemory {
    unsigned format = 0;
    int width = 0;
    int height = 0;
    ReadyMemory memory;
    double keptUntil = 0;

    bool IsOnHeap() const { return memory.Holds(); }
    bool Is(unsigned otherFormat, int otherWidth, int otherHeight) const {
      return format == otherFormat && width == otherWidth && height == otherHeight;
    }
  };
  std::vector<ReadyStorageMemory> readyStorages;
  /// Until then, no spare and no readied memory is due: a still frame need not look.
  double firstSpareDue = std::numeric_limits<double>::infinity();
  /// The band of the last picture painted over frames.
  std::shared_ptr<TextureStorage> pictureTarget;
  /// Large storages let go, until the driver has painted a draw that samples none of them, and what that draw samples.
  std::vector<std::shared_ptr<TextureStorage>> leaving;
  bool isLeavingOnHeap = false;
  void* unsampled = nullptr;
  std::shared_ptr<Texture> blank;
};

}  // namespace Glimmet
