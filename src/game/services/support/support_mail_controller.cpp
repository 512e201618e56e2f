/*
 * Opens the player's mail app with a support message that already holds a block of diagnostic
 * values. A tap starts a routine that requests a log upload and a connectivity check, waits a few
 * seconds at most for the device time check, and then composes the mail. Each diagnostic line is
 * read on its own, so one failing source costs only its own value. The time spent waiting is
 * itself reported and feeds the quality score. A click flag keeps further taps from starting a
 * second mail until composing begins.
 */
#include "game/services/support/support_mail_controller.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/system/settings.h"
#include "engine/base/system/system_info.h"
#include "engine/net/url_opener.h"
#include "engine/scene/time.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/preload_manager.h"
#include "game/core/system/error_handler.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/logger.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/storage/aws_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kTimeCheckSeconds = 3;
constexpr int kRoomForTheMessage = 40;
constexpr float kWeight = 0.4f;
constexpr float kConnectionBonus = 15;
constexpr std::size_t kSucceededDownloads = 3;
constexpr std::size_t kRepeatedDownloads = 7;
constexpr std::size_t kStartedDownloads = 8;
constexpr std::string_view kDateTimeFormat = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view kShortDateTimeFormat = "MM/dd/yyyy HH:mm";

/// The value, or "-" when it cannot be read.
std::string Read(const std::function<std::string()>& value) {
  try {
    return value();
  } catch (const std::exception&) {
    return "-";
  }
}

std::string Flag(bool value) {
  return value ? "True" : "False";
}

/// One address with nothing around it that could change the link.
bool IsPlainAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  // Refuses a missing @, an empty part on either side of it, and a second @. An empty text fails
  // as well, because no @ is found.
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
      address.find('@', at + 1) != std::string_view::npos) {
    return false;
  }
  // The list leaves out the question mark, ampersand, percent sign and comma, which in a mail link
  // start fields, separate them, begin an escape or add recipients.
  return std::ranges::all_of(address, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("@.-_+").find(c) != std::string_view::npos;
  });
}

}  // namespace

// Rates the connection from the waiting time, the download counters and the two storage checks.
// With 0.5 seconds elapsed, 20 downloads started, 18 succeeded and 2 repeated, the time part is 30
// and the downloads give 0.4 * (90 - 3) = 34.8. Both connection bonuses add 30, for a total of
// 94.8. Being offline gives 0 before anything else is looked at.
float SupportMailController::CalculateQualityScore(const MailQualityInputs& inputs) {
  if (!inputs.connected) return 0;
  const float elapsed = inputs.elapsed;
  const float timePart = elapsed < 1 ? 30 : elapsed < 2 ? 20 : elapsed < 3 ? 10 : 0;
  // A check that ended early without confirming automatic time gives -2. After the full 3 seconds
  // the time part is 0, so a check that ran out scores 0 instead.
  if (!inputs.automaticTime) return elapsed < kTimeCheckSeconds ? -2 : timePart;
  const std::vector<int>& counters = inputs.downloadCounters;
  // The highest index read below is 8, so at least nine counters are needed; with a shorter list
  // the time part stands alone.
  if (counters.size() <= kStartedDownloads) return timePart;
  const float started = static_cast<float>(counters[kStartedDownloads]);
  // Keeps the divisions below from dividing by zero, and -1 marks that no download was started.
  if (started == 0) return -1;
  const float succeeded = static_cast<float>(counters[kSucceededDownloads]);
  const float repeated = static_cast<float>(counters[kRepeatedDownloads]);
  float score = timePart + kWeight * (100 * succeeded / started - 30 * repeated / started);
  if (inputs.storageConnected) score += kConnectionBonus;
  if (inputs.cdnConnected) score += kConnectionBonus;
  return score;
}

std::string SupportMailController::MyEscapeURL(std::string_view text) {
  // A mail link takes a plus sign literally, so spaces written as plus signs would show up in the
  // subject and body.
  return Replace(Url::Escape(text), "+", "%20");
}

std::string SupportMailController::Recipient() {
  const std::string remote = *GameData::PEXO_support_mail;
  // A remote value that is not one plain address is ignored in favour of the address in the
  // settings.
  const std::string address = IsPlainAddress(remote) ? remote : Settings::Text("support.game_mail");
  // Escaping also turns the @ into %40, so it is put back as the separator of the address.
  return Replace(MyEscapeURL(address), "%40", "@");
}

void SupportMailController::OnClickSupportButton(const std::string& extraTag) {
  if (isClicked) return;
  isClicked = true;
  try {
    StartRoutine(Collect(extraTag));
  } catch (const std::exception& error) {
    Logger::LogError(std::string("Support mail: ") + error.what(), LogTopic::INFO);
  }
}

Routine SupportMailController::Collect(std::string extraTag) {
  try {
    // The exception leads to the handler below, and the routine then goes on: the mail is still
    // written when no log can be uploaded.
    if (!ErrorHandler::Instance || !AWSController::Instance) throw std::runtime_error("No log upload without storage");
    // The result is dropped on purpose, as the mail does not wait for the upload to finish.
    static_cast<void>(ErrorHandler::Instance->UploadLogs(extraTag));
    AWSController::Instance->CheckAWSConnectivity();
  } catch (const std::exception&) {
    isClicked = false;
  }

  float elapsed = 0;
  bool automaticTime = false;
  const Task<bool> check = Timer::IsDeviceTimeAutomaticAsync();
  // Looks once a frame and gives up after 3 seconds, so a check that never answers delays the mail
  // only by about that long.
  while (!check.IsDone() && elapsed < kTimeCheckSeconds) {
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  // A check that failed and one that is still running both take the other branch and leave
  // `automaticTime` false.
  if (check.Succeeded()) {
    automaticTime = check.Result();
  } else {
    Logger::Log("Time check operation timed out.", LogTopic::INTERNET);
  }
  Compose(extraTag, automaticTime, elapsed);
}

std::string SupportMailController::ComposeBody(const std::string& extraTag, bool automaticTime, float elapsed) {
  const auto connected = [] { return InternetChecker::Instance && InternetChecker::Instance->isConnected; };
  // The throw is meant for Read, which turns it into "-" on the line that asked; call this and
  // `level` only inside a line's function.
  const auto aws = [] {
    if (!AWSController::Instance) throw std::runtime_error("No storage client");
    return AWSController::Instance.operator->();
  };
  const auto level = [] {
    if (!LevelListMechanism::Instance) throw std::runtime_error("No level list");
    return LevelListMechanism::Instance.operator->();
  };
  // This is worked out outside any line, where an exception would lose the whole mail, so a
  // missing list falls back to the regular mode.
  const ListMode mode = LevelListMechanism::Instance ? LevelListMechanism::Instance->GetListMode(0) : ListMode::Regular;

  // Leaves 40 empty lines for the player to write in above the generated text. The parentheses
  // matter: with braces the string would hold just two characters.
  std::string body(kRoomForTheMessage, '\n');
  body += "Text below is generated automatically. Please do not delete.\n\n";
  // The label is written even when the value cannot be read, so the lines keep their order and
  // number for whoever reads the mail.
  const auto line = [&body](std::string_view label, const std::function<std::string()>& value) {
    body += fmt::format("{}{}\n", label, Read(value));
  };
  line("O: ", [] { return SystemInfo::OperatingSystem(); });
  line("DM: ", [] {
    const bool low = PreloadManager::Instance && PreloadManager::Instance->isLowPerformanceDevice;
    return fmt::format("{} - {}", low ? "L" : "H", SystemInfo::DeviceModel());
  });
  line("AL: ", [] {
    return fmt::format("{} - {}", EnumName(SDKManager::Localization::GetLanguage()),
                       SDKManager::Advertisement::Privacy::GetCountryCode());
  });
  line("AV: v", [] { return SystemInfo::AppVersion(); });
  line("FID: ", [] { return UserData::FirstInstallTime().ToString(kDateTimeFormat); });
  line("HNA: ", [] { return Flag(SDKManager::UserData::HasTempOrPermaNoAds()); });
  line("I&R: ", [&] { return fmt::format("{} & {:.1f} Sec", Flag(connected()), elapsed); });
  line("AD&T: ", [&] { return Flag(automaticTime); });
  line("T: ", [] { return Timer::GetCurrentTime().ToString(kShortDateTimeFormat); });
  line("C: ", [] { return AnalyticsController::ConvertToString(UserData::GetAWSLevelDownloadCounter()); });
  line("S3&CF: ", [&] {
    return fmt::format("{} & {}", Flag(aws()->isS3ConnectionSuccessful), Flag(aws()->isCloudFrontConnectionSuccessful));
  });
  line("R: ", [] { return fmt::format("{}/5", UserData::UserRate()); });
  line("RLLV: ", [] { return LevelListMechanism::LevelListName(); });
  line("RLO: ", [] { return std::to_string(UserData::RegularLevel()); });
  line("RLID: ", [&] { return level()->GetLevelID(GameMode::Regular, mode, 0); });
  line("RLS: ", [] {
    if (!LevelCreateMechanism::Instance) throw std::runtime_error("No level builder");
    return EnumName(LevelCreateMechanism::Instance->GetCurrentLevelStatus(GameMode::Regular));
  });
  line("RLE: ", [] { return Flag(LevelCreateMechanism::GetCurrentLevelExistence(GameMode::Regular)); });
  line("LP: ", [&] { return std::to_string(level()->GetLoopCount(false)); });
  line("HC: ", [] { return std::to_string(UserData::GetHintAmount()); });
  // These lines are fixed text with no value behind them.
  body += "DLLV: -\nDLO: -\nDLID: -\nDLS: -\nDLE: -\nDLC: -\n";
  line("QS: ", [&] {
    MailQualityInputs inputs{.connected = connected(), .automaticTime = automaticTime, .elapsed = elapsed};
    inputs.downloadCounters = UserData::GetAWSLevelDownloadCounter();
    // Without a storage client the score is still worked out, only without the values of its two
    // connection flags.
    if (AWSController::Instance) {
      inputs.storageConnected = AWSController::Instance->isS3ConnectionSuccessful;
      inputs.cdnConnected = AWSController::Instance->isCloudFrontConnectionSuccessful;
    }
    // Rounded to a whole number, so a score of 94.8 appears as 95.
    return fmt::format("{:.0f}", CalculateQualityScore(inputs));
  });
  line("L: ", [&] {
    if (!ErrorHandler::Instance) throw std::runtime_error("No daily log");
    return extraTag + ErrorHandler::Instance->LogsName() + "\n";
  });
  body += "Pexo Game Studio\n";
  return body;
}

void SupportMailController::Compose(const std::string& extraTag, bool automaticTime, float elapsed) {
  // Cleared before composing starts, so that an exception below does not leave the button dead for
  // later taps.
  isClicked = false;
  try {
    // Read guards the device id too, so the subject ends in "-" when the id cannot be had.
    const std::string subject = "Glimmet Support Mail - " + Read([] { return SystemInfo::DeviceId(); });
    const std::string body = ComposeBody(extraTag, automaticTime, elapsed);
    // Subject and body must be escaped, since the labels contain ampersands, as in "I&R", that
    // would otherwise cut the body short, and the line breaks have to survive in the link.
    UrlOpener::Open(fmt::format("mailto:{}?subject={}&body={}", Recipient(), MyEscapeURL(subject), MyEscapeURL(body)));
  } catch (const std::exception& error) {
    Logger::LogError(std::string("Support mail: ") + error.what(), LogTopic::INFO);
  }
}

}  // namespace Glimmet::Pexo
