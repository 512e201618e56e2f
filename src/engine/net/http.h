#pragma once

#include "engine/net/http_message.h"
#include "engine/routine/task.h"

namespace Glimmet {

/// Web requests. They run side by side off the main thread, verify TLS and follow redirects; an Authorization header
/// goes to the host that it was written for alone. Main thread only.
class Http {
 public:
  /// The task succeeds on a later frame, and the response tells how the request went. Cancelling it drops the request.
  static Task<HttpResponse> Send(HttpRequest request);
  static Task<HttpResponse> Get(std::string url) { return Send({.url = std::move(url)}); }

  // For the frame loop and the hosts.

  /// Ends the tasks of the requests that have finished or run out of time, in the order that they were sent.
  static void Update();
  /// Blocks until each request in flight has finished or has had 2 real seconds, which a request gets only once.
  /// A host that simulates time calls it before each frame.
  static void Settle();
  /// Until then, requests wait for the HTTP library, which is opened for the first. While it loads, every thread that
  /// is made waits for it, and the first frame would share the cores with it: so the runtime calls this once its first
  /// frame has been drawn, or when it pauses before. `Settle` calls it too.
  static void BeginTransfers();
};

}  // namespace Glimmet
