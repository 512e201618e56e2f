#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmet::Bake {

/// The bytes of a file. Throws BakeError.
std::string ReadFile(const std::filesystem::path& file);

/// Writes under a temporary name and renames, making the folders on the way. Throws BakeError.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below a folder, sorted; only those with the extension (".svg") when one is given.
/// A folder that does not exist has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});

/// A name beside `path` that no other thread or process uses.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

}  // namespace Glimmet::Bake
