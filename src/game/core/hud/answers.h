#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "game/ui/base/ui_element.h"

namespace Glimmet::Pexo {

/// One slot of the found-difference bar.
class Answer : public Component {
 public:
  /// The check that pops in when the slot's find is counted. It has an image.
  Ref<Node> trueIcon;
};

/// The found-difference bar: a slot for each difference of the level, and the count as text.
class Answers : public UIElement {
 public:
  void Init() override;
  /// Builds empty slots for the active level.
  void Reset() override;

  /// Fills the slot of the find that had `differenceCount` finds before it. Only the last slot uses `callback`, which
  /// follows the all-found sequence.
  void FindAnswer(int differenceCount, Callback callback = {});
  /// Makes all rings glow, and orders them for the all-found sequence.
  void ColorAllCircles();

  /// The slots, in the order in which they fill.
  std::vector<Ref<Node>> answerTransforms;

 private:
  friend Answers& AddAnswers(Node& parent, const Place& place);

  void FitSlots() const;
  void ShowCount(int count);
  Routine OrderAndColorCircles();
  Routine PlayAllFound(Callback callback);
  void PulseSlot(int slot, float seconds) const;

  /// The pill, which is as wide as its contents.
  Ref<Node> bar;
  Ref<Node> answerParent;
  Ref<Node> regularAnswer;
  Ref<Label> progressText;
  int answerCount = 0;
  int shownCount = 0;
  /// From left to right.
  std::vector<Ref<Node>> orderedOriginalCircles;
  std::vector<Ref<Node>> orderedAlternativeCircles;
  Color defaultColor;
  Color activeColor;
};

/// The bar is centred in `place`, and never wider.
Answers& AddAnswers(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
