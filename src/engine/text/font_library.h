#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font_face.h"

struct _FcConfig;

namespace Glimmet {

/// The faces of one folder, and the search for a face that has a given character.
///
/// A character that the named face lacks is looked for in the folder's `fallback_*` files in name order, and then among
/// the system's fonts. A named face may have a companion `NAME_cyrillic.ttf`, which draws the Cyrillic letters in its
/// place: the same style, with letter shapes that read plainly. Nothing is opened before a text needs it; faces live as
/// long as the library.
class FontLibrary {
 public:
  explicit FontLibrary(std::filesystem::path folder);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  /// The face of the file `NAME.ttf`. Throws `FatalError` when there is none.
  const FontFace& Named(const std::string& name);
  /// For a Cyrillic letter, the companion of `preferred` when it has one with the letter; else `preferred` when it has
  /// the character, else the first fall-back that does, else null.
  const FontFace* FaceFor(char32_t code, const FontFace& preferred);

 private:
  const FontFace* Open(const std::filesystem::path& file, int index = 0);
  const std::vector<std::filesystem::path>& FallbackFiles();
  const FontFace* FindFallback(char32_t code);
  const FontFace* FindSystemFace(char32_t code);

  std::filesystem::path folder;
  FT_LibraryRec_* freeType = nullptr;
  _FcConfig* systemFonts = nullptr;
  std::map<std::pair<std::filesystem::path, int>, std::unique_ptr<FontFace>> faces;
  std::optional<std::vector<std::filesystem::path>> fallbackFiles;
  std::vector<const FontFace*> systemFaces;
  std::map<char32_t, const FontFace*> fallbackOf;
  struct Companion {
    std::filesystem::path file;
    /// Once opened at the first Cyrillic letter that the face is asked for; null when the file has no face.
    std::optional<const FontFace*> face;
  };
  std::map<const FontFace*, Companion> cyrillicOf;
};

}  // namespace Glimmet
