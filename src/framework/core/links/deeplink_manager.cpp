/*
 * Passes each link on to listeners, whole and split into its parts, and remembers the latest for
 * those that come late. Application::OnLink leads to OnDeeplinkActivated, which stores the link,
 * logs a store event, raises both events and starts the timer that forgets it. The functions share
 * one state, and Init must run before links arrive here.
 */
#include "framework/core/links/deeplink_manager.h"

#include <optional>

#include "engine/base/strings/text_util.h"
#include "engine/scene/application.h"
#include "framework/core/events/listener_pair.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/attribution/apps_flyer.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Core::Internal::CoroutineManager;

constexpr float kKeepSeconds = 600;

struct Deeplink {
  std::string url;
  DeeplinkData data;
};

struct DeeplinkState {
  std::optional<Deeplink> latest;
  RoutineHandle reset;
  ListenerPair<const std::string&> onLink;
  ListenerPair<const DeeplinkData&> onData;
};

Slot<DeeplinkState> state;

// A store event without a name still counts, as "unknown". The path is tested for first, since
// ParseAbsoluteURL gives an empty map for an empty link.
void CheckStoreEvent(const DeeplinkData& data) {
  if (!data.contains("path") || data.at("path") != "store_event") return;
  const std::string name = data.contains("name") ? data.at("name") : "unknown";
  Core::Log::Info(Tag::DEEPLINK, "Store event install: " + name);
  GameData::Analytics::LogEvent("store_event_install", {{"name", name}});
  GameData::AppsFlyer::LogEvent("store_event_install", {{"name", name}});
}

void OnDeeplinkActivated(const std::string& absoluteURL) {
  Core::Log::Info(Tag::DEEPLINK, absoluteURL);
  const Deeplink link{absoluteURL, DeeplinkManager::ParseAbsoluteURL(absoluteURL)};
  // Stored before the events are raised, so that a listener added from within a callback catches
  // up on this link, not on the one before.
  state->latest = link;
  CheckStoreEvent(link.data);
  state->onLink.Raise(link.url);
  state->onData.Raise(link.data);
  // The old timer must go first, or it would clear the newer link: with links at 0 and 500
  // seconds, the second is kept until 1100, not 600.
  CoroutineManager::Stop(state->reset);
  state->reset = CoroutineManager::InvokeAfterSecondsRealtime([] { state->latest.reset(); }, kKeepSeconds);
}

/// Adds the listener, and lets it catch up on its part of the latest link.
template <class Part>
void AddAndCatchUp(Event<const Part&>& listeners, const Listener<const Part&>& callback, Part Deeplink::* part) {
  listeners.Add(callback);
  if (state->latest) SafeInvoke(callback, (*state->latest).*part);
}

}  // namespace

void DeeplinkManager::Init() {
  Application::OnLink.Add(Bind<&OnDeeplinkActivated>());
  // A link that is already there when Init runs is passed on by hand, along the same path as later
  // ones.
  if (!Application::Link().empty()) OnDeeplinkActivated(Application::Link());
  state->onLink.ClearPlainOnSceneUnload();
  state->onData.ClearPlainOnSceneUnload();
}

void DeeplinkManager::AddListener(DataListener callback) {
  AddAndCatchUp(state->onData.plain, callback, &Deeplink::data);
}

void DeeplinkManager::RemoveListener(const DataListener& callback) {
  state->onData.plain.Remove(callback);
}

void DeeplinkManager::AddPersistentListener(DataListener callback) {
  AddAndCatchUp(state->onData.persistent, callback, &Deeplink::data);
}

void DeeplinkManager::RemovePersistentListener(const DataListener& callback) {
  state->onData.persistent.Remove(callback);
}

void DeeplinkManager::AddListener(LinkListener callback) {
  AddAndCatchUp(state->onLink.plain, callback, &Deeplink::url);
}

void DeeplinkManager::RemoveListener(const LinkListener& callback) {
  state->onLink.plain.Remove(callback);
}

void DeeplinkManager::AddPersistentListener(LinkListener callback) {
  AddAndCatchUp(state->onLink.persistent, callback, &Deeplink::url);
}

void DeeplinkManager::RemovePersistentListener(const LinkListener& callback) {
  state->onLink.persistent.Remove(callback);
}

DeeplinkData DeeplinkManager::ParseAbsoluteURL(std::string_view absoluteURL) {
  constexpr std::string_view kSchemeEnd = "://";
  if (const size_t place = absoluteURL.find(kSchemeEnd); place != std::string::npos)
    absoluteURL.remove_prefix(place + kSchemeEnd.size());
  if (absoluteURL.empty()) return {};

  const std::vector<std::string> pieces = Split(absoluteURL, '?');
  DeeplinkData data = {{"path", pieces[0]}};
  if (pieces.size() < 2) return data;
  // For "shop?item=5&item=7&new" the result is path "shop" and item "7": the later pair replaces
  // the earlier one, and a part without "=" is dropped.
  for (const std::string& part : Split(pieces[1], '&')) {
    if (const std::vector<std::string> pair = Split(part, '='); pair.size() >= 2) data[pair[0]] = pair[1];
  }
  return data;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
