#pragma once

#include "engine/scene/node.h"

namespace Glimmet {
class Image;
}

namespace Glimmet::Pexo {

enum class NotifState { Off, Count, Ad, Completed };

/// The badge on a button's corner: a count, an ad icon or a done mark, and a spinner while an ad loads.
class NotifCircle : public Component {
 public:
  /// With `anim` the badge pulses, and `callback` follows when the pulse ends or the next one cuts it short.
  void SetCount(int count, bool anim = false, Callback callback = {});
  void SetNotifState(NotifState notifState) const;
  void EnableAdLoadingAnimation() const;
  void DisableAdLoadingAnimation() const;

  /// The count bubble, with a label as its first child.
  Ref<Node> countGO;
  Ref<Node> adIcon;
  Ref<Image> adLoadingIcon;
  Ref<Node> completedGO;
};

}  // namespace Glimmet::Pexo
