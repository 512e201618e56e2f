/*
 * Picks the handler for a request's path and can disturb its answer with a fault set for the
 * route. Handle counts the request, uses up one turn of the fault, waits if the fault says so, and
 * then runs the handler. One mutex guards the routes, and SetFault and Close wake the requests
 * that wait.
 */
#include "backend/router.h"

#include <chrono>

#include "engine/base/http_status.h"

namespace Glimmet::Backend {
namespace {

constexpr int kUnavailable = 503;

Fault TakeFault(Fault& fault) {
  // Without a count the fault lasts until it is replaced. A count of 2 spoils two requests, and
  // the third gets a default Fault.
  if (!fault.remaining) return fault;
  if (*fault.remaining <= 0) return {};
  --*fault.remaining;
  return fault;
}

// The handler has already run, so what it changed stands; only its answer is spoiled.
void Garble(Response& response) {
  constexpr std::string_view kNonsense = "<html>\xFF\xFE{\"not what was asked for";
  response.status = 200;
  response.body = kNonsense;
  response.headers["Date"] = "the day after yesterday";
}

}  // namespace

void Router::Serve(std::string_view route, WebServer::Handler handler) {
  const std::scoped_lock lock(mutex);
  routes[std::string(route)].handler = std::move(handler);
}

void Router::SetFault(std::string_view route, Fault fault) {
  const std::scoped_lock lock(mutex);
  Route& changed = routes.at(std::string(route));
  changed.fault = fault;
  // Waiting requests compare this number with the one they saw on arrival, so even setting an
  // equal fault releases them.
  ++changed.faultChanges;
  released.notify_all();
}

int Router::RequestCount(std::string_view route) const {
  const std::scoped_lock lock(mutex);
  return routes.at(std::string(route)).requestCount;
}

Router::Answer Router::Handle(const Request& request) {
  std::unique_lock lock(mutex);
  Route* route = Find(request.path);
  if (!route) return {{.status = HttpStatus::kNotFound}};
  ++route->requestCount;
  const Fault fault = TakeFault(route->fault);
  Hold(lock, *route, fault);
  // Checked after the wait, so that requests released by Close are refused too.
  if (isClosed) return {{.status = kUnavailable}};
  if (fault.kind == Fault::Kind::Status) return {{.status = fault.status}};

  // The handler is copied and called without the lock, so a slow one does not hold up other
  // routes.
  const WebServer::Handler handler = route->handler;
  lock.unlock();
  Answer answer = {handler(request), fault.kind == Fault::Kind::HalfBody};
  if (fault.kind == Fault::Kind::Garbled) Garble(answer.response);
  return answer;
}

void Router::Close() {
  const std::scoped_lock lock(mutex);
  isClosed = true;
  released.notify_all();
}

Router::Route* Router::Find(std::string_view path) {
  // Tries the longest path first: "/cdn/a/b", then "/cdn/a", then "/cdn". Cutting whole segments
  // keeps "/cdnx" from matching "/cdn".
  for (; path.starts_with('/'); path = path.substr(0, path.rfind('/'))) {
    if (const auto found = routes.find(path); found != routes.end()) return &found->second;
  }
  return nullptr;
}

void Router::Hold(std::unique_lock<std::mutex>& lock, const Route& route, const Fault& fault) {
  const auto isReleased = [&, changes = route.faultChanges] { return isClosed || route.faultChanges != changes; };
  // Waiting gives up the mutex, so other requests proceed meanwhile. A released request goes on to
  // its handler unless the router is closed.
  if (fault.kind == Fault::Kind::Silent) released.wait(lock, isReleased);
  if (fault.kind == Fault::Kind::Slow) {
    released.wait_for(lock, std::chrono::duration<double>(fault.seconds), isReleased);
  }
}

}  // namespace Glimmet::Backend
