#include "game/ui/text/localized_text.h"

#include "engine/base/text_util.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

std::string LocalizedText::WithLineBreaks(const std::string& value) {
  return ReplaceAll(ReplaceAll(value, "\\newline", "\n"), "/newline", "\n");
}

void LocalizedTMP::SetText(const std::string& value) {
  const std::string spaced = FixedLineCount ? ReplaceAll(value, " ", kNoBreakSpace) : value;
  GetLabel().SetText(ReplaceAll(WithLineBreaks(spaced), "newline", "\n"));
  CallIfSet(TextChanged);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
