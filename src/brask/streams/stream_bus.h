#pragma once

/// Plays stream payloads: one payload of a type at a time, visiting its followers in key order (the order of the
/// event bus). Each step looks at the followers as they are then: one added below the current key comes next, one
/// taken off before its turn is skipped. `Play` of a type that is playing is ignored. A follower that fails never
/// calls `End`, so the stream waits on it until `Stop`; in a development build the failure reaches the caller of
/// `Play`, `Unpause` or `End`.
///
/// A bus lives in a shared_ptr. Main thread only; a follower that ends inside its own call runs the next one nested.

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "brask/events/bus.h"
#include "brask/streams/stream.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class StreamBus : public Bus<Stream, IStream>, public std::enable_shared_from_this<StreamBus> {
 public:
  template <std::derived_from<Stream> TStream>
  void Play(std::shared_ptr<TStream> payload) {
    Play(typeid(TStream), std::shared_ptr<Stream>(std::move(payload)));
  }
  /// A pause asked while a follower holds the payload takes hold when that follower ends.
  template <std::derived_from<Stream> TStream>
  void Pause() {
    Pause(typeid(TStream));
  }
  template <std::derived_from<Stream> TStream>
  void Unpause() {
    Unpause(typeid(TStream));
  }
  /// Drops the current payload, leaving its state as it was.
  template <std::derived_from<Stream> TStream>
  void Stop() {
    Stop(typeid(TStream));
  }
  /// What `End` runs.
  template <std::derived_from<Stream> TStream>
  void ContinueWithNext() {
    ContinueWithNext(typeid(TStream));
  }

  /// The payload of the type that is playing, or null.
  std::shared_ptr<Stream> GetPayload(std::type_index type) const;

 private:
  void Play(std::type_index type, std::shared_ptr<Stream> payload);
  void Pause(std::type_index type);
  void Unpause(std::type_index type);
  void Stop(std::type_index type);
  void ContinueWithNext(std::type_index type);
  void PlayNext(std::type_index type, const std::shared_ptr<Stream>& payload);

  std::unordered_map<std::type_index, std::shared_ptr<Stream>> _streamPayloads;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
