#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/base/ui_element.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Pexo {

/// What canvases and popups share: content that is active only while they show, and the parts found below them.
class UIScreen : public Component {
 public:
  /// These two throw for a name that this screen does not have.
  UIButton& Button(ButtonName name) const;
  Node& Element(UIElementName name) const;
  /// Null for a name that this screen does not have, or whose button is gone.
  UIButton* FindButton(ButtonName name) const;

  /// Set by the builder.
  Ref<Node> content;
  std::map<UIElementName, Ref<Node>> uiElements;
  /// Filled when the screen is initialised.
  std::map<ButtonName, Ref<UIButton>> buttons;

 protected:
  /// Sets the identity, and makes whatever else must exist before the parts are registered.
  virtual void EarlyInit() = 0;

  /// `EarlyInit`, then hides the content and initialises every button and element.
  void InitParts();
  void ResetParts() const;
  void StartShines() const;
  void StopShines() const;

 private:
  std::vector<Ref<UIButton>> allButtons;
  std::vector<Ref<UIElement>> allElements;
};

}  // namespace Glimmet::Pexo
