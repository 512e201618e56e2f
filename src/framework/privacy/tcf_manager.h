#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

class BaseCMP;

/// Consent for players in the European economic area and the United Kingdom, through a consent-management platform.
///
/// The platform is loaded in the early start-up. The first request waits for it within the start-up's budget and
/// lets it show its notice; a revisit opens its preferences, waiting at most `MAX_FORCED_WAIT_TIME` for it to load.
/// Players elsewhere, and builds without the platform's key, get a placeholder that is not needed.
class TCFManager {
 public:
  static constexpr std::string_view SHOW_COUNT_KEY = "OSK.TCF.ShowCount";
  static constexpr float MAX_FORCED_WAIT_TIME = 3;
  /// How long the first request waits for the platform once the load timer no longer limits it: seconds of real
  /// time without a pause reason.
  static constexpr float MAX_AUTOMATIC_WAIT_TIME = 5;

  using ConsentListener = Listener<TCFVendorConsentStatus, TCFVendorConsentStatus>;

  static const std::set<std::string, std::less<>>& TCFCountries();

  static TCFStatus Status();
  static void Init();
  static void LoadCMP();
  static bool IsLoaded();
  static bool IsUserInTCFCountry();
  static RoutineHandle AskConsentAsync(bool forced);
  static bool LoaderHoldRequired();
  /// Whether a platform screen was ever closed.
  static bool HasBeenShownBefore();
  static int GetShowCount();

  /// Called with the consent for ads and that for analytics.
  static void AddConsentChangeListener(ConsentListener action) { OnConsentChanged.Add(std::move(action)); }
  static void RemoveConsentChangeListener(const ConsentListener& action) { OnConsentChanged.Remove(action); }
  /// For the platform's adapter to raise.
  static inline StaticEvent<TCFVendorConsentStatus, TCFVendorConsentStatus> OnConsentChanged;

  // The adapter's answers.
  static void OnLoadCompleted(TCFStatus status);
  static void OnClosed();
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
