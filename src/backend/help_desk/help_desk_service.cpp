/*
 * Answers a help desk's mobile API from JSON files, one help center for each locale. The
 * constructor loads them into `centers`, and the answering methods only read them. `Answer` splits
 * requests between `Settings`, which tells a client which locale it will be served, and
 * `HelpCenter`, which checks the client, finds the locale and matches the rest of the path part by
 * part. Articles are stored with placeholders, filled in for each answer.
 */
#include "backend/help_desk/help_desk_service.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <vector>

#include "backend/json_answer.h"
#include "engine/base/http_status.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet::Backend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kDefaultLocale = "en-us";
constexpr std::string_view kSettingsPrefix = "/api/mobile/sdk/settings/";
constexpr std::string_view kHelpCenterPrefix = "/api/v2/help_center/";
constexpr std::string_view kPlaceholder = "{help_center}";
constexpr std::string_view kMailPlaceholder = "{support_mail}";
constexpr int kUnauthorized = 401;
constexpr int kNoContent = 204;

Response Error(int status, std::string_view description) {
  return JsonAnswer({{"error", std::string(description)}}, status);
}

// The whole text must be a number once ".json" is off: "360.json" gives 360, while "12a" and an
// empty text give nothing. Nothing equals no numeric id, so such a request ends in an empty list
// or a 404.
std::optional<int64_t> Id(std::string_view text) {
  if (text.ends_with(".json")) text.remove_suffix(5);
  int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

/// The records of `list` whose `field` is `id`; all of them for no field.
Json Matching(const Json& list, std::string_view field, std::optional<int64_t> id) {
  Json found = Json::array();
  for (const Json& record : list) {
    // `contains` is asked first because `at` throws on a record without the field.
    if (field.empty() || (record.contains(field) && record.at(field) == id)) found.push_back(record);
  }
  return found;
}

/// An address names its article by the start of its title.
constexpr std::size_t kLongestSlug = 64;

// Each run of other characters becomes one dash, and none leads or trails: "What's new? (2)" gives
// "what-s-new-2". Bytes outside ASCII count as such characters too, so a title wholly in another
// script gives an empty slug.
std::string Slug(const std::string& title) {
  std::string slug;
  for (const char c : title) {
    if (slug.size() >= kLongestSlug) break;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      slug += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  return TrimEnd(slug, "-");
}

}  // namespace

HelpDeskService::HelpDeskService(const std::filesystem::path& folder, Identity identity)
    : identity(std::move(identity)) {
  std::error_code error;
  // With an error code, a folder that cannot be opened gives no entries instead of an exception,
  // and the service runs without help centers.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    Json center = Json::parse(file, nullptr, false);
    // Text that does not parse comes back as a discarded value, which is no object, so a broken
    // file is left out and the others still load. The stem is the locale: "en-us.json" serves
    // "en-us".
    if (center.is_object()) centers[entry.path().stem().string()] = std::move(center);
  }
}

// The default is returned even if it was not loaded itself; `HelpCenter` then answers 404 for it.
std::string HelpDeskService::Served(const std::string& locale) const {
  return centers.contains(locale) ? locale : std::string(kDefaultLocale);
}

Response HelpDeskService::Answer(const Request& request, std::string_view path) const {
  // `Settings` gets no remainder, as it reads the application's name from the end of the request's
  // own path.
  if (path.starts_with(kSettingsPrefix)) return Settings(request);
  if (path.starts_with(kHelpCenterPrefix)) return HelpCenter(request, path.substr(kHelpCenterPrefix.size()));
  return Error(HttpStatus::kNotFound, "No such operation");
}

Response HelpDeskService::Settings(const Request& request) const {
  const std::string app = request.path.substr(request.path.rfind('/') + 1);
  const auto client = request.query.find("client_id");
  if (app != identity.appId + ".json" || client == request.query.end() || client->second != identity.clientId) {
    return Error(kUnauthorized, "Unknown application");
  }
  const auto locale = request.query.find("locale");
  // Keys are compared as they stand, hence the lower case: "EN-US" finds "en-us". No locale at all
  // becomes an empty one and falls back to the default.
  const std::string served = Served(locale == request.query.end() ? std::string() : ToLower(locale->second));
  return JsonAnswer({{"settings",
                      {{"help_center", {{"enabled", !centers.empty()}, {"locale", served}}},
                       {"core", {{"authentication", "anonymous"}}},
                       {"support", {{"conversations", {{"enabled", false}}}}}}}});
}

Response HelpDeskService::HelpCenter(const Request& request, std::string_view path) const {
  if (request.Header("client-identifier") != identity.clientId) return Error(kUnauthorized, "Unknown client");
  // "en-us/articles/7.json" becomes "en-us", "articles" and "7.json".
  std::vector<std::string> parts = Split(path, '/');
  // The operations without a locale read the default help center.
  if (!parts.empty() && (parts[0] == "users" || parts[0] == "incremental")) {
    parts = {std::string(kDefaultLocale), "articles.json"};
  }
  // The result is not tested yet, because votes carry no locale and their first part would not be
  // found. They are answered before the test and must not touch `center`.
  const auto center = centers.find(parts.empty() ? std::string() : parts.front());
  if (parts.size() >= 3 && parts[0] == "articles" && (parts[2] == "up.json" || parts[2] == "down.json")) {
    // Votes are acknowledged but not kept: "articles/7/up.json" gives the value 1, "down.json"
    // gives -1, and the id is 1 for both.
    return JsonAnswer({{"vote", {{"id", 1}, {"value", parts[2] == "up.json" ? 1 : -1}}}});
  }
  if (parts.size() == 2 && parts[0] == "votes" && request.method == "DELETE") return Response{.status = kNoContent};
  if (center == centers.end()) return Error(HttpStatus::kNotFound, "No such locale");
  const Json& help = center->second;
  // Taken from the request, so that links lead back to the address by which the client reached the
  // server.
  const std::string host = "http://" + request.Header("host");
  // Takes the article by value: the stored one keeps its placeholders for the next request.
  // Article 7, "No sound?", gets an address ending in "/hc/en-us/articles/7-no-sound".
  const auto withAddress = [&](Json article) {
    std::string body = article.value("body", "");
    article["body"] = Replace(Replace(body, kPlaceholder, host), kMailPlaceholder, identity.supportMail);
    article["locale"] = center->first;
    article["html_url"] = fmt::format("{}/hc/{}/articles/{}-{}", host, center->first, article.value("id", int64_t{0}),
                                      Slug(article.value("title", "")));
    return article;
  };
  const auto articlesOf = [&](std::string_view field, std::optional<int64_t> id) {
    Json articles = Json::array();
    for (const Json& article : Matching(help.value("articles", Json::array()), field, id)) {
      articles.push_back(withAddress(article));
    }
    return JsonAnswer({{"articles", articles}, {"users", help.value("users", Json::array())}});
  };

  // There is a first part to skip: an empty list was looked up as an empty locale, which no file
  // stem can match, and ended in the 404 above.
  const std::vector<std::string_view> rest(parts.begin() + 1, parts.end());
  if (rest.size() == 1 && rest[0] == "categories.json") {
    return JsonAnswer({{"categories", help.value("categories", Json::array())}});
  }
  if (rest.size() == 1 && rest[0] == "sections.json") {
    return JsonAnswer({{"sections", help.value("sections", Json::array())}});
  }
  // An empty field makes `Matching` keep every article.
  if (rest.size() == 1 && rest[0] == "articles.json") return articlesOf("", std::nullopt);
  if (rest.size() == 3 && rest[0] == "categories" && rest[2] == "sections.json") {
    return JsonAnswer({{"sections", Matching(help.value("sections", Json::array()), "category_id", Id(rest[1]))}});
  }
  if (rest.size() == 3 && rest[0] == "sections" && rest[2] == "articles.json") {
    return articlesOf("section_id", Id(rest[1]));
  }
  if (rest.size() == 3 && rest[0] == "categories" && rest[2] == "articles.json") {
    // Articles name their section but not their category, so this takes two steps: collect the ids
    // of the category's sections, then keep the articles whose section is among them.
    std::vector<int64_t> sections;
    for (const Json& section : Matching(help.value("sections", Json::array()), "category_id", Id(rest[1]))) {
      sections.push_back(section.value("id", int64_t{0}));
    }
    Json articles = Json::array();
    for (const Json& article : help.value("articles", Json::array())) {
      if (std::ranges::find(sections, article.value("section_id", int64_t{0})) != sections.end()) {
        articles.push_back(withAddress(article));
      }
    }
    return JsonAnswer({{"articles", articles}, {"users", help.value("users", Json::array())}});
  }
  // Two parts, such as "sections/12.json", ask for a single record; `Id` drops the ending.
  if (rest.size() == 2 && rest[0] == "sections") {
    const Json found = Matching(help.value("sections", Json::array()), "id", Id(rest[1]));
    return found.empty() ? Error(HttpStatus::kNotFound, "No such section") : JsonAnswer({{"section", found.front()}});
  }
  if (rest.size() == 2 && rest[0] == "articles") {
    const Json found = Matching(help.value("articles", Json::array()), "id", Id(rest[1]));
    return found.empty() ? Error(HttpStatus::kNotFound, "No such article")
                         : JsonAnswer({{"article", withAddress(found.front())}});
  }
  return Error(HttpStatus::kNotFound, "No such operation");
}

}  // namespace Glimmet::Backend
