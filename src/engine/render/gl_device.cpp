#include "engine/render/gl_device.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/base/fatal_error.h"
#include "engine/host/heap.h"
#include "engine/render/damage.h"

namespace Glimmet {
namespace {

constexpr int kLargeTexturePixels = 512 * 512;
/// Of each channel of a colour target.
constexpr float kSteps = 255;
/// About a level picture: the making of fresh memory for it takes about as long as a frame.
constexpr int kKeptSparePixels = 1 << 20;
/// How the rasteriser lays out a texture in the memory that it asks of the heap: its width rounded up to its blocks of
/// pixels, its rows to a cache line, and its height to its blocks; the start is aligned to a cache line too. Memory
/// readied as it asks for it is the piece of the heap that the allocator will hand it.
constexpr int kDriverBlockSide = 4;
constexpr size_t kDriverCacheLine = 64;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec4 placement;
uniform vec2 texelScale;
out vec2 uv;
out vec4 tint;
void main() {
  uv = texel * texelScale;
  tint = color;
  gl_Position = vec4(position * placement.xy + placement.zw, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D image;
uniform vec2 glyphRamp;
uniform vec4 ringColor;
uniform vec4 outlineColor;
uniform mat3 grading;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
  result = vec4(1.0);
#if PICTURE
  result = texture(image, uv);
#elif GLYPH
  result = vec4(clamp(texture(image, uv).r * glyphRamp.x + glyphRamp.y, 0.0, 1.0));
#elif RING
  // The ring's measures come as its colour.
  vec2 cover = clamp(tint.yz + 0.5 - abs(length(uv) - tint.x), 0.0, 1.0);
  result = ringColor * cover.x + outlineColor * (cover.y - cover.x);
#endif
#if TINTED
  result *= tint;
#endif
#if GRADED
  result.rgb = clamp(result.rgb * grading, 0.0, result.a);
#endif
})";

/// A framebuffer that is the target, for drawing and for reading, while it lives.
class TextureTarget {
 public:
  explicit TextureTarget(GLuint texture) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  TextureTarget(const TextureTarget&) = delete;
  TextureTarget& operator=(const TextureTarget&) = delete;
  ~TextureTarget() { glDeleteFramebuffers(1, &framebuffer); }

 private:
  GLuint framebuffer = 0;
};

GLenum GlFormatOf(Texture::Format format) {
  return format == Texture::Format::Color ? GL_RGBA8 : GL_R8;
}

class GlTexture : public TextureStorage {
 public:
  GlTexture(GLenum format, int width, int height) : format(format), width(width), height(height) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override { glDeleteTextures(1, &id); }

  using TextureStorage::Changed;

  GLuint Id() const { return id; }
  int Pixels() const { return width * height; }
  bool Is(GLenum otherFormat, int otherWidth, int otherHeight) const {
    return format == otherFormat && width == otherWidth && height == otherHeight;
  }

  std::vector<uint8_t> Read() const override {
    std::vector<uint8_t> bytes(sizeof(Pixel) * width * height);
    const TextureTarget target(id);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
  }

 private:
  GLuint id = 0;
  GLenum format;
  int width;
  int height;
};

/// Erases the entries that `shouldGo` picks. Those whose memory came from the heap leave free pieces in the middle of
/// it, whose pages the allocator would keep.
template <class Entries, class Predicate>
void LetGo(Entries& entries, Predicate shouldGo) {
  bool wasOnHeap = false;
  std::erase_if(entries, [&](const auto& entry) {
    if (!shouldGo(entry)) return false;
    wasOnHeap = wasOnHeap || entry.IsOnHeap();
    return true;
  });
  if (wasOnHeap) GiveBackFreePages();
}

GLuint IdOf(const Texture::Level& level) {
  return static_cast<const GlTexture&>(*level.storage).Id();
}

GLuint Link(const std::string& preamble) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, body] : {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    const char* sources[] = {preamble.c_str(), body};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw FatalError("The graphics driver cannot compile OpenGL ES 3.0 shaders");
  return program;
}

/// On the target's steps: a whole clear rounds a colour to the nearest step, but a shape in that colour, as a clear
/// that is cut short is painted, is rounded otherwise, and only a colour on a step gives that step either way.
Vec3 BackgroundOf(const ViewStyle& style) {
  Vec3 color(style.background.r, style.background.g, style.background.b);
  if (style.colorPass) {
    const auto& rows = style.colorPass->rows;
    color = {glm::dot(rows[0], color), glm::dot(rows[1], color), glm::dot(rows[2], color)};
  }
  return glm::round(glm::clamp(color, 0.0f, 1.0f) * kSteps) / kSteps;
}

void Clear(const ViewStyle& style) {
  const Vec3 color = BackgroundOf(style);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FramesInFlight::~FramesInFlight() {
  glDeleteSync(static_cast<GLsync>(lastFrame));
}

void FramesInFlight::Present() {
  const GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (lastFrame) {
    glClientWaitSync(static_cast<GLsync>(lastFrame), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(static_cast<GLsync>(lastFrame));
  }
  lastFrame = frame;
}

void FramesInFlight::AwaitPainted() {
  if (lastFrame) glClientWaitSync(static_cast<GLsync>(lastFrame), 0, GL_TIMEOUT_IGNORED);
}

GlDevice::GlDevice() {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  const auto describe = [](GLuint index, int floats, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
  };
  describe(0, 2, offsetof(DrawVertex, position));
  describe(1, 2, offsetof(DrawVertex, texel));
  describe(2, 4, offsetof(DrawVertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GlDevice::~GlDevice() {
  glDeleteSync(static_cast<GLsync>(unsampled));
  for (const auto& [key, program] : programs) glDeleteProgram(program.id);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void GlDevice::Draw(const DrawData& data, const ViewStyle& style, Vec2 corner, Vec2 windowSize,
                    std::optional<Rect> damage) {
  glViewport(corner.x, corner.y, data.size.x, data.size.y);
  if (damage) {
    // The driver paints a clear that is cut short as a shape, at about the cost of a copy, and each one sets up much of
    // its state again: so the background is painted as one batch of opaque rectangles, and only where no copy will
    // cover it. A pixel under an opaque copy ends as the copy's texel whatever lay beneath it, and what is drawn over
    // it is drawn in both frames alike.
    const Vec4 background(BackgroundOf(style), 1);
    DrawData clear{.size = data.size};
    for (const Rect& part : Uncovered(*damage, data.covered)) {
      for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        clear.vertices.push_back({.position = part.Min() + part.Size() * at, .color = background});
    }
    clear.batches.push_back({.isCopy = true, .vertexCount = static_cast<int>(clear.vertices.size())});
    // In the colour that the background has after the colour pass.
    if (!clear.vertices.empty()) DrawBatches(clear, {}, false);
    DrawBatches(data, style, false, *damage);
    return;
  }
  if (data.size != windowSize) {
    Clear({});
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, data.size.x, data.size.y);
  }
  Clear(style);
  glDisable(GL_SCISSOR_TEST);
  DrawBatches(data, style, false);
}

Picture GlDevice::DrawToPicture(const DrawData& data, const ViewStyle& style) {
  Picture picture(data.size.x, data.size.y);
  const GlTexture texture(GL_RGBA8, picture.Width(), picture.Height());
  const TextureTarget target(texture.Id());
  glViewport(0, 0, picture.Width(), picture.Height());
  Clear(style);
  // The clear makes it opaque, and rounding in the blend must not undo that.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  DrawBatches(data, style, true);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

PictureInBands GlDevice::BeginPicture(int width, int height, int bandRows) {
  // One band's target, painted again for each band: a whole picture's would stay in the driver's memory. The next
  // picture paints on it again, for fresh memory would lengthen the frame that begins it.
  bandRows = std::min(bandRows, height);
  const bool isSpare =
      pictureTarget.use_count() == 1 && static_cast<const GlTexture&>(*pictureTarget).Is(GL_RGBA8, width, bandRows);
  if (!isSpare) pictureTarget = std::make_shared<GlTexture>(GL_RGBA8, width, bandRows);
  PictureInBands picture{.width = width, .height = height, .bandRows = bandRows, .target = pictureTarget};
  picture.bytes.reserve(sizeof(Pixel) * width * height);
  return picture;
}

void GlDevice::ReadPicture(PictureInBands& picture) {
  const size_t stride = sizeof(Pixel) * picture.width;
  const int read = static_cast<int>(picture.bytes.size() / stride);
  if (read == picture.paintedRows) return;
  const TextureTarget target(static_cast<const GlTexture&>(*picture.target).Id());
  picture.bytes.resize(picture.paintedRows * stride);
  glReadPixels(0, 0, picture.width, picture.paintedRows - read, GL_RGBA, GL_UNSIGNED_BYTE,
               &picture.bytes[read * stride]);
  // The clear made it opaque, but rounding in the blend may have undone that. Masking alpha while painting would
  // need shaders of its own, compiled in the middle of play.
  for (size_t alpha = read * stride + offsetof(Pixel, a); alpha < picture.bytes.size(); alpha += sizeof(Pixel))
    picture.bytes[alpha] = 255;
}

bool GlDevice::ContinuePicture(PictureInBands& picture, const DrawData& data, const ViewStyle& style) {
  ReadPicture(picture);
  if (picture.paintedRows == picture.height) return true;

  const TextureTarget target(static_cast<const GlTexture&>(*picture.target).Id());
  // The band's first row falls on the target's first.
  glViewport(0, -picture.paintedRows, picture.width, picture.height);
  static_cast<GlTexture&>(*picture.target).Changed();
  Clear(style);
  DrawBatches(data, style, true);
  // Painted in the rest after this frame, rather than with the next frame's drawing, which its read would wait for.
  glFlush();
  picture.paintedRows += std::min(picture.bandRows, picture.height - picture.paintedRows);
  return false;
}

void GlDevice::Rehearse(const Material& material, bool isCopy, const ViewStyle& style) {
  constexpr int kCorners = 3;
  DrawBatches({Vec2(1), std::vector<DrawVertex>(kCorners), {{material, isCopy, 0, kCorners}}}, style, false);
}

void GlDevice::LetGoOnceUnsampled(const std::function<bool(const LargeTexture&)>& shouldGo) {
  const size_t before = leaving.size();
  for (LargeTexture& large : largeTextures) {
    if (!shouldGo(large)) continue;
    isLeavingOnHeap = isLeavingOnHeap || large.IsOnHeap();
    leaving.push_back(std::move(large.storage));
  }
  if (leaving.size() == before) return;
  std::erase_if(largeTextures, [](const LargeTexture& large) { return !large.storage; });
  // Copied as a level's picture is, whose shader is compiled by then: only a draw that samples binds anew.
  if (!blank) blank = Texture::Create(Picture(1, 1, Pixel{.a = 255}));
  Rehearse({.texture = blank.get()}, true, {});
  glDeleteSync(static_cast<GLsync>(unsampled));
  unsampled = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void GlDevice::LetGoUnsampled() {
  if (!unsampled || glClientWaitSync(static_cast<GLsync>(unsampled), 0, 0) == GL_TIMEOUT_EXPIRED) return;
  glDeleteSync(static_cast<GLsync>(std::exchange(unsampled, nullptr)));
  leaving.clear();
  if (std::exchange(isLeavingOnHeap, false)) GiveBackFreePages();
}

size_t GlDevice::Upload(Texture& texture, Texture::Level& level, size_t byteBudget) {
  if (!level.IsStale()) return 0;
  const bool isColor = texture.GetFormat() == Texture::Format::Color;
  if (!level.storage) level.storage = Allocate(GlFormatOf(texture.GetFormat()), level.width, level.height);
  const size_t stride = level.bytes.size() / level.height;
  const int rows = std::clamp<size_t>(byteBudget / stride, 1, level.staleTo - level.staleFrom);
  glBindTexture(GL_TEXTURE_2D, IdOf(level));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, level.staleFrom, level.width, rows, isColor ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  &level.bytes[level.staleFrom * stride]);
  static_cast<GlTexture&>(*level.storage).Changed();
  level.staleFrom += rows;
  if (!isColor) return rows * stride;
  if (!level.IsStale()) {
    level.bytes = std::vector<uint8_t>();
  } else if (level.width * level.height >= kLargeTexturePixels) {
    // The rows that the device has are read from it (`Texture::ReadPixels`), so a large level's bytes and its storage
    // are not both whole while it is sent.
    GiveBackPages(std::span(level.bytes).first(level.staleFrom * stride));
  }
  return rows * stride;
}

std::shared_ptr<TextureStorage> GlDevice::Allocate(unsigned format, int width, int height) {
  if (width * height < kLargeTexturePixels) return std::make_shared<GlTexture>(format, width, height);
  if (const auto spare = SpareOf(format, width, height); spare != largeTextures.end()) {
    spare->keptUntil = std::numeric_limits<double>::infinity();
    return spare->storage;
  }
  const auto isSpare = [](const LargeTexture& large) { return large.storage.use_count() == 1; };
  const auto ready = std::ranges::find_if(
      readyStorages, [&](const ReadyStorageMemory& memory) { return memory.Is(format, width, height); });
  if (ready == readyStorages.end()) {
    // A spare never lives beside fresh memory.
    LetGo(largeTextures, isSpare);
    return largeTextures.emplace_back(std::make_shared<GlTexture>(format, width, height)).storage;
  }
  std::shared_ptr<GlTexture> storage;
  const bool onHeap = ready->memory.Holds();
  ready->memory.HandOver([&] { storage = std::make_shared<GlTexture>(format, width, height); });
  readyStorages.erase(ready);
  // Nor beside readied memory; letting them go gives back free pieces of the heap, which must not take the readied one.
  LetGo(largeTextures, isSpare);
  return largeTextures.emplace_back(LargeTexture{.storage = std::move(storage), .onHeap = onHeap}).storage;
}

std::vector<GlDevice::LargeTexture>::iterator GlDevice::SpareOf(unsigned format, int width, int height) {
  return std::ranges::find_if(largeTextures, [&](const LargeTexture& large) {
    return large.storage.use_count() == 1 && static_cast<const GlTexture&>(*large.storage).Is(format, width, height);
  });
}

void GlDevice::ReadyStorage(Texture::Format textureFormat, int width, int height, double until) {
  if (width * height < kLargeTexturePixels) return;
  const GLenum format = GlFormatOf(textureFormat);
  const auto isOfShape = [&](const ReadyStorageMemory& memory) { return memory.Is(format, width, height); };
  if (std::ranges::any_of(readyStorages, isOfShape)) return;
  if (SpareOf(format, width, height) != largeTextures.end()) return;
  const auto roundedUp = [](size_t value, size_t step) { return (value + step - 1) / step * step; };
  const size_t pixelBytes = format == GL_RGBA8 ? sizeof(Pixel) : 1;
  const size_t stride = roundedUp(roundedUp(width, kDriverBlockSide) * pixelBytes, kDriverCacheLine);
  const size_t bytes = stride * roundedUp(height, kDriverBlockSide);
  readyStorages.push_back({format, width, height, ReadyMemory(bytes, kDriverCacheLine), until});
  firstSpareDue = std::min(firstSpareDue, until);
}

void GlDevice::KeepSpareUntil(std::shared_ptr<TextureStorage> storage, double until) {
  const auto large = std::ranges::find(largeTextures, storage, &LargeTexture::storage);
  if (large == largeTextures.end()) return;
  // Fresh memory for a smaller one costs a frame little.
  if (static_cast<const GlTexture&>(*storage).Pixels() < kKeptSparePixels) {
    const TextureStorage* const letGo = std::exchange(storage, nullptr).get();
    LetGoOnceUnsampled([letGo](const LargeTexture& other) { return other.storage.get() == letGo; });
  } else {
    large->keptUntil = until;
    firstSpareDue = std::min(firstSpareDue, until);
  }
}

void GlDevice::LetGoSparesDue(double now) {
  LetGoUnsampled();
  if (now < firstSpareDue) return;
  LetGoOnceUnsampled(
      [now](const LargeTexture& large) { return large.storage.use_count() == 1 && large.keptUntil <= now; });
  LetGo(readyStorages, [now](const ReadyStorageMemory& memory) { return memory.keptUntil <= now; });
  firstSpareDue = std::numeric_limits<double>::infinity();
  for (const LargeTexture& large : largeTextures) firstSpareDue = std::min(firstSpareDue, large.keptUntil);
  for (const ReadyStorageMemory& memory : readyStorages) firstSpareDue = std::min(firstSpareDue, memory.keptUntil);
}

void GlDevice::DrawBatches(const DrawData& data, const ViewStyle& style, bool topRowFirst, std::optional<Rect> within) {
  glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(DrawVertex), data.vertices.data(), GL_STREAM_DRAW);
  const float up = topRowFirst ? -1 : 1;
  for (const DrawBatch& batch : data.batches) {
    // A triangle that reaches into the box lies inside it, and is drawn whole, without a scissor, as in a frame that is
    // painted whole; one that lies outside is left out, and a batch with none costs the driver nothing.
    const std::vector<std::pair<int, int>> runs =
        within ? RunsWithin(data, batch, *within) : std::vector{std::pair(batch.firstVertex, batch.vertexCount)};
    if (runs.empty()) continue;
    const Program& program = ProgramFor(batch, style.colorPass.has_value());
    glUseProgram(program.id);
    glUniform4f(program.placement, 2 / data.size.x, 2 / data.size.y * up, -1, -up);
    if (style.colorPass) glUniformMatrix3fv(program.grading, 1, GL_FALSE, &style.colorPass->rows[0].x);
    Apply(batch.material, program);
    batch.isCopy ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    for (const auto& [first, count] : runs) glDrawArrays(GL_TRIANGLES, first, count);
  }
}

void GlDevice::Apply(const Material& material, const Program& program) {
  if (material.ring) {
    glUniform2f(program.texelScale, 1, 1);
    glUniform4fv(program.ringColor, 1, &material.ring->ringColor.x);
    glUniform4fv(program.outlineColor, 1, &material.ring->outlineColor.x);
  } else if (material.texture) {
    Texture::Level& level = material.texture->Levels()[material.level];
    Upload(*material.texture, level);
    glBindTexture(GL_TEXTURE_2D, IdOf(level));
    glUniform2f(program.texelScale, 1.0f / (level.width << material.level), 1.0f / (level.height << material.level));
    glUniform2f(program.glyphRamp, material.glyphRamp.x, material.glyphRamp.y);
  }
}

const GlDevice::Program& GlDevice::ProgramFor(const DrawBatch& batch, bool graded) {
  const Texture* texture = batch.material.texture;
  const bool glyph = texture && texture->GetFormat() == Texture::Format::Glyphs;
  const std::pair<const char*, bool> features[] = {{"PICTURE", texture && !glyph},
                                                   {"GLYPH", glyph},
                                                   {"RING", batch.material.ring.has_value()},
                                                   {"TINTED", !(batch.isCopy && texture) && !batch.material.ring},
                                                   {"GRADED", graded}};
  unsigned key = 0;
  for (const auto& [name, on] : features) key = key * 2 + on;

  Program& program = programs[key];
  if (program.id == 0) {
    std::string preamble = "#version 300 es\n";
    for (const auto& [name, on] : features) preamble += std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    const GLuint id = Link(preamble);
    const auto find = [id](const char* name) { return glGetUniformLocation(id, name); };
    program = {id,
               find("placement"),
               find("texelScale"),
               find("glyphRamp"),
               find("ringColor"),
               find("outlineColor"),
               find("grading")};
  }
  return program;
}

}  // namespace Glimmet
