#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_format.h"
#include "engine/text/text_painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Glimmet {

struct ShapedText;

/// Text in a rectangle, in any script and sharp at any scale.
///
/// It takes UTF-8 in reading order, and the tags `<b>`, `<i>`, `<color=#RRGGBB>`, `<color=red>`, `<sprite=N>` and
/// `<br>`. Every answer about the laid-out text is up to date at once, also while the node is inactive.
class Label : public Graphic, public LayoutSource {
 public:
  explicit Label(std::string text = {}, const TextFormat& format = {}, Color color = Color::White())
      : Graphic(color), text(std::move(text)), format(format) {}

  const std::string& Text() const { return text; }
  void SetText(std::string value) { ChangeSource(text, std::move(value)); }
  /// The name of a baked face: "display" (the default) or "body".
  void SetFont(std::string name) { ChangeSource(font, std::move(name)); }
  /// Off shows tags as they are written; for text that comes from outside.
  void SetRichText(bool value) { ChangeSource(richText, value); }
  /// On sets the characters from left to right as they come. The result of `ShapeArabic` is recognised without this
  /// as long as it holds an Arabic letter.
  void SetVisualOrder(bool value) { ChangeSource(visualOrder, value); }
  /// What `<sprite=N>` shows, in its own colours.
  void SetInlineSprites(std::vector<Sprite> sprites) { ChangeSource(inlineSprites, std::move(sprites)); }

  const TextFormat& Format() const { return format; }
  void SetFormat(const TextFormat& value);
  /// The size that the text has now, after any shrinking.
  float FontSize() const;
  /// The largest size in the range at which the text fits.
  void SetAutoSize(float minSize, float maxSize);
  void SetAlignment(Alignment alignment);
  void SetWrap(bool wrap);

  const TextEffects& Effects() const { return effects; }
  void SetEffects(const TextEffects& value) { Change(effects, value); }

  /// None for an empty text. Valid until the label changes.
  const std::vector<TextLine>& Lines() const;
  /// The text as a player reads it, without tags.
  std::string PlainText() const;
  /// The block of lines in the node's own space.
  Rect TextBounds() const;
  /// At the full size: the width without wrapping, and the height when wrapped to the rectangle's width.
  float PreferredLength(Axis axis) const override;
  /// False when the text overflows its rectangle, lacks a glyph, or is cut off by a mask or the screen's edge. Being
  /// scrolled out of a scroll view does not count.
  bool Fits() const;
  /// The number of the `<link=N>` whose text lies under a point of the node's own space, if any.
  std::optional<int> LinkAt(Vec2 local) const;

  void Draw(DrawList& list, float opacity) const override;

 private:
  /// What was worked out from the fields. The parts never change, so copies of a label share them.
  struct Cache {
    std::shared_ptr<const ShapedText> shaped;
    std::shared_ptr<const TextLayout> layout;
    Vec2 layoutArea{0};
    std::optional<float> preferredWidth;
    /// The width that was asked about, and the answer.
    std::optional<Vec2> preferredHeight;
  };

  template <class T>
  void ChangeSource(T& field, T value) {
    if (Change(field, std::move(value))) cache = {};
  }
  const ShapedText& Shaped() const;
  const TextLayout& Layout() const;
  bool IsClipped() const;

  std::string text;
  std::string font = "display";
  std::vector<Sprite> inlineSprites;
  TextFormat format;
  TextEffects effects;
  bool richText = true;
  bool visualOrder = false;
  mutable Cache cache;
};

}  // namespace Glimmet
