#include "framework/support/zendesk/article_markup.h"

#include <array>
#include <functional>

#include <fmt/format.h>

#include "engine/base/strings/html.h"
#include "engine/base/strings/utf8.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {
namespace {

constexpr std::size_t kLongestTag = 256;
constexpr char32_t kLastShownCharacter = 0xFFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

/// What a list item's bullet ends in, after its indent.
constexpr std::string_view kBulletMark = "- ";

constexpr std::array<std::string_view, 5> kKeptTags = {"<b>", "</b>", "<i>", "</i>", "<br>"};

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The text that a character stands for in a label's markup: nothing for one that the labels cannot draw.
std::string Shown(char32_t character) {
  if (character == U'<') return "<lt>";
  if (character == 0 || character > kLastShownCharacter ||
      (character >= kFirstSurrogate && character <= kLastSurrogate)) {
    return {};
  }
  std::string text;
  Utf8::Append(text, character);
  return text;
}

/// The length of a link opening "<a href=KEY>" at the start of `text`, and its key.
std::optional<std::pair<std::string, std::size_t>> LinkOpening(std::string_view text) {
  constexpr std::string_view kOpening = "<a href=";
  if (!text.starts_with(kOpening)) return std::nullopt;
  std::size_t at = kOpening.size();
  while (at < text.size() && IsHexDigit(text[at])) ++at;
  if (at == kOpening.size() || at >= text.size() || text[at] != '>') return std::nullopt;
  return std::pair(std::string(text.substr(kOpening.size(), at - kOpening.size())), at + 1);
}

/// The length of any other tag at the start of `text`, or 0 for a "<" that is text.
std::size_t OtherTag(std::string_view text) {
  if (text.size() < 2) return 0;
  const char first = text[1] == '/' || text[1] == '!' || text[1] == '?' ? (text.size() > 2 ? text[2] : ' ') : text[1];
  if (!IsLetter(first) && text[1] != '!') return 0;
  const std::size_t end = text.substr(1, kLongestTag).find_first_of("<>");
  return end == std::string_view::npos || text[end + 1] != '>' ? 0 : end + 2;
}

}  // namespace

bool PreviousTextIsSameLinkText(std::string_view lastText, std::string_view currentText) {
  return lastText == currentText || lastText.ends_with(std::string(currentText) + "</a>");
}

std::vector<std::string> JoinArticleBlocks(const std::vector<ZendeskHtmlComponent>& pieces,
                                           const std::function<std::string(const std::string&)>& addLink) {
  std::vector<std::string> blocks;
  std::string content;
  std::string lastText;
  const auto addBlock = [&] {
    if (!content.empty()) blocks.push_back(content);
    content.clear();
    lastText.clear();
  };
  for (const ZendeskHtmlComponent& piece : pieces) {
    switch (piece.zendeskHtmlComponentType) {
      case ZendeskHtmlComponentType::TEXT:
      case ZendeskHtmlComponentType::HEADER:
        if (piece.text == lastText || PreviousTextIsSameLinkText(lastText, piece.text)) break;
        // A heading stands out in bold; it is compared without its tags, like any text.
        content += piece.zendeskHtmlComponentType == ZendeskHtmlComponentType::HEADER ? "<b>" + piece.text + "</b>"
                                                                                      : piece.text;
        lastText = piece.text;
        break;
      case ZendeskHtmlComponentType::LINK:
        if (piece.text != lastText) {
          content += fmt::format("<a href={}>{}</a>", addLink(piece.link.value_or("")), piece.text);
        }
        lastText = piece.text;
        break;
      case ZendeskHtmlComponentType::LINEBREAK:
      case ZendeskHtmlComponentType::IMAGE:
        addBlock();
        break;
    }
  }
  addBlock();
  return blocks;
}

ArticleMarkup ToLabelMarkup(std::string_view block, std::string_view linkColor) {
  ArticleMarkup markup;
  bool inLink = false;
  const auto closeLink = [&] {
    if (inLink) markup.text += "</color></link>";
    inLink = false;
  };
  for (std::size_t at = 0; at < block.size();) {
    const std::string_view rest = block.substr(at);
    if (rest.front() == '<') {
      const auto kept = std::ranges::find_if(kKeptTags, [&](std::string_view tag) { return rest.starts_with(tag); });
      if (kept != kKeptTags.end()) {
        markup.text += *kept;
        at += kept->size();
      } else if (const auto link = LinkOpening(rest)) {
        closeLink();
        markup.text += fmt::format("<link={}><color={}>", markup.linkKeys.size(), linkColor);
        markup.linkKeys.push_back(link->first);
        inLink = true;
        at += link->second;
      } else if (rest.starts_with("</a>")) {
        closeLink();
        at += 4;
      } else if (const std::size_t length = OtherTag(rest)) {
        at += length;
      } else {
        markup.text += "<lt>";
        ++at;
      }
    } else if (rest.front() == '&') {
      const std::optional<Html::Reference> reference = Html::ReadReference(rest);
      markup.text += reference ? Shown(reference->character) : "&";
      at += reference ? reference->length : 1;
    } else {
      markup.text += rest.front();
      ++at;
    }
  }
  closeLink();
  // The line breaks of the source around a paragraph are no part of it, but a bullet keeps the indent that tells how
  // deep its list is.
  std::size_t first = markup.text.find_first_not_of(" \n\r\t");
  if (first != std::string::npos && markup.text.compare(first, kBulletMark.size(), kBulletMark) == 0) {
    const std::size_t lineStart = markup.text.find_last_of("\n\r\t", first);
    first = lineStart == std::string::npos ? 0 : lineStart + 1;
  }
  markup.text = first == std::string::npos ? std::string() : markup.text.substr(first);
  markup.text.erase(markup.text.find_last_not_of(" \n\r\t") + 1);
  return markup;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers
