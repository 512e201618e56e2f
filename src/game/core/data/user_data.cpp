/*
 * Implements the player data operations that take more than one plain read or write of a stored
 * value. Lists and totals are changed by reading the whole value, altering it and writing it back,
 * so two such changes must not overlap. Writes go through Set, which also runs the value's hook if
 * it has one.
 */
#include "game/core/data/user_data.h"

#include <algorithm>

#include "game/core/system/internet_checker.h"

namespace Glimmet::Pexo {
namespace {

constexpr size_t kMaxKeptMissClicks = 5;

}  // namespace

// The first two writes have hooks that clear the analytics records of finds and miss clicks, so
// writing these keys to the store directly would leave old records behind.
void UserData::RegularResetSavedLevel() {
  RegularSavedLevelData.Set({});
  RegularMistakeCount.Set(0);
  RegularUsedHintCount.Set(0);
  RegularRewardedCount.Set(0);
}

void UserData::AddFoundDifference(const FoundDifferenceData& foundDifferenceData) {
  FoundDifferences.Append(foundDifferenceData);
}

std::vector<FoundDifferenceData> UserData::GetAllFoundDifferencesRegular() {
  return FoundDifferences();
}

void UserData::ResetAllFoundDifferenceDataRegular() {
  FoundDifferences.Set({});
}

void UserData::AddMissClickRegular(const MissClickData& missClickData) {
  // The size is taken before appending: with four stored the fifth goes in, and later ones are
  // dropped.
  if (MissClickDataRegular().size() < kMaxKeptMissClicks) MissClickDataRegular.Append(missClickData);
}

std::vector<MissClickData> UserData::GetAllMissClicksRegular() {
  return MissClickDataRegular();
}

void UserData::ResetAllMissClicksRegular() {
  MissClickDataRegular.Set({});
}

int UserData::GetHintAmount() {
  return Hint();
}

void UserData::RemoveOwe(int removeAmount) {
  // Owing 3 and removing 5 leaves 0.
  IsThereOwe.Set(std::max(0, IsThereOwe() - removeAmount));
}

void UserData::AddVersion(const std::string& version) {
  if (std::ranges::count(AllVersions(), version) == 0) AllVersions.Append(version);
}

std::vector<std::string> UserData::GetAllVersions() {
  return AllVersions();
}

std::string UserData::GetAllVersionsAsString() {
  return AllVersions.StoredText();
}

void UserData::SaveOnlineOfflineTimes(int onlineTime, int offlineTime) {
  // Adds to the stored total, so pass only the seconds since the last save, or they count twice.
  OnlineTimeSave.Add(onlineTime);
  OfflineTimeSave.Add(offlineTime);
}

int UserData::GetOnlineTime() {
  return OnlineTimeSave() + static_cast<int>(InternetChecker::UnsavedSeconds(true));
}

int UserData::GetOfflineTime() {
  return OfflineTimeSave() + static_cast<int>(InternetChecker::UnsavedSeconds(false));
}

void UserData::AddNotificationTime(DateTime time) {
  NotificationTimes.Append(time);
}

void UserData::ClearNotificationTimes() {
  NotificationTimes.Set({});
}

void UserData::IncreaseAWSLevelDownloadCounter(int index) {
  std::vector<int> counters = AWSLevelDownloadCounter();
  // The checked at() throws for an index outside the list, negative ones included, before the
  // unchecked access. A counter at INT32_MAX stays there instead of overflowing.
  if (counters.at(index) < INT32_MAX) ++counters[index];
  AWSLevelDownloadCounter.Set(counters);
}

std::vector<int> UserData::GetAWSLevelDownloadCounter() {
  return AWSLevelDownloadCounter();
}

}  // namespace Glimmet::Pexo
