/*
 * Listens for progress and, at a configured level, gathers storage sizes, play time and ad counts
 * into one analytics event. The storage figures come first because they decide whether a report is
 * sent at all.
 */
#include "framework/data/metrics/progressive_report_logger.h"

#include <algorithm>

#include "framework/core/config/ostrel_data.h"
#include "framework/core/tracking/connection_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/penalty/penalty_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

using Core::SessionTracker;
using Monetization::AdType;
using Tools::NativeData;

void LogSummary() {
  const float appBytes = NativeData::AppSize();
  const float dataBytes = NativeData::DataSize();
  const float cacheBytes = NativeData::CacheSize();
  // All three must be 0 for the report to be dropped; a single size of 0 is still sent as it is.
  // The preference figures below follow the same rule as a separate group, so each group needs at
  // least one figure that is not 0.
  if (appBytes == 0 && dataBytes == 0 && cacheBytes == 0) return;
  const float prefsBytes = NativeData::PrefsFileSize();
  const float allPrefsBytes = NativeData::AllPrefsFileSize();
  const int prefsCount = NativeData::PrefsCount();
  if (prefsBytes == 0 && allPrefsBytes == 0 && prefsCount == 0) return;

  EventParams report{{"player_prefs_bytes", prefsBytes},
                     {"all_player_prefs_bytes", allPrefsBytes},
                     {"player_prefs_count", prefsCount},
                     {"app_bytes", appBytes},
                     {"data_bytes", dataBytes},
                     {"cache_bytes", cacheBytes},
                     {"watched_inter_ratio", Tools::PenaltyManager::GetWatchedInterstitialRatio()},
                     {"active_day_count", SessionTracker::GetActiveDayCount()},
                     {"total_time_spent", SessionTracker::TotalTimeSpent()},
                     {"progress", Core::UserData::GetProgress()},
                     {"banner_ad_count", Analytics::GetImpressionCount(AdType::Banner)},
                     {"inter_ad_count", Analytics::GetImpressionCount(AdType::Inter)},
                     {"rewarded_ad_count", Analytics::GetImpressionCount(AdType::Rewarded)},
                     {"no_internet_ratio", Core::ConnectionTracker::GetOfflineRatio()}};

  const float substituteBytes = NativeData::SubstitutePrefsFileSize();
  const int substituteCount = NativeData::SubstitutePrefsCount();
  // The two substitute figures go together: if either is not 0, both are added, and otherwise the
  // event has neither key.
  if (substituteBytes != 0 || substituteCount != 0) {
    report.emplace_back("substitute_player_prefs_bytes", substituteBytes);
    report.emplace_back("substitute_player_prefs_count", substituteCount);
  }
  Analytics::LogEvent("progressive_report", report);
}

void OnProgressAction(int progress) {
  // A level listed twice still gives one report, since only a count above 0 matters. Nothing is
  // remembered here, so each notification with a listed level sends a report again.
  if (std::ranges::count(Core::OstrelData::Instance().ProgressiveReportLevels, progress) > 0) LogSummary();
}

}  // namespace

void ProgressiveReportLogger::Init() {
  Core::UserData::AddProgressListener(Bind<&OnProgressAction>());
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
