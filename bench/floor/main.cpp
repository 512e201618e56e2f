// The least that any program must do to show this game: clear a 540 x 1170 screen, draw a picture on it twice and
// present it, frame after frame as the game does: a present waits only for the frame before, as a swap chain lets it.
// Prints a line after its first frame, then one with the median frame (ms), the upload (ms) and the memory (MB).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

namespace {

constexpr int kPictureWidth = 1650;
constexpr int kPictureHeight = 1100;
constexpr int kFrames = 60;

// Needs no vertex buffer: the vertex numbers 0 to 3 give the corners (0,0), (1,0), (0,1) and
// (1,1), which as a triangle strip cover the whole viewport.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 uv;
out vec4 result;
void main() { result = texture(image, uv); })";

// OpenGL calls may return before their work is done. Without glFinish this would time little more
// than the handing over of commands.
template <class Work>
double Milliseconds(Work work) {
  const auto begin = std::chrono::steady_clock::now();
  work();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

SDL_Window* window = nullptr;

bool OpenContext() {
  // The override priority makes this win over a driver chosen in the environment. It has to be set
  // before SDL_Init, which picks the driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // SDL reads these attributes when it creates the window and the context, so they come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window = SDL_CreateWindow("", 0, 0, 540, 1170, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window);
}

// The sampler is never set, because a uniform starts at 0 and texture unit 0 is the one in use.
void UseProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  glUseProgram(program);
}

// Fills the default texture, as none is bound. The filter has to be set too: the initial one
// expects mipmaps, and without them the texture would be incomplete and sample as black.
void Upload(const std::vector<unsigned>& pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPictureWidth, kPictureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void DrawFrame() {
  glClear(GL_COLOR_BUFFER_BIT);
  // Each viewport keeps the picture's 3:2 shape, 516 x 344, with 12 pixels at either side of the
  // 540. The lower one ends at 251 + 344 = 595, which leaves 16 pixels below the upper.
  for (const int y : {251, 611}) {
    glViewport(12, y, 516, 344);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  SDL_GL_SwapWindow(window);
}

// The fence of the frame before. It has to exist before the first timed frame, so main sets one
// just ahead of the loop.
GLsync lastFrame = nullptr;

// Waits for the previous frame's fence and not for its own, so the processor may run one frame
// ahead of the graphics work. The flush makes sure that the new fence is sent off, since the next
// call will wait for it.
double PresentedFrameMilliseconds() {
  const auto begin = std::chrono::steady_clock::now();
  DrawFrame();
  const GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  glClientWaitSync(lastFrame, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(lastFrame);
  lastFrame = frame;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

int main(int, char**) {
  if (!OpenContext()) return std::printf("No OpenGL ES 3.0: %s\n", SDL_GetError()), 1;
  UseProgram();
  // On a little-endian machine the bytes are C0 60 30 FF: red 192, green 96, blue 48, opaque.
  const std::vector<unsigned> pixels(kPictureWidth * kPictureHeight, 0xFF3060C0);
  const double upload = Milliseconds([&] { Upload(pixels); });
  Milliseconds(DrawFrame);
  std::puts("shown");
  // The parent process times the first frame by this line. Output to a pipe is buffered, so
  // without the flush it would arrive only with the figures at the end.
  std::fflush(stdout);

  std::vector<double> frames(kFrames);
  lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  for (double& frame : frames) frame = PresentedFrameMilliseconds();
  std::ranges::sort(frames);
  long size = 0;
  long resident = 0;
  // The second number in statm counts resident pages, hence the page size: 10000 pages of 4096
  // bytes print as 40.96 MB.
  std::ifstream("/proc/self/statm") >> size >> resident;
  std::printf("%f %f %f\n", frames[kFrames / 2], upload, resident * sysconf(_SC_PAGESIZE) / 1e6);
}
