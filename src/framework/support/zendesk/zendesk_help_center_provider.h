#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {

class ZendeskAuthHandler;
class ZendeskCore;

/// The help center's requests, each run as a routine on this component and answered through its callback. A request
/// without a locale is made in the help center's own locale.
class ZendeskHelpCenterProvider : public Component {
 public:
  template <class T>
  using Callback = std::function<void(const ZendeskResponse<T>&)>;
  using Optional64 = std::optional<int64_t>;

  void Init(const Ref<ZendeskAuthHandler>& authHandler, const Ref<ZendeskCore>& core, const ZendeskSettings& settings);

  void DeleteVote(Callback<bool> callback, int64_t voteId);
  void DownvoteArticle(Callback<bool> callback, int64_t articleId, std::string requestBody);
  void GetArticle(Callback<ZendeskArticle> callback, int64_t id, std::optional<std::string> locale = {});
  void GetArticles(Callback<ZendeskArticles> callback, std::optional<std::string> locale = {},
                   std::string labelNames = {}, std::string include = {}, std::string sortBy = {},
                   std::string sortOrder = {}, Optional64 page = {}, Optional64 perPage = {});
  void GetArticlesByCategoryId(Callback<ZendeskArticles> callback, int64_t categoryId,
                               std::optional<std::string> locale = {}, std::string labelNames = {},
                               std::string include = {}, Optional64 perPage = {});
  void GetArticlesBySectionId(Callback<ZendeskArticles> callback, int64_t sectionId,
                              std::optional<std::string> locale = {}, std::string labelNames = {},
                              std::string include = {}, Optional64 perPage = {});
  void GetArticlesByUserId(Callback<ZendeskArticles> callback, int64_t userId, std::string labelNames = {},
                           std::string include = {}, Optional64 page = {}, Optional64 perPage = {},
                           std::string sortBy = {}, std::string sortOrder = {});
  void GetArticlesIncrementalByDate(Callback<ZendeskArticles> callback, int64_t startTime);
  void GetCategories(Callback<std::vector<ZendeskCategory>> callback, std::optional<std::string> locale = {},
                     std::string sortBy = {}, std::string sortOrder = {});
  void GetSection(Callback<ZendeskSection> callback, int64_t sectionId, std::optional<std::string> locale = {});
  void GetSections(Callback<std::vector<ZendeskSection>> callback, std::optional<std::string> locale = {},
                   Optional64 categoryId = {}, std::string sortBy = {}, std::string sortOrder = {});
  void UpvoteArticle(Callback<bool> callback, int64_t articleId, std::string requestBody);

  /// `locale`, or else the help center's own, as one path segment.
  std::string GetParamLocale(const std::optional<std::string>& locale) const;

 private:
  /// Runs the request and hands the callback what `read` makes of the answer; an answer of the wrong shape is an
  /// error answer.
  template <class T>
  void Send(std::string method, std::string path, std::string body, Callback<T> callback,
            std::function<T(const nlohmann::json&)> read);

  Ref<ZendeskCore> core;
  Ref<ZendeskAuthHandler> authHandler;
  ZendeskSettings settings;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
