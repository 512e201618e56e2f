#include "framework/core/startup/initializer.h"

#include <atomic>
#include <optional>
#include <utility>

#include "engine/base/fatal_error.h"
#include "engine/base/system/system_info.h"
#include "engine/base/types/type_name.h"
#include "engine/scene/time.h"
#include "framework/core/links/deeplink_manager.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/connection_tracker.h"
#include "framework/core/tracking/orientation_manager.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/analytics/event_rate.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/metrics/country_tier_tracker.h"
#include "framework/data/metrics/fps_tracker.h"
#include "framework/data/metrics/native_data_manager.h"
#include "framework/data/metrics/progressive_report_logger.h"
#include "framework/data/metrics/session_summarizer.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/data/revenue/fast_conversion_tracker.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/data/revenue/user_classification.h"
#include "framework/data/social/facebook_sdk.h"
#include "framework/device/bundles/asset_bundle_manager.h"
#include "framework/device/cloud/user_data_synchronizer.h"
#include "framework/device/notifications/notification_manager.h"
#include "framework/device/update/updater.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/penalty/penalty_manager.h"
#include "framework/privacy/native_consent_beggar.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/support/help_center.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

struct StartupState {
  /// The log reads it, on any thread.
  std::atomic<bool> isDebug = false;
  bool postPrivacySystemsInitialized = false;
  float passedLoadTime = 0;
  bool hasTimeToLoad = true;
  std::optional<RoutineHandle> loadTimer;
};

Slot<StartupState> state;

/// "Vorn.Ostrel.Core.SessionTracker.Init".
template <void (*Step)()>
std::string StepName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const size_t start = signature.rfind('&') + 1;
  return DottedName(signature.substr(start, signature.rfind(']') - start));
}

template <void (*Step)()>
void Try() {
  try {
    Step();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& exception) {
    Log::Error(Tag::DATA, StepName<Step>() + " method is broken:\n" + ExceptionText(exception));
    GameData::Analytics::LogException(exception);
  }
}

void LoadTimedOut() {
  Log::Info(Tag::PRIVACY, "Load Timer timed out");
  Tools::Cloud::UserDataSynchronizer::LockUserData();
  state->hasTimeToLoad = false;
}

/// A pause only puts off the test; its time is not taken out.
Routine RunLoadTimer() {
  Log::Info(Tag::PRIVACY, "Load Timer started");
  const double startTime = Time::RealSinceStartup();
  while (true) {
    if (!AppPauseTracker::IsPaused()) {
      state->passedLoadTime = static_cast<float>(Time::RealSinceStartup() - startTime);
      if (state->passedLoadTime > Initializer::MAX_INITIAL_WAIT_TIME) co_return LoadTimedOut();
    }
    co_await NextFrame();
  }
}

void StopLoadTimer() {
  if (!state->loadTimer) return;
  CoroutineManager::Stop(*state->loadTimer);
  Log::Info(Tag::PRIVACY, "Load Timer stopped");
}

}  // namespace

void Initializer::SplashInitializeSystems() {
  state->isDebug = SystemInfo::IsDebugBuild();
  Try<GameData::RemoteConfigManager::EarlyInit>();
}

void Initializer::EarlyInitializeSystems() {
  Try<Tools::Misc::Internal::MainThreadDispatcher::Init>();
  Try<ConnectionListener::Init>();
  Try<ConnectionTracker::Init>();
  Try<AppPauseTracker::Init>();
  Try<SessionTracker::Init>();
  Try<UserData::Init>();
  Try<GameData::Analytics::Init>();
  Try<GameData::Internal::CountryTierTracker::Init>();
  Try<GameData::Internal::EventRate::Init>();
  Try<Admin::SuperUser::Init>();
  Try<UserIdentification::Init>();
  Try<Tools::Cloud::UserDataSynchronizer::Init>();
  Try<Privacy::PrivacyManager::Init>();
  Try<OrientationManager::Init>();
  Try<Monetization::Ads::EarlyInit>();
  Try<Tools::Updater::Init>();
  Try<GameData::RevenueTracker::Init>();
  Try<GameData::FPSTracker::Init>();
  Try<Tools::AssetBundleManager::Init>();
}

void Initializer::LateInitializeSystems() {
  if (Admin::SuperUser::IsActive()) Try<Admin::SuperUser::InitDebugConsole>();
  Try<GameData::AppsFlyer::EarlyInit>();
  Try<Tools::NotificationManager::Init>();
  Try<Tools::PenaltyManager::Init>();
  Try<GameData::Internal::FastConversionTracker::Init>();
  Try<Tools::DeeplinkManager::Init>();
  Try<GameData::Internal::SessionSummarizer::Init>();
  Try<GameData::UserClassification::Init>();
  Try<GameData::Internal::NativeDataManager::Init>();
  Try<Tools::Support::HelpCenter::Init>();
  Try<GameData::Internal::ProgressiveReportLogger::Init>();

  const RuntimePlatform platform = SystemInfo::CurrentPlatform();
  if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IOS) PostPrivacyInitializeSystems();
}

void Initializer::PostPrivacyInitializeSystems() {
  if (std::exchange(state->postPrivacySystemsInitialized, true)) return;
  Try<GameData::AppsFlyer::Init>();
  Try<GameData::FacebookSDK::Init>();
  Try<Monetization::Ads::Init>();
  Try<Tools::NativeConsentBeggar::Init>();
}

bool Initializer::PostPrivacySystemsInitialized() {
  return state->postPrivacySystemsInitialized;
}

bool Initializer::IsDebug() {
  return state->isDebug;
}

bool Initializer::LoaderHoldRequired() {
  const bool hold =
      HasTimeToLoad() && (Privacy::PrivacyManager::LoaderHoldRequired() || UserIdentification::IsRequesting() ||
                          Tools::Cloud::UserDataSynchronizer::IsRequesting());
  if (!hold) StopLoadTimer();
  return hold;
}

void Initializer::StartLoadTimer() {
  if (!state->loadTimer) state->loadTimer = CoroutineManager::Invoke(RunLoadTimer());
}

float Initializer::PassedLoadTime() {
  return state->passedLoadTime;
}

bool Initializer::HasTimeToLoad() {
  return state->hasTimeToLoad;
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal
