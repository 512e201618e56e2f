/*
 * Turns a bundle's record into one line of text separated by bars and back, refusing texts that
 * the refresh rules could not work with.
 */
#include "framework/device/bundles/bundle_data.h"

#include <vector>

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

BundleData::BundleData(std::string folder, std::string hash, std::string lastUsage, std::string lastRefresh,
                       bool isPersistent)
    : Folder(std::move(folder)),
      Hash(std::move(hash)),
      LastUsage(std::move(lastUsage)),
      LastRefresh(std::move(lastRefresh)),
      isPersistent(isPersistent) {}

std::optional<BundleData> BundleData::FromText(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '|');
  if (pieces.size() < 4) return std::nullopt;
  bool persistent = false;
  // ToString writes the flag only when it is true, so a missing fifth piece means non-persistent.
  // Pieces after the fifth are ignored.
  if (pieces.size() > 4) {
    const std::string flag = ToLower(pieces[4]);
    if (flag != "true" && flag != "false") return std::nullopt;
    persistent = flag == "true";
  }
  BundleData data(pieces[0], pieces[1], pieces[2], pieces[3], persistent);
  if (!data.GetLastUsage() || !data.GetLastRefresh()) return std::nullopt;
  return data;
}

// A bundle without a folder starts with a bar; FromText needs that empty first piece to reach its
// four.
std::string BundleData::ToString() const {
  return Folder + "|" + Hash + "|" + LastUsage + "|" + LastRefresh + (isPersistent ? "|true" : "");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
