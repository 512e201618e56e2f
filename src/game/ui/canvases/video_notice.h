#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Glimmet::Pexo {

/// Tells the player for a few seconds, over every screen, that the video they asked for to earn a reward did not
/// play. It takes no touches, so the screen beneath stays in play.
class VideoNotice : public Component {
 public:
  static inline Ref<VideoNotice> Instance;

  /// Shown again, it stays its full time from then.
  void Show();

  Ref<Node> banner;

 private:
  void OnCreate() override { Instance = this; }
  Routine HideLater();

  RoutineHandle hiding;
};

VideoNotice& AddVideoNotice(Node& parent);

}  // namespace Glimmet::Pexo
