/*
 * Builds a set of localized notices about the player's level, spreads them over future times by a
 * configured pattern and hands them to the platform when the application loses focus. Data moves
 * from created notifications, through the plan made at focus loss, to ids kept in the store, which
 * is how a later run can cancel what this one scheduled. Init comes first: it reads the pattern,
 * sets up the channel and pictures, cancels what is left over and asks for the first set; focus
 * changes are ignored until it ends. Notices are shared pointers, and planning writes the id and
 * delay into them. Android, iOS and the editor part ways mostly at scheduling and cancelling.
 */
#include "game/services/notifications/notification_manager.h"

#include <algorithm>
#include <deque>
#include <limits>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/render/texture.h"
#include "engine/routine/tasks.h"
#include "engine/store/store.h"
#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/core/system/logger.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/model/level_id.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/notifications/notification_controller_android.h"
#include "game/services/notifications/notification_test.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

using NotificationRules::NotificationPattern;

// Only a starting value for level notices: planning overwrites the delay before anything is
// scheduled.
constexpr int kFirstDelaySec = 0;
constexpr int kMaxRepeatCount = 1;
// The repeat delays, one day here and seven days for the new-levels notice, reach only the Android
// scheduler; the iOS path passes a single fire time and no repeat.
constexpr int kLevelRepeatDelaySec = 86400;
constexpr int kComingSoonRepeatDelaySec = 604800;
constexpr int kSecondsPerDay = 86400;
/// The tester switch puts position i this many seconds times (i + 1) after the focus loss.
constexpr int kShorterDurationStepSeconds = 30;
/// The new-levels notice is not worth making this close to the update.
constexpr double kComingSoonLeadSeconds = 60;
// Compared with the remaining time plus the lead. With 60 seconds left the sum is 120 and no
// notice is made; with 61 it is 121, which is also the delay.
constexpr double kComingSoonMinimumSeconds = 120;
/// Fewer differences left than this make the "almost done" texts.
constexpr int kFewDifferencesLeft = 5;
// Serves as the channel's id, name and description alike. Android identifies a channel by its id,
// so another text here means another channel on the device.
constexpr std::string_view kMainChannelName = "Main";
// Searched for in the names of the enumerators, so a new kind of level notice needs this word in
// its name to be dropped at each rebuild.
constexpr std::string_view kRegularMark = "Regular";
constexpr std::string_view kExplorerSuffix = "_Explorer";

// This overload hides the engine's function of the same name within the namespace, so the call
// inside has to be qualified.
std::string Replace(const std::string& text, std::string_view marker, int value) {
  return Glimmet::Replace(text, marker, std::to_string(value));
}

/// Each variant once, in an order drawn with the engine's integer random.
std::vector<int> DrawOrder(int count) {
  // Draws without putting back, so no variant comes twice. For a count of 3 and draws 1, 1, 0: {0,
  // 1, 2} gives 1, {0, 2} gives 2, {0} gives 0, and the order is {1, 2, 0}.
  std::vector<int> left;
  for (int variant = 0; variant < count; ++variant) left.push_back(variant);
  std::vector<int> order;
  while (!left.empty()) {
    // The upper bound has to be exclusive: with one variant left the call is Range(0, 1), and only
    // index 0 exists.
    const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
    order.push_back(left[index]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return order;
}

bool IsExplorer() {
  return LevelListMechanism::Instance->GetListMode(0) == ListMode::Explorer;
}

/// The level number that the player sees.
int ShownLevel() {
  // The stored values count from zero, so a player with 0 levels done sees level 1.
  return (IsExplorer() ? UserData::ExplorerLevel() : UserData::RegularLevel()) + 1;
}

/// Whole seconds until the notice; an update decades away is as far as a delay reaches.
int ComingSoonDelaySeconds(double remainingSeconds) {
  // The limit is applied while the value is still a double, because converting a double beyond the
  // range of int is undefined behaviour. With 100 seconds remaining the result is 160.
  return static_cast<int>(
      std::min(remainingSeconds + kComingSoonLeadSeconds, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

void NotificationManager::OnCreate() {
  Instance = this;
}

void NotificationManager::OnEnable() {
  // Init raises this same action for the first set instead of calling the method, so the component
  // has to be enabled before Init runs.
  Subscribe<&NotificationManager::CreateNotifications>(Actions::CreateNotifications);
  Subscribe<&NotificationManager::CheckNotificationPermissionStatusDuringSession>(
      SDKManager::Actions::OnNotificationRequest);
}

void NotificationManager::Init() {
  entranceTime = Timer::GetCurrentTime();
  notificationPattern = NotificationRules::ParsePattern(*GameData::PEXO_notification_pattern);
  if (!notificationPattern) {
    Logger::LogWarning("The notification pattern is unreadable; no notifications are planned", LogTopic::NOTIFICATION);
  } else {
    // A setup time of -1 stands for the hour at which this run started: a start at 14:37 gives 14
    // here, and the 37 minutes are added when a fire time is made.
    isDinamicTime = notificationPattern->regularSetupTime == -1;
    if (isDinamicTime) notificationPattern->regularSetupTime = entranceTime.Hour();
  }

  switch (SDKManager::Notification::GetPermissionStatus()) {
    case NotificationStatus::Accepted:
      isNotificationPermissionGranted = true;
      break;
    case NotificationStatus::Undetermined:
      isNotificationPermissionGranted = false;
      // The answer is not awaited. The flag stays false until the permission is read again, on the
      // service's request action or at the next focus change.
      SDKManager::Notification::RequestPermission(/*openSettingsIfDeclined=*/false);
      break;
    case NotificationStatus::Declined:
      isNotificationPermissionGranted = false;
      break;
  }

  if (!PlatformDetect::IsIOS()) {
    const std::string folder = Strings::LocalPaths::notificationPath();
    Files::CreateFolder(folder);
    // These three are path prefixes, not folders. The small icon only gets its extension, while
    // the other two also get a type name in between.
    smallIconPath = folder + "small_icon";
    largeIconPath = folder + "large_icon";
    bigPicturePath = folder + "bigPicture";
    smallIcon = Icon{smallIconTexture, smallIconPath + std::string(kPngExtension)};
    WriteToPath(smallIcon);
  }

  if (PlatformDetect::IsAndroid()) NotificationControllerAndroid::Init();
  if (PlatformDetect::IsIOS()) NotificationControllerIOS::Init();

  // The check keeps a second Init from adding a second main channel. The channel has to exist
  // before the first set is asked for, since on Android CreateNotifications makes nothing without
  // it.
  if (!PlatformDetect::IsIOS() && std::ranges::none_of(notificationChannels, [](const auto& channel) {
        return channel->channelType == ChannelType::Main;
      })) {
    auto channel = std::make_shared<NotificationChannel>(
        NotificationChannel{ChannelType::Main, std::string(kMainChannelName), std::string(kMainChannelName),
                            static_cast<int>(Importance::High), std::string(kMainChannelName)});
    if (PlatformDetect::IsAndroid()) {
      NotificationControllerAndroid::CreateNotificationChannel(channel->channelID, channel->channelName,
                                                               channel->importance, channel->channelDescription);
    }
    notificationChannels.push_back(std::move(channel));
  }

  // Works on the ids an earlier run stored, so it has to come before anything new is scheduled
  // over them. On Android, if there are such ids, this is also where the launch intent is read,
  // which IsReturnedByUsingNotification relies on.
  CancelAllNotifications();
  Actions::CreateNotifications.Raise(NotificationType::RegularCurrentLevel);
  // Set last, so that a focus change during start-up neither plans nor cancels with half of the
  // state in place.
  isInitialized = true;
}

void NotificationManager::CheckNotificationPermissionStatusDuringSession() {
  isNotificationPermissionGranted = SDKManager::Notification::GetPermissionStatus() == NotificationStatus::Accepted;
}

std::shared_ptr<NotificationManager::Icon> NotificationManager::PictureOf(std::string_view folder,
                                                                          NotificationType type) const {
  // The first argument is a prefix that already ends in the picture's kind, so a path ends like
  // large_iconRegularNextLevel.png. A missing file gives null, which the Android scheduler
  // receives as an empty path.
  std::string path = std::string(folder) + EnumName(type) + std::string(kPngExtension);
  if (!Files::Exists(path)) return nullptr;
  return std::make_shared<Icon>(Icon{nullptr, std::move(path)});
}

void NotificationManager::CreateNotifications(NotificationType type) {
  const auto mainChannel = std::ranges::find_if(
      notificationChannels, [](const auto& channel) { return channel->channelType == ChannelType::Main; });
  // Notices for the current and for the next level both carry the mark, so asking for one kind
  // removes the other and the two never stand in the plan together.
  std::erase_if(createdNotifications, [](const auto& notification) {
    return EnumName(notification->type).find(kRegularMark) != std::string::npos;
  });

  std::shared_ptr<Icon> largeIcon;
  std::shared_ptr<Icon> bigPicture;
  bool isChangable = false;
  if (!PlatformDetect::IsIOS()) {
    const LevelInfo* level =
        LevelListMechanism::Instance->GetLevelInfo(GameMode::Regular, LevelListMechanism::Instance->GetListMode(0), 0);
    // A downloaded id goes into a path only once the level pipeline has found it fit for one.
    const bool hasBundle =
        level && IsValidLevelID(level->levelID) && Files::Exists(Strings::LocalPaths::LocalBundle(level->levelID));
    // Pictures go only with a level whose bundle is on the device. Otherwise the files are
    // deleted, so that a picture of some earlier level cannot turn up beside the new text.
    if (hasBundle) {
      // The picture is chosen by the type passed in, not by the type of each text variant, so all
      // notices of one set share the same two pictures.
      largeIcon = PictureOf(largeIconPath, type);
      bigPicture = PictureOf(bigPicturePath, type);
    } else {
      Files::Delete(largeIconPath + EnumName(type) + std::string(kPngExtension));
      Files::Delete(bigPicturePath + EnumName(type) + std::string(kPngExtension));
    }
    isChangable = true;
  }

  if (PlatformDetect::IsAndroid() && mainChannel == notificationChannels.end()) return;
  // Init adds no channel on iOS, so a temporary one is made there for each call. Planning needs it
  // even so: it skips notices without a main channel and puts the channel's number into the id.
  const std::shared_ptr<NotificationChannel> channel =
      mainChannel != notificationChannels.end()
          ? *mainChannel
          : std::make_shared<NotificationChannel>(
                NotificationChannel{ChannelType::Main, std::string(kMainChannelName), std::string(kMainChannelName),
                                    static_cast<int>(Importance::High), std::string(kMainChannelName)});

  const std::vector<NotificationInfo>* infos = nullptr;
  if (type == NotificationType::RegularNextLevel) {
    DecideTitleAndContentRegularNextLevel();
    infos = &regularNextLevelNotificationInfos;
  } else if (type == NotificationType::RegularCurrentLevel) {
    DecideTitleAndContentRegularCurrentLevel();
    infos = &regularCurrentLevelNotificationInfos;
  }
  // Any other type leaves no level notices at all, and only the new-levels notice below may
  // follow.
  if (infos) {
    for (const NotificationInfo& info : *infos) {
      CreateNotification(std::make_shared<Notification>(
          Notification{static_cast<int>(info.type), info.title, info.content, kFirstDelaySec, kMaxRepeatCount,
                       kLevelRepeatDelaySec, channel, info.type, largeIcon, bigPicture, isChangable}));
    }
  }

  // Once the list is no longer in explorer mode the notice has to go, because scheduling adds it
  // whenever the pointer is set.
  if (!IsExplorer()) {
    explorerNotification = nullptr;
    return;
  }
  MakeExplorerNotification(channel);
}

void NotificationManager::MakeExplorerNotification(const std::shared_ptr<NotificationChannel>& channel) {
  const double remaining = LevelListMechanism::Instance->GetRemainingTime().TotalSeconds();
  if (remaining + kComingSoonLeadSeconds <= kComingSoonMinimumSeconds) return;
  const std::string title = SDKManager::Localization::GetText("NotifNewLevelsTitle");
  // Names the next regular level, not the explorer one.
  const std::string content =
      Replace(SDKManager::Localization::GetText("NotifNewLevelsContent"), "XX", UserData::RegularLevel() + 1);
  std::shared_ptr<Icon> icon;
  bool isChangable = false;
  if (!PlatformDetect::IsIOS()) {
    Icon comingSoon{comingSoonIconTexture,
                    Strings::LocalPaths::notificationPath() + "comingSoon_large_icon" + std::string(kPngExtension)};
    WriteToPath(comingSoon);
    // The write above is not awaited, so the first time round the file may still be missing and
    // the notice is made without a picture; a later rebuild finds it.
    if (Files::Exists(comingSoon.path)) icon = std::make_shared<Icon>(Icon{nullptr, comingSoon.path});
    isChangable = true;
  }
  explorerNotification = std::make_shared<Notification>(Notification{
      static_cast<int>(NotificationType::ComingSoon), title, content, ComingSoonDelaySeconds(remaining),
      kMaxRepeatCount, kComingSoonRepeatDelaySec, channel, NotificationType::ComingSoon, icon, icon, isChangable});
}

void NotificationManager::CreateNotification(const std::shared_ptr<Notification>& notification) {
  // At this point the id is the bare type number, so a notice replaces an earlier one of the same
  // type. The variants of one set have different types and stay side by side.
  std::erase_if(createdNotifications,
                [&](const auto& created) { return created->notificationId == notification->notificationId; });
  createdNotifications.push_back(notification);
}

void NotificationManager::DecideTitleAndContentRegularCurrentLevel() {
  regularCurrentLevelNotificationInfos.clear();
  const ListMode listMode = LevelListMechanism::Instance->GetListMode(0);
  const bool isExplorer = listMode == ListMode::Explorer;
  const int done = isExplorer ? UserData::ExplorerLevel() : UserData::RegularLevel();
  const int level = done + 1;
  // The entry is looked up at the offset of the list's position from the levels done, as the level events count it.
  const int offset = LevelListMechanism::Instance->GetLevelOrder(GameMode::Regular, listMode, 0) - done;
  const LevelInfo* info = LevelListMechanism::Instance->GetLevelInfo(GameMode::Regular, listMode, offset);
  // Differences still to find: 10 in the level with 5 saved leaves 5 and gives the ordinary texts,
  // while 6 saved leaves 4 and gives the "almost done" ones.
  const int left = (info ? info->differenceCount : 0) - static_cast<int>(UserData::RegularSavedLevelData().size());
  const auto text = [isExplorer](const std::string& key) {
    return SDKManager::Localization::GetText(isExplorer ? key + std::string(kExplorerSuffix) : key);
  };
  // The drawn order is kept through to planning, which takes notices from the front, so it decides
  // which text fires first.
  for (const int variant : DrawOrder(3)) {
    NotificationInfo made{};
    if (left >= kFewDifferencesLeft) {
      switch (variant) {
        case 0:
          made = {NotificationType::RegularCurrentLevel8, Replace(text("NotifCurrentTitle8"), "XX", level),
                  text("NotifCurrentContent8")};
          break;
        case 1:
          made = {NotificationType::RegularCurrentLevel9, Replace(text("NotifCurrentTitle9"), "XX", level),
                  text("NotifCurrentContent9")};
          break;
        default:
          made = {NotificationType::RegularCurrentLevel6, text("NotifCurrentTitle6"),
                  Replace(text("NotifCurrentContent6"), "XX", level)};
      }
    } else {
      // Separate keys serve the singular. For an explorer list the suffix comes after that ending,
      // as in NotifCurrentContent1_1_Explorer.
      const bool one = left == 1;
      switch (variant) {
        case 0:
          made = {NotificationType::RegularCurrentLevel, text("NotifCurrentTitle1"),
                  Replace(Replace(text(one ? "NotifCurrentContent1_1" : "NotifCurrentContent1_2"), "XX", left), "YY",
                          level)};
          break;
        case 1:
          made = {NotificationType::RegularCurrentLevel2,
                  Replace(text(one ? "NotifCurrentTitle2_1" : "NotifCurrentTitle2_2"), "XX", left),
                  Replace(text("NotifCurrentContent2"), "XX", level)};
          break;
        default:
          made = {NotificationType::RegularCurrentLevel7, Replace(text("NotifCurrentTitle7"), "XX", level),
                  Replace(text(one ? "NotifCurrentContent7_1" : "NotifCurrentContent7_2"), "XX", left)};
      }
    }
    regularCurrentLevelNotificationInfos.push_back(std::move(made));
  }
}

void NotificationManager::DecideTitleAndContentRegularNextLevel() {
  regularNextLevelNotificationInfos.clear();
  const bool isExplorer = IsExplorer();
  const int level = ShownLevel();
  const int chest = CanvasRewards::GetHowManyLevelsLeftForNextReward();
  const bool one = chest == 1;
  // Both the suffixed and the plain key have to exist in the localization for each text used
  // below.
  const auto text = [isExplorer](const std::string& key) {
    return SDKManager::Localization::GetText(isExplorer ? key + std::string(kExplorerSuffix) : key);
  };
  for (const int variant : DrawOrder(6)) {
    NotificationInfo made{};
    switch (variant) {
      case 0:
        made = {NotificationType::RegularNextLevel, text("NotifNextTitle1"),
                Replace(text("NotifNextContent1"), "XX", level)};
        break;
      case 1:
        made = {NotificationType::RegularNextLevel7, Replace(text("NotifNextTitle7"), "XX", level),
                text("NotifNextContent7")};
        break;
      case 2:
        made = {NotificationType::RegularNextLevel3, text("NotifNextTitle3"),
                Replace(text("NotifNextContent3"), "XX", level)};
        break;
      case 3:
        made = {NotificationType::RegularNextLevel4, Replace(text("NotifNextTitle4"), "XX", level),
                text("NotifNextContent4")};
        break;
      case 4:
        made = {NotificationType::RegularNextLevel8,
                Replace(text(one ? "NotifNextTitle8_1" : "NotifNextTitle8_2"), "XX", chest),
                Replace(text("NotifNextContent8"), "YY", level)};
        break;
      default:
        made = {NotificationType::RegularNextLevel9, text("NotifNextTitle9"),
                Replace(Replace(text(one ? "NotifNextContent9_1" : "NotifNextContent9_2"), "XX", chest), "YY", level)};
    }
    regularNextLevelNotificationInfos.push_back(std::move(made));
  }
}

void NotificationManager::OnApplicationFocus(bool focused) {
  if (!isInitialized) return;
  // The permission is read afresh because the player may have changed it in the system settings
  // while away. Without it this method neither schedules nor cancels.
  CheckNotificationPermissionStatusDuringSession();
  if (!isNotificationPermissionGranted) return;
  if (focused) {
    CancelAllNotifications();
  } else {
    ScheduleAllNotifications();
  }
}

void NotificationManager::ScheduleAllNotifications() {
  // A failed plan returns before the ids are touched, so what is in the store stays available for
  // cancelling.
  if (!DetermineNotificationTimes()) return;
  IDs.clear();
  StoreIds();
  if (explorerNotification) {
    // Added after the level notices, so it takes the last position in the plan and its id does not
    // shift theirs. Its delay was fixed when it was made.
    scheduledNotifications.push_back(explorerNotification);
    DetermineNotificationID();
  }
  // Cleared together with the ids, since CheckSeenNotifications later pairs the two lists by
  // index.
  if (!PlatformDetect::IsIOS()) UserData::ClearNotificationTimes();
  for (size_t position = 0; position < scheduledNotifications.size(); ++position) {
    const int i = static_cast<int>(position);
    if (PlatformDetect::IsIOS()) {
      ScheduleNotificationForIOS(*scheduledNotifications[position], i);
    } else {
      ScheduleNotificationForAndroidAndEditor(*scheduledNotifications[position], i);
    }
  }
}

bool NotificationManager::DetermineNotificationTimes() {
  scheduledNotifications.clear();
  appropriateTimes.clear();
  if (isTestActive && NotificationTest::Instance) {
    const NotificationTest& test = *NotificationTest::Instance;
    // The test pattern replaces the configured one and stays in place for later plans, even after
    // the test is switched off.
    notificationPattern = NotificationPattern{test.regularSetupTime, test.wheelSetupTime, test.template_,
                                              test.maxNotifInDay,    test.totalCount,     test.dayFrequency};
    isDinamicTime = notificationPattern->regularSetupTime == -1;
    if (isDinamicTime) notificationPattern->regularSetupTime = entranceTime.Hour();
  }
  if (!notificationPattern) return false;
  const NotificationPattern& pattern = *notificationPattern;
  // This template has to be caught before the checks below; it needs no candidate hours, only the
  // day gaps.
  if (pattern.template_ == "E") return DetermineNotificationTimesForExceptionalStatus();

  std::deque<std::shared_ptr<Notification>> queue;
  std::vector<Notification> spares;
  for (const auto& notification : createdNotifications) {
    if (notification->channel && notification->channel->channelType == ChannelType::Main) {
      queue.push_back(notification);
      // Copied by value before the loop, because placing a notice overwrites its id and delay.
      // Refilling from the pointers would place the same object twice, and both entries would then
      // show the later id and time.
      spares.push_back(*notification);
    }
  }
  // Guards the two modulo operations that follow, which would divide by zero on an empty template
  // or gap list. A count of zero passes: no level notices are planned, but the new-levels notice
  // can still be scheduled.
  if (pattern.totalCount > 0 && (pattern.template_.empty() || pattern.dayFrequency.empty())) {
    Logger::LogWarning("The notification pattern has no template or no day gaps; nothing is planned",
                       LogTopic::NOTIFICATION);
    return false;
  }

  appropriateTimes = NotificationRules::NotificationTimeRulesBeforeSelection(Timer::GetCurrentTime());
  for (int slot = 0; slot < pattern.totalCount && !queue.empty(); ++slot) {
    // A slot with another letter is used up without placing anything. With the template RRX and a
    // count of 5 the slots read R, R, X, R, R, so at most four notices are placed.
    if (pattern.template_[static_cast<size_t>(slot) % pattern.template_.size()] != 'R') continue;
    // With no candidates left the remaining slots stay empty.
    if (appropriateTimes.empty()) break;
    DetermineNotificationTime(queue.front(), pattern.regularSetupTime);
    queue.pop_front();
    if (queue.empty()) {
      // Fresh copies for each round give each placement its own id and delay.
      for (const Notification& spare : spares) queue.push_back(std::make_shared<Notification>(spare));
    }
  }
  return true;
}

void NotificationManager::DetermineNotificationTime(const std::shared_ptr<Notification>& notification, int hour) {
  const std::optional<DateTime> selected = NotificationRules::SelectAppropriateDate(appropriateTimes, hour);
  if (!selected) return;
  NotificationRules::NotificationTimeRulesAfterSelection(appropriateTimes, *selected);
  DateTime fireTime = *selected;
  // Candidates lie on whole hours. With a start at 14:37, a selected 14:00 becomes 14:37 on the
  // same day.
  if (isDinamicTime) fireTime = selected->Date().AddHours(selected->Hour()).AddMinutes(entranceTime.Minute());
  notification->firstDelaySec = static_cast<int>((fireTime - Timer::GetCurrentTime()).TotalSeconds());
  const std::vector<int>& gaps = notificationPattern->dayFrequency;
  // The gaps are used in turn, and the counter advances only when a date was found. With gaps {1,
  // 3} the placements use 1, 3, 1 and so on, going on from where the previous plan stopped.
  NotificationRules::RemoveAfterTimesOfSelectedDate(appropriateTimes,
                                                    gaps[static_cast<size_t>(counterForDayFrequency) % gaps.size()]);
  ++counterForDayFrequency;
  scheduledNotifications.push_back(notification);
  DetermineNotificationID();
}

bool NotificationManager::DetermineNotificationTimesForExceptionalStatus() {
  std::vector<std::shared_ptr<Notification>> queue;
  for (const auto& notification : createdNotifications) {
    if (notification->channel && notification->channel->channelType == ChannelType::Main) queue.push_back(notification);
  }
  const std::vector<int>& gaps = notificationPattern->dayFrequency;
  if (queue.empty() || (notificationPattern->totalCount > 1 && gaps.empty())) {
    Logger::LogWarning("The exceptional notification plan has nothing to place", LogTopic::NOTIFICATION);
    return false;
  }
  // Plans on copies, so the created notices keep their own ids and delays and can be used more
  // than once here.
  auto first = std::make_shared<Notification>(*queue[0]);
  first->firstDelaySec = kSecondsPerDay;
  scheduledNotifications.push_back(std::move(first));
  DetermineNotificationID();
  // Remote gaps may be any size: the sum and the delay are kept in 64 bits and end at the longest delay there is.
  int64_t days = 1;
  for (int i = 1; i < notificationPattern->totalCount; ++i) {
    // A gap counts the empty days between two notices, hence the extra one. With gaps {0, 2} and a
    // count of 4 the days are 1, 2, 5 and 6.
    days += int64_t{gaps[static_cast<size_t>(i - 1) % gaps.size()]} + 1;
    auto copy = std::make_shared<Notification>(*queue[static_cast<size_t>(i) % queue.size()]);
    copy->firstDelaySec = static_cast<int>(std::clamp<int64_t>(days * kSecondsPerDay, 0, INT32_MAX));
    scheduledNotifications.push_back(std::move(copy));
    DetermineNotificationID();
  }
  return true;
}

void NotificationManager::DetermineNotificationID() {
  // Works on the entry just added, so it has to be called right after each push and before the
  // next. The third entry gets position 2, the same index that scheduling uses.
  Notification& notification = *scheduledNotifications.back();
  const int position = static_cast<int>(scheduledNotifications.size()) - 1;
  const int channel = notification.channel ? static_cast<int>(notification.channel->channelType) : 0;
  notification.notificationId = NotificationRules::NotificationId(channel, notification.notificationId, position);
}

void NotificationManager::ScheduleNotificationForAndroidAndEditor(const Notification& notification, int position) {
  // Under the tester switch the planned delay is ignored and positions 0, 1 and 2 fire after 30,
  // 60 and 90 seconds.
  const int delay =
      UserData::NotifShorterDuration() ? kShorterDurationStepSeconds * (position + 1) : notification.firstDelaySec;
  if (PlatformDetect::IsAndroid()) {
    NotificationControllerAndroid::ScheduleNotification(
        notification.notificationId, notification.title, notification.content, delay, notification.maxRepeatCount, 0,
        notification.otherDelaySec, notification.channel->channelID, notification.channel->importance, smallIcon.path,
        notification.largeIcon ? notification.largeIcon->path : "",
        notification.bigPicture ? notification.bigPicture->path : "", notification.isChangable);
  }
  const DateTime fire = Timer::GetCurrentTime().AddSeconds(delay);
  // The id and its time are added together or not at all, which keeps both lists in step. The ids
  // are stored after each notice, so a run that ends midway can still have those cancelled.
  if (std::ranges::find(IDs, notification.notificationId) == IDs.end()) {
    IDs.push_back(notification.notificationId);
    StoreIds();
    UserData::AddNotificationTime(fire);
  }
  Logger::Log(fmt::format("ID: {} Title: {} Content: {} Date: {}", notification.notificationId, notification.title,
                          notification.content, fire.ToString(kDateTimeFormat)),
              LogTopic::NOTIFICATION);
}

void NotificationManager::ScheduleNotificationForIOS(const Notification& notification, int position) {
  const int delay =
      UserData::NotifShorterDuration() ? kShorterDurationStepSeconds * (position + 1) : notification.firstDelaySec;
  const DateTime fire = Timer::GetCurrentTime().AddSeconds(delay);
  // The id kept for cancelling is the one the service returns; the planned id travels along only
  // as text.
  IDs.push_back(SDKManager::Notification::CreateSingleNotification(notification.title, notification.content, fire,
                                                                   std::to_string(notification.notificationId)));
  StoreIds();
}

void NotificationManager::CancelAllNotifications() {
  // Read from the store, not from memory, so that it also works in a new process that has
  // scheduled nothing itself.
  IDs = NotificationRules::ReadIds(Store::GetString(Strings::PlayerPrefs::NotificationID));
  if (IDs.empty()) return;
  if (PlatformDetect::IsAndroid()) {
    // Has to run while the ids are still loaded, as it matches them with the stored times.
    CheckSeenNotifications();
    NotificationControllerAndroid::CancelAllNotifications(IDs);
  } else if (PlatformDetect::IsIOS()) {
    NotificationControllerIOS::CancelAllNotifications(IDs);
  }
  for (const int id : IDs) Logger::Log(fmt::format("Cancelled ID: {}", id), LogTopic::NOTIFICATION);
  IDs.clear();
  StoreIds();
}

void NotificationManager::CheckSeenNotifications() {
  const std::vector<DateTime> times = UserData::NotificationTimes();
  const DateTime now = Timer::GetCurrentTime();
  std::vector<int> orders;
  std::vector<int> types;
  // The two lists are written together, but either may have lost its tail; ids of other forms have no fields.
  for (size_t j = 0; j < std::min(times.size(), IDs.size()); ++j) {
    // A fire time that has passed counts as seen; notices still to come are left out of the event.
    if (times[j] > now) continue;
    const auto fields = NotificationRules::SplitId(IDs[j]);
    if (!fields) continue;
    orders.push_back(fields->order);
    types.push_back(fields->type);
  }
  // Cleared even when nothing is reported, so the same notices are not counted again at the next
  // cancel.
  UserData::ClearNotificationTimes();
  if (!orders.empty()) AnalyticsController::LogEvent_NotificationSeen(orders, types);
}

void NotificationManager::StoreIds() const {
  // Removing the key first means an empty list leaves no entry behind.
  Store::DeleteKey(Strings::PlayerPrefs::NotificationID);
  if (!IDs.empty()) Store::SetString(Strings::PlayerPrefs::NotificationID, NotificationRules::WriteIds(IDs));
}

bool NotificationManager::IsReturnedByUsingNotification() {
  if (!PlatformDetect::IsAndroid()) return false;
  // Remembers the answer, because the three getters below return kNotReturned until this has been
  // called and was true.
  isReturnedByNotification = NotificationControllerAndroid::IsReturnedByUsingNotification();
  return isReturnedByNotification;
}

int NotificationManager::GetReturnedNotificationID() {
  if (!isReturnedByNotification) return kNotReturned;
  // Fills the type and order that the next two getters return, so it has to be called before them.
  // An id that cannot be split leaves both as they were.
  const auto fields = NotificationRules::SplitId(NotificationControllerAndroid::GetReturnedNotificationID());
  if (!fields) return kNotReturned;
  groupID = fields->group;
  whichNotificationID = fields->type;
  notificationOrder = fields->order;
  return groupID;
}

int NotificationManager::GetWhichNotificationID() const {
  return isReturnedByNotification ? whichNotificationID : kNotReturned;
}

int NotificationManager::GetNotificationOrder() const {
  return isReturnedByNotification ? notificationOrder : kNotReturned;
}

void NotificationManager::WriteToPath(const Icon& icon) {
  // An existing file is never refreshed, so a changed texture needs another path or the old file
  // removed.
  if (icon.path.empty() || Files::Exists(icon.path) || !icon.texture) return;
  // The pixels are read and encoded before the task starts, so the task owns its path and bytes
  // and needs neither the texture nor the icon to stay alive.
  std::string bytes = icon.texture->ReadPixels().EncodePng();
  Tasks::Run([path = icon.path, bytes = std::move(bytes)] {
    if (!Files::Write(path, bytes)) throw std::runtime_error("Cannot write " + path);
  });
}

}  // namespace Glimmet::Pexo
