/*
 * Moves each payload through its states while a map holds it by type. `Play` files the payload and
 * calls `PlayNext`, which hands it to one unvisited follower. That follower's `End` comes back
 * through `EndAction` to `ContinueWithNext`, which steps on or turns a pending pause into a real
 * one. When no follower is left, the payload is finished and leaves the map.
 */
#include "brask/streams/stream_bus.h"

#include <optional>
#include <stdexcept>

namespace Glimmet::Vorn::Brask::ServiceLocator {

std::shared_ptr<Stream> StreamBus::GetPayload(std::type_index type) const {
  const auto found = _streamPayloads.find(type);
  return found == _streamPayloads.end() ? nullptr : found->second;
}

void StreamBus::Play(std::type_index type, std::shared_ptr<Stream> payload) {
  if (_streamPayloads.contains(type)) return;
  payload->state = StreamState::Playing;
  // The map owns the payload, so a shared pointer back to the bus would form a cycle.
  payload->EndAction = [bus = weak_from_this(), type] {
    if (const auto living = bus.lock()) living->ContinueWithNext(type);
  };
  payload->StreamedPositions.clear();
  _streamPayloads[type] = payload;
  PlayNext(type, payload);
}

void StreamBus::PlayNext(std::type_index type, const std::shared_ptr<Stream>& payload) {
  std::optional<std::pair<int64_t, Listener>> next;
  if (const ListenerMap* map = GetCallbackMap(type)) {
    for (const auto& [key, listener] : *map) {
      // Keeps the lowest unvisited key: with 5 visited and 9 and 3 left, 3 comes next.
      if (payload->StreamedPositions.contains(key) || (next && next->first < key)) continue;
      next.emplace(key, listener);
    }
  }
  if (next) {
    // Marked before the call, because a follower that ends inside it starts a nested step, which
    // would pick the same key again.
    payload->StreamedPositions.insert(next->first);
    next->second.Invoke(*payload);
    return;
  }
  payload->state = StreamState::Finished;
  // The callers hold their own pointer, so the payload outlives this erase.
  _streamPayloads.erase(type);
  if (!payload->IsMultipleUse() && GetCallbackMap(type)) RemoveAllListeners(type);
}

void StreamBus::ContinueWithNext(std::type_index type) {
  const std::shared_ptr<Stream> payload = GetPayload(type);
  if (!payload) return;
  switch (payload->state) {
    case StreamState::Playing:
      PlayNext(type, payload);
      break;
    case StreamState::Paused:
      break;
    case StreamState::PendingPause:
      payload->state = StreamState::Paused;
      break;
    default:
      throw std::logic_error("Invalid stream state for continuation");
  }
}

void StreamBus::Pause(std::type_index type) {
  const std::shared_ptr<Stream> payload = GetPayload(type);
  if (payload && payload->state == StreamState::Playing) payload->state = StreamState::PendingPause;
}

void StreamBus::Unpause(std::type_index type) {
  const std::shared_ptr<Stream> payload = GetPayload(type);
  if (!payload) return;
  if (payload->state == StreamState::Paused) {
    payload->state = StreamState::Playing;
    PlayNext(type, payload);
  } else if (payload->state == StreamState::PendingPause) {
    // The holder has not ended yet and its `End` will step on; `PlayNext` here would give the
    // payload to a second follower too early.
    payload->state = StreamState::Playing;
  }
}

void StreamBus::Stop(std::type_index type) {
  const std::shared_ptr<Stream> payload = GetPayload(type);
  if (!payload) return;
  _streamPayloads.erase(type);
  if (!payload->IsMultipleUse() && GetCallbackMap(type)) RemoveAllListeners(type);
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
