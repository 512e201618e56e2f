/*
 * Checks the help desk's answers by calling the service directly with hand-made requests, without
 * a network. The fixture writes one small help center into a temporary folder, and the service
 * answers from it. The tests cover who is let in, which locale is served, and how records, links
 * and placeholders come out.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/help_desk/help_desk_service.h"
#include "engine/base/system/files.h"
#include "support/temp_folder.h"

namespace Glimmet::Backend {
namespace {

using Json = nlohmann::json;

// The long ids lie just above 32 bits: 4294967301 is 2^32 + 5, so an id cut to 32 bits would come
// back as 5. The article's body holds both placeholders and links to an article that is not in the
// center.
constexpr std::string_view kCenter = R"({
  "categories": [{"id": 4294967301, "name": "Play"}],
  "sections": [{"id": 4294967302, "category_id": 4294967301, "name": "Lives"}],
  "users": [{"id": 7, "name": "Team"}],
  "articles": [{"id": 4294967303, "section_id": 4294967302, "author_id": 7, "title": "Lives and hints",
                "body": "<a href=\"{help_center}/hc/en-us/articles/4294967304-x\">more</a> {support_mail}"}]})";

/// The folder, with the English help center in it.
const std::filesystem::path& WithCenter(const TempFolder& folder) {
  EXPECT_TRUE(Files::Write(folder / "en-us.json", kCenter));
  return folder.Path();
}

class HelpDeskTest : public testing::Test {
 protected:
  // `folder` is declared before `service`, so it exists when WithCenter fills it, and the file is
  // there before the service is built.
  HelpDeskTest() : service(WithCenter(folder), {"app", "client", "help@glimmet.example"}) {}

  // The request carries the full path under "/help", while Answer also gets the path without it.
  // The host header matters: it returns in the links of the articles.
  Response Get(std::string path, std::map<std::string, std::string> query = {}, std::string client = "client") const {
    Request request{.method = "GET", .path = "/help" + path, .query = std::move(query)};
    request.headers = {{"host", "127.0.0.1:8080"}, {"client-identifier", std::move(client)}};
    return service.Answer(request, path);
  }

  TempFolder folder;
  HelpDeskService service;
};

TEST_F(HelpDeskTest, ServesItsSettingsOnlyToTheApp) {
  // Each request has one thing wrong, first the app in the path, then the client in the query.
  EXPECT_EQ(Get("/api/mobile/sdk/settings/other.json", {{"client_id", "client"}}).status, 401);
  EXPECT_EQ(Get("/api/mobile/sdk/settings/app.json", {{"client_id", "other"}}).status, 401);
  const Response answer = Get("/api/mobile/sdk/settings/app.json", {{"client_id", "client"}, {"locale", "ja"}});
  ASSERT_EQ(answer.status, 200);
  const Json help = Json::parse(answer.body).at("settings").at("help_center");
  // The request asks for "ja", but the folder holds only en-us, so that is the locale answered.
  EXPECT_EQ(help, Json({{"enabled", true}, {"locale", "en-us"}}));
}

TEST_F(HelpDeskTest, AnswersTheHelpCentersRecordsWithTheirLongIds) {
  EXPECT_EQ(Get("/api/v2/help_center/en-us/categories.json", {}, "other").status, 401);
  EXPECT_EQ(Get("/api/v2/help_center/xx/categories.json").status, 404);
  EXPECT_EQ(
      Json::parse(Get("/api/v2/help_center/en-us/categories/4294967301/sections.json").body).at("sections")[0].at("id"),
      4294967302);
  const Json list = Json::parse(Get("/api/v2/help_center/en-us/sections/4294967302/articles.json").body);
  EXPECT_EQ(list.at("users")[0].at("name"), "Team");
  const Json article = Json::parse(Get("/api/v2/help_center/en-us/articles/4294967303.json").body).at("article");
  EXPECT_EQ(article.at("body"),
            R"(<a href="http://127.0.0.1:8080/hc/en-us/articles/4294967304-x">more</a> help@glimmet.example)");
  EXPECT_EQ(article.at("html_url"), "http://127.0.0.1:8080/hc/en-us/articles/4294967303-lives-and-hints");
  EXPECT_EQ(Get("/api/v2/help_center/en-us/articles/4294967304.json").status, 404);
}

}  // namespace
}  // namespace Glimmet::Backend
