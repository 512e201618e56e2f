/*
 * Ties template names to the functions that build the testers' tools, so that a tool can be built
 * from its name alone.
 */
#include "admin/panel/admin_templates.h"

#include "admin/capture/screen_shot_button.h"
#include "admin/panel/admin_panel_button.h"
#include "admin/panel/header_area.h"
#include "admin/panel/root_admin_panel.h"
#include "engine/render/sprites.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/templates.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr float kButtonSide = 120;
constexpr std::string_view kButtonSprite = "admin_button";

/// At the middle of the right edge, where it covers the least of a level.
Node& BuildAdminPanelButton(Node& parent) {
  const Sprite& sprite = Sprites::Get(kButtonSprite);
  // The pivot at the right middle puts the button's right edge on the parent's, with all 120 units
  // inside.
  Image& image = AddImage(parent, "AdminPanelButton", Place::Right({0, 0}, Vec2(kButtonSide)).WithPivot({1, 0.5f}),
                          sprite, Color::White().WithAlpha(0.75f));
  CatchTouches(image.GetNode());
  // The component gets the sprite as well, to put it back after the strip form has cleared it.
  image.GetNode().Add<AdminPanelButton>(image, sprite);
  return image.GetNode();
}

}  // namespace

// Must run before anything asks for one of these names.
void RegisterAdminTemplates() {
  Core::Templates::Register("Ostrel.AdminPanelButton", BuildAdminPanelButton);
  Core::Templates::Register("Ostrel.HeaderArea", HeaderArea::Build);
  Core::Templates::Register("Ostrel.AdminPanel", RootAdminPanel::Build);
  Core::Templates::Register("Ostrel.ScreenShotButton", Tools::ScreenShotButton::Build);
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
