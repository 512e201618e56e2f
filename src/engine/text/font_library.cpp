/*
 * Picks a face for a character and owns the faces it opens. `FaceFor` tries the Cyrillic
 * companion, then the preferred face, then a remembered fallback. A new fallback is sought in the
 * folder's files, then among system faces already in use, and last through Fontconfig. The
 * pointers handed out refer to faces held in `faces` until destruction.
 */
#include "engine/text/font_library.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "engine/base/fatal_error.h"

namespace Glimmet {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Asks for a bold sans-serif outline face, which sits best beside the baked ones.
Pattern MatchSystemFont(FcConfig* config, char32_t code) {
  const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(), FcCharSetDestroy);
  FcCharSetAddChar(wanted.get(), code);
  const Pattern request(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold:outline=true:color=false")),
                        FcPatternDestroy);
  FcPatternAddCharSet(request.get(), FC_CHARSET, wanted.get());
  // Fontconfig needs both substitutions done before it matches.
  FcConfigSubstitute(config, request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  FcResult result{};
  return {FcFontMatch(config, request.get(), &result), FcPatternDestroy};
}

bool IsCyrillic(char32_t code) {
  return hb_unicode_script(hb_unicode_funcs_get_default(), code) == HB_SCRIPT_CYRILLIC;
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path folder) : folder(std::move(folder)) {
  if (FT_Init_FreeType(&freeType) != 0) throw FatalError("FreeType could not be started");
}

FontLibrary::~FontLibrary() {
  // Faces must go before the library, which would otherwise free them itself and leave their
  // destructors with dangling handles.
  faces.clear();
  FT_Done_FreeType(freeType);
  if (systemFonts) FcConfigDestroy(systemFonts);
}

const FontFace& FontLibrary::Named(const std::string& name) {
  const std::filesystem::path file = folder / (name + ".ttf");
  const FontFace* face = Open(file);
  if (!face) throw FatalError("Missing or damaged font: " + file.string());
  // The companion is opened at the first Cyrillic character that needs it. Naming the font again
  // keeps what was found.
  cyrillicOf.try_emplace(face, Companion{.file = folder / (name + "_cyrillic.ttf")});
  return *face;
}

const FontFace* FontLibrary::FaceFor(char32_t code, const FontFace& preferred) {
  if (IsCyrillic(code)) {
    if (const auto companion = cyrillicOf.find(&preferred); companion != cyrillicOf.end()) {
      std::optional<const FontFace*>& face = companion->second.face;
      // An empty optional means not tried yet; a null inside it means that the file could not be
      // opened, and it is not tried again.
      if (!face) face = Open(companion->second.file);
      if (*face && (*face)->Has(code)) return *face;
    }
  }
  if (preferred.Has(code)) return &preferred;
  // Remembered by character alone, whichever face was preferred. A null is kept too, so a
  // character that no face has is searched for once.
  const auto [entry, isNew] = fallbackOf.try_emplace(code);
  if (isNew) entry->second = FindFallback(code);
  return entry->second;
}

const FontFace* FontLibrary::Open(const std::filesystem::path& file, int index) {
  const auto [entry, isNew] = faces.try_emplace({file, index});
  // A failure stays in the map as null, so the file is not read again.
  if (isNew) entry->second = FontFace::Open(freeType, file, index);
  return entry->second.get();
}

const std::vector<std::filesystem::path>& FontLibrary::FallbackFiles() {
  if (!fallbackFiles) {
    fallbackFiles.emplace();
    std::error_code ignored;
    // With an error code, a folder that cannot be opened gives an empty list and does not throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
      if (entry.path().filename().string().starts_with("fallback_")) fallbackFiles->push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the names decide which file wins.
    std::ranges::sort(*fallbackFiles);
  }
  return *fallbackFiles;
}

const FontFace* FontLibrary::FindFallback(char32_t code) {
  for (const std::filesystem::path& file : FallbackFiles()) {
    if (const FontFace* face = Open(file); face && face->Has(code)) return face;
  }
  // Reusing these saves a match and keeps a text in fewer faces.
  for (const FontFace* face : systemFaces) {
    if (face->Has(code)) return face;
  }
  return FindSystemFace(code);
}

const FontFace* FontLibrary::FindSystemFace(char32_t code) {
  if (!systemFonts) systemFonts = FcInitLoadConfigAndFonts();
  if (!systemFonts) return nullptr;

  const Pattern match = MatchSystemFont(systemFonts, code);
  // Points into `match`, so it must not outlive the pattern.
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

  const FontFace* face = Open(reinterpret_cast<const char*>(file), index);
  // Fontconfig returns the nearest font, which may still lack the character.
  if (!face || !face->Has(code)) return nullptr;
  // Cannot add a face twice: `FindFallback` would have returned one already listed that has the
  // character.
  systemFaces.push_back(face);
  return face;
}

}  // namespace Glimmet
