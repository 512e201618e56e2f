/*
 * Replaces the base canvas's opening and closing with a fade of the whole content through its
 * `CanvasGroup`, and builds the dim, the card and the arrow. `fade` holds the latest tween, and a
 * new fade kills the one before it, so that two never pull at the alpha together. The caller's
 * callback is tied to the kill as well as to the completion, so a caller is answered even if its
 * fade is overtaken.
 */
#include "game/ui/canvases/canvas_tutorial.h"

#include "engine/ui/ui_tweens.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kFadeSeconds = 0.5f;
/// How far across its art the arrow's tip lies, white edge included.
constexpr float kArrowTipShare = 0.97f;

}  // namespace

void CanvasTutorial::Open(MenuName /*menuName*/, Callback /*onContentEnabled*/, Callback callback) {
  SetContentActive(true);
  content->Require<CanvasGroup>().SetAlpha(0);
  FadeTo(1, callback).OnComplete(callback);
}

void CanvasTutorial::Close(Callback callback) {
  isWanted = false;
  // Hiding the content is left to the completion alone. A close that `Open` overtakes still
  // answers its caller, but does not switch off what has just been opened.
  FadeTo(0, callback).OnComplete([this, callback] {
    SetContentActive(false);
    CallIfSet(callback);
  });
}

Tween CanvasTutorial::FadeTo(float alpha, const Callback& onOvertaken) {
  const Tween next =
      TweenAlpha(content->Require<CanvasGroup>(), alpha, kFadeSeconds).Ease(Ease::OutSine).OnKill(onOvertaken);
  // The new tween is stored before the old one is killed, as the kill can run the old callback,
  // and a fade started from there must find the new tween to replace.
  std::exchange(fade, next).Kill();
  return next;
}

CanvasTutorial& AddCanvasTutorial(Node& parent) {
  auto& canvas = AddScreen<CanvasTutorial>(parent, "Tutorial", SortingOrder::kTutorial);
  AddDim(*canvas.content);
  canvas.textHolder = AddCard(*canvas.content, "TextHolder", Place::Center({920, 250}), 56);
  AddThemedLabel(*canvas.textHolder, "Text", Place::Stretch(Insets::Symmetric(52, 24)), UIFont::ExtraBold54,
                 Palette::kText);
  canvas.arrow = AddRect(*canvas.content, "Arrow", Place::Center(Vec2(0)));
  // The arrow's own point is the tip of the art, which points right.
  AddArt(*canvas.arrow, "Graphic", Place::Center({120, 100}).WithPivot({kArrowTipShare, 0.5f}), "arrow");
  return canvas;
}

}  // namespace Glimmet::Pexo
