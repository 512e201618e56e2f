#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time/date_time.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// One bundle that the asset-bundle manager has downloaded: the version in the cache, and when it was last used and
/// last compared with the server. Dates are local days written "yyyyMMdd".
///
/// Its text form is `Folder|Hash|LastUsage|LastRefresh`, followed by "|true" for a persistent bundle.
class BundleData {
 public:
  static constexpr std::string_view kDateFormat = "yyyyMMdd";

  BundleData(std::string folder, std::string hash, std::string lastUsage, std::string lastRefresh,
             bool isPersistent = false);
  /// Nothing for a text of fewer than four pieces, a fifth piece that is no boolean, or a date that does not parse.
  static std::optional<BundleData> FromText(std::string_view text);

  std::string ToString() const;
  BundleData Clone() const { return *this; }

  std::optional<DateTime> GetLastUsage() const { return DateTime::ParseExact(LastUsage, kDateFormat); }
  std::optional<DateTime> GetLastRefresh() const { return DateTime::ParseExact(LastRefresh, kDateFormat); }

  std::string Folder;
  std::string Hash;
  std::string LastUsage;
  std::string LastRefresh;
  bool isPersistent = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
