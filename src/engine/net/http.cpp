/*
 * Keeps a record of each request in flight and ends its task from the main thread. `Send` files a
 * `Flight` and hands the request to the transport, which answers through a future. `Update` polls
 * those futures and completes the tasks, and `Settle` waits for them first. Transfers begin only
 * when both `BeginTransfers` has been called and a request has been started, in either order.
 */
#include "engine/net/http.h"

#include <chrono>
#include <limits>
#include <map>
#include <utility>

#include "engine/base/statics.h"
#include "engine/base/time/clock.h"
#include "engine/net/http_transport.h"
#include "engine/net/network.h"

namespace Glimmet {
namespace {

constexpr std::chrono::seconds kSettleTime(2);

struct Flight {
  TaskSource<HttpResponse> source;
  /// Not valid when the request never left, for want of a network.
  std::future<HttpResponse> response;
  // Infinity stands for no limit, as no clock reaches it.
  double deadline = std::numeric_limits<double>::infinity();
  bool hasSettled = false;
};

struct HttpState {
  // Sorted by id, and ids only grow, so a walk over the map follows the order of sending.
  std::map<HttpTransport::Id, Flight> flights;
  HttpTransport::Id nextId = 0;
  /// Transfers may begin, the transport has been made, and it has been told.
  bool mayOpen = false;
  bool hasTransport = false;
  bool hasLetOpen = false;
};

Slot<HttpState> state;
Slot<HttpTransport> transport;

void LetTransportOpen() {
  // The flag is exchanged last, so it is set only when both conditions hold, and `LetOpen` is
  // called once.
  if (state->mayOpen && state->hasTransport && !std::exchange(state->hasLetOpen, true)) transport->LetOpen();
}

/// Nothing while the request goes on.
std::optional<HttpResponse> Outcome(Flight& flight) {
  // The order decides: a lost network fails even a finished request, while an answer that is ready
  // wins over a deadline that has passed.
  if (!flight.response.valid() || !Network::IsReachable()) return HttpResponse{.error = "There is no network"};
  if (flight.response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return flight.response.get();
  if (Clock::Current().RealSeconds() >= flight.deadline)
    return HttpResponse{.error = "Request timeout", .timedOut = true};
  if (flight.source.GetTask().IsCancelled()) return HttpResponse{};
  return std::nullopt;
}

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
  const HttpTransport::Id id = state->nextId++;
  Flight& flight = state->flights[id];
  // Sent at second 100 with a timeout of 30, the request ends at the first update from 130 on,
  // unless it was answered before.
  if (request.timeoutSeconds > 0) flight.deadline = Clock::Current().RealSeconds() + request.timeoutSeconds;
  if (Network::IsReachable()) {
    flight.response = transport->Start(id, std::move(request));
    state->hasTransport = true;
    LetTransportOpen();
  }
  // Without a network the flight has no future, and the next `Update` ends it with an error; the
  // task is not completed here.
  return flight.source.GetTask();
}

[[gnu::hot]] void Http::Update() {
  // Continuations may send requests, so none runs until the walk is over.
  std::vector<std::pair<TaskSource<HttpResponse>, HttpResponse>> ended;
  for (auto entry = state->flights.begin(); entry != state->flights.end();) {
    auto& [id, flight] = *entry;
    std::optional<HttpResponse> response = Outcome(flight);
    if (!response) {
      ++entry;
      continue;
    }
    // Reading the result made the future invalid, so this reaches only requests that are given up
    // while still under way.
    if (flight.response.valid()) transport->Abandon(id);
    ended.emplace_back(flight.source, std::move(*response));
    entry = state->flights.erase(entry);
  }
  for (auto& [source, response] : ended) source.Succeed(std::move(response));
}

void Http::Settle() {
  BeginTransfers();
  if (!Network::IsReachable()) return;
  // One limit serves all flights, so the call waits 2 seconds at most in total, not for each. It
  // uses the steady clock because the engine's may be simulated.
  const auto limit = std::chrono::steady_clock::now() + kSettleTime;
  for (auto& [id, flight] : state->flights) {
    if (flight.response.valid() && !std::exchange(flight.hasSettled, true)) flight.response.wait_until(limit);
  }
}

void Http::BeginTransfers() {
  state->mayOpen = true;
  LetTransportOpen();
}

}  // namespace Glimmet
