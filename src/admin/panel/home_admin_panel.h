#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Glimmet {
class Label;
}

namespace Glimmet::Vorn::Ostrel::Admin {

/// The page that the admin panel shows when no tab is open: who the player is and how the build was made, the
/// services' status logs, a mail that carries the advertising id, the forced ad-avoidance penalty, the clearing of the
/// preferences that keeps the framework's own keys, and the bait button that ends the testers' mode on this install for
/// good.
class HomeAdminPanel : public Component {
 public:
  /// The framework's keys that survive the clearing, whatever kind of value they hold.
  static const std::vector<std::string>& KeepList();
  /// Deletes every key but those of `KeepList`, the subscriptions' keys and the debug console's mail address.
  static void ClearPreferences();

  static void LogServiceStatus();
  /// Composes a support mail whose topic asks to copy the advertising id from it; the body's coded lines carry it.
  static void SendIDFAMail();
  static void DisableAdminForever();
  static void SetPenaltyValue(int value);

  void SetAdminInfo();
  void CheckConnectionStatus(bool reachable);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Label> group;
  Ref<Label> level;
  Ref<Label> socialId;
  Ref<Label> advertisingId;
  Ref<Label> consent;
  Ref<Label> region;
  Ref<Label> appVersion;
  Ref<Label> frameworkVersion;
  Ref<Label> store;
  Ref<Label> network;
  Ref<Label> penalty;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin
