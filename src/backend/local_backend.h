#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "backend/feedback/feedback_service.h"
#include "backend/help_desk/help_desk_service.h"
#include "backend/items/item_store.h"
#include "backend/payments/payment_service.h"
#include "backend/storage/storage_service.h"
#include "backend/web_server.h"
#include "engine/base/system/settings.h"
#include "engine/base/time/clock.h"

namespace Glimmet::Backend {

/// The web services that stand in for every address that the settings leave empty.
///
/// It uses none of the application's statics, so it is made before the runtime and may outlive several runs:
///
///     LocalBackend backend(clock, options.settings);
///     backend.FillEmptyAddresses(options.settings);
class LocalBackend {
 public:
  static constexpr std::string_view kConnectivityRoute = "/connectivity";
  static constexpr std::string_view kTimeRoute = "/time";
  static constexpr std::string_view kRemoteConfigRoute = "/remote-config";
  static constexpr std::string_view kGeolocationRoute = "/geolocation";
  static constexpr std::string_view kIdentityRoute = "/identity";
  static constexpr std::string_view kBucketRoute = "/bucket";
  static constexpr std::string_view kCdnRoute = "/cdn";
  /// Where the bucket keeps the asset bundles, below the CDN: {folder}/android/{bundle path} and its ".manifest".
  static constexpr std::string_view kBundlesFolder = "/bundles";
  static constexpr std::string_view kFeedbackRoute = "/feedback";
  static constexpr std::string_view kPaymentsRoute = "/payments";
  static constexpr std::string_view kHelpDeskRoute = "/help";
  /// The REST store of players' items, under {app}/items/{id}.
  static constexpr std::string_view kItemsRoute = "/cloud";

  /// `clock` must outlive the backend. The "backend.remote_config." settings are what remote configuration serves, and
  /// "backend.geolocation.country" and ".region" where the address look-up places every caller.
  /// `helpCenterFolder` holds the help desk's articles, and `itemsFolder` the REST store's items; without it, the
  /// store refuses to write. `paymentsFolder` keeps the payment service's payments; without it they last as long as
  /// the backend.
  LocalBackend(const Clock& clock, const Settings::Values& settings, BucketFolders bucketFolders = {},
               const std::filesystem::path& helpCenterFolder = {}, const std::filesystem::path& itemsFolder = {},
               const std::filesystem::path& paymentsFolder = {});

  /// Points each address that is absent or empty at this backend, and gives the help desk's identifiers with its
  /// address.
  void FillEmptyAddresses(Settings::Values& settings) const;

  /// For tests: faults, counts and routes of their own.
  WebServer& Server() { return server; }
  const FeedbackService& Feedback() const { return feedback; }

 private:
  void Offer(std::string addressSetting, std::string_view route, WebServer::Handler handler);

  /// Before the server, whose threads use it.
  StorageService storage;
  FeedbackService feedback;
  std::unique_ptr<PaymentService> payments;
  HelpDeskService helpDesk;
  ItemStore items;
  WebServer server;
  /// By the key of their setting.
  std::map<std::string, std::string> addresses;
};

}  // namespace Glimmet::Backend
