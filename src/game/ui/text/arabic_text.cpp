/*
 * Turns `Text` into shaped lines in display order and puts them into the label. FixTextForUI does
 * the work and records a snapshot of what the result depended on; Update repeats it when the
 * snapshot no longer matches.
 */
#include "game/ui/text/arabic_text.h"

#include <algorithm>

#include "engine/base/strings/text_util.h"
#include "engine/base/strings/utf8.h"
#include "engine/render/screen.h"
#include "engine/text/arabic.h"

namespace Glimmet::Pexo {
namespace {

std::string ReverseWords(std::string_view text) {
  std::vector<std::string> words = Split(text, ' ');
  std::ranges::reverse(words);
  return Join(words, " ");
}

/// Lets the label wrap the words in reading order, and turns each line back into display order.
std::string WrapParagraph(Label& label, std::string_view shaped) {
  // With A read first, the shaped "D C B A" goes in as "A B C D". If the label breaks it after B,
  // the lines become "B A" and "D C", so the top line is read first.
  label.SetText(ReverseWords(shaped));
  const std::u32string characters = Utf8::Decode(label.Text());
  const std::vector<TextLine>& lines = label.Lines();
  std::vector<std::string> wrapped;
  for (size_t line = 0; line < lines.size(); ++line) {
    // Line starts count characters, not bytes, hence the decoded text.
    const size_t first = lines[line].firstCharacter;
    const size_t end = line + 1 < lines.size() ? lines[line + 1].firstCharacter : characters.size();
    wrapped.push_back(Trim(ReverseWords(Utf8::Encode(characters.substr(first, end - first)))));
  }
  return Join(wrapped, "\n");
}

}  // namespace

void ArabicText::FixTextForUI() {
  auto& label = GetNode().Require<Label>();
  label.SetVisualOrder(true);
  std::vector<std::string> paragraphs =
      Split(Replace(ShapeArabic(Text, ShowTashkeel, UseHinduNumbers), "\r", ""), '\n');
  for (std::string& paragraph : paragraphs) paragraph = WrapParagraph(label, paragraph);
  label.SetText(TrimEnd(Join(paragraphs, "\n"), "\n"));
  lastFix = TakeSnapshot();
}

void ArabicText::ForceFix() {
  // Compares with the last delayed fix, as a fix from Update renews `lastFix` alone.
  if (lastDelayedFix != TakeSnapshot()) FixArabicText();
}

void ArabicText::Update() {
  // `lastFix` starts empty and so differs from any snapshot, which makes the first update fix the
  // text.
  if (lastFix != TakeSnapshot()) FixTextForUI();
}

Routine ArabicText::FixNextFrame() {
  co_await NextFrame();
  FixTextForUI();
  lastDelayedFix = lastFix;
}

ArabicText::Snapshot ArabicText::TakeSnapshot() const {
  const auto& label = GetNode().Require<Label>();
  Snapshot snapshot{
      Text, ShowTashkeel, UseHinduNumbers, label.Format(), label.GetRect().Size(), label.IsEnabled(), Screen::Size()};
  for (Ref<Node> node = GetNode().Parent(); node; node = node->Parent()) {
    if (const auto rect = node->Get<RectTransform>()) snapshot.parents.push_back(rect);
  }
  return snapshot;
}

}  // namespace Glimmet::Pexo
