/*
 * Builds a mailto link from three escaped fields and has the platform open it.
 */
#include "framework/support/base_mail_sender.h"

#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/net/url_opener.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

void BaseMailSender::SendMail(std::string_view email, std::string_view subject, std::string_view body) {
  UrlOpener::Open(fmt::format("mailto:{}?subject={}&body={}", EscapeURL(email), EscapeURL(subject), EscapeURL(body)));
}

std::string BaseMailSender::EscapeURL(std::string_view text) {
  // A mail link takes "+" literally, so "a b" has to end as "a%20b".
  return Replace(Url::Escape(text), "+", "%20");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
