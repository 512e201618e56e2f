#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// A privacy notice, once per install, for builds without ads: information with a link to the privacy policy, which
/// asks for no consent. It counts as seen once the player closes it.
class PrivacyNoticeManager {
 public:
  static constexpr std::string_view INFO_POPUP_SEEN_KEY = "OSK.Privacy.InfoPopupSeen";

  /// Ends once the notice is gone. Unforced, only while it was never seen.
  static RoutineHandle AskConsentAsync(bool forced);
  /// Does nothing while the notice is open.
  static void OpenPopup();
  static void ClosePopup();

  static bool InfoPopupSeen();
  static void SetInfoPopupSeen(bool seen);
  /// The open notice; empty when none is.
  static const Ref<Node>& InfoPopup();
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
