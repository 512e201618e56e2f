/*
 * Wraps shaped text into lines, settles the font size and places the glyphs in a rectangle.
 * `LayOutText` finds the size by trial wrappings, wraps at that size, balances the lines if asked,
 * and then places them from the top down. Wrapping is done in ems: the rectangle is divided by the
 * size, so the same cells serve every trial. Positions are scaled to the font size at the end,
 * with y pointing up.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/line_breaks.h"

namespace Glimmet {
namespace {

/// Lets a text fit a rectangle that was sized to it, whatever rounding lies between. In ems.
constexpr float kSlack = 0.002f;
// Each step halves the range, so seven leave 1/128 of it: between sizes 20 and 48, about 0.22.
constexpr int kSearchSteps = 7;

/// A line as a range of cells, without the spaces that hang past its end.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

/// The lines of a text. Lengths are in ems.
struct Wrapping {
  std::vector<Span> lines;
  float width = 0;
  bool cutsWord = false;
};

// Drops the trailing spaces before measuring, so they affect neither alignment nor fit. A line of
// nothing but spaces becomes empty, with width 0.
void AddLine(Wrapping& wrapping, std::span<const TextCell> cells, std::size_t begin, std::size_t end) {
  while (end > begin && IsBreakingSpace(cells[end - 1].character.code)) --end;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += cells[i].advance;
  wrapping.lines.push_back({begin, end, width});
  wrapping.width = std::max(wrapping.width, width);
}

/// Adds the line that starts at `begin` and returns where the next one starts; past the end after the last.
std::size_t TakeLine(Wrapping& wrapping, std::span<const TextCell> cells, std::size_t begin, float limit) {
  // As long as this equals `begin`, the line has offered no place to break.
  std::size_t lastBreak = begin;
  float pen = 0;
  std::size_t end = begin;
  for (; end < cells.size() && cells[end].character.code != U'\n'; ++end) {
    const TextCell& cell = cells[end];
    // Noted before the width is tested, so that the very cell that overflows can start the next
    // line.
    if (cell.mayStartLine) lastBreak = end;
    pen += cell.advance;
    const bool takesRoom = cell.advance > 0 && !IsBreakingSpace(cell.character.code);
    // Spaces and marks without advance may pass the limit. Requiring `end > begin` puts at least
    // one cell on the line, so the wrapping moves on even when a single cell is too wide.
    if (pen > limit + kSlack && takesRoom && end > begin) {
      wrapping.cutsWord |= lastBreak == begin;
      // With cells 1 em wide and a limit of 4, "ab cd" overflows at the d. The last break is at
      // the c, index 3, so the line takes cells 0 to 2 and measures 2 ems without its space.
      const std::size_t next = lastBreak == begin ? end : lastBreak;
      AddLine(wrapping, cells, begin, next);
      return next;
    }
  }
  AddLine(wrapping, cells, begin, end);
  // Steps over the line break. At the end of the text this gives size + 1, which ends the loop in
  // `Wrap`; a text that ends in a line break still gets an empty last line, as `begin` then equals
  // the size.
  return end + 1;
}

Wrapping Wrap(const ShapedText& text, const TextFormat& format, float size, float width) {
  Wrapping wrapping;
  if (text.cells.empty() || size <= 0) return wrapping;
  const float limit = format.wrap ? width / size : kUnbounded;
  for (std::size_t begin = 0; begin <= text.cells.size();) begin = TakeLine(wrapping, text.cells, begin, limit);
  return wrapping;
}

/// The narrowest wrapping that takes no more lines than `filled`.
Wrapping Balance(const ShapedText& text, const TextFormat& format, Wrapping filled) {
  if (filled.lines.size() < 2) return filled;
  float tooNarrow = 0;
  for (int step = 0; step < kSearchSteps; ++step) {
    // Bisects between a width that failed and the widest line of the best wrapping so far. Passing
    // size 1 to `Wrap` makes this width count as ems.
    const float width = (tooNarrow + filled.width) / 2;
    Wrapping narrower = Wrap(text, format, 1, width);
    if (narrower.cutsWord || narrower.lines.size() > filled.lines.size()) {
      tooNarrow = width;
    } else {
      filled = std::move(narrower);
    }
  }
  return filled;
}

float LinePitch(const ShapedText& text, const TextFormat& format) {
  return (text.ascent + text.descent) * format.lineSpacing;
}

/// From the first line's baseline to the last one's.
float BaselineSpan(const ShapedText& text, const TextFormat& format, const Wrapping& wrapping) {
  // Needs at least one line, since the unsigned subtraction would wrap around at zero; the callers
  // test for that first.
  return static_cast<float>(wrapping.lines.size() - 1) * LinePitch(text, format);
}

Vec2 BlockSize(const ShapedText& text, const TextFormat& format, const Wrapping& wrapping) {
  if (wrapping.lines.empty()) return Vec2(0);
  return {wrapping.width, BaselineSpan(text, format, wrapping) + text.ascent + text.descent};
}

bool Fits(const ShapedText& text, const TextFormat& format, const Wrapping& wrapping, Vec2 areaInEms) {
  if (wrapping.lines.empty()) return true;
  // Letters are about one em high; what a face asks beyond that is blank, and may lie outside.
  const float inkHeight = BaselineSpan(text, format, wrapping) + 1;
  return !wrapping.cutsWord && wrapping.width <= areaInEms.x + kSlack && inkHeight <= areaInEms.y + kSlack;
}

// Bisects for the largest size that fits. From 20 to 48 it tries 34, then 41 if that fits or 27 if
// not. The lower end is not tested: when even `minSize` is too large it is returned all the same,
// and `overflows` reports it. The default `minSize` is infinite and so turns shrinking off.
float ChooseSize(const ShapedText& text, const TextFormat& format, Vec2 area) {
  const auto fitsAt = [&](float size) { return Fits(text, format, Wrap(text, format, size, area.x), area / size); };
  if (format.minSize >= format.size || fitsAt(format.size)) return format.size;
  float low = format.minSize;
  float high = format.size;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (low + high) / 2;
    (fitsAt(middle) ? low : high) = middle;
  }
  return low;
}

/// The cells of a line from left to right: each run at or above a level is reversed, from the highest level down.
std::vector<const TextCell*> InDisplayOrder(std::span<const TextCell> line) {
  std::vector<const TextCell*> order;
  int highest = 0;
  for (const TextCell& cell : line) {
    order.push_back(&cell);
    highest = std::max(highest, cell.level);
  }
  // Levels 0 1 1 2 2 for "aBC12" give "aBC21" after level 2 and "a12CB" after level 1, so numbers
  // inside right-to-left text keep their own order.
  for (int level = highest; level > 0; --level) {
    const auto isRaised = [level](const TextCell* cell) { return cell->level >= level; };
    for (auto run = order.begin(); (run = std::find_if(run, order.end(), isRaised)) != order.end();) {
      const auto end = std::find_if_not(run, order.end(), isRaised);
      std::reverse(run, end);
      run = end;
    }
  }
  return order;
}

void PlaceLine(TextLayout& layout, std::span<const TextCell> line, Vec2 pen) {
  for (const TextCell* cell : InDisplayOrder(line)) {
    const CharacterStyle& style = cell->character.style;
    if (style.sprite) layout.glyphs.push_back({.position = pen, .style = style});
    Vec2 glyphPen = pen;
    for (const ShapedGlyph& glyph : cell->glyphs) {
      layout.glyphs.push_back({cell->face, glyph.id, glyphPen + glyph.offset * layout.fontSize, style, cell->growth});
      glyphPen.x += glyph.advance * layout.fontSize;
    }
    // Uses the cell's advance and not the sum of its glyphs, because it also holds the extra room
    // of bold letters and the width of a sprite.
    pen.x += cell->advance * layout.fontSize;
  }
}

// The first line starts at 0 even when tags precede its first character. An empty last line has no
// cell of its own, so it starts just after the previous character.
int SourceIndex(const ShapedText& text, std::size_t cell) {
  if (cell == 0) return 0;
  const int afterPrevious = text.cells[cell - 1].character.index + 1;
  return cell < text.cells.size() ? text.cells[cell].character.index : afterPrevious;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, Vec2 area) {
  const float size = ChooseSize(text, format, area);
  Wrapping wrapping = Wrap(text, format, size, area.x);
  if (format.balanced) wrapping = Balance(text, format, std::move(wrapping));
  const Vec2 align = AlignmentPoint(format.alignment);
  const Vec2 block = BlockSize(text, format, wrapping) * size;
  const Vec2 corner = (area - block) * align;

  TextLayout layout{.fontSize = size,
                    .bounds = {corner.x, corner.y, block.x, block.y},
                    .overflows = !Fits(text, format, wrapping, area / size)};
  // The first baseline lies one ascent below the top of the block.
  float baseline = corner.y + block.y - text.ascent * size;
  for (const Span& line : wrapping.lines) {
    const float width = line.width * size;
    layout.lines.push_back({SourceIndex(text, line.begin), width});
    // Each line is aligned within the whole area by its own width, not within the block.
    PlaceLine(layout, std::span(text.cells).subspan(line.begin, line.end - line.begin),
              {(area.x - width) * align.x, baseline});
    baseline -= LinePitch(text, format) * size;
  }
  return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
  return BlockSize(text, format, Wrap(text, format, format.size, width)) * format.size;
}

}  // namespace Glimmet
