#pragma once

#include <string>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

/// `Null` is an answer without usable bytes. The values index the download counters of the player data.
GLIMMET_ENUM(DownloadResult, None, Unknown, Null, Success, Faulted, Cancelled, SoftTimeOut);

/// The slots of `UserData::GetAWSLevelDownloadCounter` that follow those of the results.
namespace DownloadCounter {

constexpr int kRetries = 7;
constexpr int kStarted = 8;
constexpr int kCorrupted = 9;

}  // namespace DownloadCounter

struct DownloadInfo {
  /// Empty unless the download succeeded.
  std::string data;
  DownloadResult result = DownloadResult::None;
};

}  // namespace Glimmet::Pexo
