#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_transfer.h"

namespace Glimmet {

/// The one thread on which all transfers run. It sleeps while there are none. Internal to the HTTP client.
class HttpTransport {
 public:
  using Id = uint64_t;

  HttpTransport();
  /// Drops the transfers that are still running.
  ~HttpTransport();

  std::future<HttpResponse> Start(Id id, HttpRequest request);
  /// Drops a transfer, whose future must not be asked any more. Harmless when it has ended.
  void Abandon(Id id);

 private:
  using Transfers = std::map<Id, std::unique_ptr<HttpTransfer>>;

  struct Orders {
    Transfers started;
    std::vector<Id> abandoned;
    bool stop = false;
  };

  template <class Change>
  void Order(Change change);
  Orders TakeOrders();
  void Run();
  void Begin(Id id, std::unique_ptr<HttpTransfer> transfer);
  void FinishEnded();
  void Drop(Id id);

  CURLM* multi;
  /// The transport thread's own.
  Transfers running;
  std::mutex mutex;
  Orders orders;
  std::thread thread;
};

}  // namespace Glimmet
