#include "framework/core/tracking/connection_listener.h"

#include <utility>

#include "engine/net/network.h"
#include "framework/core/events/listener_pair.h"
#include "framework/core/scheduling/periodic_updater.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

struct ConnectionParams {
  /// Seconds between polls.
  int interval = 5;

  GLIMMET_FIELDS(ConnectionParams, GLIMMET_FIELD(interval));
};

struct ConnectionState {
  bool reachable = false;
  ListenerPair<bool> onChanged;
};

Slot<ConnectionState> state;

void PeriodicCheck(float /*elapsed*/) {
  const bool reachable = Network::IsReachable();
  if (std::exchange(state->reachable, reachable) != reachable) state->onChanged.Raise(reachable);
}

}  // namespace

void ConnectionListener::Init() {
  const auto params =
      GameData::RemoteConfigManager::GetJsonClass<ConnectionParams>("OSK_network_connectivity", ConnectionParams());
  state->reachable = Network::IsReachable();
  state->onChanged.Raise(state->reachable);
  state->onChanged.ClearPlainOnSceneUnload();
  PeriodicUpdater::AddPeriodicUpdateListener(Bind<&PeriodicCheck>(), static_cast<float>(params.interval), true,
                                             PauseReason::All);
}

bool ConnectionListener::Reachable() {
  return state->reachable;
}

void ConnectionListener::AddListener(Listener<bool> listener) {
  state->onChanged.plain.Add(std::move(listener));
}

void ConnectionListener::RemoveListener(const Listener<bool>& listener) {
  state->onChanged.plain.Remove(listener);
}

void ConnectionListener::AddPersistentListener(Listener<bool> listener) {
  state->onChanged.persistent.Add(std::move(listener));
}

void ConnectionListener::RemovePersistentListener(const Listener<bool>& listener) {
  state->onChanged.persistent.Remove(listener);
}

}  // namespace Glimmet::Vorn::Ostrel::Core
