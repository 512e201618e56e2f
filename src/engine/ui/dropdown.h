#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Glimmet {

/// A choice of one among several texts. It shows the chosen one in its caption; a tap opens a scrolling list of them
/// all, in front of everything else. `AddDropdown` builds the whole arrangement.
class Dropdown : public UiComponent, public PointerClickHandler {
 public:
  /// The list is drawn in the caption's format and colour, on `listColor`.
  Dropdown(Ref<Label> caption, Color listColor) : caption(std::move(caption)), listColor(listColor) {}
  /// A copy has no listeners.
  Dropdown(const Dropdown& original);

  const std::vector<std::string>& Options() const { return options; }
  /// Chooses the first one, without telling the listeners. Every option can be chosen again.
  void SetOptions(std::vector<std::string> texts);
  /// An option that cannot be chosen is listed dimmed and takes no taps.
  void SetOptionInteractable(int position, bool interactable);
  bool IsOptionInteractable(int position) const;

  /// The position of the chosen option.
  int Value() const { return value; }
  /// Kept inside the list.
  void SetValue(int position);

  void OnPointerClick(const PointerEvent& event) override;

  Event<int> OnValueChanged;

 protected:
  void OnDisable() override;

 private:
  Place ListPlace() const;
  void AddRow(Node& content, int position);
  void CloseList();
  void ShowChoice() const;

  Ref<Label> caption;
  Color listColor;
  std::vector<std::string> options;
  std::vector<int> disabledOptions;
  int value = 0;
  Ref<Node> list;
};

}  // namespace Glimmet
