/*
 * Writes a support mail and hands it to the shared platform sender. ContactUs drives the steps: it
 * logs an analytics event, picks the recipient from the help center's config and the player's
 * class, builds the subject, and has ComposeBody collect device, account and session data from the
 * other services. The class keeps no state of its own, so each mail shows the values at the moment
 * of the call.
 */
#include "framework/support/mail_sender.h"

#include <fmt/format.h>

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/log.h"
#include "framework/core/tracking/connection_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/revenue/user_classification.h"
#include "framework/device/cloud/user_data_synchronizer.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/penalty/penalty_manager.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/support/help_center.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

// Blank lines put between the opening text and the generated block, so that the player has space
// to write above it.
constexpr int kRoomForTheMessage = 30;
// Divisor that leaves the last digit of a year: 2024 % 10 is 4.
constexpr int kYearDigits = 10;

// fmt's plain "{}" ignores the locale and writes the shortest exact form, so 0.5 gives "0.5",
// where std::to_string would give "0.500000".
std::string Invariant(float value) {
  return fmt::format("{}", value);
}

}  // namespace

// The instance is asked for by its base type, so this code names no platform's sender.
Internal::BaseMailSender& MailSender::Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseMailSender>();
}

// The event carries the same device id as the mail's subject and its "I: " line, so the two can be
// matched. It is logged before the mail is handed over and does not prove that one was sent.
void MailSender::LogSupportMailId() {
  GameData::Analytics::LogEvent("support_mail_composed", {{"id", SystemInfo::DeviceId()}});
}

std::string MailSender::GetContactUsEmailBasedOnGameAndUserClass() {
  const GameData::EarlyUserClass userClass = GameData::UserClassification::EarlyClass();
  const HelpCenterConfig& config = HelpCenter::Config();
  const bool pays = userClass == GameData::EarlyUserClass::Buyer || userClass == GameData::EarlyUserClass::Subscriber;
  // An address counts as usable when it contains "@". A buyer whose VIP address is empty therefore
  // gets the general one, and if that has no "@" either, the built-in setting is used.
  if (pays && Contains(config.vipEmailAddress, "@")) return config.vipEmailAddress;
  if (Contains(config.emailAddress, "@")) return config.emailAddress;
  return Settings::Text("support.framework_mail");
}

std::string MailSender::GetFormattedLastSaveDate() {
  const DateTime date = Cloud::UserDataSynchronizer::GetLastSaveDate();
  // The result has five digits: 7 March 2024 becomes "40307". Dates ten years apart look the same.
  return fmt::format("{}{:02}{:02}", date.Year() % kYearDigits, date.Month(), date.Day());
}

std::string MailSender::ComposeBody(const std::string& topic, const std::string& additionalBody,
                                    const std::optional<std::vector<MailInfo>>& extraInfo) {
  std::string body = additionalBody + std::string(kRoomForTheMessage, '\n');
  // The value is passed as an argument and not as part of the format, so braces in a topic or a
  // name are copied as they are.
  const auto line = [&body](std::string_view label, const std::string& value) {
    body += fmt::format("{}{}\n", label, value);
  };
  body += "Text below is generated automatically. Please do not delete.\n";
  line("", SystemInfo::DeviceModel());
  line("", SystemInfo::OperatingSystem());
  line("Sys Lang: ", EnumName(SystemInfo::Language()));
  line("v", SystemInfo::AppVersion());
  line("I: ", SystemInfo::DeviceId());
  line("FB: ", Core::UserData::GetFBID());
  line("IDFA: ", Privacy::PrivacyManager::GetIDFA());
  line("B: ", Invariant(SystemInfo::BatteryLevel()));
  line("M: ", std::to_string(SystemInfo::MemoryMegabytes()));
  line("W/P: ", Core::UserData::HasPro() ? "True" : "False");
  line("N/A: ", Core::UserData::HasNoAds() ? "T" : "F");
  // Enums cast to int appear as their numeric values here and in "U/S" and "CS"; reordering such
  // an enum changes what the codes in a mail mean.
  line("I/T: ", std::to_string(static_cast<int>(PenaltyManager::Status())));
  line("U/S: ", std::to_string(static_cast<int>(GameData::UserClassification::EarlyClass())));
  line("S: ", EnumName(Core::ResourceData::GetStore()));
  line("CS: ", std::to_string(static_cast<int>(UserIdentification::GetAuthStatus())));
  line("SD: ", GetFormattedLastSaveDate());
  line("PPS: ", Invariant(NativeData::PrefsFileSize()));
  line("APPS: ", Invariant(NativeData::AllPrefsFileSize()));
  line("AS: ", Invariant(NativeData::AppSize()));
  line("ADC: ", std::to_string(Core::SessionTracker::GetActiveDayCount()));
  line("FID: ", Core::SessionTracker::FirstOpen().ToString("yyyy-MM-dd"));
  line("NIR: ", Invariant(Core::ConnectionTracker::GetOfflineRatio()));
  // Country, topic and extra lines appear only when there is something to show, so whoever reads
  // the block must go by the labels and not by line numbers.
  if (const std::string country = GeoLocation::GetLocationData().CountryCode; !country.empty()) line("C: ", country);
  if (!topic.empty()) line("Topic: ", topic);
  if (extraInfo) {
    for (const MailInfo& info : *extraInfo) body += info.ToString() + "\n";
  }
  body += "\n";
  line("", Core::OstrelData::Instance().PublisherName);
  return body;
}

void MailSender::ContactUs(const std::string& topic, const std::string& additionalBody,
                           const std::optional<std::vector<MailInfo>>& extraInfo) {
  LogSupportMailId();
  const std::string recipient = GetContactUsEmailBasedOnGameAndUserClass();
  const std::string subject =
      fmt::format("{} Support Mail - {}", Core::OstrelData::Instance().ApplicationName, SystemInfo::DeviceId());
  Instance().SendMail(recipient, subject, ComposeBody(topic, additionalBody, extraInfo));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
