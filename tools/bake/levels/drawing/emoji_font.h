#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bake/levels/drawing/shape.h"

struct hb_font_t;

namespace Glimmet::Bake {

/// The installed colour emoji font, whose pictures serve as small props.
class EmojiFont {
 public:
  /// Throws a BakeError when the font is not installed.
  static std::filesystem::path Locate();

  explicit EmojiFont(const std::filesystem::path& file);

  /// The picture of one emoji, centred on the origin, with a longer side of 1. Nothing when the font lacks it.
  std::optional<Shape> Find(const std::string& emoji);

 private:
  std::optional<Shape> Load(const std::string& emoji) const;

  std::filesystem::path file;
  std::shared_ptr<hb_font_t> font;
  std::map<std::string, std::optional<Shape>> loaded;
};

}  // namespace Glimmet::Bake
