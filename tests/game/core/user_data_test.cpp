/*
 * Checks how the player's progress is written to the key-value store and read back, down to the
 * exact text under each key. The tests set values through UserData and inspect them through Store,
 * or plant text in Store and read it through UserData. UserData is reached through static members,
 * so each test first creates a TestApp for it to work in. The last two tests feed samples to
 * running means, whose counts are stored values themselves.
 */
#include "game/core/data/user_data.h"

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

TEST(UserData, KeepsItsValuesInTheFormsThatOtherVersionsRead) {
  TestApp app;
  // Month, day, hour, minute and second all have one digit, so the padding of each part shows in
  // the stored text.
  const DateTime date(2024, 3, 5, 9, 7, 3);
  UserData::LastSessionStart.Set(date);
  UserData::AddNotificationTime(date);
  UserData::AddNotificationTime(date.AddDays(1));
  UserData::DifferenceTime.Set(-TimeSpan::FromHours(25));
  UserData::CurrentTimeScale.Set(1.5f);
  UserData::DarkModeChangedManually.Set(true);
  UserData::AddFoundDifference({.index = 4, .isHintUsed = true, .time = 12.3f});
  UserData::AddMissClickRegular({{1.25f, -2}});
  // Setting the value also applies it to the engine at once, without a restart.
  EXPECT_EQ(Time::Scale(), 1.5f);
  // What follows is read after a restart, so it shows what was stored and not what was held in
  // memory.
  app.Restart();

  // The two date forms differ: this one leaves the month unpadded and keeps the seconds, while the
  // notification list pads the month, puts a dash between hours and minutes and drops the seconds.
  EXPECT_EQ(Store::GetString("PEXO_LastSessionStart"), "2024-3-05 09:07:03");
  EXPECT_EQ(Store::GetString("PEXO_NotificationTimes"), "2024-03-05 09-07,2024-03-06 09-07");
  // 25 hours are written as one day and one hour, with the sign in front of the whole.
  EXPECT_EQ(Store::GetString("PEXO_DifferenceTime"), "-1.01:00:00");
  EXPECT_EQ(Store::GetString("PEXO_CurrentTimeScale"), "1.5");
  // The key differs from the member's name, so renaming it to match would lose the stored choice.
  EXPECT_EQ(Store::GetInt("PEXO_DarkModeTried"), 1);
  // The float is written in its short form, 12.3, and not with the digits of its nearest binary
  // value.
  EXPECT_EQ(Store::GetString("PEXO_FoundDifferences"), R"({"list":[{"index":4,"isHintUsed":true,"time":12.3}]})");
  EXPECT_EQ(Store::GetString("PEXO_MissClickData"), R"({"list":[{"position":{"x":1.25,"y":-2}}]})");
  EXPECT_EQ(UserData::LastSessionStart(), date);
  EXPECT_EQ(UserData::DifferenceTime(), -TimeSpan::FromHours(25));
}

TEST(UserData, ReadsDamagedValuesAsTheirDefaults) {
  TestApp app;
  for (const char* key : {"PEXO_LastSessionStart", "PEXO_DifferenceTime", "PEXO_CurrentTimeScale", "PEXO_OverrideTime",
                          "PEXO_FoundDifferences"}) {
    // JSON that breaks off is neither a date, a span, a number nor a readable list, so one text
    // damages all five values.
    Store::SetString(key, "{\"list\":[{");
  }
  // In a list only the bad entries are dropped; the good one after them survives.
  Store::SetString("PEXO_NotificationTimes", ",soon,2024-03-05 09-07");
  Store::SetString("PEXO_AllVersions", ",1.0,,1.1");
  Store::SetInt("PEXO_Music", 2);

  EXPECT_EQ(UserData::LastSessionStart(), DateTime::MinValue());
  EXPECT_EQ(UserData::DifferenceTime(), TimeSpan());
  EXPECT_EQ(UserData::CurrentTimeScale(), 1);
  EXPECT_EQ(UserData::OverrideTime(), DateTime::Now());
  EXPECT_TRUE(UserData::GetAllFoundDifferencesRegular().empty());
  EXPECT_THAT(UserData::NotificationTimes(), ElementsAre(DateTime(2024, 3, 5, 9, 7)));
  EXPECT_THAT(UserData::GetAllVersions(), ElementsAre("1.0", "1.1"));
  // A stored 2 counts as false, not as true the way any other non-zero number would in C++. Sound
  // has nothing stored and is on by default.
  EXPECT_FALSE(UserData::Music());
  EXPECT_TRUE(UserData::Sound());
}

TEST(UserData, KeepsTheFirstInstallTimeAndTheFirstFiveMisses) {
  TestApp app;
  for (int i = 1; i <= 7; ++i) {
    UserData::FirstInstallTime.Set(DateTime(2024, 1, i));
    UserData::AddMissClickRegular({Vec2(static_cast<float>(i))});
  }
  // The first date stays although six later ones are set. The misses likewise stop at five, so the
  // last one kept is 5 and not 7.
  EXPECT_EQ(UserData::FirstInstallTime(), DateTime(2024, 1, 1));
  ASSERT_EQ(UserData::GetAllMissClicksRegular().size(), 5u);
  EXPECT_EQ(UserData::GetAllMissClicksRegular().back().position.x, 5);
}

TEST(UserData, ForgetsTheAnalyticsRecordsWithTheLevelInProgress) {
  TestApp app;
  UserData::AddFoundDifference({});
  UserData::AddMissClickRegular({});
  UserData::RegularSavedLevelData.Append({.index = 3, .isOriginal = true});
  UserData::RegularMistakeCount.Add(1);
  // Saved levels are listed under "Levels", the analytics records under "list".
  EXPECT_EQ(Store::GetString("PEXO_RegularSavedLevelData"), R"({"Levels":[{"index":3,"isOriginal":true}]})");
  EXPECT_EQ(UserData::GetAllFoundDifferencesRegular().size() + UserData::GetAllMissClicksRegular().size(), 2u);

  UserData::RegularResetSavedLevel();
  // The reset writes an empty list and does not remove the key.
  EXPECT_EQ(Store::GetString("PEXO_FoundDifferences"), R"({"list":[]})");
  EXPECT_TRUE(UserData::GetAllMissClicksRegular().empty());
}

TEST(UserData, GrowsAShortDownloadTableToTenSlots) {
  TestApp app;
  Store::SetString("PEXO_AWSLevelDownloadCounter", "1,2,x,4,5,6,7,8,9");
  // Reading repairs the table and writes it back: the unreadable third entry becomes 0 and a tenth
  // slot is added, while the other counts keep their places.
  EXPECT_EQ(UserData::GetAWSLevelDownloadCounter().size(), 10u);
  EXPECT_EQ(Store::GetString("PEXO_AWSLevelDownloadCounter"), "1,2,0,4,5,6,7,8,9,0");

  Store::SetString("PEXO_AWSLevelDownloadCounter", "");
  // Index 9 is the last of the ten slots, so the table has to be filled up before the count can be
  // raised.
  UserData::IncreaseAWSLevelDownloadCounter(9);
  EXPECT_EQ(Store::GetString("PEXO_AWSLevelDownloadCounter"), "0,0,0,0,0,0,0,0,0,1");
}

TEST(RunningMean, KeepsAVersionsFirstStartApartAndSkipsWhatWasNotMeasured) {
  TestApp app;
  UserData::SessionCountThisVersion.Set(1);
  // In a version's first session the sample goes to the separate first-start mean, so the 9 does
  // not weigh on the later one.
  UserData::PreloadTimeAvg.AddSample(9);
  UserData::SessionCountThisVersion.Set(2);
  // The -1 is skipped without being counted: (2 + 4) / 2 = 3. The zero given to the download mean
  // below is skipped too.
  for (const float sample : {2.0f, -1.0f, 4.0f}) UserData::PreloadTimeAvg.AddSample(sample);
  UserData::DownloadLevelTimeAvg.AddSample(0);

  EXPECT_EQ(UserData::FirstPreloadTimeAvg(), 9);
  EXPECT_EQ(UserData::PreloadTimeAvg(), 3);
  EXPECT_EQ(UserData::PreloadCount(), 2);
  EXPECT_EQ(UserData::DownloadedLevelCount(), 0);
  EXPECT_TRUE(app.Logged("PEXO/INFO: Average Pass PreloadTimeAvg : 3 PreloadCount : 2"));
}

TEST(RunningMean, TheTwoFetchMeansShareOneCount) {
  TestApp app;
  for (const float sample : {1.0f, 3.0f}) {
    UserData::RCRealTimeAvg.AddSample(sample);
    UserData::RCGameTimeAvg.AddSample(sample * 10);
  }
  // Four samples raise the shared count to 2, because one of each kind belongs to the same fetch.
  // The means are then (1 + 3) / 2 = 2 and (10 + 30) / 2 = 20.
  EXPECT_EQ(UserData::FetchRCCount(), 2);
  EXPECT_EQ(UserData::RCRealTimeAvg(), 2);
  EXPECT_EQ(UserData::RCGameTimeAvg(), 20);
}

}  // namespace
}  // namespace Glimmet::Pexo
