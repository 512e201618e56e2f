#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "backend/fault.h"
#include "backend/message.h"

namespace Glimmet::Backend {

/// An HTTP server on a free loopback port, running from construction to destruction. Any thread may call it.
///
/// A route is a path such as "/time", and takes every method on that path and on all paths below it.
class WebServer {
 public:
  /// Runs on the server's threads, several at once. An exception is answered with status 500.
  using Handler = std::function<Response(const Request&)>;

  /// Throws FatalError when it cannot listen.
  WebServer();
  ~WebServer();

  /// Adds the route, or replaces its handler.
  void Serve(std::string_view route, Handler handler);
  /// "http://127.0.0.1:PORT" and the path.
  std::string Url(std::string_view path) const;

  /// `{}` mends the route.
  void SetFault(std::string_view route, Fault fault);
  int RequestCount(std::string_view route) const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace Glimmet::Backend
