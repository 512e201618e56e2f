#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/system/files.h"
#include "engine/routine/task.h"

namespace Glimmet::Pexo {

/// A log file of limited length, which loses its oldest text to make room. It is read once, and then kept in memory
/// and written from there.
class DailyLog {
 public:
  static constexpr size_t kCharacterLimit = 90'000;

  /// Goes on with what the file holds.
  explicit DailyLog(Files::Path path);

  const Files::Path& Path() const;

  /// An entry of more than half the limit loses its end.
  void Append(std::string_view entry);

  /// Has a worker write what is new, unless one is still at it.
  void SaveInBackground();
  void SaveNow();
  /// Everything appended has been written, or handed to a worker to be.
  bool IsSubmitted() const { return submittedRevision == revision; }

 private:
  class File;

  void EnsureLogSizeLimit(size_t entryLength);

  std::shared_ptr<File> file;
  std::string text;
  /// In characters.
  size_t length = 0;
  int revision = 0;
  int submittedRevision = 0;
  AnyTask saving;
};

}  // namespace Glimmet::Pexo
