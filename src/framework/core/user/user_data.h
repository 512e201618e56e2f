#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The framework's own stored state of the player, apart from the game's: progress, the sampling group, the first
/// version, and the entitlements that switch ads off. Its listeners stay for the whole run.
class UserData {
 public:
  static void Init();

  static int GetProgress();
  /// Progress only grows, except for testers, and never passes the last level.
  static void SetProgress(int progress);
  static void SetLastLevel(int level);
  /// Reaching the last level calls its own listeners in place of these.
  static void AddProgressListener(Listener<int> listener);
  static void RemoveProgressListener(const Listener<int>& listener);
  static void AddLastLevelReachedListener(Listener<> listener);
  static void RemoveLastLevelReachedListener(const Listener<>& listener);

  /// From 0 to 99, fixed for the installation.
  static int GetGroup();
  static bool GroupIncludes(int limit) { return GetGroup() < limit; }
  /// Nothing before `Init`.
  static std::optional<std::string> GetFirstVersion();
  /// Whether the running version is the first one on this device.
  static bool IsNewUser();

  /// True with any of the entitlements, unless a tester has decided.
  static bool HasNoAds();
  static bool HasPermanentNoAds();
  static bool HasTempNoAds();
  static bool HasPro();

  static void SetNoAds();
  static void RevokeNoAds();
  static void SetPro();
  static void RevokePro();
  /// The days are added to what is left of a running grant.
  static void SetTempNoAds(float days);
  static void RevokeTempNoAds();
  static void SetTempPro(float days);
  static void RevokeTempPro();

  static void AddNoAdsStatusListener(Listener<bool> listener);
  static void RemoveNoAdsStatusListener(const Listener<bool>& listener);
  static void AddNoAdsPermanentStatusListener(Listener<bool> listener);
  static void RemoveNoAdsPermanentStatusListener(const Listener<bool>& listener);
  static void AddProStatusListener(Listener<bool> listener);
  static void RemoveProStatusListener(const Listener<bool>& listener);

  /// The player's id in the social network.
  static std::string GetFBID();
  static void SetFBID(std::string_view id);
  static std::string GetInstallerPackageName();
  static void SetInstallerPackageName(std::string_view name);
};

}  // namespace Glimmet::Vorn::Ostrel::Core
