#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/time/date_time.h"
#include "framework/core/localization/language.h"
#include "framework/device/notifications/notification_manager.h"
#include "framework/monetization/ad_types.h"
#include "framework/monetization/iap/purchaser.h"
#include "game/core/state/game_status.h"
#include "game/core/system/logger.h"
#include "game/services/analytics/event_name.h"

namespace Glimmet::Vorn::Ostrel::GameData {
class RCInternal;
class EventParam;
}  // namespace Glimmet::Vorn::Ostrel::GameData

namespace Glimmet::Pexo {

using Vorn::Ostrel::GameData::Language;
using Vorn::Ostrel::IAP::ProductType;
using Vorn::Ostrel::IAP::RestorePurchasesResult;
using Vorn::Ostrel::Monetization::AdAttemptResult;
using Vorn::Ostrel::Monetization::RewardedAttemptResult;
using RewardedCallback = std::function<void(RewardedAttemptResult)>;

GLIMMET_ENUM(IAPProduct, NoAds);
GLIMMET_ENUM(NotificationStatus, Declined, Undetermined, Accepted);

/// The members of these two reach analytics and crash reports by name.
GLIMMET_ENUM(UserPropertyName, None = 0, AlgorithmVersion = 3, explorerLevel = 4, totalLevel = 5, listMode = 6,
             UserID = 7, IsAdmin = 8);
GLIMMET_ENUM(CrashlyticsCustomKey, None, UserID);

/// The game's one road onto the framework: each group forwards to one of its services. Refusals come back as results,
/// never as exceptions. Main thread only.
struct SDKManager {
  struct Internet {
    static bool IsConnected();
    static void AddPersistentListener(Listener<bool> listener);
    static void RemovePersistentListener(const Listener<bool>& listener);
  };

  struct Advertisement {
    struct Banner {
      static void Show();
      static void Hide();
    };

    struct Interstitial {
      /// The result goes to `Actions::OnInterstitialCallback`.
      static void Show(const std::string& tag);
      static bool IsSeen();
      /// Since the install.
      static int GetInterstitialShowCount();
    };

    struct Rewarded {
      /// Blocks the buttons and the play field until the result has come, whatever it is. In the editor the result
      /// goes to `Actions::OnRewardedCallback` in place of `callback`.
      static void Show(const std::string& tag, RewardedCallback callback);
      /// False while no mediation serves rewarded ads.
      static bool IsReady();
      static void AddPersistentRewardedAdLoadListener(Listener<float> listener);
      static void RemovePersistentRewardedAdLoadListener(const Listener<float>& listener);
    };

    struct Privacy {
      static std::string GetCountryCode();
    };
  };

  struct UserData {
    /// The device's own setting.
    static bool DarkMode();
    static void SetProgress(int progress);
    static void SetNoAds();
    static void SetTempNoAds(int day);
    static bool HasTempOrPermaNoAds();
    static bool HasTempNoAds();
    static bool HasPermanentNoAds();
  };

  struct Store {
    static void RateRequest();
  };

  struct Notification {
    /// The notification's id, or 0 when none was scheduled.
    static int CreateSingleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                                        const std::string& reason);
    static void CancelNotification(int uniqueID);
    static NotificationStatus GetPermissionStatus();
    /// Replaces an earlier listener of that intent.
    static void AddIntentListener(const std::string& intent, Listener<> listener);
    static void RequestPermission(bool openSettingsIfDeclined);

   private:
    static Vorn::Ostrel::Tools::NotificationStatus GetPermissionStatusOstrel();
  };

  struct IAP {
    static std::string GetProductId(IAPProduct product);
    static void DefineVornProducts(IAPProduct product, ProductType productType, float price, Callback onBought);
    /// Starts the purchase service with the products defined so far, unless it runs already.
    static void Initialize();
    static void BuyProduct(IAPProduct product);
    static void RestorePurchases();
    static std::string GetCurrency();
    static float GetProductPriceWithoutCurrency(IAPProduct product);
    static std::string GetProductPriceWithCurrency(IAPProduct product);

   private:
    static inline Slot<std::vector<Vorn::Ostrel::IAP::ProductRef>> vornProducts;
  };

  struct FirebaseSDK {
    struct RemoteConfig {
      using Key = Vorn::Ostrel::GameData::RCInternal;

      /// True once the first fetch has succeeded.
      static bool FetchStatus();
      static int GetIntValue(const Key& key, int defaultValue);
      static float GetFloatValue(const Key& key, float defaultValue);
      static bool GetBoolValue(const Key& key, bool defaultValue);
      static std::string GetStringOrJsonValue(const Key& key, const std::string& defaultValue);
    };

    /// An event that breaks a limit of the analytics service is logged as an error, and sent all the same.
    struct Analytics {
      using Parameters = std::vector<Vorn::Ostrel::GameData::EventParam>;

      static void SetUserProperty(UserPropertyName name, const std::string& value);
      static void LogLevelStartEvent(GameMode mode, int levelId, const Parameters& parameters);
      static void LogLevelEndEvent(GameMode mode, int levelId, bool success, float duration,
                                   const Parameters& parameters);
      static void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                             int finalValue, const std::string& reason);
      static void LogLastLevelPlayedEvent(const Parameters& parameters);
      static void LogEvent(EventName name, const Parameters& parameters);
    };

    struct Crashlytics {
      /// Logs it, and reports it as non-fatal.
      static void LogException(const std::exception& exception, LogTopic topic, std::string_view message);
      static void SetUserIdentifier(std::string_view userId);
      static void SetCustomKey(CrashlyticsCustomKey key, std::string_view value);
    };
  };

  struct Localization {
    using TextListener = Listener<const std::string&>;

    static Language GetLanguage();
    static std::string GetLanguageNameInOwnAlphabet(Language language);
    static void SetLanguage(Language language);
    static std::vector<Language> GetAvailableLanguages();
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, Language language);
    /// The listener hears the key's new text when the language changes.
    static void AddListener(const std::string& key, TextListener listener);
    static void RemoveListener(const std::string& key, const TextListener& listener);
  };

  struct Actions {
    static inline StaticEvent<AdAttemptResult> OnInterstitialCallback;
    /// In the editor only.
    static inline StaticEvent<RewardedAttemptResult> OnRewardedCallback;
    /// The answer to each of these requests reaches those who listened when the request was made.
    static inline StaticEvent<bool> OnRateRequested;
    static inline StaticEvent<> OnNotificationRequest;
    static inline StaticEvent<RestorePurchasesResult> OnProductRestoreRequested;
    static inline StaticEvent<> OnRemoteConfigFetched;
  };
};

}  // namespace Glimmet::Pexo
