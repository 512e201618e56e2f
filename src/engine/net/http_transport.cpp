/*
 * Runs HTTP transfers on one thread, fed by orders from other threads. Start, Abandon and LetOpen
 * change shared state under the mutex and wake the thread; it takes the orders as a batch, works
 * on them without the lock, drives libcurl and sleeps again. A transfer moves from the orders into
 * the running ones and leaves when it ends or is abandoned.
 */
#include "engine/net/http_transport.h"

#include <algorithm>
#include <utility>

#include "engine/base/system/spare_threads.h"

namespace Glimmet {
namespace {

/// Orders, sockets and libcurl's own timers all end the sleep sooner.
constexpr int kLongestSleepMilliseconds = 60'000;

}  // namespace

template <class Change>
void HttpTransport::Order(Change change) {
  // Held through the wake-up, as `multi` decides which of the two sleeps the thread may be in.
  const std::scoped_lock lock(mutex);
  change();
  if (multi) {
    // libcurl allows this call from another thread. Made before the poll begins, it still ends
    // that poll at once, so no order is slept through.
    CurlLibrary::Get().multiWakeup(multi);
  } else {
    ordered.notify_one();
  }
}

HttpTransport::HttpTransport() : thread(SpareThreads::Start([this] { Run(); })) {}

HttpTransport::~HttpTransport() {
  Order([&] { orders.stop = true; });
  // After the join no other thread touches the running transfers, so they can be dropped here,
  // before the multi handle they belong to is closed.
  thread.join();
  while (!running.empty()) Drop(running.begin()->first);
  if (multi) CurlLibrary::Get().multiCleanup(multi);
}

std::future<HttpResponse> HttpTransport::Start(Id id, HttpRequest request) {
  auto transfer = std::make_unique<HttpTransfer>(std::move(request));
  // Taken now, because the transfer is moved away below and may finish at any time after that.
  std::future<HttpResponse> response = transfer->Response();
  Order([&] { orders.started.emplace(id, std::move(transfer)); });
  return response;
}

void HttpTransport::Abandon(Id id) {
  Order([&] { orders.abandoned.push_back(id); });
}

void HttpTransport::LetOpen() {
  Order([&] { mayOpen = true; });
}

HttpTransport::Orders HttpTransport::TakeOrders() {
  const std::scoped_lock lock(mutex);
  return std::exchange(orders, {});
}

bool HttpTransport::AwaitFirstTransfer() {
  std::unique_lock lock(mutex);
  ordered.wait(lock, [&] { return orders.stop || (mayOpen && !orders.started.empty()); });
  if (orders.stop) return false;
  // Opening the library takes a while: orders given meanwhile wait for the first round.
  lock.unlock();
  const CurlLibrary& curl = CurlLibrary::Get();
  CURLM* const made = curl.multiInit();
  lock.lock();
  // Set under the lock, since Order reads it to choose between the wake-ups.
  multi = made;
  return true;
}

void HttpTransport::Run() {
  if (!AwaitFirstTransfer()) return;
  const CurlLibrary& curl = CurlLibrary::Get();
  for (Orders taken = TakeOrders(); !taken.stop; taken = TakeOrders()) {
    // Starts go before abandonments, so that a transfer given up in the same batch is found and
    // dropped.
    for (auto& [id, transfer] : taken.started) Begin(id, std::move(transfer));
    for (const Id id : taken.abandoned) Drop(id);
    int active = 0;
    curl.multiPerform(multi, &active);
    FinishEnded();
    curl.multiPoll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

void HttpTransport::Begin(Id id, std::unique_ptr<HttpTransfer> transfer) {
  CURL* handle = transfer->Prepare();
  // A refused transfer is finished at once and not kept, so its caller still gets an answer.
  if (!handle || CurlLibrary::Get().multiAddHandle(multi, handle) != CURLM_OK)
    return transfer->Finish(CURLE_URL_MALFORMAT);
  running.emplace(id, std::move(transfer));
}

void HttpTransport::FinishEnded() {
  int left = 0;
  while (const CURLMsg* ended = CurlLibrary::Get().multiInfoRead(multi, &left)) {
    const auto found =
        std::ranges::find(running, ended->easy_handle, [](const auto& entry) { return entry.second->Handle(); });
    // Finish comes before Drop, as it reads the status from the handle that Drop destroys.
    found->second->Finish(ended->data.result);
    Drop(found->first);
  }
}

void HttpTransport::Drop(Id id) {
  // Extracting keeps the transfer alive until the function returns, so its handle leaves the multi
  // handle before it is cleaned up. An unknown id gives an empty node.
  const auto dropped = running.extract(id);
  if (dropped) CurlLibrary::Get().multiRemoveHandle(multi, dropped.mapped()->Handle());
}

}  // namespace Glimmet
