#pragma once

#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_transfer.h"

namespace Glimmet {

/// The one thread on which all transfers run. It sleeps while there are none, and opens the HTTP library for the
/// first once it has been let. Internal to the HTTP client.
class HttpTransport {
 public:
  using Id = uint64_t;

  HttpTransport();
  /// Drops the transfers that are still running.
  ~HttpTransport();

  std::future<HttpResponse> Start(Id id, HttpRequest request);
  /// Drops a transfer, whose future must not be asked any more. Harmless when it has ended.
  void Abandon(Id id);
  /// Until then, transfers wait for the library. Harmless when it is open.
  void LetOpen();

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
  /// False when told to stop before any transfer began.
  bool AwaitFirstTransfer();
  void Run();
  void Begin(Id id, std::unique_ptr<HttpTransfer> transfer);
  void FinishEnded();
  void Drop(Id id);

  /// Made for the first transfer; until then the thread waits for orders on `ordered`.
  CURLM* multi = nullptr;
  /// The transport thread's own.
  Transfers running;
  std::mutex mutex;
  std::condition_variable ordered;
  Orders orders;
  bool mayOpen = false;
  std::thread thread;
};

}  // namespace Glimmet
