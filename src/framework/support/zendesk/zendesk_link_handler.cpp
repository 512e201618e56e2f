/*
 * Swaps link addresses for short random keys and later turns a tapped key back into its address to
 * open it. `AddLink` fills `linkDictionary`, `HandleLink` reads it, and `Init` empties it, so a
 * key works only until the next clearing. A tapped address is tested against the help center first
 * and against the permitted outside schemes second, since an internal web address would pass both
 * tests.
 */
#include "framework/support/zendesk/zendesk_link_handler.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/net/url_opener.h"
#include "engine/scene/node.h"
#include "framework/core/log/log.h"
#include "framework/support/faq/faq_controller.h"
#include "framework/support/faq/faq_error_handler.h"
#include "framework/support/faq/faq_help_center.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers {
namespace {

/// The only kinds of address that an article may open outside the FAQ.
bool MayOpenOutside(const std::string& address) {
  const std::string lowered = ToLower(address);
  return lowered.starts_with("http://") || lowered.starts_with("https://") || lowered.starts_with("mailto:");
}

/// The host and its port.
std::string HostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  return std::string(url.substr(0, url.find_first_of("/?#")));
}

}  // namespace

void ZendeskLinkHandler::Start() {
  faqController = GetNode().Get<FaqController>();
}

// The error handler is kept as a bare pointer and not owned; null is accepted, as `HandleLink`
// checks it before use.
void ZendeskLinkHandler::Init(FaqErrorHandler* errorHandler) {
  faqErrorHandler = errorHandler;
  linkDictionary.clear();
}

std::string ZendeskLinkHandler::AddLink(const std::string& href) {
  // Two hexadecimal digits give 256 keys; an article with more links gets longer keys instead of waiting for a free
  // one.
  // Keys are only forgotten all together, so the shorter lengths are full when the table holds as many as they give.
  std::size_t length = 2;
  std::size_t shorter = 0;
  // Each digit carries 4 bits: 2 digits give 256 keys, 3 give 4096. The 257th link therefore gets
  // 3 digits, and the one after 4352 (256 + 4096) gets 4.
  const auto capacity = [](std::size_t digits) { return std::size_t{1} << (4 * digits); };
  while (length < 16 && linkDictionary.size() >= shorter + capacity(length)) shorter += capacity(length++);
  std::string key;
  do {
    // Zero padding makes the text 32 digits long, so the cut yields exactly `length` digits even
    // for small random values.
    key = fmt::format("{:016x}{:016x}", Random::Bits(), Random::Bits()).substr(0, length);
  } while (linkDictionary.contains(key));
  linkDictionary[key] = href;
  return key;
}

bool ZendeskLinkHandler::IsInternalLink(const std::string& link) const {
  return InternalLinkTest()(link);
}

std::function<bool(const std::string&)> ZendeskLinkHandler::InternalLinkTest() const {
  if (baseUrl.empty() || knowledgeBaseSuffix.empty() || hcBaseSuffix.empty()) {
    return [](const std::string&) { return false; };
  }
  const std::string host = ToUpper(HostOf(baseUrl)) + "/";
  // The captured strings are copies, so the test needs nothing from the handler later and misses
  // changes to `baseUrl`.
  return [knowledge = host + ToUpper(knowledgeBaseSuffix), hc = host + ToUpper(hcBaseSuffix)](const std::string& link) {
    const std::string upper = ToUpper(link);
    return !link.empty() && (Contains(upper, knowledge) || Contains(upper, hc));
  };
}

int64_t ZendeskLinkHandler::GetArticleId(std::string_view address) {
  if (!Contains(ToUpper(address), "ARTICLES")) return 0;
  // Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0 and keeps the whole address. A
  // last part "123-title" yields 123, "12a" yields 0.
  std::string_view last = address.substr(address.rfind('/') + 1);
  last = last.substr(0, last.find('-'));
  int64_t id = 0;
  const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), id);
  return error == std::errc() && end == last.data() + last.size() ? id : 0;
}

void ZendeskLinkHandler::HandleLink(const std::string& link) {
  try {
    const auto found = linkDictionary.find(link);
    if (found == linkDictionary.end()) return;
    // A copy stays valid even if the table is cleared during the opening.
    const std::string address = found->second;
    if (IsInternalLink(address)) {
      faqController->UIController().HelpCenter().LoadIndividualArticle(GetArticleId(address), "");
    } else if (MayOpenOutside(address)) {
      UrlOpener::Open(address);
    } else {
      Core::Log::Warning(Core::Internal::Tag::FAQ, "An article's link of an unknown kind is not opened: " + address);
    }
  } catch (const std::exception& error) {
    Core::Log::Error(Core::Internal::Tag::FAQ, error.what());
    if (faqErrorHandler) faqErrorHandler->HandleError(false);
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk::Helpers
