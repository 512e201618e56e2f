#pragma once

/// A stream payload visits the followers of its type one at a time: a follower holds it until it calls `End`, and
/// only then does the next one get it. Payloads live in shared_ptrs; a follower that ends its step later keeps the
/// payload (`shared_from_this()`). `End` after the payload's context is gone does nothing.
///
/// Interfaces that group stream types derive virtually from `IStream`, as those of events do from `IEvent`.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

GLIMMET_ENUM(StreamState, PendingPlay = 0, PendingPause = 10, Paused = 11, Playing = 20, Finished = 30);

struct IStream {
  virtual ~IStream() = default;
  /// The holder's step is done: the stream goes on to the next follower.
  virtual void End() = 0;
};

class Stream : public virtual IStream, public std::enable_shared_from_this<Stream> {
 public:
  void End() final;

  /// Whether the followers of the type stay for the next play; otherwise each play loses them when it ends or stops.
  virtual bool IsMultipleUse() const { return false; }

  StreamState State() const { return state; }

 private:
  friend class StreamBus;

  /// Goes on with the stream of this payload's type on the bus that plays it.
  std::function<void()> EndAction;
  StreamState state = StreamState::PendingPlay;
  /// The keys of the followers visited in this play.
  std::unordered_set<int64_t> StreamedPositions;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
