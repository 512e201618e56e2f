#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

enum class Screen { HelpCenter = 0, ArticleList = 1, Article = 2, Empty = 3 };
enum class ScreenType { HelpCenter = 0, None = 1 };

struct FaqScreen {
  Screen screen = Screen::Empty;
  ScreenType screenType = ScreenType::None;

  static constexpr FaqScreen MyHelpCenter() { return {Screen::HelpCenter, ScreenType::HelpCenter}; }
  static constexpr FaqScreen ArticleListScreen() { return {Screen::ArticleList, ScreenType::HelpCenter}; }
  static constexpr FaqScreen ArticleScreen() { return {Screen::Article, ScreenType::HelpCenter}; }
  static constexpr FaqScreen Empty() { return {Screen::Empty, ScreenType::None}; }
};

/// One entry of the FAQ's back stack.
struct FaqScreenRecord {
  Ref<Node> screenGO;
  FaqScreen faqScreen;
  /// The section's id (`int64_t`) of an article list, the article (`ZendeskArticle`) of an article screen.
  std::any parameter;
  std::optional<std::string> sectionName;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
