#include "game/ui/text/localized_text.h"

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

/// Keeps the words of a line together where a text must keep its number of lines, and still shows as a space; a
/// control character would leave a mark between the words.
constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

std::string LocalizedText::WithLineBreaks(const std::string& value) {
  return Replace(Replace(value, "\\newline", "\n"), "/newline", "\n");
}

void LocalizedTMP::SetText(const std::string& value) {
  const std::string spaced = FixedLineCount ? Replace(value, " ", kNoBreakSpace) : value;
  GetLabel().SetText(Replace(WithLineBreaks(spaced), "newline", "\n"));
  CallIfSet(TextChanged);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
