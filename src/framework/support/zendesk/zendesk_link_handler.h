#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
class FaqController;
class FaqErrorHandler;
}  // namespace Glimmet::Vorn::Ostrel::Tools::Support

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {

/// Stands a short key in for each link address of the shown article, and opens a tapped one: an article of the same
/// help center inside the FAQ, any other web or mail address outside.
class ZendeskLinkHandler : public Component {
 public:
  void Init(FaqErrorHandler* faqErrorHandler);
  /// Forgets the keys of the article shown before.
  void ClearLinks() { linkDictionary.clear(); }
  /// A key of lower-case hexadecimal digits: two, or more once an article has used up the shorter ones.
  std::string AddLink(const std::string& href);
  void HandleLink(const std::string& link);
  bool IsInternalLink(const std::string& link) const;
  /// `IsInternalLink` as it stands now, for work on another thread.
  std::function<bool(const std::string&)> InternalLinkTest() const;
  static int64_t GetArticleId(std::string_view address);

  /// The help center's base address; the controller sets it when the help desk has answered.
  std::string baseUrl;

 private:
  void Start() override;

  Ref<FaqController> faqController;
  FaqErrorHandler* faqErrorHandler = nullptr;
  std::string knowledgeBaseSuffix = "knowledge/";
  std::string hcBaseSuffix = "hc/";
  std::map<std::string, std::string, std::less<>> linkDictionary;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers
