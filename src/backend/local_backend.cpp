#include "backend/local_backend.h"

#include <nlohmann/json.hpp>

#include "engine/base/time/date_time.h"

namespace Glimmet::Backend {
namespace {

WebServer::Handler ConnectivityService() {
  constexpr int kNoContent = 204;
  return [](const Request&) { return Response{.status = kNoContent}; };
}

// The answer is the Date header with an empty body. The clock is read at each request, so a clock
// that is moved shows in the next answer.
WebServer::Handler TimeService(const Clock& clock) {
  return [&clock](const Request&) {
    return Response{.headers = {{"Date", DateTime(clock.UtcTicks()).ToString(DateTime::kHttpFormat)}}};
  };
}

// The body is built once, so settings changed later do not reach it. A setting
// "backend.remote_config.shop.open" of "1" is served as {"shop.open":"1"}: the rest of the key
// stays flat, and the value stays text. With no such setting the body is {}.
WebServer::Handler RemoteConfigService(const Settings::Values& settings) {
  constexpr std::string_view kPrefix = "backend.remote_config.";
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : settings) {
    if (key.starts_with(kPrefix)) values[key.substr(kPrefix.size())] = value;
  }
  const std::string body = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return [body](const Request&) { return Response{.contentType = "application/json", .body = body}; };
}

/// The help desk's own identifiers of the app, when the settings name none.
constexpr std::string_view kLocalHelpAppId = "glimmet-android";
constexpr std::string_view kLocalHelpClientId = "mobile_sdk_client_glimmet";

// An empty value counts as absent, so a setting that is present but blank still gets the fallback.
std::string SettingOr(const Settings::Values& settings, const std::string& key, std::string_view fallback) {
  const auto found = settings.find(key);
  return found == settings.end() || found->second.empty() ? std::string(fallback) : found->second;
}

/// The address look-up: every caller is in the country of the "backend.geolocation." settings ("US" when empty),
/// and a request without the key of the "geolocation.key" setting is refused as the service refuses it. Its answer
/// also carries the caller's time: "currentTime" as the text of a packed local date-time, and "offset" as the
/// seconds the caller's zone is ahead of UTC (the caller is on this machine, so its zone is the machine's).
WebServer::Handler GeolocationService(const Clock& clock, const Settings::Values& settings) {
  // The settings are copied into the handler here, while the time and the zone's offset are worked
  // out anew for each request.
  const std::string key = SettingOr(settings, "geolocation.key", "");
  const std::string country = SettingOr(settings, "backend.geolocation.country", "US");
  const std::string region = SettingOr(settings, "backend.geolocation.region", "");
  const std::string refused = nlohmann::json{{"status", "fail"}, {"message", "invalid key"}}.dump();
  return [&clock, key, country, region, refused](const Request& request) {
    const auto given = request.query.find("key");
    const bool isKnown = given != request.query.end() && given->second == key;
    constexpr int kForbidden = 403;
    if (!isKnown) return Response{.status = kForbidden, .contentType = "application/json", .body = refused};
    const DateTime utc(clock.UtcTicks(), DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    // Both values name the same instant, so their difference is the zone's offset: 7200 for a zone
    // two hours ahead of UTC, -18000 for one five hours behind.
    const auto offsetSeconds = static_cast<int64_t>((local - utc).TotalSeconds());
    const nlohmann::json found{{"status", "success"},
                               {"countryCode", country},
                               {"region", region},
                               {"currentTime", std::to_string(local.ToBinary())},
                               {"offset", offsetSeconds}};
    return Response{.contentType = "application/json", .body = found.dump()};
  };
}

// Drops the route and the slash after it: "/bucket/a/b" gives "a/b". For the bare "/bucket" the
// start would be 8 in a path of 7 characters, where substr throws; the minimum makes it 7 and the
// result empty.
std::string KeyBelow(std::string_view route, const Request& request) {
  return request.path.substr(std::min(route.size() + 1, request.path.size()));
}

}  // namespace

// The payment service is made in the body rather than in the list because its page address may
// come from the server, which is built after the other services. It exists before its route is
// offered, so the handler finds it set.
LocalBackend::LocalBackend(const Clock& clock, const Settings::Values& settings, BucketFolders bucketFolders,
                           const std::filesystem::path& helpCenterFolder, const std::filesystem::path& itemsFolder,
                           const std::filesystem::path& paymentsFolder)
    : storage(clock, std::move(bucketFolders)),
      helpDesk(helpCenterFolder, {SettingOr(settings, "help.app_id", kLocalHelpAppId),
                                  SettingOr(settings, "help.client_id", kLocalHelpClientId),
                                  SettingOr(settings, "support.framework_mail", "")}),
      items(itemsFolder) {
  Offer("connectivity.url", kConnectivityRoute, ConnectivityService());
  Offer("time.url", kTimeRoute, TimeService(clock));
  Offer("remote_config.url", kRemoteConfigRoute, RemoteConfigService(settings));
  Offer("geolocation.url", kGeolocationRoute, GeolocationService(clock, settings));
  Offer("storage.identity_url", kIdentityRoute,
        [this](const Request& request) { return storage.AnswerIdentity(request); });
  Offer("storage.bucket_url", kBucketRoute,
        [this](const Request& request) { return storage.AnswerBucket(request, KeyBelow(kBucketRoute, request)); });
  Offer("storage.cdn_url", kCdnRoute,
        [this](const Request& request) { return storage.AnswerCdn(request, KeyBelow(kCdnRoute, request)); });
  // Asset bundles are published in the bucket too, and reach the game through the CDN.
  addresses["bundles.url"] = server.Url(kCdnRoute) + std::string(kBundlesFolder);
  Offer("feedback.url", kFeedbackRoute,
        [this](const Request& request) { return feedback.Answer(request, KeyBelow(kFeedbackRoute, request)); });
  // Unlike the routes that use KeyBelow, this one passes the slash on: "/cloud/app/items/7"
  // arrives as "/app/items/7". The view points into the request, which outlives the call.
  Offer("cloud.api_url", kItemsRoute, [this](const Request& request) {
    return items.Answer(request, std::string_view(request.path).substr(kItemsRoute.size()));
  });
  const auto setting = [&](const std::string& key) {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
  };
  // The shop is whatever the settings name; its pages are where the payment address points.
  payments = std::make_unique<PaymentService>(
      setting("payments.shop_id"), setting("payments.secret_key"),
      setting("payments.url").empty() ? server.Url(kPaymentsRoute) : setting("payments.url"), paymentsFolder);
  Offer("payments.url", kPaymentsRoute,
        [this](const Request& request) { return payments->Answer(request, KeyBelow(kPaymentsRoute, request)); });
  Offer("help.url", kHelpDeskRoute, [this](const Request& request) {
    return helpDesk.Answer(request, std::string_view(request.path).substr(kHelpDeskRoute.size()));
  });
}

void LocalBackend::FillEmptyAddresses(Settings::Values& settings) const {
  // This must come before the loop below, which fills "help.url" and would hide that it was empty.
  // When the settings name another help desk, the local identifiers are not put in. The
  // constructor falls back to the same two constants, so both sides agree.
  if (settings["help.url"].empty()) {
    for (const auto& [key, identifier] :
         {std::pair{"help.app_id", kLocalHelpAppId}, {"help.client_id", kLocalHelpClientId}}) {
      if (settings[key].empty()) settings[key] = identifier;
    }
  }
  for (const auto& [key, address] : addresses) {
    // Indexing adds a key that is absent, so absent and empty addresses are filled alike; an
    // address already named stays.
    if (settings[key].empty()) settings[key] = address;
  }
}

void LocalBackend::Offer(std::string addressSetting, std::string_view route, WebServer::Handler handler) {
  server.Serve(route, std::move(handler));
  addresses[std::move(addressSetting)] = server.Url(route);
}

}  // namespace Glimmet::Backend
