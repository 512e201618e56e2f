#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/listener.h"
#include "engine/base/statics.h"

namespace Glimmet::Vorn::Ostrel::Admin {

/// What the framework and the game may ask of the testers' tools, which sit in a layer above them.
/// The tools install their answers before start-up; a build without them gets the defaults told below.
class SuperUser {
 public:
  struct Hooks {
    Callback init;
    Callback initDebugConsole;
    /// Whether a tester has entered the access code.
    std::function<bool()> isUnlocked;
    /// Whether a tester wants ads on or off; nothing when they did not choose.
    std::function<std::optional<bool>()> forcedAds;
    /// The mediations that a tester chose, as a JSON object by `AdType` name; empty when they did not.
    std::function<std::string()> forcedMediation;
  };

  /// What became of this run's ad requests, for the testers' panel.
  struct AdStats {
    int ImpressionCount = 0;
    int NoFillCount = 0;
  };
  struct DetailedAdStats : AdStats {
    int NoConnectionCount = 0;
    int CooldownCount = 0;
    int LowLevelCount = 0;
    int LowEcpmCount = 0;
  };
  static inline Slot<AdStats> BannerStats;
  static inline Slot<DetailedAdStats> InterStats;
  static inline Slot<AdStats> RewardedStats;

  static void Install(Hooks hooks);

  static void Init();
  static void InitDebugConsole();

  /// Always true in a debug build and in the editor.
  static bool IsActive();
  /// Called each time a tester enters the mode; the testers' tools raise it.
  static void AddAdminActivatedListener(Listener<> listener);
  static void RemoveAdminActivatedListener(const Listener<>& listener);
  static void NotifyAdminActivated();
  static bool HasForcedAdsStatus();
  static bool GetForcedAds();
  static bool HasForcedMediation() { return !GetForcedMediation().empty(); }
  static std::string GetForcedMediation();

  /// The testers' overrides of remote-config values, by key.
  static std::map<std::string, std::string, std::less<>>& ModifiedParametersDict();
};

}  // namespace Glimmet::Vorn::Ostrel::Admin
