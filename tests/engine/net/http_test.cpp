/*
 * Sends requests through Http to a web server run by the test and checks the response, the failure
 * kind and the moment of sending. The fixture's echo handler returns what it received, so a test
 * sees the request as the server did. A task makes progress while the app runs frames, so tests
 * either step until it is done or advance the app by a set time. Faults set on a path make the
 * server misbehave there until they are used up or replaced.
 */
#include "engine/net/http.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "backend/web_server.h"
#include "engine/base/strings/digest.h"
#include "engine/net/network.h"
#include "engine/net/url_opener.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using Backend::Fault;

class HttpClient : public testing::Test {
 protected:
  HttpClient() {
    // The body becomes method, path and body with spaces between, and each request header comes
    // back with Got- before its name.
    server.Serve("/echo", [](const Backend::Request& request) {
      Backend::Response response = {.body = request.method + " " + request.path + " " + request.body};
      for (const auto& [name, value] : request.headers) response.headers["Got-" + name] = value;
      return response;
    });
  }

  HttpResponse Exchange(HttpRequest request) {
    const Task<HttpResponse> task = Http::Send(std::move(request));
    // Even a request that fails at once, such as one with an empty URL, must not be done before a
    // frame has run.
    EXPECT_FALSE(task.IsDone());
    while (!task.IsDone()) app.Step();
    return task.Result();
  }

  // The order matters: echo is built from the server's URL, and the app is destroyed before the
  // server that its requests may still be waiting on.
  Backend::WebServer server;
  TestApp app;
  const std::string echo = server.Url("/echo");
};

TEST_F(HttpClient, CarriesMethodHeadersAndBodyBothWays) {
  // The length is given because a string built from the literal alone would end at the zero byte.
  const std::string bytes("a\0b", 3);
  for (const std::string method : {"POST", "PUT"}) {
    const HttpResponse response = Exchange({echo + "/a%20b", method, {{"X-Note", "hello"}}, bytes});
    EXPECT_TRUE(response.Succeeded());
    // The escaped %20 reaches the handler as a space, so POST gives "POST /echo/a b " and then the
    // three bytes.
    EXPECT_EQ(response.body, method + " /echo/a b " + bytes);
    EXPECT_EQ(response.Header("GOT-X-NOTE"), "hello");
  }
  const HttpResponse head = Exchange({echo, "HEAD"});
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.body, "");
}

TEST_F(HttpClient, TellsTheKindsOfFailureApart) {
  const HttpResponse missing = Exchange({server.Url("/nowhere")});
  EXPECT_EQ(missing.result, HttpResult::ProtocolError);
  EXPECT_EQ(missing.status, 404);
  // The echo of a plain GET is "GET /echo ", ten bytes against a limit of four.
  EXPECT_EQ(Exchange({.url = echo, .maxBodyBytes = 4}).result, HttpResult::DataProcessingError);

  // The fault is spent on the loop's first request, so the last one, also to /echo, has to fail
  // because of the line break in its header.
  server.SetFault("/echo", Fault::HalfBody().Times(1));
  // This server is a temporary that is gone at the end of the statement, so nothing listens on its
  // port when the loop runs.
  const std::string closedPort = Backend::WebServer().Url("/");
  for (const HttpRequest& request : {HttpRequest{echo}, HttpRequest{closedPort}, HttpRequest{"file:///etc/passwd"},
                                     HttpRequest{""}, HttpRequest{echo, "GET", {{"A", "b\r\nEvil: c"}}}}) {
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << request.url;
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error, "");
  }
}

TEST_F(HttpClient, FollowsRedirectsButNotToFilesNorWithASignature) {
  server.Serve("/go", [](const Backend::Request& request) {
    return Backend::Response{.status = 302, .headers = {{"Location", request.query.at("to")}}};
  });
  const HttpResponse followed = Exchange({server.Url("/go?to=/echo")});
  EXPECT_EQ(followed.body, "GET /echo ");
  // The final response carries the headers of the last reply, not those of the redirect.
  EXPECT_FALSE(followed.Header("Location"));
  EXPECT_EQ(Exchange({server.Url("/go?to=file:///etc/passwd")}).result, HttpResult::ConnectionError);
  // A signed request gets the redirect itself back as its result.
  EXPECT_EQ(Exchange({.url = server.Url("/go?to=/echo"), .signing = HttpSigning{"r", "s3", "k", "s"}}).status, 302);
}

TEST_F(HttpClient, KeepsCredentialsForTheirOwnHostOnARedirect) {
  const auto redirect = [](const Backend::Request& request) {
    return Backend::Response{.status = 302, .headers = {{"Location", request.query.at("to")}}};
  };
  server.Serve("/go", redirect);
  Backend::WebServer elsewhere;
  elsewhere.Serve("/echo", [](const Backend::Request& request) {
    return Backend::Response{.body = request.Header("authorization")};
  });
  const HttpHeaders credentials = {{"Authorization", "Basic c2hvcDpzZWNyZXQ="}};
  const HttpResponse same = Exchange({server.Url("/go?to=/echo"), "GET", credentials});
  EXPECT_EQ(same.Header("got-authorization"), "Basic c2hvcDpzZWNyZXQ=");
  const HttpResponse other = Exchange({server.Url("/go?to=" + elsewhere.Url("/echo")), "GET", credentials});
  EXPECT_TRUE(other.Succeeded());
  // The success above shows that the redirect was followed, so an empty body means the header did
  // not go along.
  EXPECT_EQ(other.body, "");
}

TEST_F(HttpClient, SignsARequestWithTemporaryKeys) {
  const HttpSigning keys = {.region = "eu-central-1", .accessKey = "KEY", .secretKey = "SECRET", .sessionToken = "T"};
  const HttpResponse response = Exchange({.url = echo, .method = "PUT", .body = "log", .signing = keys});
  // The signing date changes from day to day, so a pattern checks the form of the header instead
  // of a fixed value.
  EXPECT_THAT(response.Header("got-authorization").value(),
              testing::MatchesRegex("AWS4-HMAC-SHA256 Credential=KEY/[0-9]{8}/eu-central-1/s3/aws4_request, "
                                    "SignedHeaders=.*x-amz-security-token.*, Signature=[0-9a-f]{64}"));
  EXPECT_EQ(response.Header("got-x-amz-content-sha256"), Sha256Hex("log"));
}

TEST_F(HttpClient, RequestsOfTheStartLeaveOnceTheFirstFrameIsDrawnOrTheApplicationPauses) {
  // Polls the server's count in real time without stepping the app, so a request has to leave on
  // its own. The count must match exactly, so one request too many fails as well.
  const auto reached = [&](int count, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    for (const auto end = std::chrono::steady_clock::now() + patience;
         server.RequestCount("/echo") < count && std::chrono::steady_clock::now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return server.RequestCount("/echo") == count;
  };
  const Task<HttpResponse> beforeTheFrame = Http::Get(echo);
  // This check expects failure and so takes its whole 200 milliseconds, which is why the patience
  // is short.
  EXPECT_FALSE(reached(1, std::chrono::milliseconds(200)));
  app.GetRuntime().RunFrame();
  EXPECT_TRUE(reached(1));

  app.Restart();
  const Task<HttpResponse> beforeThePause = Http::Get(echo);
  app.GetRuntime().SetPaused(true);
  // The server outlives the restart and keeps counting, so the second run's request makes two.
  EXPECT_TRUE(reached(2));
}

TEST_F(HttpClient, ASilentServerIsWaitedForOnceAndTimesOutOnTheEngineClock) {
  server.SetFault("/echo", Fault::Silent());
  const Task<HttpResponse> task = Http::Send({.url = echo, .timeoutSeconds = 10});
  app.Wait(9.9);
  EXPECT_FALSE(task.IsDone());
  // Together the waits make 10.1 seconds, just past the limit of 10.
  app.Wait(0.2);
  EXPECT_TRUE(task.Result().timedOut);
}

TEST_F(HttpClient, FailsWithoutANetworkAlsoInFlight) {
  server.SetFault("/echo", Fault::Silent());
  const Task<HttpResponse> inFlight = Http::Get(echo);
  // Without this frame the request would still be held back, and not in flight when the network
  // goes.
  app.GetRuntime().RunFrame();
  Network::SetReachable(false);
  EXPECT_EQ(Exchange({echo}).result, HttpResult::ConnectionError);
  // The frames stepped by the exchange above have also ended this earlier request, so its result
  // can be read without more waiting.
  EXPECT_EQ(inFlight.Result().result, HttpResult::ConnectionError);

  Network::SetReachable(true);
  server.SetFault("/echo", {});
  EXPECT_TRUE(Exchange({echo}).Succeeded());
}

TEST_F(HttpClient, EndsABurstInOrderAndQuitsWithRequestsInFlight) {
  std::vector<int> ended;
  for (int i = 0; i < 30; ++i) {
    Http::Get(echo).Then([&ended, i](const Task<HttpResponse>& task) {
      if (task.Result().Succeeded()) ended.push_back(i);
    });
  }
  app.Step();
  // The count is checked too, since a shorter list could also be sorted.
  EXPECT_EQ(ended.size(), 30u);
  EXPECT_TRUE(std::ranges::is_sorted(ended));

  server.SetFault("/echo", Fault::Silent());
  Http::Get(echo).Then([](const Task<HttpResponse>&) { ADD_FAILURE() << "A request outlived its run"; });
  app.Restart();
  // Gives the abandoned request's continuation a chance to run, which would fail the test.
  app.Step();
}

TEST(UrlOpener, PassesOnWebAndMailLinksOnly) {
  TestApp app;
  std::vector<std::string> launched;
  UrlOpener::SetLauncher([&](const std::string& url) { launched.push_back(url); });
  for (const char* url : {"--help", "file:///etc/passwd", "HTTPS://example.com/$(x)", "/bin/sh", "mailto:a@b"}) {
    UrlOpener::Open(url);
  }
  // The scheme is matched whatever its case, and the address is handed on as it was written.
  EXPECT_THAT(launched, testing::ElementsAre("HTTPS://example.com/$(x)", "mailto:a@b"));
  EXPECT_EQ(UrlOpener::Opened(), launched);

  // A link that is the user's alone is opened whole and logged as it is named.
  UrlOpener::Open("https://pay.example/page/0a1b-2c3d", "the payment's page");
  EXPECT_EQ(launched.back(), "https://pay.example/page/0a1b-2c3d");
  EXPECT_TRUE(app.Logged("Opening a link: the payment's page"));
  EXPECT_FALSE(app.Logged("0a1b-2c3d"));
}

}  // namespace
}  // namespace Glimmet
