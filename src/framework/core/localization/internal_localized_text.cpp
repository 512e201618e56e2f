/*
 * Looks up a text by key, puts the filler of the subclass into its gaps and hands it to the label.
 */
#include "framework/core/localization/internal_localized_text.h"

#include "engine/base/strings/text_util.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/localization/internal_localization.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

constexpr std::string_view kGap = "%@";

}  // namespace

std::string InternalLocalizedText::Filler() const {
  // Replacing the gap with itself leaves the text unchanged.
  return std::string(kGap);
}

void InternalLocalizedText::OnCreate() {
  // A key without a text comes back as "%@", so Filler replaces that too.
  label->SetText(Replace(InternalLocalization::GetText(key), kGap, Filler()));
  Remove();
}

std::string InternalPubLocalizedText::Filler() const {
  return Core::OstrelData::Instance().PublisherName;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
