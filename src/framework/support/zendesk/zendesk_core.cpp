/*
 * Starts the help-desk client by fetching its settings, then carries requests as routines that
 * wait for the HTTP task and answer through a callback. InitializeCore has to succeed first: it
 * stores the base address and client id that Request uses and sets the flag that Request checks. A
 * failed transfer, a bad status or unreadable JSON reaches the callback as a Failure answer. The
 * Read functions turn single JSON records into the models and throw on a wrong shape, so their
 * callers catch.
 */
#include "framework/support/zendesk/zendesk_core.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/types/bounded_json.h"
#include "engine/net/http.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {
namespace {

constexpr double kTimeoutSeconds = 15;
/// Articles are text; anything larger is not an answer of the service.
constexpr std::size_t kLargestAnswer = 4 << 20;

// The transfer's own error text wins; the status is named only without one, so a plain 404 reads
// "The help desk answered with status 404".
std::string ReasonOf(const HttpResponse& response) {
  if (!response.error.empty()) return response.error;
  return fmt::format("The help desk answered with status {}", response.status);
}

// A missing or null field reads as "", but a value of another type makes get throw, which the
// callers report as an unreadable answer.
std::string Text(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  return found == json.end() || found->is_null() ? std::string() : found->get<std::string>();
}

// As Text does for strings, a missing or null id is accepted; it reads as 0.
int64_t Id(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  return found == json.end() || found->is_null() ? 0 : found->get<int64_t>();
}

}  // namespace

// The "settings" and "help_center" objects and the "enabled" flag are required, since at throws
// without them. "core" and "support" may be absent, which leaves the model's defaults; once
// "support" is there, its "conversations" and their "enabled" must be too.
ZendeskSettings ReadSettings(const nlohmann::json& json) {
  const nlohmann::json& settings = json.at("settings");
  ZendeskSettings read;
  const nlohmann::json& helpCenter = settings.at("help_center");
  read.helpCenterEnabled = helpCenter.at("enabled").get<bool>();
  read.helpCenterLocale = Text(helpCenter, "locale");
  if (settings.contains("core")) read.authentication = Text(settings.at("core"), "authentication");
  if (settings.contains("support")) {
    read.conversationsEnabled = settings.at("support").at("conversations").at("enabled").get<bool>();
  }
  return read;
}

ZendeskCategory ReadCategory(const nlohmann::json& json) {
  return {.id = Id(json, "id"), .name = Text(json, "name")};
}

ZendeskSection ReadSection(const nlohmann::json& json) {
  return {.id = Id(json, "id"), .category_id = Id(json, "category_id"), .name = Text(json, "name")};
}

ZendeskArticle ReadArticle(const nlohmann::json& json) {
  return {.id = Id(json, "id"),
          .author_id = Id(json, "author_id"),
          .section_id = Id(json, "section_id"),
          .title = Text(json, "title"),
          .body = Text(json, "body"),
          .locale = Text(json, "locale"),
          .html_url = Text(json, "html_url")};
}

ZendeskUser ReadUser(const nlohmann::json& json) {
  return {.id = Id(json, "id"), .name = Text(json, "name")};
}

Routine ZendeskCore::InitializeCore(std::string url, std::string appIdentifier, std::string clientIdentifier,
                                    std::string locale,
                                    std::function<void(const ZendeskResponse<ZendeskSettings>&)> callback) {
  // Request appends paths that begin with a slash, so a trailing one here would be doubled.
  baseUrl = TrimEnd(url, "/");
  appId = std::move(appIdentifier);
  clientId = std::move(clientIdentifier);
  const std::string address = fmt::format("{}/api/mobile/sdk/settings/{}.json?client_id={}&locale={}", baseUrl,
                                          Url::Escape(appId), Url::Escape(clientId), Url::Escape(locale));
  const Task<HttpResponse> request =
      Http::Send({.url = address, .timeoutSeconds = kTimeoutSeconds, .maxBodyBytes = kLargestAnswer});
  co_await request;
  const HttpResponse& response = request.Result();
  ZendeskResponse<ZendeskSettings> answer;
  if (!response.Succeeded()) {
    answer = ZendeskResponse<ZendeskSettings>::Failure(ReasonOf(response));
  } else {
    try {
      // Reading may throw, and it comes before the two lines below, so an unreadable answer leaves
      // the stored settings and the flag as they were.
      answer.result = ReadSettings(ParseBoundedJson(response.body));
      settings = answer.result;
      isInitialized = true;
    } catch (const nlohmann::json::exception& error) {
      answer = ZendeskResponse<ZendeskSettings>::Failure(std::string("The help desk's settings are unreadable: ") +
                                                         error.what());
    }
  }
  callback(answer);
}

// The texts and the callback are taken by value because the coroutine's frame must keep them
// across each co_await, when the caller may long have returned.
Routine ZendeskCore::Request(std::string method, std::string path, std::string body, JsonCallback callback) {
  if (!isInitialized) {
    callback(ZendeskResponse<Json>::Failure("The help desk has not been started"));
    co_return;
  }
  HttpRequest request{.url = baseUrl + path,
                      .method = std::move(method),
                      .body = std::move(body),
                      .timeoutSeconds = kTimeoutSeconds,
                      .maxBodyBytes = kLargestAnswer};
  request.headers.emplace_back("Client-Identifier", clientId);
  const Task<HttpResponse> sent = Http::Send(std::move(request));
  co_await sent;
  const HttpResponse& response = sent.Result();
  if (!response.Succeeded()) {
    callback(ZendeskResponse<Json>::Failure(ReasonOf(response)));
    co_return;
  }
  // An answer may be megabytes of articles; it is read off the main thread.
  const Task<Json> read = Tasks::Run([body = response.body] { return ParseBoundedJson(body); });
  co_await read;
  ZendeskResponse<Json> answer;
  if (read.Succeeded()) answer.result = read.Result();
  // If the parse failed, the result is still a default Json, which is null and so no object; this
  // one test therefore covers both bad JSON and a reply such as "[]".
  if (!answer.result.is_object()) answer = ZendeskResponse<Json>::Failure("The help desk's answer is unreadable");
  callback(answer);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
