/*
 * Opens and closes a screen by running all its transitions and finishing once the last has
 * reported back. `isWanted` holds the latest request, so an opening or closing that was overtaken
 * by its opposite skips its final steps but still calls its callback.
 */
#include "game/ui/base/ui_canvas.h"

#include <algorithm>

#include "engine/base/callbacks.h"

namespace Glimmet::Pexo {

void UICanvas::Init() {
  InitParts();
  transitions = GetNode().GetAllInChildren<UITransition>(Inactive::Include);
  for (const auto& transition : transitions) transition->Init();
}

void UICanvas::Open(MenuName menuName, Callback onContentEnabled, Callback callback) {
  // A closing that is cut short never gets to empty the list.
  if (!isWanted && content->IsActiveSelf()) ClearExceptions();
  OnOpenStart(menuName);
  SetContentActive(true);
  CallIfSet(onContentEnabled);

  const Callback entered = AfterAll(transitions.size(), [this, callback = std::move(callback)] {
    // `Close` was called while the transitions were entering, so the shines must not start.
    if (!isWanted) return CallIfSet(callback);
    OnOpenComplete([this, callback] {
      StartShines();
      CallIfSet(callback);
    });
  });
  for (const auto& transition : transitions) transition->Enter(1, exceptions, entered);
}

void UICanvas::Close(Callback callback) {
  isWanted = false;
  OnCloseStart();

  // `once` goes to `OnCloseComplete` and is also called at the end, so the caller is told even if
  // the screen was reopened; the wrapper keeps that to a single call.
  const Callback exited = AfterAll(transitions.size(), [this, once = Once(std::move(callback))] {
    if (!isWanted) {
      ClearExceptions();
      StopShines();
      content->SetActive(false);
      OnCloseComplete(once);
    }
    once();
  });
  for (const auto& transition : transitions) transition->Exit(exited);
}

void UICanvas::SetContentActive(bool active) {
  isWanted = active;
  content->SetActive(active);
}

void UICanvas::AddOpenException(Ref<UITransition> exception) {
  exceptions.push_back(std::move(exception));
}

void UICanvas::HoldBackButtons() {
  for (const auto& [name, button] : buttons) AddOpenException(button->GetUITransition());
}

void UICanvas::HoldBackElements() {
  for (const auto& [name, element] : uiElements) AddOpenException(element->Get<UITransition>());
}

void UICanvas::RemoveOpenException(const Ref<UITransition>& exception) {
  // Removes one entry at most: a transition that was added twice is still held back. One that is
  // not listed is ignored.
  const auto first = std::ranges::find(exceptions, exception);
  if (first != exceptions.end()) exceptions.erase(first);
}

}  // namespace Glimmet::Pexo
