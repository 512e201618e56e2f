#include "backend/web_server.h"

#include <future>
#include <list>
#include <thread>

#include <httplib.h>

#include "backend/router.h"
#include "engine/base/fatal_error.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/spare_threads.h"

namespace Glimmet::Backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxRequestBytes = 32 << 20;

/// With a fixed pool, a few held requests would starve every other route.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    connections.remove_if([](const std::future<void>& connection) {
      return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    connections.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { connections.clear(); }

 private:
  std::list<std::future<void>> connections;
};

Request Translate(const httplib::Request& received) {
  Request request = {.method = received.method, .path = received.path, .body = received.body};
  request.query.insert(received.params.begin(), received.params.end());
  for (const auto& [name, value] : received.headers) request.headers.emplace(ToLower(name), value);
  for (const auto& [name, file] : received.files) {
    request.formParts.push_back(
        {.name = file.name, .fileName = file.filename, .contentType = file.content_type, .body = file.content});
  }
  return request;
}

void Send(const Router::Answer& answer, httplib::Response& sent) {
  const Response& response = answer.response;
  sent.status = response.status;
  for (const auto& [name, value] : response.headers) sent.set_header(name, value);
  if (response.body.empty()) return;
  if (!answer.hangUpHalfway) return sent.set_content(response.body, response.contentType);
  sent.set_content_provider(response.body.size(), response.contentType,
                            [body = response.body](size_t, size_t, httplib::DataSink& sink) {
                              sink.write(body.data(), body.size() / 2);
                              return false;
                            });
}

}  // namespace

class WebServer::Listener : private httplib::Server {
 public:
  Listener() {
    Configure();
    port = bind_to_any_port(kLoopback);
    if (port < 0) throw FatalError("The local backend cannot listen on the loopback interface");
    // The library's backlog of 5 would hold up a burst of downloads for a second.
    ::listen(svr_sock_, SOMAXCONN);
    thread = SpareThreads::Start([this] { listen_after_bind(); });
    // A stop that came before the start would be lost.
    while (!is_running()) std::this_thread::yield();
  }

  ~Listener() override {
    router.Close();
    stop();
    thread.join();
  }

  Router router;
  int port = 0;

 private:
  void Configure() {
    new_task_queue = [] { return new ThreadPerConnection; };
    // The default options would let another process share the port.
    set_socket_options([](socket_t) {});
    set_tcp_nodelay(true);
    // A connection that is kept open would delay the stop.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(1);
    set_payload_max_length(kMaxRequestBytes);
    const Handler handle = [this](const httplib::Request& received, httplib::Response& sent) {
      Send(router.Handle(Translate(received)), sent);
    };
    Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
  }

  std::thread thread;
};

WebServer::WebServer() : listener(std::make_unique<Listener>()) {}

WebServer::~WebServer() = default;

void WebServer::Serve(std::string_view route, Handler handler) {
  listener->router.Serve(route, std::move(handler));
}

std::string WebServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kLoopback, listener->port, path);
}

void WebServer::SetFault(std::string_view route, Fault fault) {
  listener->router.SetFault(route, fault);
}

int WebServer::RequestCount(std::string_view route) const {
  return listener->router.RequestCount(route);
}

}  // namespace Glimmet::Backend

#if __has_feature(thread_sanitizer)
// The HTTP library comes built without the thread sanitizer, which therefore sees the guarded start-up of its own
// statics, shared by two connections, as a race.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libcpp-httplib.so";
}
#endif
