/*
 * Turns each help-center call into a path and query, sends it through the core and hands a typed
 * answer to the callback. The public methods choose the path and the function that reads the
 * reply; Send joins the two and turns failures and JSON exceptions into error answers. Init has to
 * come before any request, because Send goes through the core and GetParamLocale reads the
 * settings set there.
 */
#include "framework/support/zendesk/zendesk_help_center_provider.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "framework/support/zendesk/zendesk_core.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {
namespace {

constexpr std::string_view kRoot = "/api/v2/help_center";

/// One path segment, whatever the text: its separators are encoded, and "." or ".." cannot step up the path.
std::string Segment(std::string_view text) {
  // In a path a plus is a literal plus, not a space, so the escaped space has to be written as
  // "%20".
  const std::string segment = Replace(Url::Escape(text), "+", "%20");
  // Only a segment that is nothing but one or two dots is rewritten: ".." becomes "%2E%2E", while
  // "a.b" keeps its dot.
  return segment == "." || segment == ".." ? Replace(segment, ".", "%2E") : segment;
}

/// The query parameters that are set, after `separator` ("?" or "&").
std::string Query(char separator, const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string query;
  for (const auto& [name, value] : parameters) {
    // Empty means not set, so callers can list every parameter they know and leave the choice to
    // this line.
    if (value.empty()) continue;
    query += fmt::format("{}{}={}", separator, name, Url::Escape(value));
    // The separator changes only after a parameter has been written, so skipped ones leave no
    // trace: '?' with an empty "sort_by" and "sort_order" set to "asc" gives "?sort_order=asc".
    separator = '&';
  }
  return query;
}

// No value becomes "", which Query leaves out; a value of 0 becomes "0" and is sent.
std::string Number(const std::optional<int64_t>& value) {
  return value ? std::to_string(*value) : std::string();
}

// "articles" must be there, or at throws and Send reports the answer as unreadable. "users" is
// optional, because it comes only with requests that include the authors.
ZendeskArticles ReadArticles(const nlohmann::json& json) {
  ZendeskArticles read;
  for (const nlohmann::json& article : json.at("articles")) read.articles.push_back(ReadArticle(article));
  if (json.contains("users")) {
    for (const nlohmann::json& user : json.at("users")) read.users.push_back(ReadUser(user));
  }
  return read;
}

// The reply's content does not matter for a vote: a failed request has become an error answer
// before Send gets to call this, so any JSON object means success.
bool ReadVote(const nlohmann::json& /*json*/) {
  return true;
}

}  // namespace

void ZendeskHelpCenterProvider::Init(const Ref<ZendeskAuthHandler>& zendeskAuthHandler,
                                     const Ref<ZendeskCore>& zendeskCore, const ZendeskSettings& zendeskSettings) {
  authHandler = zendeskAuthHandler;
  core = zendeskCore;
  // This is a copy, so settings that the core reads later do not change the default locale here
  // until Init runs again.
  settings = zendeskSettings;
}

// Only an absent locale falls back to the help center's own; an empty string counts as given.
std::string ZendeskHelpCenterProvider::GetParamLocale(const std::optional<std::string>& locale) const {
  return Segment(locale ? *locale : settings.helpCenterLocale);
}

// The calls name T explicitly, because it cannot be deduced from a lambda or a plain function
// passed as `read`. The template is defined in this source file, so only code here can instantiate
// it.
template <class T>
void ZendeskHelpCenterProvider::Send(std::string method, std::string path, std::string body, Callback<T> callback,
                                     std::function<T(const nlohmann::json&)> read) {
  // The lambda owns the callback and the reader, since the answer arrives after Send has returned.
  auto answer = [callback = std::move(callback), read = std::move(read)](const ZendeskResponse<nlohmann::json>& raw) {
    ZendeskResponse<T> response;
    if (raw.isError) {
      response = ZendeskResponse<T>::Failure(raw.error.reason);
    } else {
      try {
        response.result = read(raw.result);
      } catch (const nlohmann::json::exception& error) {
        response = ZendeskResponse<T>::Failure(std::string("The help desk's answer is unreadable: ") + error.what());
      }
    }
    // The callback stands outside the try, so a JSON exception thrown by the callback itself is
    // not mistaken for an unreadable answer, and no second call follows.
    callback(response);
  };
  StartRoutine(core->Request(std::move(method), std::move(path), std::move(body), std::move(answer)));
}

// Votes are addressed by their own id, so unlike the article paths this one has no locale segment.
void ZendeskHelpCenterProvider::DeleteVote(Callback<bool> callback, int64_t voteId) {
  Send<bool>("DELETE", fmt::format("{}/votes/{}.json", kRoot, voteId), {}, std::move(callback), ReadVote);
}

// The body goes out as the caller wrote it; nothing here builds or checks its JSON.
void ZendeskHelpCenterProvider::DownvoteArticle(Callback<bool> callback, int64_t articleId, std::string requestBody) {
  Send<bool>("POST", fmt::format("{}/articles/{}/down.json", kRoot, articleId), std::move(requestBody),
             std::move(callback), ReadVote);
}

void ZendeskHelpCenterProvider::GetArticle(Callback<ZendeskArticle> callback, int64_t id,
                                           std::optional<std::string> locale) {
  Send<ZendeskArticle>("GET", fmt::format("{}/{}/articles/{}.json", kRoot, GetParamLocale(locale), id), {},
                       std::move(callback), [](const nlohmann::json& json) { return ReadArticle(json.at("article")); });
}

void ZendeskHelpCenterProvider::GetArticles(Callback<ZendeskArticles> callback, std::optional<std::string> locale,
                                            std::string labelNames, std::string include, std::string sortBy,
                                            std::string sortOrder, Optional64 page, Optional64 perPage) {
  // The path below already has one parameter, so the others follow with '&': locale "en-us" and
  // page 2 end as "/en-us/articles.json?respect_sanitization_settings=true&page=2".
  const std::string query = Query('&', {{"label_names", labelNames},
                                        {"include", include},
                                        {"sort_by", sortBy},
                                        {"sort_order", sortOrder},
                                        {"page", Number(page)},
                                        {"per_page", Number(perPage)}});
  Send<ZendeskArticles>(
      "GET",
      fmt::format("{}/{}/articles.json?respect_sanitization_settings=true{}", kRoot, GetParamLocale(locale), query), {},
      std::move(callback), ReadArticles);
}

void ZendeskHelpCenterProvider::GetArticlesByCategoryId(Callback<ZendeskArticles> callback, int64_t categoryId,
                                                        std::optional<std::string> locale, std::string labelNames,
                                                        std::string include, Optional64 perPage) {
  const std::string query =
      Query('&', {{"label_names", labelNames}, {"include", include}, {"per_page", Number(perPage)}});
  Send<ZendeskArticles>("GET",
                        fmt::format("{}/{}/categories/{}/articles.json?respect_sanitization_settings=true{}", kRoot,
                                    GetParamLocale(locale), categoryId, query),
                        {}, std::move(callback), ReadArticles);
}

void ZendeskHelpCenterProvider::GetArticlesBySectionId(Callback<ZendeskArticles> callback, int64_t sectionId,
                                                       std::optional<std::string> locale, std::string labelNames,
                                                       std::string /*include*/, Optional64 perPage) {
  // The authors always come along: the article list shows them.
  const std::string query = Query('&', {{"label_names", labelNames}, {"per_page", Number(perPage)}});
  // "include=users" is fixed in the path, and the `include` argument is not used. The authors
  // arrive in the reply's "users" array, which ReadArticles picks up.
  Send<ZendeskArticles>(
      "GET",
      fmt::format("{}/{}/sections/{}/articles.json?include=users&respect_sanitization_settings=true{}", kRoot,
                  GetParamLocale(locale), sectionId, query),
      {}, std::move(callback), ReadArticles);
}

void ZendeskHelpCenterProvider::GetArticlesByUserId(Callback<ZendeskArticles> callback, int64_t userId,
                                                    std::string labelNames, std::string include, Optional64 page,
                                                    Optional64 perPage, std::string sortBy, std::string sortOrder) {
  // This path has no fixed parameter, so the query opens with '?'; with nothing set it is empty
  // and the path stays bare.
  const std::string query = Query('?', {{"label_names", labelNames},
                                        {"include", include},
                                        {"page", Number(page)},
                                        {"per_page", Number(perPage)},
                                        {"sort_by", sortBy},
                                        {"sort_order", sortOrder}});
  Send<ZendeskArticles>("GET", fmt::format("{}/users/{}/articles.json{}", kRoot, userId, query), {},
                        std::move(callback), ReadArticles);
}

void ZendeskHelpCenterProvider::GetArticlesIncrementalByDate(Callback<ZendeskArticles> callback, int64_t startTime) {
  Send<ZendeskArticles>("GET", fmt::format("{}/incremental/articles.json?start_time={}", kRoot, startTime), {},
                        std::move(callback), ReadArticles);
}

void ZendeskHelpCenterProvider::GetCategories(Callback<std::vector<ZendeskCategory>> callback,
                                              std::optional<std::string> locale, std::string sortBy,
                                              std::string sortOrder) {
  const std::string query = Query('?', {{"sort_by", sortBy}, {"sort_order", sortOrder}});
  // The reply wraps its list in a "categories" object member; a reply without it throws in at,
  // which Send turns into an error answer.
  Send<std::vector<ZendeskCategory>>("GET",
                                     fmt::format("{}/{}/categories.json{}", kRoot, GetParamLocale(locale), query), {},
                                     std::move(callback), [](const nlohmann::json& json) {
                                       std::vector<ZendeskCategory> categories;
                                       for (const nlohmann::json& category : json.at("categories"))
                                         categories.push_back(ReadCategory(category));
                                       return categories;
                                     });
}

void ZendeskHelpCenterProvider::GetSection(Callback<ZendeskSection> callback, int64_t sectionId,
                                           std::optional<std::string> locale) {
  Send<ZendeskSection>("GET", fmt::format("{}/{}/sections/{}.json", kRoot, GetParamLocale(locale), sectionId), {},
                       std::move(callback), [](const nlohmann::json& json) { return ReadSection(json.at("section")); });
}

void ZendeskHelpCenterProvider::GetSections(Callback<std::vector<ZendeskSection>> callback,
                                            std::optional<std::string> locale, Optional64 categoryId,
                                            std::string sortBy, std::string sortOrder) {
  // This catches what building the path or starting the request throws. A reply of the wrong shape
  // does not come here, as Send handles it when it arrives.
  try {
    const std::string query = Query('?', {{"sort_by", sortBy}, {"sort_order", sortOrder}});
    // With category 7 the path ends in "/categories/7/sections.json"; without a category it asks
    // for the sections of the whole help center.
    const std::string path = categoryId ? fmt::format("{}/{}/categories/{}/sections.json{}", kRoot,
                                                      GetParamLocale(locale), *categoryId, query)
                                        : fmt::format("{}/{}/sections.json{}", kRoot, GetParamLocale(locale), query);
    // The callback is copied rather than moved, because the catch below still has to call it.
    Send<std::vector<ZendeskSection>>("GET", path, {}, callback, [](const nlohmann::json& json) {
      std::vector<ZendeskSection> sections;
      for (const nlohmann::json& section : json.at("sections")) sections.push_back(ReadSection(section));
      return sections;
    });
  } catch (const std::exception& error) {
    callback(ZendeskResponse<std::vector<ZendeskSection>>::Failure(error.what()));
  }
}

// The counterpart of DownvoteArticle, differing only in the last path segment, "up.json" for
// "down.json".
void ZendeskHelpCenterProvider::UpvoteArticle(Callback<bool> callback, int64_t articleId, std::string requestBody) {
  Send<bool>("POST", fmt::format("{}/articles/{}/up.json", kRoot, articleId), std::move(requestBody),
             std::move(callback), ReadVote);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
