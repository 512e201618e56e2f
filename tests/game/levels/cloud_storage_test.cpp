/*
 * Runs the storage client against a local server that plays the CDN, the bucket and the identity
 * service, and checks what each road answers to good, missing, refused and late requests. The
 * fixture publishes a probe object, creates the client and gives it half a second to connect. Its
 * helpers then step the application until a task or a download routine is done, since nothing
 * advances while a test merely waits. UserData::UseS3Direct switches downloads from the CDN to the
 * bucket. Faults and handlers are set per route, so a test can fail one road and leave the other
 * working.
 */
#include "engine/base/strings/digest.h"
#include "engine/base/strings/text_util.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "game/core/data/user_data.h"
#include "game/levels/pipeline_fixture.h"
#include "game/levels/storage/aws_controller.h"

namespace Glimmet::Pexo {
namespace {

class CloudStorage : public PipelineFixture {
 protected:
  CloudStorage() {
    // Has to be there before the client starts: the bucket counts as reached only if this object
    // can be had, and the first test expects both connection flags to be set by start-up alone.
    Publish("admin/test/test.txt", "probe");
    Node::Create("Storage").Add<AWSController>();
    app.Wait(0.5);
  }

  static AWSController& Client() { return *AWSController::Instance; }

  template <class T>
  auto Finish(const Task<T>& task) {
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros can be used only in functions that
    // return void.
    EXPECT_TRUE(app.StepUntil([&] { return task.IsDone(); }));
    return task.Result();
  }

  DownloadInfo Download(std::string key) {
    DownloadInfo download;
    Client().StartRoutine(Client().DownloadFile(key, false, [&](const DownloadInfo& info) { download = info; }));
    // The routine reports through the callback alone, so a result other than None is the sign that
    // it has finished.
    EXPECT_TRUE(app.StepUntil([&] { return download.result != DownloadResult::None; }));
    return download;
  }

  void Upload(std::string key, std::string_view content) {
    // Each upload reuses this one file. That works because Finish waits for the transfer before
    // the next call can overwrite it.
    const Files::Path file = app.DataFolder() / "upload";
    ASSERT_TRUE(Files::Write(file, content));
    Finish(Client().UploadFileToS3Async(file, std::move(key)));
  }
};

TEST_F(CloudStorage, AnUploadCanBeFoundAndFetchedByBothRoads) {
  EXPECT_TRUE(Client().isS3ConnectionSuccessful && Client().isCloudFrontConnectionSuccessful);
  // Space, ampersand, plus, question mark and a letter outside ASCII each need escaping in a URL,
  // so the key shows whether both roads escape it the same way as the server reads it.
  const std::string key = "admin/performanceinfo/a b&c+d?é.txt";
  Upload(key, "log");
  EXPECT_TRUE(Finish(Client().FileExistsInS3Async(key)));
  // This is a prefix of the uploaded key. A listing by prefix would return that object, so the
  // client has to compare the whole key.
  EXPECT_FALSE(Finish(Client().FileExistsInS3Async("admin/performanceinfo/a")));
  EXPECT_TRUE(Finish(Client().GetLastModifiedAsync(key)));
  EXPECT_FALSE(Finish(Client().GetLastModifiedAsync("production/missing")));

  EXPECT_EQ(Download(key).data, "log");
  // The same missing object is Null by the CDN and Faulted straight from the bucket, so callers
  // cannot rely on one result for both.
  EXPECT_EQ(Download("production/missing").result, DownloadResult::Null);
  EXPECT_TRUE(app.Logged("/cdn/production/missing. Http status code: NotFound"));
  UserData::UseS3Direct.Set(true);
  EXPECT_EQ(Download(key).data, "log");
  EXPECT_EQ(Download("production/missing").result, DownloadResult::Faulted);
  EXPECT_EQ(Download("").result, DownloadResult::Faulted);
}

TEST_F(CloudStorage, TheCdnCountsAsReachedByAnyAnswerAndTheBucketByTheProbeObject) {
  Server().SetFault(LocalBackend::kCdnRoute, Fault::Status(404));
  Server().SetFault(LocalBackend::kBucketRoute, Fault::Status(404));
  // Status 404 still proves that the CDN answered, while for the bucket it means that the probe
  // object was not found. Only without a network does the CDN check fail as well.
  EXPECT_TRUE(Finish(Client().CheckCloudFrontConnectivity()));
  EXPECT_FALSE(Finish(Client().CheckS3Connectivity()));
  EXPECT_TRUE(Client().isCloudFrontConnectionSuccessful);
  EXPECT_FALSE(Client().isS3ConnectionSuccessful);
  Network::SetReachable(false);
  EXPECT_FALSE(Finish(Client().CheckCloudFrontConnectivity()));
  // The flag follows the latest check and falls back from true to false.
  EXPECT_FALSE(Client().isCloudFrontConnectionSuccessful);
}

TEST_F(CloudStorage, TheEntityTagDecidesWhetherBytesAreTaken) {
  // The tag is compared without its quotes and without regard to case. A pair of bare quotes is
  // accepted, a tag with a part suffix such as "-2" does not match the MD5 of the body and gives
  // Null, and a response without the header is a fault.
  const std::pair<std::optional<std::string>, DownloadResult> cases[] = {
      {'"' + ToUpper(Md5Hex("body")) + '"', DownloadResult::Success},
      {"\"\"", DownloadResult::Success},
      {Md5Hex("body") + "-2", DownloadResult::Null},
      {std::nullopt, DownloadResult::Faulted}};
  for (const auto& [tag, result] : cases) {
    Backend::Response response = {.body = "body"};
    if (tag) response.headers["ETag"] = *tag;
    // The handler stays installed after this pass of the loop, so it holds its own copy of the
    // response.
    Server().Serve(LocalBackend::kCdnRoute, [response](const Backend::Request&) { return response; });
    EXPECT_EQ(Download("key").result, result) << tag.value_or("none");
  }
}

TEST_F(CloudStorage, ATransferThatTheClientGivesUpOnIsCancelled) {
  Server().SetFault(LocalBackend::kCdnRoute, Fault::Silent());
  DownloadInfo download;
  Client().StartRoutine(Client().DownloadFile("key", false, [&](const DownloadInfo& info) { download = info; }));
  // Waits for twice the client's own timeout, so that the client gives up before the test does.
  EXPECT_TRUE(
      app.StepUntil([&] { return download.result != DownloadResult::None; }, 2 * HttpRequest::kDefaultTimeoutSeconds));
  EXPECT_EQ(download.result, DownloadResult::Cancelled);
  EXPECT_TRUE(app.Logged("Download is cancelled for: key. Error: "));
  Server().SetFault(LocalBackend::kCdnRoute, {});
}

TEST_F(CloudStorage, TheBucketIsTriedFourTimesAndKeysAreRenewed) {
  // Three failures leave the fourth try to succeed; a fourth failure uses up the last one.
  Server().SetFault(LocalBackend::kBucketRoute, Fault::Status(503).Times(3));
  EXPECT_TRUE(Finish(Client().CheckS3Connectivity()));
  Server().SetFault(LocalBackend::kBucketRoute, Fault::Status(503).Times(4));
  EXPECT_FALSE(Finish(Client().CheckS3Connectivity()));
  // All checks so far, including those at start-up, cost two identity requests together. Failed
  // tries fetch no new keys, and each renewal below adds one request.
  EXPECT_EQ(Server().RequestCount(LocalBackend::kIdentityRoute), 2);

  // First the service finds the keys expired, then the device sees it coming.
  serverClock.ShiftWallClock(3700);
  EXPECT_TRUE(Finish(Client().CheckS3Connectivity()));
  EXPECT_EQ(Server().RequestCount(LocalBackend::kIdentityRoute), 3);
  app.clock.ShiftWallClock(7000);
  EXPECT_TRUE(Finish(Client().CheckS3Connectivity()));
  EXPECT_EQ(Server().RequestCount(LocalBackend::kIdentityRoute), 4);

  // A refusal is final, but the service may also have given up waiting for the request.
  for (const auto& [code, tries] : {std::pair("AccessDenied", 1), {"RequestTimeout", 4}}) {
    const Backend::Response refusal = {.status = 400, .body = fmt::format("<Error><Code>{}</Code></Error>", code)};
    Server().Serve(LocalBackend::kBucketRoute, [refusal](const Backend::Request&) { return refusal; });
    // The count goes on from the checks above, so only the difference belongs to this case.
    const int before = Server().RequestCount(LocalBackend::kBucketRoute);
    EXPECT_FALSE(Finish(Client().CheckS3Connectivity()));
    EXPECT_EQ(Server().RequestCount(LocalBackend::kBucketRoute) - before, tries) << code;
  }
}

TEST_F(CloudStorage, TheLocalBucketRefusesStrangersLargeUploadsAndKeysThatLeaveIt) {
  // Lies beside the bucket's own folder, where no key should lead.
  ASSERT_TRUE(Files::Write(cloud / "secret", "secret"));
  // One path climbs out with escaped slashes, which become separators only once decoded. The other
  // names an absolute path, which in std::filesystem replaces the folder it is joined to.
  for (const std::string& path :
       {std::string("/cdn/production/..%2F..%2Fsecret"), "/cdn/production/" + (cloud / "secret").string()}) {
    EXPECT_EQ(Finish(Http::Get(Server().Url(path))).status, 404) << path;
  }
  // Without a signature the bucket refuses a write with 403, while the CDN takes no writes at all
  // and answers 405.
  EXPECT_EQ(Finish(Http::Send({.url = Server().Url("/bucket/key"), .method = "PUT", .body = "x"})).status, 403);
  EXPECT_EQ(Finish(Http::Send({.url = Server().Url("/cdn/key"), .method = "PUT", .body = "x"})).status, 405);
  // This request comes from the client and not from a stranger, so here it is the key itself that
  // has to be turned down.
  Upload((cloud / "secret").string(), "overwritten");
  EXPECT_EQ(Files::Read(cloud / "secret"), "secret");
  // One byte over the limit is enough to be refused.
  Upload("admin/logs/large", std::string(Backend::Bucket::kMaxUploadBytes + 1, 'x'));
  EXPECT_TRUE(app.Logged("Error encountered on server. Message: The object is too large."));
}

TEST_F(CloudStorage, GuestsAndTheCdnReachEachFolderOnlyAsItIsOpenToThem) {
  // The flags are independent of each other: a folder can be open for writing and closed for
  // reading, as the logs are, or readable by name without being listed.
  struct Case {
    const char* key;
    bool guestsWrite, guestsRead, guestsList, cdnReads;
  };
  for (const Case& c :
       {Case{"production/levellists/regularLevelList.json", false, true, false, true},
        Case{"admin/test/probe.txt", false, true, false, true},
        // One player's log is for nobody else to read.
        Case{"admin/logs/device_2026-03-07.txt", true, false, false, false},
        Case{"admin/performanceinfo/device.txt", true, true, true, true},
        Case{"bundles/android/a/b", false, false, false, true}, Case{"elsewhere.txt", false, false, false, false}}) {
    Publish(c.key, "published");
    // The pass before ended with direct downloads switched on, so the CDN has to be chosen again.
    UserData::UseS3Direct.Set(false);
    const Files::Path file = app.DataFolder() / "upload";
    ASSERT_TRUE(Files::Write(file, "replaced"));
    EXPECT_EQ(Finish(Client().UploadFileToS3Async(file, c.key)), c.guestsWrite) << c.key;
    // If the upload was allowed, its text has replaced the published one. The downloads below
    // therefore also show whether a refused upload left the object alone.
    const std::string_view readable = c.guestsWrite ? "replaced" : "published";
    EXPECT_EQ(Download(c.key).data, c.cdnReads ? readable : "") << c.key;
    // Looking for a key needs the right to list, so a readable object such as the level list is
    // still reported as absent.
    EXPECT_EQ(Finish(Client().FileExistsInS3Async(c.key)), c.guestsList) << c.key;
    UserData::UseS3Direct.Set(true);
    EXPECT_EQ(Download(c.key).data, c.guestsRead ? readable : "") << c.key;
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
