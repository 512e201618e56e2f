/*
 * Walks the scene tree afresh on each call, listing the buttons a touch can use now and the labels
 * that can be read, with boxes flipped to the driver's pixels. Buttons are judged in the engine's
 * own coordinates first and flipped only when reported.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "drive/screen_space.h"
#include "drive/state.h"
#include "engine/base/strings/text_util.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Drive {
namespace {

bool AcceptsClick(const Node& node) {
  return std::ranges::any_of(node.OwnedComponents(), [](const std::unique_ptr<Component>& component) {
    // One willing handler is enough; disabled or refusing ones beside it do not rule the node out.
    const auto* handler = dynamic_cast<const PointerClickHandler*>(component.get());
    return handler && component->IsActiveAndEnabled() && handler->AcceptsClick();
  });
}

bool IsOffered(const RectTransform& rect) {
  const Node& node = rect.GetNode();
  if (!AcceptsClick(node)) return false;
  const Vec2 centre = rect.ScreenBounds().Center();
  // The centre alone decides, since that is where Press taps: a button covered only at its edge
  // still counts.
  return Rect::FromCorners({0, 0}, Screen::Size()).Contains(centre) && EventSystem::ClickTargetAt(centre) == &node;
}

}  // namespace

std::vector<ButtonState> OfferedButtons() {
  std::vector<ButtonState> buttons;
  std::map<std::string, int> uses;
  for (const Ref<RectTransform>& rect : SceneTree::Get().FindAll<RectTransform>()) {
    if (!IsOffered(*rect)) continue;
    const std::string& name = rect->GetNode().Name();
    // Only offered buttons are counted, so a number can shift as others come and go: of three
    // named Play, the second is Play#2.
    const int use = ++uses[name];
    buttons.push_back({use == 1 ? name : fmt::format("{}#{}", name, use), FlipY(rect->ScreenBounds())});
  }
  return buttons;
}

std::optional<ButtonState> FindButton(std::string_view name) {
  const std::vector<ButtonState> buttons = OfferedButtons();
  // A bare name finds the first of several namesakes.
  const auto found = std::ranges::find(buttons, name, &ButtonState::name);
  return found == buttons.end() ? std::nullopt : std::optional(*found);
}

std::vector<LabelState> VisibleLabels() {
  std::vector<LabelState> labels;
  for (const Ref<Label>& label : SceneTree::Get().FindAll<Label>()) {
    if (!label->IsVisible() || IsBlank(label->PlainText())) continue;
    labels.push_back({label->PlainText(), FlipY(RectOf(*label).ScreenBounds(label->TextBounds())), label->Fits()});
  }
  return labels;
}

}  // namespace Glimmet::Drive
