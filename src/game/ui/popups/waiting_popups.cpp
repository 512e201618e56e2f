/*
 * Builds the popups that wait for a connection, an ad or a level, and runs the wait they share.
 * Once a popup has finished opening, WaitingPopup polls IsWaitOver in a routine and calls Leave
 * when it turns true; the start of closing stops the routine. A new popup of this kind supplies
 * the condition and, if the usual way out does not fit, its own Leave.
 */
#include "game/ui/popups/waiting_popups.h"

#include "engine/render/sprites.h"
#include "game/core/config/game_data.h"
#include "game/core/system/internet_checker.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/services/sdk_manager.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/controls/animation_three_dots.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

/// `name` is also the key of its title.
template <class Popup>
Popup& AddLoadingPopup(Node& parent, const std::string& name, const std::string& art) {
  // For "AdLoading" the message key is "AdLoadingContent", and the art "art_ad_loading" needs a
  // second sprite, "art_ad_loading_v2".
  auto& popup = AddScreen<Popup>(parent, name, SortingOrder::kPopup);
  PopupSheet sheet(popup);
  popup.icon = sheet.AddHeading(art, name);
  popup.v1Icon = Sprites::Get(art);
  popup.v2Icon = Sprites::Get(art + "_v2");
  sheet.AddMessage(name + "Content");

  Node& pill = AddPanel(sheet.Card(), "Progress", sheet.Next({420, 104}, 24), 52, Palette::kWell).GetNode();
  // Set from the left, so that the word stands still while its dots grow.
  Label& dots = AddThemedLabel(pill, "Dots", Place::Stretch({.left = 86}), UIFont::ExtraBold48, Palette::kAccent,
                               Alignment::Left);
  dots.GetNode().Add<AnimationThreeDots>();
  sheet.AddCloseButton();
  return popup;
}

}  // namespace

void WaitingPopup::OnOpenComplete(Callback /*callback*/) {
  // Stopping the earlier routine first keeps two waits from running at once and closing twice.
  waiting.Stop();
  waiting = StartRoutine(Wait());
}

Routine WaitingPopup::Wait() {
  // The opening has not been reported to the manager yet.
  co_await NextFrame();
  co_await WaitUntil([this] { return IsWaitOver(); });
  // A popup that is already on its way out must not ask the manager to close again.
  if (!*IsPopupClosing) Leave();
}

void WaitingPopup::Leave() const {
  UIManager& ui = *UIManager::Instance;
  // The fail popup still counts as the active one while this popup lies over it as its child.
  if (ui.activePopup == PopupName::Fail) {
    ui.CloseChildPopupBySystem(ButtonName::PopupClose);
  } else {
    ui.CloseActivePopupBySystem();
  }
}

bool PopupNoInternet::IsWaitOver() const {
  return InternetChecker::Instance->isConnected;
}

void LoadingPopup::InitAs(PopupName name) {
  SetPopupIdentity(name, CanvasName::BackgroundClosable);
  // The icon and both sprites are set by AddLoadingPopup after AddScreen returns, so this has to
  // run later than that. With a version other than 1 or 2 the heading's picture stays.
  if (*GameData::PEXO_color_version == 1) icon->SetSprite(v1Icon);
  if (*GameData::PEXO_color_version == 2) icon->SetSprite(v2Icon);
}

bool PopupAdLoading::IsWaitOver() const {
  return SDKManager::Advertisement::Rewarded::IsReady();
}

bool PopupLevelLoading::IsWaitOver() const {
  return LevelCreateMechanism::Instance->GetCurrentLevelStatus(GameMode::Regular) == LevelStatus::Ready;
}

void PopupLevelLoading::Leave() const {
  // Unlike the base class, this makes no exception for the fail popup.
  UIManager::Instance->CloseActivePopupBySystem();
}

PopupNoInternet& AddPopupNoInternet(Node& parent) {
  auto& popup = AddScreen<PopupNoInternet>(parent, "NoInternet", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_no_internet", "NoInternet");
  sheet.AddMessage("NoInternetContent");
  sheet.AddAction<ButtonOkay>("Okay", kPrimaryTone, "Okay");
  sheet.AddCloseButton();
  return popup;
}

PopupAdLoading& AddPopupAdLoading(Node& parent) {
  return AddLoadingPopup<PopupAdLoading>(parent, "AdLoading", "art_ad_loading");
}

PopupLevelLoading& AddPopupLevelLoading(Node& parent) {
  return AddLoadingPopup<PopupLevelLoading>(parent, "LevelLoading", "art_level_loading");
}

}  // namespace Glimmet::Pexo
