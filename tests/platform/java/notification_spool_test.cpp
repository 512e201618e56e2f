// The phone's list of local notifications, which outlives the application.

#include "platform/java/android/notification_spool.h"

#include <gmock/gmock.h>

#include "engine/base/system/files.h"
#include "support/temp_folder.h"

namespace Glimmet::Platform::Java {
namespace {

using Sender = NotificationSpool::Sender;
using testing::ElementsAre;
using testing::IsEmpty;

const DateTime kNoon(2026, 3, 7, 12, 0, 0, DateTimeKind::Utc);

// The default of zero seconds makes an entry that fires once; any test of repeating passes its own
// interval.
NotificationSpool::Entry Entry(Sender sender, int32_t id, DateTime fire, int64_t repeatSeconds = 0) {
  return {.sender = sender, .id = id, .title = "T", .text = "x", .fireTime = fire, .repeatSeconds = repeatSeconds};
}

std::vector<int32_t> Ids(const std::vector<NotificationSpool::Entry>& entries) {
  std::vector<int32_t> ids;
  for (const auto& entry : entries) ids.push_back(entry.id);
  return ids;
}

TEST(NotificationSpool, KeepsItsScheduleForTheNextProcessAndEachSenderClearsItsOwn) {
  TempFolder folder;
  // Each line builds a new spool on the same folder, so the list can only pass from one to the
  // next through the file. The third call reuses the sender and id of the second and replaces it:
  // one entry stays, now due at 15:00 instead of 14:00.
  NotificationSpool(folder.Path()).Schedule(Entry(Sender::System, 7, kNoon.AddHours(1)));
  NotificationSpool(folder.Path()).Schedule(Entry(Sender::Module, 100803, kNoon.AddHours(2)));
  NotificationSpool(folder.Path()).Schedule(Entry(Sender::Module, 100803, kNoon.AddHours(3)));

  NotificationSpool later(folder.Path());
  ASSERT_THAT(Ids(later.Entries()), ElementsAre(7, 100803));
  EXPECT_EQ(later.Entries()[1].fireTime, kNoon.AddHours(3));
  later.CancelScheduled(Sender::System);
  EXPECT_THAT(Ids(later.Entries()), ElementsAre(100803));
  // The id exists, but under Module. A sender and an id together name an entry, so this call
  // removes nothing.
  later.Cancel(Sender::System, 100803);
  EXPECT_THAT(Ids(later.Entries()), ElementsAre(100803));
}

TEST(NotificationSpool, ShowsWhatIsDueAndMovesARepeatingOneOn) {
  TempFolder folder;
  NotificationSpool phone(folder.Path());
  phone.Schedule(Entry(Sender::System, 1, kNoon, 86400));
  phone.Schedule(Entry(Sender::Module, 2, kNoon.AddMinutes(1)));
  phone.Schedule(Entry(Sender::Module, 3, kNoon.AddDays(1)));

  // At 12:05 the entries of 12:00 and 12:01 are due and the one for the next day is not. Showing
  // entry 1 moves it on by its 86400 seconds, which is why the call a minute later finds nothing.
  EXPECT_THAT(Ids(phone.ShowDue(kNoon.AddMinutes(5))), ElementsAre(1, 2));
  EXPECT_THAT(Ids(phone.ShowDue(kNoon.AddMinutes(6))), IsEmpty());
  EXPECT_TRUE(phone.IsScheduled(Sender::System, 1));
  EXPECT_FALSE(phone.IsScheduled(Sender::Module, 2));

  phone.CancelShown(Sender::System);
  std::vector<NotificationSpool::Entry> left = phone.Entries();
  // Entry 2 has been shown and is no longer scheduled, yet it stays in the list, since only
  // System's shown entries were cleared. Entry 1 keeps its next firing and now stands last.
  ASSERT_THAT(Ids(left), ElementsAre(2, 3, 1));
  EXPECT_EQ(left[2].fireTime, kNoon.AddDays(1));
}

TEST(NotificationSpool, ATapOpensTheNextStartOnceAndTakesTheNotificationAway) {
  TempFolder folder;
  NotificationSpool phone(folder.Path());
  phone.Schedule(Entry(Sender::Module, 100803, kNoon));
  // No entry has the id 5, so the tap is refused and nothing is kept for the next start.
  EXPECT_FALSE(phone.Tap(5));
  ASSERT_TRUE(phone.Tap(100803));
  EXPECT_THAT(phone.Entries(), IsEmpty());

  // The tap is read by a new spool, as a new process would. Taking it removes it from the folder,
  // so the older object `phone` finds none either.
  const std::optional<NotificationSpool::Entry> tapped = NotificationSpool(folder.Path()).TakeTapped();
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped->id, 100803);
  EXPECT_FALSE(phone.TakeTapped());
}

TEST(NotificationSpool, ADamagedListLosesOnlyWhatCannotBeRead) {
  TempFolder folder;
  const std::filesystem::path file = NotificationSpool::FileIn(folder.Path());
  // Two elements are unreadable, one for its text id and one for being a bare number. They are
  // dropped singly, and entry 9 is read although it has no sender, title or text.
  ASSERT_TRUE(Files::Write(file, R"({"entries": [{"id": "x"}, 5, {"id": 9, "fire": "2026-03-07T12:00:00Z"}]})"));
  EXPECT_THAT(Ids(NotificationSpool(folder.Path()).Entries()), ElementsAre(9));
  // Text that is no complete JSON gives an empty list, not an error.
  ASSERT_TRUE(Files::Write(file, "{"));
  EXPECT_THAT(NotificationSpool(folder.Path()).Entries(), IsEmpty());
}

}  // namespace
}  // namespace Glimmet::Platform::Java
