/*
 * Looks a resource up by listing its folder and comparing names without their extension, so
 * callers need not know the file type. RequireText turns a failed lookup into a fatal error.
 */
#include "engine/assets/resources.h"

#include "engine/assets/folders.h"
#include "engine/base/fatal_error.h"
#include "engine/base/strings/utf8.h"
#include "engine/base/system/files.h"

namespace Glimmet {

std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (!Files::IsSafeRelativePath(name)) return std::nullopt;
  const Files::Path wanted = Folders::Assets() / "resources" / name;
  for (const Files::Path& file : Files::List(wanted.parent_path())) {
    // Only the last extension is dropped: "en" matches "en.json" but not "en.old.json".
    if (file.stem() != wanted.filename()) continue;
    // An unreadable match does not end the search, as another file may have the same stem.
    if (const std::optional<std::string> text = Files::Read(file))
      return std::string(Utf8::WithoutByteOrderMark(*text));
  }
  return std::nullopt;
}

std::string Resources::RequireText(std::string_view name) {
  std::optional<std::string> text = LoadText(name);
  if (!text) throw FatalError("The resource " + std::string(name) + " is missing from " + Folders::Assets().string());
  return std::move(*text);
}

}  // namespace Glimmet
