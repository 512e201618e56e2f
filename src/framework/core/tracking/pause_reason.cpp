/*
 * Turns pause flags into readable text, as one name or a list.
 */
#include "framework/core/tracking/pause_reason.h"

#include <vector>

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Ostrel::Core {

std::string PauseReasonText(PauseReason reasons) {
  // A member such as Internal (510) gives its own name; 10 is no member and gives "Interstitial,
  // Purchase".
  if (IsEnumMember(reasons)) return EnumName(reasons);
  std::vector<std::string> names;
  for (int bit = 1; bit <= static_cast<int>(PauseReason::SettingsOpened); bit <<= 1) {
    const auto flag = static_cast<PauseReason>(bit);
    if (HasAny(reasons, flag)) names.push_back(EnumName(flag));
  }
  return Join(names, ", ");
}

}  // namespace Glimmet::Vorn::Ostrel::Core
