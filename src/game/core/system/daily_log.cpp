#include "game/core/system/daily_log.h"

#include <mutex>

#include "engine/base/strings/utf8.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Pexo {

/// The part that workers share with the main thread. It never goes back to an older revision.
class DailyLog::File {
 public:
  explicit File(Files::Path path) : path(std::move(path)) {}

  /// A failure is not logged, since that line would call for the next write.
  void Write(int revision, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (revision > writtenRevision && Files::Write(path, text)) writtenRevision = revision;
  }

  const Files::Path path;

 private:
  std::mutex mutex;
  int writtenRevision = 0;
};

DailyLog::DailyLog(Files::Path path)
    : file(std::make_shared<File>(std::move(path))),
      text(Files::Read(file->path).value_or("")),
      length(Utf8::Length(text)) {}

const Files::Path& DailyLog::Path() const {
  return file->path;
}

void DailyLog::Append(std::string_view entry) {
  const std::string kept = Utf8::Substring(entry, 0, kCharacterLimit / 2);
  const size_t keptLength = Utf8::Length(kept);
  EnsureLogSizeLimit(keptLength);
  text += kept;
  length += keptLength;
  ++revision;
}

void DailyLog::SaveInBackground() {
  if (submittedRevision == revision || !saving.IsDone()) return;
  submittedRevision = revision;
  saving = Tasks::Run([file = file, revision = revision, text = text] { file->Write(revision, text); });
}

void DailyLog::SaveNow() {
  submittedRevision = revision;
  file->Write(revision, text);
}

void DailyLog::EnsureLogSizeLimit(size_t entryLength) {
  if (length + entryLength <= kCharacterLimit) return;
  // Twice the room that this entry needs, so that the next one of its size fits as well.
  const size_t keptLength = kCharacterLimit - 2 * entryLength;
  size_t cut = 0;
  for (; length > keptLength && cut < text.size(); --length) Utf8::Next(text, cut);
  text.erase(0, cut);
}

}  // namespace Glimmet::Pexo
