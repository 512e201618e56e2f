/*
 * Builds a strip whose component puts itself into a shared slot on start, so that AddItem can
 * reach it without being given the node.
 */
#include "admin/panel/header_area.h"

#include <stdexcept>

#include "engine/base/statics.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr float kHeight = 96;

Slot<Ref<HeaderArea>> instance;

}  // namespace

Ref<HeaderArea> HeaderArea::Instance() {
  return *instance;
}

Node& HeaderArea::AddItem(const Node& item) {
  // The slot is filled in Start, not in Build, so a call between the two throws.
  if (!*instance) throw std::logic_error("The header area has not started");
  return item.Copy((*instance)->GetNode());
}

Node& HeaderArea::Build(Node& parent) {
  Node& strip = AddRect(parent, "HeaderArea", Place::TopBand(0, kHeight));
  strip.Add<HorizontalLayout>(LinearOptions{.spacing = 8, .padding = Insets::All(8), .alignment = Alignment::Right});
  strip.Add<HeaderArea>();
  return strip;
}

void HeaderArea::Start() {
  *instance = GetNode().Get<HeaderArea>();
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
