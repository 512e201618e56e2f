#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Ties a label to a key of the game's tables. It sets the text when it is created, and again after each change of
/// language; with `DeveloperData::AutoLocalization` off it sets the text once and removes itself.
class BaseLocalizedText : public Component {
 public:
  virtual void SetText(const std::string& value) = 0;
  virtual std::string GetText() const = 0;

  const std::string& Key() const { return key; }

 protected:
  explicit BaseLocalizedText(std::string key) : key(std::move(key)) {}

  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::string key;
};

/// The same, holding the text component that it drives.
template <class T>
class BaseLocalizedTextOf : public BaseLocalizedText {
 public:
  BaseLocalizedTextOf(Ref<T> text, std::string key) : BaseLocalizedText(std::move(key)), text(std::move(text)) {}

 protected:
  Ref<T> text;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
