/*
 * Lets a test become a tester and open the admin panel by touch, as a person would.
 */
#include "play/admin/admin_access.h"

#include <fmt/format.h>

#include "admin/super_user/access_code.h"
#include "engine/render/screen.h"

namespace Glimmet {

void EnterAdminCode(Player& player, std::string_view code) {
  const Vec2 size = Screen::Size();
  for (const Vorn::Ostrel::Admin::TouchStep& step : Vorn::Ostrel::Admin::TouchSequence(code)) {
    // Only the presses of the sequence are tapped; its other steps need no touch.
    if (!step.press) continue;
    const Vec2 centre = step.box.Center();
    // The box is in fractions of the screen and its y runs the other way: 0.25 on a screen 2000
    // high is tapped at 1500.
    player.Tap({centre.x * size.x, (1 - centre.y) * size.y});
  }
  player.Do("step 2");
}

void OpenAdminPanel(Player& player) {
  player.Press("AdminPanelButton").Do("step 2");
}

}  // namespace Glimmet
