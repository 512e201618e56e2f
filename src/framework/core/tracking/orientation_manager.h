#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// Tells its listeners when the screen turns or changes size, judged from the framework's canvas, on which it sits.
/// In a scene that allows both portrait and landscape, it also makes the rotation obey the device's rotation lock.
class OrientationManager final : public Component {
 public:
  /// Called with Portrait or LandscapeLeft, and the screen's size in pixels.
  using ChangeListener = Listener<ScreenOrientation, Vec2>;

  static void Init();

  static ScreenOrientation CurrentOrientation();
  static Vec2 ScreenSize();

  static void AddListener(ChangeListener listener);
  static void RemoveListener(const ChangeListener& listener);
  static void AddPersistentListener(ChangeListener listener);
  static void RemovePersistentListener(const ChangeListener& listener);

  /// Locks the screen to portrait or landscape, whichever it shows now, or lifts that lock.
  static void SetAutoRotation(bool active);
  /// Replaces the orientations that the scene allows.
  static void SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);

 private:
  void OnEnable() override;
  void Update() override;
  void OnResized() { ResumeUpdates(); }
};

}  // namespace Glimmet::Vorn::Ostrel::Core
