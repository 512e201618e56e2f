#pragma once

#include <string>

#include "engine/base/listener.h"
#include "engine/ui/label.h"
#include "framework/core/localization/base_localized_text.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Shows a key's text in the label on its node. The tables' markers "\newline" and "/newline" become line breaks.
class LocalizedText : public BaseLocalizedTextOf<Label> {
 public:
  explicit LocalizedText(std::string key) : BaseLocalizedTextOf(nullptr, std::move(key)) {}

  void SetText(const std::string& value) override { GetLabel().SetText(WithLineBreaks(value)); }
  std::string GetText() const override { return GetLabel().Text(); }

 protected:
  static std::string WithLineBreaks(const std::string& value);
  Label& GetLabel() const { return text ? *text : GetNode().Require<Label>(); }
};

/// The same for rich text, where the bare word "newline" breaks the line too.
class LocalizedTMP : public LocalizedText {
 public:
  using LocalizedText::LocalizedText;

  void SetText(const std::string& value) override;

  /// Lines break only at the markers, never at a space.
  bool FixedLineCount = false;
  Callback TextChanged;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
