/*
 * Names the texts that tell the framework's parts apart in the log. `BaseLog::Line` puts the tag
 * between "OSTREL/" and ": ", so `ADS` starts a line with "OSTREL/ADS: ". The alias at the end
 * lets code in the outer namespace write `Tag::ADS`.
 */
#pragma once

#include <string_view>

/// The log tags that the framework's parts share. Any other text is a valid tag too.
namespace Glimmet::Vorn::Ostrel::Core::Internal::Tag {

constexpr std::string_view ADS = "ADS";
constexpr std::string_view BNR = "BNR";
constexpr std::string_view INT = "INT";
constexpr std::string_view RWD = "RWD";
constexpr std::string_view DATA = "DATA";
constexpr std::string_view FB = "FB";
constexpr std::string_view LOGIN = "LOGIN";
constexpr std::string_view IAP = "IAP";
constexpr std::string_view ASSET = "ASSET";
// The log shows the text and not the constant's name: filter for "DLINK" here, and likewise for
// "NOTI", "LOCAL", "RATE", "PRV" and "LCYCLE".
constexpr std::string_view DEEPLINK = "DLINK";
constexpr std::string_view NOTIFICATION = "NOTI";
constexpr std::string_view LOCALIZATION = "LOCAL";
constexpr std::string_view RATING = "RATE";
constexpr std::string_view PRIVACY = "PRV";
constexpr std::string_view CB = "CB";
constexpr std::string_view UPDATER = "UPDATER";
constexpr std::string_view UPDATE = "UPDATE";
constexpr std::string_view NATIVE = "NATIVE";
constexpr std::string_view CLOUD = "CLOUD";
constexpr std::string_view FAQ = "FAQ";
constexpr std::string_view LIFECYCLE = "LCYCLE";
constexpr std::string_view BRASK = "BRASK";
constexpr std::string_view MEDIA = "MEDIA";
constexpr std::string_view CROSSPROMO = "CROSSPROMO";

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal::Tag

namespace Glimmet::Vorn::Ostrel {
namespace Tag = Core::Internal::Tag;
}  // namespace Glimmet::Vorn::Ostrel
