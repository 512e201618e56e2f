#pragma once

/// Event payloads. A payload class derives from `Event` and carries what its listeners need; payload types can be
/// grouped under interfaces that derive virtually from `IEvent` (see Bus).

namespace Glimmet::Vorn::Brask::ServiceLocator {

/// The marker of event payloads and of the interfaces that group them.
struct IEvent {
  virtual ~IEvent() = default;
};

class Event : public virtual IEvent {};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
