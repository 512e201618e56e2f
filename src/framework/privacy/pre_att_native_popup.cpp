#include "framework/privacy/pre_att_native_popup.h"

#include <cctype>

#include "engine/base/strings/text_util.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/localization/internal_localization.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/device/views/native_popup.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

using Tools::Internal::InternalLocalization;

constexpr std::string_view kGap = "%@";

/// "CONTINUE" becomes "Continue".
std::string ButtonLabel() {
  std::string label = ToLower(InternalLocalization::GetText("ConsentContinue"));
  if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

}  // namespace

std::string PreATTNativePopup::LinkLabelOf(const std::string& title) {
  const size_t first = title.find('#');
  const size_t second = first == std::string::npos ? first : title.find('#', first + 1);
  return second == std::string::npos ? std::string() : title.substr(first + 1, second - first - 1);
}

void PreATTNativePopup::Start() {
  Core::Internal::CoroutineManager::Invoke(ShowAlert());
}

Routine PreATTNativePopup::ShowAlert() {
  const Ref<PreATTNativePopup> self(this);
  co_await NextFrame();
  if (!self) co_return;
  const std::string text = Replace(InternalLocalization::GetText("AcceptPrivacyPolicyToPlay"), kGap,
                                   Core::OstrelData::Instance().ApplicationName);
  const std::string linkLabel = LinkLabelOf(text);
  const std::string title = Replace(text, "#", "");
  const std::string button = ButtonLabel();
  const std::string description = Replace(InternalLocalization::GetText("PressToStartUsingApp"), kGap, button);
  Tools::NativePopup::Prompt(title, description, linkLabel, Core::OstrelData::Instance().PrivacyPolicy,
                             {button, [self] {
                                if (self) self->OnContinueClicked();
                              }});
}

void PreATTNativePopup::OnContinueClicked() {
  CallIfSet(popupCallback);
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy
