#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/routine/task.h"

namespace Glimmet {

class Camera;
class Display;
class Texture;

/// Draws the scene. Without a display it does nothing, and starts no graphics context, until a capture needs one.
class Graphics {
 public:
  /// Draws the frames on `display`, which must outlive the application. Call it before the first frame or capture.
  static void Attach(Display& display);

  /// For the runtime: shows the main camera's view, unless it would look as the last frame did.
  static void DrawFrame();
  /// The display lost its contents or changed its size.
  static void Invalidate();
  /// How many draw calls the last `DrawFrame` made, counting the clear; 0 when it skipped the frame.
  static int LastDrawCalls();

  /// What a camera sees, at any size; black for no camera.
  static Picture Capture(const Camera* camera, int width, int height);
  /// The same, drawn and read back a band of rows in each of the next frames, one capture after the other, so that
  /// no frame holds up play. The camera's view must not change meanwhile. Fails if the camera goes first.
  static Task<Picture> CaptureOverFrames(const Camera& camera, int width, int height);

  /// Sends a texture to the graphics device a slice each frame, so that drawing it later causes no hitch.
  static void Preload(const std::shared_ptr<Texture>& texture);
  /// The same for a full-size level that was made again (`Texture::Approach`): once no frame or capture has drawn it
  /// for a while, it is let go again.
  static void PreloadMadeAgain(const std::shared_ptr<Texture>& texture);
  /// Readies the graphics device's memory for a full size that is being made again, unless another of its shape may
  /// hand its storage on, so that sending it makes no fresh memory.
  static void ReadyForFullSize(Texture& texture);
};

}  // namespace Glimmet
