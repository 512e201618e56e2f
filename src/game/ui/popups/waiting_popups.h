#pragma once

/// The popups that close themselves once what the player waits for has come.

#include "engine/ui/image.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

class WaitingPopup : public UIPopup {
 protected:
  virtual bool IsWaitOver() const = 0;
  /// Over the fail popup, that one comes back; otherwise the whole stack closes.
  virtual void Leave() const;

 private:
  void OnOpenComplete(Callback callback) override;
  void OnCloseStart() override { waiting.Stop(); }
  Routine Wait();

  RoutineHandle waiting;
};

class PopupNoInternet : public WaitingPopup {
  void EarlyInit() override { SetPopupIdentity(PopupName::NoInternet, CanvasName::BackgroundClosable); }
  bool IsWaitOver() const override;
};

/// One whose picture goes with the palette's variant.
class LoadingPopup : public WaitingPopup {
 public:
  Ref<Image> icon;
  Sprite v1Icon;
  Sprite v2Icon;

 protected:
  void InitAs(PopupName name);
};

class PopupAdLoading : public LoadingPopup {
  void EarlyInit() override { InitAs(PopupName::AdLoading); }
  bool IsWaitOver() const override;
};

class PopupLevelLoading : public LoadingPopup {
  void EarlyInit() override { InitAs(PopupName::LevelLoading); }
  bool IsWaitOver() const override;
  void Leave() const override;
};

PopupNoInternet& AddPopupNoInternet(Node& parent);
PopupAdLoading& AddPopupAdLoading(Node& parent);
PopupLevelLoading& AddPopupLevelLoading(Node& parent);

}  // namespace Glimmet::Pexo
