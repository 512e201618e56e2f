#include <algorithm>

#include "drive/state.h"

namespace Glimmet::Drive {

std::vector<ButtonState> OfferedButtons() {
  return {};
}

std::optional<ButtonState> FindButton(std::string_view name) {
  const std::vector<ButtonState> buttons = OfferedButtons();
  const auto found = std::ranges::find(buttons, name, &ButtonState::name);
  return found == buttons.end() ? std::nullopt : std::optional(*found);
}

std::vector<LabelState> VisibleLabels() {
  return {};
}

}  // namespace Glimmet::Drive
