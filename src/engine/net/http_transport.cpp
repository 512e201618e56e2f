#include "engine/net/http_transport.h"

#include <algorithm>
#include <utility>

namespace Glimmet {
namespace {

/// Orders, sockets and libcurl's own timers all end the sleep sooner.
constexpr int kLongestSleepMilliseconds = 60'000;

CURLM* NewMulti() {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_multi_init();
}

}  // namespace

template <class Change>
void HttpTransport::Order(Change change) {
  const std::scoped_lock lock(mutex);
  change();
  curl_multi_wakeup(multi);
}

HttpTransport::HttpTransport() : multi(NewMulti()), thread([this] { Run(); }) {}

HttpTransport::~HttpTransport() {
  Order([&] { orders.stop = true; });
  thread.join();
  while (!running.empty()) Drop(running.begin()->first);
  curl_multi_cleanup(multi);
}

std::future<HttpResponse> HttpTransport::Start(Id id, HttpRequest request) {
  auto transfer = std::make_unique<HttpTransfer>(std::move(request));
  std::future<HttpResponse> response = transfer->Response();
  Order([&] { orders.started.emplace(id, std::move(transfer)); });
  return response;
}

void HttpTransport::Abandon(Id id) {
  Order([&] { orders.abandoned.push_back(id); });
}

HttpTransport::Orders HttpTransport::TakeOrders() {
  const std::scoped_lock lock(mutex);
  return std::exchange(orders, {});
}

void HttpTransport::Run() {
  for (Orders taken = TakeOrders(); !taken.stop; taken = TakeOrders()) {
    for (auto& [id, transfer] : taken.started) Begin(id, std::move(transfer));
    for (const Id id : taken.abandoned) Drop(id);
    int active = 0;
    curl_multi_perform(multi, &active);
    FinishEnded();
    curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

void HttpTransport::Begin(Id id, std::unique_ptr<HttpTransfer> transfer) {
  CURL* handle = transfer->Prepare();
  if (!handle || curl_multi_add_handle(multi, handle) != CURLM_OK) return transfer->Finish(CURLE_URL_MALFORMAT);
  running.emplace(id, std::move(transfer));
}

void HttpTransport::FinishEnded() {
  int left = 0;
  while (const CURLMsg* ended = curl_multi_info_read(multi, &left)) {
    const auto found =
        std::ranges::find(running, ended->easy_handle, [](const auto& entry) { return entry.second->Handle(); });
    found->second->Finish(ended->data.result);
    Drop(found->first);
  }
}

void HttpTransport::Drop(Id id) {
  const auto dropped = running.extract(id);
  if (dropped) curl_multi_remove_handle(multi, dropped.mapped()->Handle());
}

}  // namespace Glimmet
