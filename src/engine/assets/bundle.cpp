/*
 * Opens bundles on a worker or on the calling thread and notes each in a list of weak pointers, so
 * that UnloadAll can close them without the list keeping them alive. Read and Close take the same
 * lock: a close waits for a read in progress, and reads after it find no archive and return
 * nothing.
 */
#include "engine/assets/bundle.h"

#include <vector>

#include "engine/base/statics.h"
#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

Slot<std::vector<std::weak_ptr<Bundle>>> openBundles;

std::shared_ptr<Bundle> OpenNow(const Files::Path& file) {
  // Checking the size first keeps an oversized file out of memory. If the read itself then fails,
  // the empty bytes make ZipArchive::Open return null.
  const std::optional<uint64_t> size = Files::Size(file);
  if (!size || *size > ZipArchive::kMaxFileBytes) return nullptr;
  std::unique_ptr<ZipArchive> archive = ZipArchive::Open(Files::Read(file).value_or(""));
  return archive ? std::make_shared<Bundle>(std::move(archive)) : nullptr;
}

// Sweeping out expired entries here keeps the list from growing with every bundle ever opened. A
// null bundle, from a failed open, causes only the sweep.
void Remember(const std::shared_ptr<Bundle>& bundle) {
  std::erase_if(*openBundles, [](const std::weak_ptr<Bundle>& known) { return known.expired(); });
  if (bundle) openBundles->push_back(bundle);
}

}  // namespace

Task<std::shared_ptr<Bundle>> Bundle::Open(std::filesystem::path file) {
  const auto task = Tasks::Run([file = std::move(file)] { return OpenNow(file); });
  task.Then([](const Task<std::shared_ptr<Bundle>>& opened) {
    if (opened.Succeeded()) Remember(opened.Result());
  });
  return task;
}

std::shared_ptr<Bundle> Bundle::OpenAtOnce(const std::filesystem::path& file) {
  std::shared_ptr<Bundle> bundle = OpenNow(file);
  Remember(bundle);
  return bundle;
}

void Bundle::UnloadAll() {
  for (const std::weak_ptr<Bundle>& known : std::exchange(*openBundles, {})) {
    if (const std::shared_ptr<Bundle> bundle = known.lock()) bundle->Close();
  }
}

std::optional<std::string> Bundle::Read(std::string_view name, size_t maxBytes) {
  const std::scoped_lock lock(mutex);
  return archive ? archive->Read(name, maxBytes) : std::nullopt;
}

Task<> Bundle::Unload() {
  // The captured pointer keeps the bundle alive until the worker has closed it, even when the
  // caller drops its own at once.
  return Tasks::Run([self = shared_from_this()] { self->Close(); });
}

void Bundle::Close() {
  const std::scoped_lock lock(mutex);
  archive.reset();
}

}  // namespace Glimmet
