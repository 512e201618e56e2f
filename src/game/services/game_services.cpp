#include "game/services/game_services.h"

#include "engine/scene/node.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/notifications/notification_manager.h"
#include "game/services/store/iap_controller.h"
#include "game/services/support/support_mail_controller.h"

namespace Glimmet::Pexo {

void AddGameServices(Node& managers) {
  managers.AddChild("AdController").Add<AdController>();
  managers.AddChild("IAPController").Add<IAPController>();
  managers.AddChild("NotificationManager").Add<NotificationManager>();
  managers.AddChild("SupportMailController").Add<SupportMailController>();
}

}  // namespace Glimmet::Pexo
