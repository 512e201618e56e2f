// The framework's local notifications on a phone whose notification package is the stand-in.

#include "framework/device/notifications/notification_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/render/texture.h"
#include "framework/device/android_app.h"
#include "platform/java/android/notification_spool.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Platform::Java::NotificationSpool;
using testing::IsEmpty;
using testing::SizeIs;

// Opens the spool anew on each call, so the result is what the phone holds at that moment and
// never an earlier copy. Only entries of the given sender are kept; by default those are the
// framework's own, not the ones scheduled under Module.
std::vector<NotificationSpool::Entry> OnPhone(NotificationSpool::Sender sender = NotificationSpool::Sender::System) {
  std::vector<NotificationSpool::Entry> entries = NotificationSpool(Folders::Persistent()).Entries();
  std::erase_if(entries, [sender](const auto& entry) { return entry.sender != sender; });
  return entries;
}

std::shared_ptr<Texture> APicture() {
  return Texture::Create(Picture(4, 4, {40, 160, 80, 255}));
}

// Pictures are files named by a running number that starts at 0, such as n_img_0.png, and not by
// the notification's id.
bool HasPicture(int number) {
  return std::filesystem::exists(Folders::Persistent() / fmt::format("n_img_{}.png", number));
}

/// A started framework on a phone that allows notifications.
struct Phone {
  // Settings passed in replace the default as a whole, so a test that gives its own starts without
  // a granted permission unless it sets one.
  explicit Phone(Settings::Values settings = {{"sdk.java.notification_permission", "allowed"}})
      : app(AndroidApp(), std::move(settings)) {
    // The framework gets its first steps before the manager is initialised; tests that restart the
    // app repeat the same two steps and Init.
    app.Step(2);
    NotificationManager::Init();
  }
  TestApp app;
};

TEST(NotificationManager, IdsHashTheTextsUtf16UnitsWithWrap) {
  struct Case {
    std::string_view text;
    int id;
  };
  // The ids are fixed numbers, so a change to the hash shows up here. The empty text has an id
  // other than 0, which matters because 0 is what a refused request returns. The emoji takes two
  // UTF-16 units, so hashing bytes or code points would give another number.
  for (const Case& c : {Case{"abc", 1099313834}, Case{"", 371857150}, Case{"Grüße 😀", 1013285582},
                        Case{"Level 3 is waiting03/07/2026 09:05:00", 1595329192}}) {
    EXPECT_EQ(NotificationManager::UniqueId(c.text), c.id) << c.text;
  }
  // The length is given so that the view keeps the zero character and what follows it; the hash
  // stops at that zero, and both texts get one id.
  EXPECT_EQ(NotificationManager::UniqueId(std::string_view("ab\0cd", 5)), NotificationManager::UniqueId("ab"));
}

TEST(NotificationManager, ASingleNotificationIsScheduledOnceByItsTextsAndTime) {
  Phone phone;
  const DateTime fire = DateTime::Now().AddHours(5);
  const int id = NotificationManager::CreateSingleNotification("Back soon", "Level 3 waits", fire, "level");
  // Title, text and fire time are joined without a separator and hashed, with the time cut to
  // whole seconds. The intent is not part of it.
  EXPECT_EQ(id, NotificationManager::UniqueId("Back soonLevel 3 waits" + fire.ToString("MM/dd/yyyy HH:mm:ss")));
  EXPECT_EQ(NotificationManager::CreateSingleNotification("Back soon", "Level 3 waits", fire, "level"), id);
  phone.app.Step();
  EXPECT_THAT(SdkCalls("java", "scheduleNotification"), SizeIs(1)) << "the second request only logs";
  ASSERT_THAT(OnPhone(), SizeIs(1));
  EXPECT_EQ(OnPhone()[0].id, id);
  EXPECT_EQ(OnPhone()[0].channel, "vorn_channel");
  EXPECT_EQ(OnPhone()[0].intent, "level");
  EXPECT_EQ(OnPhone()[0].smallIcon, "noti_small");

  // A refused request returns 0: here a fire time one second in the past, and below a repeating
  // one with an interval of 0. The current moment is still accepted at the end of the test.
  EXPECT_EQ(NotificationManager::CreateSingleNotification("Late", "", DateTime::Now().AddSeconds(-1), "x"), 0);
  EXPECT_EQ(NotificationManager::CreateRepeatingNotification("Daily", "", 0, 0, "x"), 0);
  NotificationManager::CancelNotification(id);
  EXPECT_THAT(OnPhone(), IsEmpty());
  EXPECT_NE(NotificationManager::CreateSingleNotification("Now", "", DateTime::Now(), "x"), 0) << "not yet past";
}

TEST(NotificationManager, ARepeatingNotificationComesTomorrowAndReplacesItsEarlierSchedule) {
  Phone phone;
  const int id = NotificationManager::CreateRepeatingNotification("Daily", "A new picture", 2, -5, "daily");
  // The id does not depend on the two numbers, so the second request meets the first and takes its
  // place instead of adding an entry.
  EXPECT_EQ(NotificationManager::CreateRepeatingNotification("Daily", "A new picture", 3, 0, "daily"), id);
  ASSERT_THAT(OnPhone(), SizeIs(1));
  // The first number is the interval in days: 3 days are 259200 seconds, and nothing is left of
  // the earlier 2.
  EXPECT_EQ(OnPhone()[0].repeatSeconds, 3 * 86400);
  const DateTime local = OnPhone()[0].fireTime.ToLocalTime();
  // The first showing is tomorrow even with an interval of three days. The dates are compared in
  // local time, since a UTC date can differ by a day.
  EXPECT_EQ(local.Date(), DateTime::Now().Date().AddDays(1));
}

TEST(NotificationManager, PicturesAreNumberedAndOnlyThoseOfPendingNotificationsSurviveAResume) {
  Phone phone;
  const DateTime fire = DateTime::Now().AddHours(5);
  NotificationManager::CreateSingleNotification("One", "a", fire, "", APicture());
  const int dropped = NotificationManager::CreateSingleNotification("Two", "b", fire, "", APicture());
  // The pictures are written and the notifications scheduled during the steps after the requests,
  // so neither can be checked before.
  phone.app.Step(3);
  ASSERT_TRUE(HasPicture(0) && HasPicture(1));
  ASSERT_THAT(OnPhone(), SizeIs(2));
  EXPECT_THAT(OnPhone()[0].bigPicture, testing::EndsWith("n_img_0.png"));

  NotificationManager::CancelNotification(dropped);
  // The clean-up belongs to the resume, so the app is paused and resumed. Cancelling alone takes
  // the entry off the phone; the resume then removes picture 1, which no pending notification
  // uses.
  phone.app.GetRuntime().SetPaused(true);
  phone.app.GetRuntime().SetPaused(false);
  phone.app.Step();
  EXPECT_TRUE(HasPicture(0));
  EXPECT_FALSE(HasPicture(1));
}

TEST(NotificationManager, ANotificationCancelledWhileItsPictureIsWrittenIsNeverScheduled) {
  Phone phone;
  const int id = NotificationManager::CreateSingleNotification("One", "a", DateTime::Now().AddHours(5), "", APicture());
  // No step lies between the request and this call, so the notification is not on the phone yet.
  // The cancel has to be remembered until the picture is done, or the steps below would schedule
  // it after all.
  NotificationManager::CancelNotification(id);
  phone.app.Step(3);
  EXPECT_THAT(OnPhone(), IsEmpty());
}

TEST(NotificationManager, ADueNotificationReachesItsIntentListenerOnTheMainThread) {
  Phone phone;
  int calls = 0;
  const std::thread::id mainThread = std::this_thread::get_id();
  bool onMainThread = false;
  NotificationManager::AddIntentListener("chest", Listener<>([&] {
                                           ++calls;
                                           onMainThread = std::this_thread::get_id() == mainThread;
                                         }));
  NotificationManager::CreateSingleNotification("Chest", "Open it", DateTime::Now().AddSeconds(2), "chest");
  // The notification is due after two seconds, so this wait runs past it and leaves time for the
  // listener's call to reach the main thread.
  phone.app.Wait(4);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(onMainThread);
  ASSERT_THAT(OnPhone(), SizeIs(1));
  EXPECT_TRUE(OnPhone()[0].isShown);

  // Within two minutes, a listener that comes late is told at once.
  int late = 0;
  NotificationManager::AddIntentListener("chest", Listener<>([&] { ++late; }));
  EXPECT_EQ(late, 1);

  // A resume clears what is on show; going away leaves it.
  phone.app.GetRuntime().SetPaused(true);
  EXPECT_THAT(OnPhone(), SizeIs(1));
  phone.app.GetRuntime().SetPaused(false);
  EXPECT_THAT(OnPhone(), IsEmpty());
}

TEST(NotificationManager, AStartClearsOnlyTheFrameworksOwnNotifications) {
  {
    Phone phone;
    NotificationManager::CreateSingleNotification("Old", "a", DateTime::Now().AddHours(5), "");
    // Written straight into the spool under another sender. The start must remove the framework's
    // entry and leave this one, so clearing everything on the phone would fail the test.
    NotificationSpool(Folders::Persistent())
        .Schedule({.sender = NotificationSpool::Sender::Module, .id = 100803, .title = "Level 4", .fireTime = {}});
    phone.app.Restart();
    phone.app.Step(2);
    NotificationManager::Init();
    EXPECT_THAT(OnPhone(), IsEmpty());
    ASSERT_THAT(OnPhone(NotificationSpool::Sender::Module), SizeIs(1));
  }
}

TEST(NotificationManager, TheIntentOfTheNotificationThatOpenedTheApplicationIsReported) {
  Phone phone;
  const int id =
      NotificationManager::CreateSingleNotification("Chest", "Open it", DateTime::Now().AddHours(1), "chest");
  // It fires while the game is closed, and is tapped.
  ASSERT_TRUE(NotificationSpool(Folders::Persistent()).Tap(id));
  phone.app.Restart();
  phone.app.Step(2);
  NotificationManager::Init();
  int calls = 0;
  // The listener comes after Init and is still called at once, with no step between: the intent is
  // kept until somebody asks for it.
  NotificationManager::AddIntentListener("chest", Listener<>([&] { ++calls; }));
  EXPECT_EQ(calls, 1);
}

TEST(NotificationManager, ThePermissionIsAskedOnlyWhileUndetermined) {
  struct Case {
    const char* answer;
    NotificationStatus status;
  };
  for (const Case& c : {Case{"allow", NotificationStatus::Accepted}, Case{"deny", NotificationStatus::Declined}}) {
    // These settings leave out the granted permission, so the phone starts undecided; the answer
    // is what the prompt will be given.
    Phone phone({{"sdk.java.notification_answer", c.answer}});
    ASSERT_EQ(NotificationManager::GetPermissionStatus(), NotificationStatus::Undetermined);
    int callbacks = 0;
    std::vector<NotificationStatus> heard;
    NotificationManager::AddPermissionListener(
        Listener<NotificationStatus>([&](NotificationStatus status) { heard.push_back(status); }));
    NotificationManager::RequestPermission([&] { ++callbacks; }, false);
    // Ten steps are too few for the answer to arrive, so the status must not change merely because
    // the request was made.
    phone.app.Step(10);
    EXPECT_EQ(NotificationManager::GetPermissionStatus(), NotificationStatus::Undetermined);
    phone.app.Wait(2);
    EXPECT_EQ(NotificationManager::GetPermissionStatus(), c.status) << c.answer;
    EXPECT_EQ(callbacks, 1);
    // The listener hears the result once, with the same status that the manager reports, while the
    // request's own callback carries no status.
    EXPECT_THAT(heard, testing::ElementsAre(c.status));

    // Answered: no second prompt, and no callback.
    NotificationManager::RequestPermission([&] { ++callbacks; }, false);
    phone.app.Wait(2);
    EXPECT_EQ(callbacks, 1) << c.answer;
  }
}

TEST(NotificationManager, EveryStateOfThePhonesPermissionReadsAsAStatus) {
  Phone phone({});
  for (const auto& [state, status] : {std::pair{"allowed", NotificationStatus::Accepted},
                                      {"denied", NotificationStatus::Declined},
                                      {"denied_permanently", NotificationStatus::Declined},
                                      {"blocked", NotificationStatus::Declined},
                                      {"", NotificationStatus::Undetermined}}) {
    // The state changes five times within one run, so the status has to be read from the phone
    // each time; a remembered value would fail from the second row on. Each form of refusal gives
    // Declined, and only the empty state counts as undecided.
    NotificationSpool(Folders::Persistent()).SetPermission(state);
    EXPECT_EQ(NotificationManager::GetPermissionStatus(), status) << state;
  }
}

TEST(NotificationManager, ThePromptWaitsForThePlayersTap) {
  // With "ask" the prompt is really shown and nothing answers it, unlike "allow" and "deny", which
  // settle it without a tap.
  Phone phone({{"sdk.java.notification_answer", "ask"}});
  std::vector<NotificationStatus> heard;
  NotificationManager::RequestPermission({}, false);
  // Added after the request and without a callback on it, so the listener alone has to bring the
  // answer.
  NotificationManager::AddPermissionListener(
      Listener<NotificationStatus>([&](NotificationStatus status) { heard.push_back(status); }));
  phone.app.Wait(10);
  EXPECT_THAT(heard, IsEmpty());
  // The refusing button is the prompt's negative one. It must still be on the screen after ten
  // seconds, which shows that the prompt does not time out.
  const Ref<RectTransform> refuse = Shown("AlertNegative");
  ASSERT_TRUE(refuse);
  TapAt(phone.app, refuse->ScreenBounds().Center());
  phone.app.Step(3);
  EXPECT_THAT(heard, testing::ElementsAre(NotificationStatus::Declined));
  EXPECT_FALSE(Shown("AlertNegative"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
