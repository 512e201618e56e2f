#pragma once

// What the files of the game's admin page share: the folder that keeps the page's files, and the info panel's margin.

#include <filesystem>

namespace Glimmet::Pexo::AdminPanel {

/// Space around the info panel inside its area.
inline constexpr float kInfoMargin = 40;

/// Where the page keeps the level list's copy while the difference override is on.
std::filesystem::path Folder();

/// Removes every file directly in the folder, making it when it is missing; subfolders stay.
void DeleteFilesIn(const std::filesystem::path& folder);

}  // namespace Glimmet::Pexo::AdminPanel
