#pragma once

#include <optional>

namespace Glimmet::Backend {

/// A way for a route to misbehave, for tests: `server.SetFault(route, Fault::Status(500).Times(2))`.
struct Fault {
  enum class Kind { None, Slow, Silent, Status, Garbled, HalfBody };

  /// Answers properly after that many real seconds.
  static Fault Slow(double seconds) { return {.kind = Kind::Slow, .seconds = seconds}; }
  /// Holds each request until the route's fault is changed.
  static Fault Silent() { return {.kind = Kind::Silent}; }
  static Fault Status(int status) { return {.kind = Kind::Status, .status = status}; }
  /// Status 200, with nonsense for a body and for the "date" header.
  static Fault Garbled() { return {.kind = Kind::Garbled}; }
  /// Promises the whole body, and hangs up halfway through.
  static Fault HalfBody() { return {.kind = Kind::HalfBody}; }

  /// The same fault for the next `count` requests only.
  Fault Times(int count) const { return {kind, seconds, status, count}; }

  Kind kind = Kind::None;
  double seconds = 0;
  int status = 0;
  std::optional<int> remaining;
};

}  // namespace Glimmet::Backend
