#pragma once

/// The records that the help-desk service answers with, named as the service names them, and the wrapped answer that
/// every request delivers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {

struct ZendeskSettings {
  bool helpCenterEnabled = false;
  /// The help center's own locale, in which every FAQ request is made.
  std::string helpCenterLocale;
  /// "anonymous" or "jwt".
  std::string authentication = "anonymous";
  bool conversationsEnabled = false;
};

struct ZendeskUser {
  int64_t id = 0;
  std::string name;
};

struct ZendeskCategory {
  int64_t id = 0;
  std::string name;
};

struct ZendeskSection {
  int64_t id = 0;
  int64_t category_id = 0;
  std::string name;
};

struct ZendeskArticle {
  int64_t id = 0;
  int64_t author_id = 0;
  int64_t section_id = 0;
  std::string title;
  /// HTML.
  std::string body;
  std::string locale;
  std::string html_url;
  /// Filled in by the program from the users of the answer.
  std::optional<ZendeskUser> author;
};

struct ZendeskArticles {
  std::vector<ZendeskArticle> articles;
  std::vector<ZendeskUser> users;
};

struct ZendeskErrorRecord {
  std::string reason;
};

template <class T>
struct ZendeskResponse {
  bool isError = false;
  ZendeskErrorRecord error;
  T result{};

  static ZendeskResponse Failure(std::string reason) { return {.isError = true, .error = {std::move(reason)}}; }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
