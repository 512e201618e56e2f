#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/net/url_opener.h"
#include "engine/store/store.h"
#include "play/player.h"

namespace Glimmet {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Told {
  std::string mail;
  std::string storedCountry;
};

/// The support mail of a player for whom the address look-up answers with that country code, and what was kept.
Told MailFrom(const std::string& country) {
  Player player;
  const std::string answer = nlohmann::json{{"status", "success"}, {"countryCode", country}, {"region", ""}}.dump();
  player.Host().GetBackend().Server().Serve(
      Backend::LocalBackend::kGeolocationRoute, [answer](const Backend::Request&) {
        return Backend::Response{.contentType = "application/json", .body = answer};
      });
  // Offline, the support button composes the mail at once.
  player.Do("until status Gameplay").Wait(1).Do("network off").Wait(6).Do("support").Wait(2);
  Told told{.storedCountry = Store::GetString("OSK.LatestConfidentGeoLocation")};
  for (const std::string& link : UrlOpener::Opened()) {
    if (link.starts_with("mailto:")) told.mail = link;
  }
  return told;
}

TEST(Country, IsTwoLettersOrNothing) {
  EXPECT_THAT(MailFrom("RU").mail, HasSubstr("%0AC%3A%20RU%0A"));
  // Lines added to the mail, or a code too long for its link, are no country.
  for (const std::string& country : {std::string("RU\r\nTo: someone@example.org"), std::string(3 << 20, 'A')}) {
    const Told told = MailFrom(country);
    ASSERT_FALSE(told.mail.empty());
    EXPECT_THAT(told.mail, Not(HasSubstr("%0AC%3A%20")));
    EXPECT_LT(told.mail.size(), 64U << 10);
    EXPECT_EQ(told.storedCountry, "");
  }
}

}  // namespace
}  // namespace Glimmet
