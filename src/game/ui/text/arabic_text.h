#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/label.h"

namespace Glimmet::Pexo {

/// Shows right-to-left `Text` in the label on its node in display form, wrapped so that the lines read from the top.
///
/// A label does that by itself for ordinary text; this adds the choice of diacritics and digits. The label follows
/// `Text` and the layout in every frame, and is left alone while neither changes.
class ArabicText : public Component {
 public:
  void FixTextForUI();
  /// Fixes the text in the next frame.
  void FixArabicText() { StartRoutine(FixNextFrame()); }
  /// The same, unless the text and its surroundings are as the last of these two left them.
  void ForceFix();

  std::string Text;
  bool ShowTashkeel = false;
  bool UseHinduNumbers = false;

 private:
  /// What the result depends on.
  struct Snapshot {
    std::string text;
    bool showTashkeel;
    bool useHinduNumbers;
    TextFormat format;
    Vec2 size;
    bool isLabelEnabled;
    Vec2 screenSize;
    std::vector<Ref<RectTransform>> parents;

    bool operator==(const Snapshot&) const = default;
  };

  void Update() override;
  Routine FixNextFrame();
  Snapshot TakeSnapshot() const;

  std::optional<Snapshot> lastFix;
  std::optional<Snapshot> lastDelayedFix;
};

/// A family of these components that can be fixed all at once.
template <class Family>
class ArabicTextOf : public ArabicText {
 public:
  static inline StaticEvent<> FixAll;

  static Routine FixAllNextFrame() {
    co_await NextFrame();
    FixAll.Raise();
  }

 private:
  void OnEnable() override { Subscribe<&ArabicText::FixArabicText>(FixAll); }
};

/// For rich and for plain text.
class ArabicTextMeshPro : public ArabicTextOf<ArabicTextMeshPro> {};
class ArabicTextBasic : public ArabicTextOf<ArabicTextBasic> {};

}  // namespace Glimmet::Pexo
