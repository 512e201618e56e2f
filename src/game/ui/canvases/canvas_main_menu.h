#pragma once

#include "game/ui/base/ui_canvas.h"

namespace Glimmet::Pexo {

/// The home screen: the logo, the play button, and the side buttons that apply at the moment.
class CanvasMainMenu : public UICanvas {
 public:
  /// Shows those of the player's theme.
  void SetupParticles() const;

  Ref<Node> darkModeParticles;
  Ref<Node> lightModeParticles;
  Ref<Node> explorerCrown;

 private:
  void EarlyInit() override { SetCanvasIdentity(CanvasName::MainMenu); }
  void OnOpenStart(MenuName menuName) override;
  void OnCloseStart() override;
  static void NoteListMode(bool isExplorer);
};

CanvasMainMenu& AddCanvasMainMenu(Node& parent);

}  // namespace Glimmet::Pexo
