/*
 * Moves files to and from a storage bucket, with downloads going either through the CDN or
 * straight to the bucket. `DownloadFile` picks the route from the user's setting, waits for the
 * transfer, lets `Conclude` turn its outcome into a `DownloadInfo` and hands that to the callback.
 * Both routes end in `VerifiedBody`, which gives an empty string for a bad status or digest, while
 * a missing answer is thrown. `OnCreate` has to run before the bucket calls, since it makes the
 * client they share.
 */
#include "game/levels/storage/aws_controller.h"

#include <algorithm>
#include <map>

#include "engine/base/strings/digest.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "engine/routine/tasks.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/core/system/utility.h"
#include "game/levels/storage/bucket_client.h"

namespace Glimmet::Pexo {
namespace {

constexpr char kDefaultRegion[] = "eu-central-1";
constexpr float kProbeSeconds = 30;
constexpr int kOk = 200;

void Log(std::string_view message) {
  Logger::Log(message, LogTopic::AWS);
}

std::string BaseUrl(std::string_view setting) {
  // Without trailing slashes, the one that `CdnUrl` adds is not doubled.
  return TrimEnd(Settings::Text(setting), "/");
}

std::string CdnUrl(std::string_view key) {
  return BaseUrl("storage.cdn_url") + "/" + Url::EscapePath(key);
}

std::string StatusName(int status) {
  static const std::map<int, const char*> kNames = {
      {204, "NoContent"},          {206, "PartialContent"},  {301, "MovedPermanently"},    {304, "NotModified"},
      {400, "BadRequest"},         {401, "Unauthorized"},    {403, "Forbidden"},           {404, "NotFound"},
      {408, "RequestTimeout"},     {429, "TooManyRequests"}, {500, "InternalServerError"}, {502, "BadGateway"},
      {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}};
  const auto found = kNames.find(status);
  return found == kNames.end() ? std::to_string(status) : found->second;
}

bool IsServiceError(const HttpResponse& response) {
  return response.result == HttpResult::ProtocolError;
}

bool IsOk(const HttpResponse& response) {
  return response.status == kOk;
}

bool IsAnswered(const HttpResponse& response) {
  // A status of 0 stands for no HTTP answer at all; a 403 is still an answer.
  return response.status != 0;
}

/// A redirect is no error to the transport, but brings nothing either.
std::string ErrorOf(const HttpResponse& response) {
  return response.error.empty() ? StatusName(response.status) : response.error;
}

void RequireKey(std::string_view awsPath) {
  // Thrown inside the transfer coroutines, so it shows up as a faulted task and ends in
  // `Conclude`.
  if (awsPath.empty()) throw std::invalid_argument("awsPath must not be empty");
}

/// No bytes unless the status is 200 and the entity tag, where it says anything, is the body's digest.
std::string VerifiedBody(HttpResponse response, const std::string& source, const std::string& key) {
  if (!IsOk(response)) {
    Log(fmt::format("Download is failed: {}. Http status code: {}", source, StatusName(response.status)));
    return {};
  }
  const std::optional<std::string> entityTag = response.Header("ETag");
  // A missing tag ends the download as `Faulted`, whereas a mismatch below ends it as `Null`.
  if (!entityTag) throw std::runtime_error("The response has no entity tag");
  // Drops the weak mark, the quotes and the letter case before comparing: `W/"9A0B"` becomes
  // `9a0b`.
  const std::string_view opaque = std::string_view(*entityTag).substr(entityTag->starts_with("W/") ? 2 : 0);
  const std::string digest = ToLower(Replace(opaque, "\"", ""));
  if (!digest.empty() && digest != Md5Hex(response.body)) {
    Log("MD5 hash mismatch for: " + key);
    return {};
  }
  // The body is a member, so a plain return would copy it.
  return std::move(response.body);
}

// The caller has to go on with the returned name, because the duration and the finish event are
// looked up and raised under it.
std::string StartProcess(std::string name) {
  // While `abc` is still being timed, a second download of it runs as `abcR`, which keeps their
  // times apart.
  while (Timer::IsMultipleTimeActive(name)) {
    name += "R";
    Log("Time process name is duplicated: " + name);
  }
  Actions::OnProcessStarted.Raise(name);
  return name;
}

void RecordLevelDownload(const std::string& name) {
  const float seconds = Timer::GetMultipleTime(name);
  UserData::DownloadLevelTimeAvg.AddSample(seconds);
  Log(fmt::format("Download is success: {}. Duration: {} Avg: {:.2f} Count: {}", name, seconds,
                  UserData::DownloadLevelTimeAvg(), UserData::DownloadedLevelCount()));
}

// Faults and cancellations are ruled out first, since only a completed transfer has a result to
// read.
DownloadInfo Conclude(const Task<std::string>& transfer, const std::string& name, bool isLevel) {
  if (transfer.IsFaulted()) {
    Log(fmt::format("Download is faulted for: {}. Error: {}", name, transfer.Error()));
    return {.result = DownloadResult::Faulted};
  }
  if (transfer.IsCancelled()) {
    Log(fmt::format("Download is cancelled for: {}. Error: {}", name, transfer.Error()));
    return {.result = DownloadResult::Cancelled};
  }
  // A 404 by way of the CDN lands here, because `VerifiedBody` has turned it into an empty string.
  if (transfer.Result().empty()) {
    Log(fmt::format("Download is success: {} but is empty. Error: ", name));
    return {.result = DownloadResult::Null};
  }
  if (isLevel) {
    RecordLevelDownload(name);
  } else {
    Log("Download is success: " + name);
  }
  // Moves the bytes out of the task, so its result must not be read again afterwards.
  return {.data = std::move(transfer.Result()), .result = DownloadResult::Success};
}

Task<bool> Probe(std::string service, Task<HttpResponse> request, bool (*isGood)(const HttpResponse&),
                 Ref<AWSController> owner, bool AWSController::* flag) {
  // Whichever ends first ends the wait, so a request that is still open after 30 seconds counts as
  // failed.
  co_await Tasks::FirstOf(request, Tasks::Delay(kProbeSeconds));
  const bool isConnected = request.Succeeded() && isGood(request.Result());
  Log(fmt::format("AWS {} connection is {}.", service, isConnected ? "successful" : "failed"));
  // The owner is tested after the wait, not before it, and the result is returned even without
  // one.
  if (owner) (*owner).*flag = isConnected;
  co_return isConnected;
}

}  // namespace

Routine AWSController::DownloadFile(std::string awsPath, bool isLevel, DownloadCallback callback) {
  std::string name = Utility::GetLevelIDFromPath(awsPath);
  if (isLevel) name = StartProcess(name);
  const Task<std::string> transfer =
      UserData::UseS3Direct() ? DownloadFileFromS3Async(awsPath) : DownloadFileFromCloudFrontAsync(awsPath);
  // Watching `IsDone` lets faulted and cancelled transfers through as well, for `Conclude` to tell
  // apart.
  co_await WaitUntil([transfer] { return transfer.IsDone(); });
  const DownloadInfo download = Conclude(transfer, name, isLevel);
  // Comes after `Conclude`, which reads the running time under this name, and is raised for failed
  // levels too.
  if (isLevel) Actions::OnProcessFinished.Raise(name);
  // Failures arrive here as well, so the callback has to look at `result` before it uses `data`.
  callback(download);
}

Task<std::optional<std::string>> AWSController::GetLastModifiedAsync(std::string key) {
  const Task<HttpResponse> request = s3Client->GetObjectMetadata(key);
  co_await request;
  const HttpResponse& response = request.Result();
  // A missing header becomes an empty text, which gives no time, so even a 200 then goes on to the
  // error output.
  const auto time = DateTime::ParseExact(response.Header("Last-Modified").value_or(""), DateTime::kHttpFormat);
  if (IsOk(response) && time) co_return time->ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");

  // Not to the standard output, which the driver's protocol has to itself.
  if (IsServiceError(response)) {
    fmt::print(stderr, "Error encountered on server. Message:'{}' when getting metadata for {}\n", response.error, key);
  } else {
    fmt::print(stderr, "Unknown error encountered: {}\n", IsOk(response) ? "No time was given" : ErrorOf(response));
  }
  co_return std::nullopt;
}

Task<bool> AWSController::UploadFileToS3Async(std::string localPath, std::string fileName) {
  // Taken before the file is read, so the logged duration covers reading as well as sending.
  const double start = Time::Elapsed();
  if (!Files::Exists(localPath)) {
    Logger::Log("File not found: " + localPath, LogTopic::INFO);
    co_return false;
  }

  // With its own hold on the client, the coroutine needs nothing from the controller after the
  // first wait.
  const std::shared_ptr<BucketClient> bucket = s3Client;
  const auto read = Tasks::Run([localPath] { return Files::Read(localPath); });
  co_await read;
  if (!read.Result()) {
    Log("Unknown error encountered on server. Message: Cannot read " + localPath);
    co_return false;
  }
  const Task<HttpResponse> request = bucket->PutObject(fileName, *std::move(read.Result()));
  co_await request;

  const HttpResponse& response = request.Result();
  if (IsOk(response)) {
    const auto seconds = static_cast<float>(Time::Elapsed() - start);
    Log(fmt::format("File uploaded successfully to S3. {} Upload duration: {}", fileName, seconds));
    co_return true;
  }
  if (IsServiceError(response)) {
    Log("Error encountered on server. Message: " + response.error);
  } else {
    Log("Unknown error encountered on server. Message: " + ErrorOf(response));
  }
  co_return false;
}

Task<bool> AWSController::FileExistsInS3Async(std::string s3Key) {
  // The listing goes by prefix and in key order, so an exact match comes first and one entry is
  // enough.
  const Task<HttpResponse> request = s3Client->ListObjects(s3Key, 1);
  co_await request;
  const HttpResponse& response = request.Result();
  if (!IsOk(response)) {
    Log((IsServiceError(response) ? "Error encountered on server. Message: " : "Unknown error encountered. Message: ") +
        ErrorOf(response));
    // A failed request also gives false, so false alone does not prove that the file is absent.
    co_return false;
  }
  const std::vector<std::string> keys = BucketClient::ListedKeys(response);
  Log(fmt::format("File {} exists status: [{}]", s3Key, Join(keys, ", ")));
  // Compares the whole key: asked for `a/b`, a listed `a/b2` does not count.
  co_return std::ranges::find(keys, s3Key) != keys.end();
}

void AWSController::CheckAWSConnectivity() {
  // Neither probe is awaited here; each leaves its result in its own flag.
  CheckS3Connectivity();
  CheckCloudFrontConnectivity();
}

Task<bool> AWSController::CheckS3Connectivity() {
  // The bucket has to deliver the test file itself, with status 200.
  return Probe("S3", s3Client->GetObject(Strings::AwsPaths::AWSTestFile), IsOk, this,
               &AWSController::isS3ConnectionSuccessful);
}

Task<bool> AWSController::CheckCloudFrontConnectivity() {
  // Here an error status passes too, since it shows that the network was reached.
  return Probe("CloudFront", Http::Get(CdnUrl(Strings::AwsPaths::AWSTestFile)), IsAnswered, this,
               &AWSController::isCloudFrontConnectionSuccessful);
}

void AWSController::OnCreate() {
  Instance = this;
  GuestCredentials credentials(Settings::Text("storage.identity_url"), Settings::Text("storage.identity_pool"),
                               Settings::Text("storage.region", kDefaultRegion));
  s3Client = std::make_shared<BucketClient>(BaseUrl("storage.bucket_url"), std::move(credentials));
  // Has to follow the creation of the client, which the S3 probe uses at once.
  CheckAWSConnectivity();
}

Task<std::string> AWSController::DownloadFileFromCloudFrontAsync(std::string awsPath) {
  RequireKey(awsPath);
  const std::string url = CdnUrl(awsPath);
  Log("Download request is sent for: " + url);
  const Task<HttpResponse> request = Http::Get(url);
  co_await request;
  HttpResponse& response = request.Result();
  // Tested before the missing answer, so that a timeout ends as `Cancelled` and not as `Faulted`.
  if (response.timedOut) throw TaskCancelled();
  if (!IsAnswered(response)) throw std::runtime_error(response.error);
  co_return VerifiedBody(std::move(response), url, awsPath);
}

Task<std::string> AWSController::DownloadFileFromS3Async(std::string awsPath) {
  RequireKey(awsPath);
  Log("Download request is sent for: " + awsPath);
  const Task<HttpResponse> request = s3Client->GetObject(awsPath);
  co_await request;
  HttpResponse& response = request.Result();
  // Stricter than the CDN route, which throws only when no answer came and leaves error statuses
  // to `VerifiedBody`.
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  co_return VerifiedBody(std::move(response), awsPath, awsPath);
}

}  // namespace Glimmet::Pexo
