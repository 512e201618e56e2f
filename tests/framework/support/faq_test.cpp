/*
 * Checks the parts of the help center that need no answer from the service: its texts, its start,
 * its links and the way in. A FaqLocalizationHandler gets its table and the device's locale first;
 * ReadData then settles on a locale, after which Text can answer. FaqController depends on those
 * texts and fails its start without them. HelpCenter reads the app's settings to decide whether
 * there is a FAQ, and falls back to mail when no panel can be shown.
 */
#include <gmock/gmock.h>

#include "engine/net/url_opener.h"
#include "engine/scene/node.h"
#include "framework/core/core_app.h"
#include "framework/support/base_mail_sender.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_localization_handler.h"
#include "framework/support/help_center.h"
#include "framework/support/zendesk/zendesk_help_center_provider.h"
#include "framework/support/zendesk/zendesk_link_handler.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

using testing::HasSubstr;

// Each row brings an edge case: a blank line, cells with commas and doubled quotes, an empty last
// cell, a row shorter than the header and a carriage return at the end.
constexpr std::string_view kTable =
    "key,en-us,pt-br,ja\n"
    "\n"
    "title,Help center,Central de ajuda,ヘルプ\n"
    "quoted,\"One, two\",\"Um, \"\"dois\"\"\",\n"
    "short,Only English\n"
    "usdk_locale_set_success_message,Texts in {0}\n"
    "usdk_locale_set_default_locale_message,Default {0}\n"
    "usdk_locale_set_help_center_locale_message,Help center's {0}\r\n";

// Callers create their TestApp first, because the device's language comes from its settings.
// ReadData is left to them, since its arguments vary and it may throw.
FaqLocalizationHandler& Handler(std::string_view table = kTable) {
  auto& handler = Node::Create("Faq").Add<FaqLocalizationHandler>();
  handler.translationsFile = table;
  handler.SetLocaleISO(FaqLocalizationHandler::kDeviceLanguage);
  return handler;
}

TEST(FaqTexts, FollowTheDeviceThenTheHelpCenterThenEnglish) {
  // Thai and Arabic have no column in the table, so both end at English.
  const std::pair<std::string, std::string> cases[] = {{"Portuguese", "pt-br"}, {"Thai", "en-us"}, {"Arabic", "en-us"}};
  for (const auto& [language, locale] : cases) {
    TestApp app(Core::CoreApp(), {{"device.language", language}});
    FaqLocalizationHandler& handler = Handler();
    handler.ReadData("", true);
    EXPECT_EQ(handler.Locale(), locale) << language;
  }
  TestApp app(Core::CoreApp(), {{"device.language", "Thai"}});
  FaqLocalizationHandler& handler = Handler();
  // The locale for signing in follows the device even where the table has no texts for it.
  EXPECT_EQ(handler.SetLocaleISOForUserAuth(), "th");
  // The table does have a "ja" column, yet this call, with false as its second argument, ends at
  // English.
  handler.ReadData("ja", false);
  EXPECT_EQ(handler.Locale(), "en-us");
  EXPECT_EQ(handler.Text("title"), "Help center");
}

TEST(FaqTexts, SplitCellsByQuotesAndFallBackCellByCell) {
  TestApp app(Core::CoreApp(), {{"device.language", "Portuguese"}});
  FaqLocalizationHandler& handler = Handler();
  handler.ReadData("", false);
  EXPECT_EQ(handler.Text("title"), "Central de ajuda");
  // The comma inside the quotes does not split the cell, and the doubled quotes stay doubled.
  EXPECT_EQ(handler.Text("quoted"), "Um, \"\"dois\"\"");
  EXPECT_EQ(handler.Text("short"), "Only English");
  // The row has no Portuguese cell, so the English one is used; being the last in its line, it
  // keeps the carriage return.
  EXPECT_EQ(handler.Text("usdk_locale_set_help_center_locale_message"), "Help center's {0}\r");
  EXPECT_THROW(static_cast<void>(handler.Text("missing")), std::out_of_range);
  TestApp japanese(Core::CoreApp(), {{"device.language", "Japanese"}});
  FaqLocalizationHandler& emptyCells = Handler();
  emptyCells.ReadData("", false);
  // The Japanese cell exists but is empty, which counts the same as a missing one.
  EXPECT_EQ(emptyCells.Text("quoted"), "One, two");
}

TEST(FaqTexts, RefuseATableWithoutEnglishOrWithARepeatedKey) {
  TestApp app(Core::CoreApp(), {{"device.language", "Thai"}});
  // English is the last resort for every cell, so a table without it is refused as a whole.
  EXPECT_THROW(Handler("key,de\ntitle,Hilfe\n").ReadData("", false), std::runtime_error);
  EXPECT_THROW(Handler("key,en-us\ntitle,A\ntitle,B\n").ReadData("", false), std::runtime_error);
}

TEST(FaqStart, EndsAsFailedWhenItsTextsCannotBeRead) {
  TestApp app(Core::CoreApp(), {{"device.language", "Thai"}});
  Node& panel = Node::Create("Faq");
  panel.Add<Zendesk::Helpers::ZendeskHtmlHandler>();
  // Has no English column, so reading it throws, as the test above shows. Init must turn that into
  // a status and not pass it on.
  panel.Add<FaqLocalizationHandler>().translationsFile = "key,de\ntitle,Hilfe\n";
  auto& controller = panel.Add<FaqController>();
  int completions = 0;
  controller.Init(
      "http://127.0.0.1:9/help", "a", "b", [&completions] { ++completions; }, [] {}, [](const std::string&) {});
  EXPECT_EQ(controller.Status(), InitialisationStatus::Failed);
  // Completion is reported on failure too, and once, so a caller that waits for it is not left
  // waiting.
  EXPECT_EQ(completions, 1);
}

TEST(FaqLinks, KeysGrowLongerRatherThanRunOut) {
  TestApp app(Core::CoreApp());
  auto& links = Node::Create("Faq").Add<Zendesk::Helpers::ZendeskLinkHandler>();
  std::set<std::string> keys;
  for (int i = 0; i < 300; ++i) keys.insert(links.AddLink("https://x.example/" + std::to_string(i)));
  EXPECT_EQ(keys.size(), 300);
  // Two hexadecimal digits give 16 * 16 = 256 keys; the other 44 of the 300 links get longer ones.
  // The set would be smaller than 300 if a key had been given twice.
  EXPECT_EQ(std::ranges::count_if(keys, [](const std::string& key) { return key.size() == 2; }), 256);
  links.ClearLinks();
  // Clearing frees the short keys again, so the next link gets two characters.
  EXPECT_EQ(links.AddLink("https://x.example").size(), 2);
}

TEST(HelpCenterEntry, OffersTheFaqOnlyWithEveryIdentifier) {
  const Settings::Values full = {
      {"help.url", "http://127.0.0.1:9/help"}, {"help.app_id", "a"}, {"help.client_id", "b"}};
  // The empty name stands for nothing missing, the one case in which the FAQ is offered. The
  // others blank a single identifier each.
  for (const std::string missing : {"", "help.url", "help.app_id", "help.client_id"}) {
    Settings::Values settings = full;
    if (!missing.empty()) settings[missing] = "";
    TestApp app(Core::CoreApp(), settings);
    app.Step();
    EXPECT_EQ(HelpCenter::IsFAQActive(), missing.empty()) << missing;
  }
}

TEST(HelpCenterEntry, MailsInsteadWhenTheBuildHasNoPanel) {
  TestApp app(Core::CoreApp(),
              {{"help.url", "http://127.0.0.1:9/help"}, {"help.app_id", "a"}, {"help.client_id", "b"}});
  app.Step();
  ASSERT_TRUE(HelpCenter::IsFAQActive());
  // The second round shows that a failed attempt to open the panel does not block the next
  // request. Opened() keeps all links, so the count matches the round.
  for (std::size_t mails = 1; mails <= 2; ++mails) {
    HelpCenter::GetSupport();
    app.Step();
    EXPECT_FALSE(HelpCenter::FAQPanel());
    EXPECT_EQ(
        std::ranges::count_if(UrlOpener::Opened(), [](const std::string& link) { return link.starts_with("mailto:"); }),
        mails);
  }
}

TEST(HelpCenterRequests, PutTheServicesLocaleIntoThePathAsOneSegment) {
  TestApp app(Core::CoreApp());
  auto& provider = Node::Create("Faq").Add<Zendesk::ZendeskHelpCenterProvider>();
  // A slash is escaped, so a locale cannot add segments to the path. "." and ".." consist of
  // characters that escaping normally leaves alone, but as whole segments they would move the
  // path, so their dots are escaped too.
  const std::pair<std::string, std::string> cases[] = {{"pt-br", "pt-br"},
                                                       {"../../admin", "..%2F..%2Fadmin"},
                                                       {"..", "%2E%2E"},
                                                       {".", "%2E"},
                                                       {"en us?x", "en%20us%3Fx"}};
  for (const auto& [locale, segment] : cases) {
    provider.Init(nullptr, nullptr, {.helpCenterEnabled = true, .helpCenterLocale = locale});
    EXPECT_EQ(provider.GetParamLocale(std::nullopt), segment) << locale;
  }
  // A locale passed in wins over the one from the last Init, which was "en us?x".
  EXPECT_EQ(provider.GetParamLocale("ja"), "ja");
}

TEST(MailSenders, WriteSpacesAsSpacesAndEscapeTheRest) {
  // A space becomes %20 because a mailto link gives + no special meaning and would show it as a
  // plus. A real plus is escaped as %2B.
  EXPECT_EQ(Internal::BaseMailSender::EscapeURL("a b+c@d&e\n"), "a%20b%2Bc%40d%26e%0A");
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
