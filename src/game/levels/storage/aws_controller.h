#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "game/levels/storage/download_info.h"

namespace Glimmet::Pexo {

class BucketClient;

/// The game's one client of its cloud storage: a bucket, and a CDN that serves the same keys. The "storage." settings
/// say where they are. Nothing here throws or faults towards its caller, unless it says so.
class AWSController : public Component {
 public:
  using DownloadCallback = std::function<void(const DownloadInfo&)>;

  static inline Ref<AWSController> Instance;

  /// For the caller to start on its own component; calls back once. Goes through the CDN, or straight to the bucket
  /// while `UserData::UseS3Direct` is on. A level's download is timed.
  Routine DownloadFile(std::string awsPath, bool isLevel, DownloadCallback callback);
  /// In UTC, as "yyyy-MM-ddTHH:mm:ssZ"; nothing after any error.
  Task<std::optional<std::string>> GetLastModifiedAsync(std::string key);
  /// `fileName` is the key. The outcome is logged, and true when the bucket took the file.
  Task<bool> UploadFileToS3Async(std::string localPath, std::string fileName);
  Task<bool> FileExistsInS3Async(std::string s3Key);

  /// Starts both probes, each of which sets its flag when it ends.
  void CheckAWSConnectivity();
  Task<bool> CheckS3Connectivity();
  Task<bool> CheckCloudFrontConnectivity();

  bool isS3ConnectionSuccessful = false;
  bool isCloudFrontConnectionSuccessful = false;

 private:
  void OnCreate() override;

  /// These two give no bytes for an answer that is of no use, and fault on an error.
  static Task<std::string> DownloadFileFromCloudFrontAsync(std::string awsPath);
  Task<std::string> DownloadFileFromS3Async(std::string awsPath);

  std::shared_ptr<BucketClient> s3Client;
};

}  // namespace Glimmet::Pexo
