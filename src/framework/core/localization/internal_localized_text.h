#pragma once

#include <string>

#include "engine/ui/label.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// Gives a label one of the framework's own texts when it is created, and then removes itself.
class InternalLocalizedText : public Component {
 public:
  InternalLocalizedText(Ref<Label> label, std::string key) : label(std::move(label)), key(std::move(key)) {}

 private:
  /// What each "%@" in the text becomes.
  virtual std::string Filler() const;
  void OnCreate() override;

  Ref<Label> label;
  std::string key;
};

/// The same, dropping each "%@".
class InternalPrivacyLocalizedText final : public InternalLocalizedText {
 public:
  using InternalLocalizedText::InternalLocalizedText;

 private:
  std::string Filler() const override { return {}; }
};

/// The same, with the publisher's name for each "%@".
class InternalPubLocalizedText final : public InternalLocalizedText {
 public:
  using InternalLocalizedText::InternalLocalizedText;

 private:
  std::string Filler() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
