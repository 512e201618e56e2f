/*
 * Asks for support in the running game and follows the request to one of two ends: the help
 * center's panel, or a mail that arrives as a mailto link in UrlOpener. The panel reads its pages
 * over HTTP from a help desk, either the backend's own route, whose faults the tests set, or an
 * OwnHelpDesk with data of its own. Helpers collect the mails, tap links inside text and hold the
 * desk's first answer so that things can happen while the panel starts. Further tests cover the
 * mail's recipient and body and the support button that appears after idle time.
 */
#include <functional>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/help_desk/help_desk_service.h"
#include "backend/web_server.h"
#include "drive/screen_space.h"
#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/net/url_opener.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "framework/support/base_mail_sender.h"
#include "framework/support/help_center.h"
#include "framework/support/zendesk/zendesk_link_handler.h"
#include "game/core/system/error_handler.h"
#include "play/player.h"
#include "support/sdk_log.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

using Backend::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Vorn::Ostrel::Tools::Support::HelpCenter;

constexpr std::string_view kHelpDesk = Backend::LocalBackend::kHelpDeskRoute;

// Keeps the mailto links among the addresses opened so far, in their order, so Mails()[1] is the
// second mail. The result is a copy; call it again after a further request.
std::vector<std::string> Mails() {
  std::vector<std::string> mails;
  for (const std::string& link : UrlOpener::Opened()) {
    if (link.starts_with("mailto:")) mails.push_back(link);
  }
  return mails;
}

/// Taps the middle of the first link of the visible paragraph that holds `text`.
Player& TapLinkIn(Player& player, std::string_view text) {
  for (const Ref<Label>& label : SceneTree::Get().FindAll<Label>()) {
    if (!label->IsVisible() || label->PlainText().find(text) == std::string::npos) continue;
    const Rect box = label->GetRect().ScreenBounds();
    Vec2 sum{0};
    int hits = 0;
    // LinkAt answers for a single point, so the label's screen box is sampled every 2 units and
    // the points on link 0 are averaged. For hits at x 10, 12 and 14 the tap goes to x 12. The
    // mean lies on the link as long as the link sits on one line.
    for (float y = box.Min().y; y < box.Max().y; y += 2) {
      for (float x = box.Min().x; x < box.Max().x; x += 2) {
        if (label->LinkAt(label->GetRect().ScreenToLocal({x, y})) == 0) {
          sum += Vec2(x, y);
          ++hits;
        }
      }
    }
    // A hit count above 0 also keeps the division defined. The label's box and Tap count y from
    // opposite edges, hence the flip.
    if (hits > 0) return player.Tap(Drive::FlipY(sum / static_cast<float>(hits)));
  }
  throw std::runtime_error("No link to tap");
}

Player& AskForSupport(Player& player) {
  return player.Do("support").Wait(2);
}

TEST(HelpCenter, LeadsFromItsHomeThroughSectionsArticlesAndLinks) {
  Player player = Player::BeforeLevel(4);
  AskForSupport(player);
  EXPECT_TRUE(player.Sees("Lives, hints and chests"));
  EXPECT_FALSE(player.IsOffered("FaqBack"));

  player.Press("FaqSection#2").Wait(1);
  EXPECT_TRUE(player.Sees("Chests"));
  player.Press("Article_360011000002").Wait(1);
  EXPECT_TRUE(player.Sees("Lives and hints"));

  TapLinkIn(player, "more come from").Wait(1);
  // An article opened by its link shows no footer.
  EXPECT_FALSE(player.IsOffered("FaqContactUs"));
  EXPECT_TRUE(player.Sees("Chests") &&
              player.Sees("If you leave before collecting a chest, its hints are kept for you: "
                          "a button on the main menu collects them later."));
  // Section, article and linked article make three steps, and three presses of FaqBack undo them.
  // The refresh in between reloads the page it is on and adds no step, or the last press would not
  // reach the home.
  player.Press("FaqBack").Wait(1);
  EXPECT_TRUE(player.Sees("Lives and hints"));
  player.Press("FaqRefresh").Wait(1);
  EXPECT_TRUE(player.Sees("Lives and hints"));
  player.Press("FaqBack").Wait(1).Press("FaqBack").Wait(1);
  EXPECT_TRUE(player.Sees("Getting started"));

  player.Do("key Escape").Wait(1);
  EXPECT_FALSE(HelpCenter::FAQPanel());
  EXPECT_EQ(player.State().popup, "None");
  EXPECT_THAT(Mails(), IsEmpty());
  EXPECT_THAT(SdkEvents("analytics", "help_center_attempt"), Contains(R"(help_center_attempt {"type":"faq"})"));
  for (const std::string event :
       {R"(faq_action {"topic":"Lives, hints and chests"})", R"(faq_action {"article":"Lives and hints"})"}) {
    EXPECT_THAT(SdkEvents("analytics", "faq_action"), Contains(event));
  }
}

/// A help desk of its own on loopback, and the settings that lead to it. Without an article, its help center is off.
struct OwnHelpDesk {
  OwnHelpDesk() { Serve(); }
  /// With one article of `title` and `body`.
  OwnHelpDesk(const std::string& title, const std::string& body) {
    // The ids chain the records together: article 3 names section 2, which names category 1. The
    // triple braces make each value an array with one object.
    const nlohmann::json center = {{"categories", {{{"id", 1}, {"name", "Play"}}}},
                                   {"sections", {{{"id", 2}, {"category_id", 1}, {"name", "Odd ones"}}}},
                                   {"articles", {{{"id", 3}, {"section_id", 2}, {"title", title}, {"body", body}}}}};
    EXPECT_TRUE(Files::Write(folder / "en-us.json", center.dump()));
    Serve();
  }
  void Serve() {
    service = std::make_unique<Backend::HelpDeskService>(
        folder.Path(), Backend::HelpDeskService::Identity{"a", "c", "help@glimmet.example"});
    // The handler keeps `this`, so the desk must stay where it is while it serves. It cuts the
    // prefix off the path: /help/api/v2/x reaches the service as /api/v2/x.
    server.Serve("/help", [this](const Backend::Request& request) {
      return service->Answer(request, std::string_view(request.path).substr(std::string_view("/help").size()));
    });
  }
  // The two ids repeat those given to the service in Serve(); change them together.
  std::vector<std::string> Settings() const {
    return {"help.url=" + server.Url("/help"), "help.app_id=a", "help.client_id=c"};
  }

  // Members are destroyed in reverse order, so the server goes first, before the service that its
  // handler calls and the folder beneath it.
  TempFolder folder;
  std::unique_ptr<Backend::HelpDeskService> service;
  Backend::WebServer server;
};

/// The characters of all the texts that the FAQ panel shows.
std::size_t ShownCharacters() {
  std::size_t shown = 0;
  for (const Ref<Label>& label : HelpCenter::FAQPanel()->GetAllInChildren<Label>()) shown += label->PlainText().size();
  return shown;
}

TEST(HelpCenter, ShowsAHostileArticleInProportionToItsSize) {
  std::string body = "<p>Start</p><p>";
  // None of these tags is closed, so each round opens more on top of the last. A round is 47
  // characters, 4 of them text: the body comes to 188,015 characters, of which 16,005 are text.
  for (int i = 0; i < 4000; ++i) body += "<a href=\"https://other.example/\">x<b>y<i>z<h2>w";
  const OwnHelpDesk desk(std::string(600000, 'T'), body);
  Player player(desk.Settings());
  AskForSupport(player.Do("until status Gameplay"));
  player.Press("FaqSection").Wait(1);
  const std::size_t listed = ShownCharacters();
  // The list names the article by its title, so the bound of 1000 holds only if the 600,000
  // characters are cut.
  EXPECT_LT(listed, 1000);
  player.Press("Article_3").Wait(1);
  EXPECT_TRUE(player.Sees("Start"));
  // The title alone is more than three times as long as the body, so if it appears here at all, it
  // has to be cut too.
  EXPECT_LT(ShownCharacters(), body.size());
}

TEST(HelpCenter, ShipsItsArticlesInEveryLanguageOfTheGame) {
  const Backend::HelpDeskService desk(Folders::Assets() / "resources/help_center", {"a", "c", "help@glimmet.example"});
  const auto get = [&](const std::string& path) {
    Backend::Request request{.method = "GET", .path = path};
    // The client identifier has to match the c given to the desk; the host is the one that the
    // links in the articles are searched for below.
    request.headers = {{"host", "help.example"}, {"client-identifier", "c"}};
    const Backend::Response answer = desk.Answer(request, path);
    EXPECT_EQ(answer.status, 200) << path;
    return nlohmann::json::parse(answer.body);
  };
  // Collects ids in the order of the answer, so comparing two languages checks the order of the
  // articles as well as the set.
  const auto ids = [](const nlohmann::json& records) {
    std::vector<int64_t> found;
    for (const nlohmann::json& record : records) found.push_back(record.at("id"));
    return found;
  };
  const nlohmann::json english = get("/api/v2/help_center/en-us/articles.json").at("articles");
  for (const std::string locale : {"en-us", "ar", "de", "es", "fr", "it", "ja", "pl", "ru", "tr"}) {
    SCOPED_TRACE(locale);
    const std::string root = "/api/v2/help_center/" + locale;
    EXPECT_EQ(ids(get(root + "/categories.json").at("categories")).size(), 3);
    EXPECT_EQ(ids(get(root + "/sections.json").at("sections")).size(), 6);
    const nlohmann::json articles = get(root + "/articles.json").at("articles");
    EXPECT_EQ(ids(articles), ids(english));
    for (const nlohmann::json& article : articles) {
      const std::string body = article.at("body");
      EXPECT_THAT(body, testing::Not(HasSubstr("{")));
      // Every link into the help center leads to one of its articles, in its own language.
      for (std::size_t at = body.find("http://help.example/hc/"); at != std::string::npos;
           at = body.find("http://help.example/hc/", at + 1)) {
        const std::string address = body.substr(at, body.find('"', at) - at);
        EXPECT_THAT(address, HasSubstr("/hc/" + locale + "/articles/"));
        // The framework's own link handler takes the id out of the address, so this also checks
        // that it can read the links the desk writes.
        EXPECT_THAT(
            ids(articles),
            Contains(Vorn::Ostrel::Tools::Support::Zendesk::Helpers::ZendeskLinkHandler::GetArticleId(address)));
      }
    }
  }
}

TEST(HelpCenter, ShowsItsErrorPanelWhenTheHelpDeskHasNoHelpCenter) {
  // The empty folder leaves the desk without a help center. That still ends in an open panel with
  // an error text, where the faults of ComposesOneMailWhenItCannotStart give no panel.
  const OwnHelpDesk desk;
  Player player(desk.Settings());
  AskForSupport(player.Do("until status Gameplay"));
  EXPECT_TRUE(player.Sees("We could not load the help center. Check your connection and try again, or write to us."));
  EXPECT_TRUE(player.IsOffered("FaqContactUs"));
  EXPECT_FALSE(HelpCenter::FAQPanel()->Get<Vorn::Ostrel::Tools::Support::FaqController>()->HelpCenterProvider());
}

TEST(HelpCenter, SpeaksTheDevicesLanguageWhereItHasOneAndEnglishElsewhere) {
  // The FAQ has no locale for Arabic, so it asks the help desk in English, although the desk holds Arabic articles,
  // and lays the English out left to right.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"Japanese", "ヘルプセンター", "ライフ・ヒント・宝箱"}, {"Arabic", "Help center", "Lives, hints and chests"}};
  for (const auto& [language, title, section] : cases) {
    SCOPED_TRACE(language);
    Player player({"device.language=" + language});
    AskForSupport(player.Do("until status Gameplay"));
    EXPECT_TRUE(player.Sees(title));
    const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
    const auto name = std::ranges::find(labels, section, &Drive::LabelState::text);
    ASSERT_NE(name, labels.end());
    const Rect button = Drive::FindButton("FaqSection#2").value().box;
    // The bound is a quarter of the button: at a width of 400 the name's box must begin less than
    // 100 from the left edge.
    EXPECT_LT(name->box.x - button.x, button.width / 4) << "the section's name starts at its button's left";
  }
}

/// The labels on screen whose text does not fit.
std::vector<std::string> Misfits() {
  std::vector<std::string> texts;
  for (const Drive::LabelState& label : Drive::VisibleLabels()) {
    if (!label.fits) texts.push_back(label.text);
  }
  return texts;
}

TEST(HelpCenter, FitsItsTextsInEveryLanguageAndTheme) {
  for (const std::string language :
       {"English", "Arabic", "French", "German", "Italian", "Japanese", "Polish", "Russian", "Spanish", "Turkish"}) {
    for (const std::string dark : {"false", "true"}) {
      SCOPED_TRACE(language + " " + dark);
      Player player({"device.language=" + language, "device.dark_mode=" + dark});
      AskForSupport(player.Do("until status Gameplay"));
      EXPECT_THAT(Misfits(), IsEmpty());
      player.Press("FaqSection#4").Wait(1).Press("Article_360011000006").Wait(1);
      EXPECT_THAT(Misfits(), IsEmpty());
      // The fault comes after the article has loaded, so the page that FaqBack leads to is checked
      // with the desk failing.
      player.Host().GetBackend().Server().SetFault(kHelpDesk, Fault::Status(503));
      player.Press("FaqBack").Wait(1);
      EXPECT_THAT(Misfits(), IsEmpty());
    }
  }
}

TEST(HelpCenter, MailsTheAddressThatItsArticlesName) {
  Player player;
  AskForSupport(player.Do("until status Gameplay"));
  player.Press("FaqSection#6").Wait(1).Press("Article_360011000008").Wait(1);
  const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
  EXPECT_TRUE(std::ranges::any_of(labels, [](const Drive::LabelState& label) {
    return label.text.starts_with("Something not working as it should? Write to us at help@vorn.example");
  }));
  player.Press("FaqContactUs").Wait(1);
  ASSERT_THAT(Mails(), SizeIs(1));
  EXPECT_THAT(Mails()[0], testing::StartsWith("mailto:help%40vorn.example?"));
  EXPECT_THAT(Mails()[0], HasSubstr("Topic%3A%20Contact%20us"));
}

// An unusable first answer gives a mail and no panel. The fault is in place before support is
// asked for; where it comes only while the first answer is held,
// ShowsTheErrorPanelWhenTheFirstPageFails expects a panel and no mail.
TEST(HelpCenter, ComposesOneMailWhenItCannotStart) {
  for (const Fault fault : {Fault::Status(500), Fault::Garbled(), Fault::HalfBody()}) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    Player player;
    player.Do("until status Gameplay").Host().GetBackend().Server().SetFault(kHelpDesk, fault);
    AskForSupport(player);
    EXPECT_FALSE(HelpCenter::FAQPanel());
    EXPECT_THAT(Mails(), SizeIs(1));
    EXPECT_THAT(SdkEvents("analytics", "support_mail_composed"), SizeIs(1));
    AskForSupport(player);
    EXPECT_THAT(Mails(), SizeIs(2));
  }
}

TEST(FrameworkMail, GoesToTheAddressOfThePlayersClass) {
  struct Case {
    int earlyClass;
    std::string config;
    std::string recipient;
  };
  // Class 3 gets the VIP address and class 2 the common one. Class 4 with an empty VIP address
  // falls back to the common one, and where neither text is an address the mail goes to the
  // built-in help address.
  const Case cases[] = {{3, R"({"mail": "all@x.example", "vip_mail": "vip@x.example"})", "vip%40x.example"},
                        {4, R"({"mail": "all@x.example", "vip_mail": ""})", "all%40x.example"},
                        {2, R"({"mail": "all@x.example", "vip_mail": "vip@x.example"})", "all%40x.example"},
                        {4, R"({"mail": "nobody", "vip_mail": "none"})", "help%40vorn.example"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.config);
    Player player({"backend.remote_config.OSK_help_center_config=" + test.config});
    player.Do("put OSK.UserClass.EarlyClass " + std::to_string(test.earlyClass)).Do("until status Gameplay");
    HelpCenter::GetSupport();
    player.Wait(1);
    // Each round has a new player, and with it an empty list of opened links; otherwise the count
    // would grow by round.
    ASSERT_THAT(Mails(), SizeIs(1));
    EXPECT_THAT(Mails()[0], testing::StartsWith("mailto:" + test.recipient + "?"));
  }
}

TEST(FrameworkMail, PutsThePlayersTextAboveTheDiagnosticsAndTheExtraLinesBelow) {
  using Vorn::Ostrel::Tools::Internal::BaseMailSender;
  Player player;
  player.Do("until status Gameplay").Do("network off").Wait(6);
  HelpCenter::GetSupport("My words", std::vector{Vorn::Ostrel::Tools::Support::MailInfo("Level", "7")});
  player.Wait(1);
  ASSERT_THAT(Mails(), SizeIs(1));
  const std::string mail = Mails()[0];
  // The link holds escaped text, so the expected piece is escaped the same way. Thirty line breaks
  // part the player's words from the generated text.
  EXPECT_THAT(mail, HasSubstr("&body=" + BaseMailSender::EscapeURL("My words" + std::string(30, '\n') +
                                                                   "Text below is generated automatically.")));
  EXPECT_THAT(mail, testing::EndsWith(BaseMailSender::EscapeURL("\nLevel: 7\n\nVorn Games\n")));
  EXPECT_THAT(mail, testing::Not(HasSubstr("Topic")));
}

TEST(HelpCenter, ComposesTheMailAtOnceOffline) {
  Player player;
  player.Do("until status Gameplay").Do("network off").Wait(6);
  AskForSupport(player);
  EXPECT_FALSE(HelpCenter::FAQPanel());
  ASSERT_THAT(Mails(), SizeIs(1));
  EXPECT_THAT(Mails()[0], HasSubstr("mailto:help%40vorn.example?subject=Glimmet%20Support%20Mail%20-%20"));
  EXPECT_THAT(Mails()[0], HasSubstr("%0ASD%3A%2010101%0A"));
}

TEST(HelpCenter, ShowsItsErrorPanelAndRecoversOnRefresh) {
  Player player;
  AskForSupport(player.Do("until status Gameplay"));
  // The panel is open when the desk begins to fail, so the error shows in it and the mail waits
  // until the player asks.
  player.Host().GetBackend().Server().SetFault(kHelpDesk, Fault::Status(503));
  player.Press("FaqSection").Wait(1);
  EXPECT_TRUE(player.Sees("We could not load the help center. Check your connection and try again, or write to us."));

  player.Press("FaqContactUs").Wait(1);
  ASSERT_THAT(Mails(), SizeIs(1));
  EXPECT_THAT(Mails()[0], HasSubstr("Topic%3A%20No%20connection"));

  player.Host().GetBackend().Server().SetFault(kHelpDesk, Fault());
  player.Press("FaqRefresh").Wait(1);
  EXPECT_TRUE(player.Sees("Getting started"));
  EXPECT_FALSE(player.Sees("We could not load the help center. Check your connection and try again, or write to us."));
}

/// Asks for support while the help desk holds its first answer, which `release` then lets go.
Player& AskWhileTheHelpDeskHolds(Player& player, const std::function<void()>& release) {
  Backend::WebServer& server = player.Host().GetBackend().Server();
  const int before = server.RequestCount(kHelpDesk);
  server.SetFault(kHelpDesk, Fault::Silent());
  player.Do("support");
  // Steps frame by frame, at most 60, so that `release` runs as soon as the request has come in
  // and before any answer.
  for (int frame = 0; frame < 60 && server.RequestCount(kHelpDesk) == before; ++frame) player.Do("step 1");
  EXPECT_EQ(server.RequestCount(kHelpDesk), before + 1);
  // Until another fault is set the desk stays silent, so `release` has to replace it.
  release();
  return player.Wait(2);
}

TEST(HelpCenter, ShowsTheErrorPanelWhenTheFirstPageFails) {
  Player player;
  AskWhileTheHelpDeskHolds(player.Do("until status Gameplay"),
                           [&player] { player.Host().GetBackend().Server().SetFault(kHelpDesk, Fault::Status(503)); });
  EXPECT_TRUE(player.Sees("We could not load the help center. Check your connection and try again, or write to us."));
  EXPECT_TRUE(player.IsOffered("FaqContactUs") && player.IsOffered("FaqClose"));
  EXPECT_THAT(Mails(), IsEmpty());
}

TEST(HelpCenter, OpensOnePanelForRequestsWhileItStarts) {
  Player player;
  AskWhileTheHelpDeskHolds(player.Do("until status Gameplay"), [&player] {
    // Both requests come while the first still waits; they must join it, adding neither a panel
    // nor a mail.
    player.Do("support").Do("support");
    player.Host().GetBackend().Server().SetFault(kHelpDesk, Fault());
  });
  EXPECT_TRUE(player.Sees("Getting started"));
  EXPECT_THAT(SceneTree::Get().FindAll<Vorn::Ostrel::Tools::Support::FaqController>(), SizeIs(1));
  EXPECT_THAT(Mails(), IsEmpty());
}

TEST(HelpCenter, OpensAgainWhenClosedWhileStarting) {
  Player player;
  AskWhileTheHelpDeskHolds(player.Do("until status Gameplay"), [&player] {
    // ASSERT_TRUE leaves only this lambda, not the test: if it fails, the desk stays silent and
    // the checks below still run.
    ASSERT_TRUE(HelpCenter::FAQPanel());
    HelpCenter::CloseFAQPopup();
    player.Host().GetBackend().Server().SetFault(kHelpDesk, Fault());
  });
  EXPECT_FALSE(HelpCenter::FAQPanel());
  AskForSupport(player);
  EXPECT_TRUE(player.Sees("Getting started"));
  EXPECT_THAT(Mails(), IsEmpty());
}

// The configured address carries a cc part, so it is passed over for the default one. Two presses
// in a row yield one mail, as the first is still being composed.
TEST(SupportMail, CarriesTheDiagnosticsAndTheUploadedLog) {
  Player player = Player::BeforeLevel(4, {"backend.remote_config.PEXO_support_mail=x@y.example?cc=z@w.example"});
  player.Press("OpenSettings").Press("HelpAndSupport").Press("HelpAndSupport").Wait(4);
  ASSERT_THAT(Mails(), SizeIs(1));
  const std::string mail = Mails()[0];
  EXPECT_THAT(mail, testing::StartsWith("mailto:support@glimmet.example?subject=Glimmet%20Support%20Mail%20-%20"));
  const std::string logName = Pexo::ErrorHandler::Instance->LogsName();
  for (const std::string line :
       {"I%26R%3A%20True%20%26%20", "RLO%3A%203%0A", "DLC%3A%20-%0AQS%3A%20", "%0APexo%20Game%20Studio%0A"}) {
    EXPECT_THAT(mail, HasSubstr(line));
  }
  EXPECT_THAT(mail, HasSubstr("L%3A%20" + logName));
  EXPECT_TRUE(std::filesystem::exists(Folders::Persistent() / "uploads/admin/logs" / logName));
}

TEST(SupportMail, GoesToAPlainRemoteAddressAndCanBeWrittenAgainOnceComposed) {
  Player player = Player::BeforeLevel(4, {"backend.remote_config.PEXO_support_mail=team@glimmet.example"});
  // Four seconds let the first mail finish, so here the second press gives a second one.
  player.Press("OpenSettings").Press("HelpAndSupport").Wait(4).Press("HelpAndSupport").Wait(4);
  ASSERT_THAT(Mails(), SizeIs(2));
  EXPECT_THAT(Mails()[1], testing::StartsWith("mailto:team@glimmet.example?subject=Glimmet%20Support%20Mail%20-%20"));
}

TEST(SupportMail, WaitsNoLongerThanThreeSecondsForTheClockCheck) {
  Player player = Player::BeforeLevel(4);
  player.Host().GetBackend().Server().SetFault(Backend::LocalBackend::kTimeRoute, Fault::Silent());
  // Checks on both sides of the limit: nothing at 2.5 s, the mail by 3.5 s. Its text records the
  // 3.0 s waited and the check as False.
  player.Press("OpenSettings").Press("HelpAndSupport").Wait(2.5);
  EXPECT_THAT(Mails(), IsEmpty());
  player.Wait(1);
  ASSERT_THAT(Mails(), SizeIs(1));
  EXPECT_THAT(Mails()[0], HasSubstr("I%26R%3A%20True%20%26%203.0%20Sec%0AAD%26T%3A%20False%0A"));
}

// With a limit of 3 s on the main menu the button is absent after 1 s and there after 4 s. A
// gameplay limit of 0 means never, not at once, hence its absence after 5 s in the level.
TEST(ExtraSupportButton, ShowsAfterIdleTimeAndMailsWithItsTag) {
  const std::string props =
      R"(backend.remote_config.PEXO_extra_support_button_props={"activationStatus": true, "mainMenuPassiveTime": 3,
      "gameplayPassiveTime": 0})";
  Player player = Player::BeforeLevel(4, {props});
  player.Wait(1);
  EXPECT_FALSE(player.IsOffered("ExtraSupport"));
  player.Wait(3);
  ASSERT_TRUE(player.IsOffered("ExtraSupport"));
  player.Press("ExtraSupport").Wait(4);
  EXPECT_TRUE(player.IsOffered("ExtraSupport"));
  ASSERT_THAT(Mails(), SizeIs(1));
  const std::string logName = "Extra_" + Pexo::ErrorHandler::Instance->LogsName();
  EXPECT_THAT(Mails()[0], HasSubstr("L%3A%20" + logName));
  EXPECT_TRUE(std::filesystem::exists(Folders::Persistent() / "uploads/admin/logs" / logName));

  player.Play().Wait(5);
  EXPECT_FALSE(player.IsOffered("ExtraSupport"));
}

TEST(ExtraSupportButton, CountsFromAChangeOfStatusThatNoTouchBrought) {
  // The last find's tap comes before the level's end, which sets a new idle time without a touch of its own.
  const std::string props =
      R"(backend.remote_config.PEXO_extra_support_button_props={"activationStatus": true, "gameplayPassiveTime": 0,
      "levelSuccessPassiveTime": 2})";
  Player player = Player::AtLevel(4, {props});
  // The limit of 2 s counts from the level's end: absent after 1 s, shown after 2.5 s. During play
  // the limit is 0, which keeps the button away.
  player.Win().Wait(1);
  EXPECT_FALSE(player.IsOffered("ExtraSupport"));
  player.Wait(1.5);
  EXPECT_TRUE(player.IsOffered("ExtraSupport"));
}

/// The record with the main menu's idle time and `activationStatus` as given.
std::string IdleProps(bool on, float mainMenuSeconds) {
  // Doubled braces are how fmt writes single ones. The bool prints as true or false, which is
  // valid JSON as it stands.
  return fmt::format(R"(backend.remote_config.PEXO_extra_support_button_props={{"activationStatus": {},
      "mainMenuPassiveTime": {}}})",
                     on, mainMenuSeconds);
}

TEST(ExtraSupportButton, StaysAwayWhileAFingerIsDownOrWhenSwitchedOff) {
  Player held = Player::BeforeLevel(4, {IdleProps(true, 2)});
  // The count starts when the finger lifts: 4 s held down bring nothing, 1 s after the release is
  // under the limit of 2, and 2.5 s is over it.
  held.Touch(0, "down", {20, 1100}).Wait(4);
  EXPECT_FALSE(held.IsOffered("ExtraSupport"));
  held.Touch(0, "up", {20, 1100}).Wait(1);
  EXPECT_FALSE(held.IsOffered("ExtraSupport"));
  held.Wait(1.5);
  EXPECT_TRUE(held.IsOffered("ExtraSupport"));

  Player off = Player::BeforeLevel(4, {IdleProps(false, 2)});
  off.Wait(10);
  EXPECT_FALSE(off.IsOffered("ExtraSupport"));
}

}  // namespace
}  // namespace Glimmet
