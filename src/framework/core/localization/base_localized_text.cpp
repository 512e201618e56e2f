/*
 * Registers SetText with Localization under its key, when automatic updates are on, and takes it
 * off on destruction, so that no later language change calls a destroyed component.
 */
#include "framework/core/localization/base_localized_text.h"

#include "framework/core/config/developer_data.h"
#include "framework/core/localization/localization.h"

namespace Glimmet::Vorn::Ostrel::Tools {

void BaseLocalizedText::OnCreate() {
  SetText(Localization::GetText(key));
  if (!Core::DeveloperData::Instance().AutoLocalization) return Remove();
  Localization::AddListener(key, Bind<&BaseLocalizedText::SetText>(this));
}

void BaseLocalizedText::OnDestroy() {
  Localization::RemoveListener(key, Bind<&BaseLocalizedText::SetText>(this));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
