#pragma once

#include <vector>

#include "engine/base/listener.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "framework/device/media/base_cross_promotion_manager.h"

namespace Glimmet {
class Node;
}

namespace Glimmet::Vorn::Ostrel {

/// A row's button: its one click listener is the one that the row set last.
class CrossPromotionButton : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent& /*event*/) override { CallIfSet(action); }

  Callback action;
};

/// One row of the list: what the item's status lets the player do, download or collect.
class CrossPromotionField : public Component {
 public:
  void Fill(const CrossPromotionItem& item);

  Ref<Node> iconImage;
  Ref<Node> titleText;
  Ref<Node> rewardText;
  Ref<CrossPromotionButton> downloadButton;
  Ref<Node> downloadButtonObject;
  Ref<CrossPromotionButton> collectButton;
  Ref<Node> collectButtonObject;
  Ref<Node> itemCollectedSign;
};

/// The list of the publisher's other applications, where a template carries it. It refreshes every second, also while
/// the game is paused, so a return from the store shows an install.
class CrossPromotionUISetter : public Component {
 public:
  static constexpr std::string_view kListTemplate = "Ostrel.CrossPromotionList";
  static constexpr std::string_view kRowTemplate = "Ostrel.CrossPromotionRow";

  static void RegisterTemplates();

  Ref<Node> crossPromotionLayoutTransform;

 private:
  void Start() override;
  void OnDestroy() override;
  void Refresh(float elapsed);

  std::vector<CrossPromotionItem> crossPromotionList;
  std::vector<Ref<CrossPromotionField>> crossPromotionFields;
  Listener<float> refresh;
};

}  // namespace Glimmet::Vorn::Ostrel
