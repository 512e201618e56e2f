#pragma once

/// What a level bundle is, for the baking tool that writes it and the game that reads it: a zip of the manifest and
/// the pictures that it names. The game refuses a bundle beyond these limits before it allocates for it, so the tool
/// refuses to write one. Header only, and free of the engine, so that the tool can include it.

#include <cstddef>

namespace Glimmet::Pexo::BundleFormat {

/// The manifest's "format"; a bundle of another one is unreadable.
inline constexpr int kFormat = 1;
inline constexpr char kManifestName[] = "level.json";

inline constexpr size_t kMaxManifestBytes = 256 << 10;
inline constexpr size_t kMaxPictureBytes = 8 << 20;
inline constexpr size_t kMaxTags = 128;
inline constexpr size_t kMaxDifferences = 64;
inline constexpr size_t kMaxOutlinePoints = 1024;

}  // namespace Glimmet::Pexo::BundleFormat
