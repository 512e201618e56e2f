#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/web_server.h"

namespace Glimmet::Backend {

/// The WebServer's routes: finds the handler of a request, and applies the route's fault. Any thread may call it.
class Router {
 public:
  struct Answer {
    Response response;
    bool hangUpHalfway = false;
  };

  void Serve(std::string_view route, WebServer::Handler handler);
  void SetFault(std::string_view route, Fault fault);
  int RequestCount(std::string_view route) const;

  Answer Handle(const Request& request);
  /// Lets go of the requests that a fault holds, and holds no more.
  void Close();

 private:
  struct Route {
    WebServer::Handler handler;
    Fault fault;
    int faultChanges = 0;
    int requestCount = 0;
  };

  Route* Find(std::string_view path);
  void Hold(std::unique_lock<std::mutex>& lock, const Route& route, const Fault& fault);

  mutable std::mutex mutex;
  std::condition_variable released;
  std::map<std::string, Route, std::less<>> routes;
  bool isClosed = false;
};

}  // namespace Glimmet::Backend
