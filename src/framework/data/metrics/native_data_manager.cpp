/*
 * Logs the device's display preferences as one analytics event. The check for the first open sits
 * in the logging function, so it holds for the direct call as well as for each session start.
 */
#include "framework/data/metrics/native_data_manager.h"

#include "framework/core/tracking/session_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/native_data/native_data.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

using Tools::NativeData;

void LogVisualPrefs() {
  if (!Core::SessionTracker::IsFirstOpen()) return;
  Analytics::LogEvent("visual_prefs", {{"darkMode", NativeData::IsDarkModeOn() ? "on" : "off"},
                                       {"fontSize", std::to_string(NativeData::FontSize())},
                                       {"displaySize", std::to_string(NativeData::DisplaySize())}});
}

}  // namespace

void NativeDataManager::Init() {
  // Covers the session already running; the listener added next hears of later ones.
  LogVisualPrefs();
  Core::SessionTracker::AddSessionStartListener(Bind<&LogVisualPrefs>());
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
