/*
 * Creates the nodes that carry the game's service controllers, and gives the notification manager
 * its icons.
 */
#include "game/services/game_services.h"

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/notifications/notification_manager.h"
#include "game/services/notifications/notification_test.h"
#include "game/services/notifications/screen_shot_controller.h"
#include "game/services/store/iap_controller.h"
#include "game/services/support/support_mail_controller.h"

namespace Glimmet::Pexo {
namespace {

/// One of the icons that the build ships beside the atlases; none when it cannot be read.
std::shared_ptr<Texture> ShippedIcon(std::string_view name) {
  // A file that cannot be read becomes empty bytes, which hold no picture, so a missing file and a
  // damaged one both end as a null texture.
  std::optional<Picture> picture = Picture::Decode(Files::Read(Folders::Assets() / name).value_or(""));
  return picture ? Texture::Create(std::move(*picture)) : nullptr;
}

}  // namespace

// Adds a fresh set of nodes whenever it is called, so it should run once per `managers`.
void AddGameServices(Node& managers) {
  managers.AddChild("AdController").Add<AdController>();
  managers.AddChild("IAPController").Add<IAPController>();
  Node& notifications = managers.AddChild("NotificationManager");
  // Kept by reference to set the icons on the component itself. Either may be null, so code using
  // them has to cope without.
  NotificationManager& planner = notifications.Add<NotificationManager>();
  planner.smallIconTexture = ShippedIcon("noti_small.png");
  planner.comingSoonIconTexture = ShippedIcon("noti_large.png");
  notifications.Add<NotificationTest>();
  AddScreenShotController(managers);
  managers.AddChild("SupportMailController").Add<SupportMailController>();
}

}  // namespace Glimmet::Pexo
