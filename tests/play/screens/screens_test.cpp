/*
 * Walks through the game's screens with presses, taps and the back key, and compares the popup,
 * the offered buttons, the visible texts and the stored data after the steps. Each test starts a
 * game of its own, or several, and restarts it where something has to outlast the session. Where
 * the driver's state does not say enough, as with colours or the texts of counters, the test asks
 * the UI manager for the object itself. The order of the steps matters within a test, since each
 * popup or highlight is reached from the one before.
 */
#include <gmock/gmock.h>

#include "engine/base/strings/text_util.h"
#include "engine/net/url_opener.h"
#include "engine/render/camera.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "framework/monetization/fake_mediation.h"
#include "game/core/data/user_data.h"
#include "game/services/sdk_manager.h"
#include "game/ui/buttons/button_language_option.h"
#include "game/ui/buttons/side_buttons.h"
#include "game/ui/controls/settings_toggle.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/popups/popup_coming_soon.h"
#include "game/ui/popups/popup_explorer_stages.h"
#include "game/ui/popups/popup_new_levels.h"
#include "game/ui/popups/popup_welcome_gift.h"
#include "game/ui/popups/waiting_popups.h"
#include "game/ui/theme/color_correction_handler.h"
#include "game/ui/theme/ui_resolver_button.h"
#include "game/ui/theme/ui_resources.h"
#include "play/player.h"
#include "play/screens/two_releases.h"
#include "support/sdk_log.h"

namespace Glimmet::Pexo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = SDKManager::Localization;
using Vorn::Ostrel::Monetization::Internal::FakeMediation;

/// Waits for whatever is moving, and presses the back key.
Player& Back(Player& player) {
  // The first wait keeps the key from landing in the middle of a movement, and the second lets its
  // effect finish, so the state can be read straight from the result.
  return player.Wait(1).Do("key Escape").Wait(1.2);
}

// Compared as a whole list, this also shows that nothing else can be pressed.
std::vector<std::string> Offered() {
  std::vector<std::string> names;
  for (const auto& button : Drive::OfferedButtons()) names.push_back(button.name);
  return names;
}

TEST(Screens, BackStepsThroughTheMainMenusPopups) {
  Player player = Player::BeforeLevel(4);
  player.Press("OpenSettings").Press("PrivacyPolicy");
  EXPECT_THAT(UrlOpener::Opened(), ElementsAre(HasSubstr("privacy")));
  EXPECT_TRUE(player.Sees("v1.0"));
  // Neither button belongs here: this is not iOS, and no level is running.
  EXPECT_FALSE(player.IsOffered("RestorePurchase") || player.IsOffered("Home"));

  player.Press("Language").Do("until popup Language");
  EXPECT_EQ(Back(player).State().popup, "Settings");
  EXPECT_EQ(Back(player).State().popup, "None");
  // With nothing open on the main menu, the back key opens the settings instead of closing
  // something.
  EXPECT_EQ(Back(player).State().popup, "Settings");
  // The corner lies outside the popup, and a tap there closes it as the back key does.
  EXPECT_EQ(player.Tap({10, 10}).Wait(1).State().popup, "None");
}

TEST(Screens, SettingsOnIosAlsoRestorePurchases) {
  Player player = Player::BeforeLevel(4, {"app.platform=IOS"});
  player.Press("OpenSettings").Press("HelpAndSupport");
  // Checked before the press, so that the one call counted below must come from the button.
  EXPECT_THAT(SdkCalls("store", "restore"), testing::IsEmpty());
  player.Press("RestorePurchase").Do("until popup None");
  EXPECT_THAT(SdkCalls("store", "restore"), testing::SizeIs(1)) << "the store is asked to restore";
}

TEST(Screens, SettingsPauseALevelAndLeadHome) {
  Player player = Player::BeforeLevel(4);
  // In a running level the back key opens the settings, which pauses the level.
  EXPECT_EQ(Back(player.Play()).State().status, "LevelPaused");
  EXPECT_FALSE(player.IsOffered("Language"));
  player.Press("Continue").Do("until status Gameplay");
  player.Press("OpenSettings").Press("Home").Do("until status MainMenu");
  EXPECT_THAT(Offered(), testing::UnorderedElementsAre("RegularPlay", "OpenSettings"));
  player.Wait(1);
  EXPECT_TRUE(UIManager::Instance->GetCanvas(CanvasName::Transition).content->IsActiveSelf())
      << "the curtain outlasts the switch and hides the level under the main menu";
}

TEST(Screens, SwitchesTakeEffectAtOnceAndSurviveARestart) {
  // Used before and after the restart, so the same expectations hold for the change itself and for
  // what was stored.
  const auto expectFlipped = [] {
    EXPECT_FALSE(UserData::Sound() || UserData::Music() || UserData::Haptic());
    // The dark theme shows in the camera's background, and the colour-blind switch in the camera
    // having a colour pass.
    EXPECT_LT(Camera::Main()->BackgroundColor().g, 0.2f);
    EXPECT_TRUE(Camera::Main()->ColorPass());
  };
  const auto expectSwitchesOn = [] {
    for (const ButtonName name : {ButtonName::SettingsDarkMode, ButtonName::SettingsColorBlind}) {
      const SettingsToggle& toggle =
          *UIManager::Instance->GetUIButtonFromPopup(PopupName::Settings, name).settingsToggle;
      // A switch that is on has its knob at the right-hand stop given by onPosX, an empty outline
      // and a full fill.
      EXPECT_EQ(RectOf(*toggle.circle).AnchoredPosition(), Vec2(toggle.onPosX, 0)) << EnumName(name);
      EXPECT_EQ(toggle.outline->FillAmount(), 0) << EnumName(name);
      EXPECT_EQ(toggle.fill->FillAmount(), 1) << EnumName(name);
    }
  };
  Player player = Player::BeforeLevel(4);
  player.Press("OpenSettings");
  for (const char* name : {"Sound", "Music", "Haptic", "DarkMode", "ColorBlind"}) {
    // One press each turns the first three off and the last two on, as a new player starts with
    // the opposite.
    player.Press(std::string("Settings") + name);
  }
  // No wait comes before this: the values and the camera have to change with the press, while the
  // knobs take a moment.
  expectFlipped();
  // The knobs slide over as they are pressed.
  player.Wait(0.5);
  expectSwitchesOn();
  player.Restart().Do("until status MainMenu");
  expectFlipped();
  // And show what is stored when the settings open again.
  player.Press("OpenSettings").Wait(1);
  expectSwitchesOn();
}

TEST(Screens, ADarkThemeReachesHiddenScreensAndKeepsASwitchedOffLook) {
  Player player = Player::AtLevel(4);
  // Leaving a level for the menu keeps its gameplay screen built but hidden, which the second half
  // of the test needs.
  player.Press("OpenSettings").Press("Home").Do("until status MainMenu");
  UIManager& ui = *UIManager::Instance;
  const auto expectLook = [](const UIButton& button, ButtonLook look) {
    // The expected colour comes from the button's own resolver, so it follows the theme in force
    // and no colour is written down here.
    const auto& resolver = button.center->GetNode().Require<UIResolverButton>();
    EXPECT_EQ(button.center->GetColor(), resolver.ColorFor(look)) << EnumName(button.GetButtonName());
  };
  // The sound goes off before the theme changes, so the change has to repaint a button that is not
  // in its normal look.
  player.Press("OpenSettings").Press("SettingsSound").Press("SettingsDarkMode");
  ASSERT_TRUE(UserData::DarkMode());
  expectLook(ui.GetUIButtonFromPopup(PopupName::Settings, ButtonName::SettingsSound), ButtonLook::SwitchedOff);
  expectLook(ui.GetUIButtonFromPopup(PopupName::Settings, ButtonName::SettingsMusic), ButtonLook::Normal);

  // The gameplay screen, shown before in the light theme, was hidden while the theme changed.
  player.Press("PopupClose").Play();
  int themed = 0;
  for (const CanvasName name : {CanvasName::Gameplay, CanvasName::BottomArea}) {
    for (const auto& resolver : ui.GetCanvas(name).GetNode().GetAllInChildren<UIResolver>()) {
      const auto image = resolver->GetNode().Get<Image>();
      // Passed over are resolvers that prove nothing about colour: those without an image, those
      // that swap a sprite, and those with one colour for both themes.
      if (!image || resolver->lightModeSprite || resolver->lightModeColor == resolver->darkModeColor) continue;
      EXPECT_EQ(image->GetColor(), UIResources::Instance->ColorOf({resolver->lightModeColor, resolver->darkModeColor}))
          << resolver->GetNode().Name();
      ++themed;
    }
  }
  // Without this the test would also pass if the loop had skipped everything.
  EXPECT_GT(themed, 0);
}

TEST(Screens, TheMainMenuLogoAndTheWaitingPicturesFollowTheRemotePalette) {
  /// The logo's picture, and whether both loading popups show their second variant.
  const auto picturesIn = [](std::string_view version) -> std::pair<std::string, bool> {
    // The palette is a remote value, so each version gets a start of its own.
    Player player({fmt::format("backend.remote_config.PEXO_color_version={}", version)});
    player.Do("step 1").Do("put PEXO_RegularLevel 3").Do("until status MainMenu");
    const auto& adLoading = UIManager::Instance->GetPopup<PopupAdLoading>(PopupName::AdLoading);
    const auto& levelLoading = UIManager::Instance->GetPopup<PopupLevelLoading>(PopupName::LevelLoading);
    // Both popups have to show the second picture; one alone gives false.
    const bool waitsInV2 = adLoading.icon->GetSprite() == Sprites::Get("art_ad_loading_v2") &&
                           levelLoading.icon->GetSprite() == Sprites::Get("art_level_loading_v2");
    const Node& menu = UIManager::Instance->GetCanvas(CanvasName::MainMenu).GetNode();
    for (const auto& image : menu.GetAllInChildren<Image>()) {
      if (image->GetNode().Name() != "Logo") continue;
      for (const char* name : {"logo", "logo_v2"}) {
        if (image->GetSprite() == Sprites::Get(name)) return {name, waitsInV2};
      }
    }
    // An empty name matches none of the expected pairs, so a missing logo or an unknown picture
    // fails the comparison.
    return {"", waitsInV2};
  };
  using Pictures = std::pair<std::string, bool>;
  EXPECT_EQ(picturesIn("0"), Pictures("logo", false));
  // Version 1 still has the first pictures; of the three versions tried, 2 is the one that changes
  // them.
  EXPECT_EQ(picturesIn("1"), Pictures("logo", false));
  EXPECT_EQ(picturesIn("2"), Pictures("logo_v2", true));
}

TEST(Screens, ATestersPreviewOfAVisionShowsUntilTheColourBlindSwitchTakesOver) {
  Player player = Player::BeforeLevel(4);
  // Reads the camera at each call, since the pass comes and goes during the test.
  const auto pass = [] { return Camera::Main()->ColorPass(); };
  ColorCorrectionHandler::Instance->SetTestProfile(VisionTypeNames::Achromatopsia);
  ASSERT_TRUE(pass());
  EXPECT_EQ(pass()->rows[0], pass()->rows[2]) << "every channel shows the same brightness";

  player.Press("OpenSettings").Press("SettingsColorBlind");
  const std::optional<ColorMatrix> corrected = pass();
  // The switch replaces the preview with the correction, whose rows differ from each other.
  EXPECT_TRUE(corrected && corrected->rows[0] != corrected->rows[2]);
  player.Press("SettingsColorBlind");
  // Switching off leaves no pass at all; the tester's preview does not come back.
  EXPECT_FALSE(pass());
  ColorCorrectionHandler::Instance->SetTestProfile(VisionTypeNames::Protanopia);
  EXPECT_TRUE(pass());
  EXPECT_EQ(player.Press("SettingsColorBlind").State().popup, "Settings");
  // The correction is the same matrix as before, so the second preview has left no trace in it.
  EXPECT_EQ(pass(), corrected);
}

TEST(Screens, ALanguageIsPreviewedThenAppliedAndKept) {
  Player player = Player::BeforeLevel(4);
  // Select without a new choice keeps the language and goes back to the settings.
  player.Press("OpenSettings").Press("Language").Press("Select").Do("until popup Settings");

  // A choice left without Select is forgotten: the list opens on the language in force alone.
  player.Press("Language").Press("LanguageOption#2").Press("PopupClose").Do("until popup Settings");
  player.Press("Language").Wait(0.5);
  std::vector<bool> checked;
  for (const auto& option :
       UIManager::Instance->GetPopup(PopupName::Language).GetNode().GetAllInChildren<ButtonLanguageOption>()) {
    checked.push_back(option->checkCircle->IsActiveSelf());
  }
  // The list has ten entries, and the mark is on the first, not on the one touched before the
  // popup was closed.
  EXPECT_THAT(checked, ElementsAre(true, false, false, false, false, false, false, false, false, false));

  player.Press("LanguageOption#2");
  // During the preview the popup is already in German while another text on the screen is still in
  // English.
  EXPECT_TRUE(player.Sees("Sprache") && player.Sees("Auswählen") && player.Sees("Spot the difference"));
  // A changed language closes the settings too, whereas an unchanged one returned to them.
  player.Press("Select").Do("until popup None").Wait(2);
  EXPECT_TRUE(player.Sees("Finde die Unterschiede"));
  player.Restart().Press("OpenSettings").Wait(1);
  EXPECT_TRUE(player.Sees("Einstellungen"));
}

TEST(Screens, TheFailPopupMustBeAnsweredAndComesBackAfterAWait) {
  Player player = Player::BeforeLevel(4);
  // A level starts with three lives, so three misses end it.
  player.Play().Miss(3).Do("until popup Fail");
  // Its buttons take their texts each time it opens.
  EXPECT_THAT(
      Drive::VisibleLabels(),
      Contains(testing::Field(&Drive::LabelState::text, HasSubstr(Replace(Texts::GetText("GetXXLives"), "XX", "3")))));
  // Neither the back key nor a tap beside it closes this popup, which has to be answered with a
  // button.
  EXPECT_EQ(Back(player).Tap({10, 10}).Wait(1).State().popup, "Fail");

  // The six seconds give the game time to notice that the connection is gone, so the press meets
  // the notice instead of an ad.
  player.Do("network off").Wait(6).Press("Get3Lives").Do("until popup NoInternet");
  EXPECT_EQ(Back(player).State().popup, "Fail");
  // Leaving the notice by the back key must not use the button up: a second press brings the
  // notice again.
  EXPECT_EQ(player.Press("Get3Lives").Wait(3).State().popup, "NoInternet");
  // Here nothing is pressed: the connection's return closes the notice, and the fail popup shows
  // again by itself.
  player.Do("network on").Do("until popup Fail");

  player.Press("Restart").Do("until status Gameplay");
  // Restarting fills the lives up again, so another three misses are needed for the next fail.
  EXPECT_EQ(player.State().lives, 3);
  player.Miss(3).Press("HomeOnlyText").Do("until status MainMenu");
}

TEST(Screens, EveryAdButtonAnswersWithTheWaitWhenNoAdIsServed) {
  // The fake is registered and scripted before the player exists, so it is in place when the game
  // starts.
  FakeMediation::Register();
  FakeMediation::script->servesRewarded = false;
  // The mediation SDK has no fill either, for the adapter that the game registers at its start.
  Player player =
      Player::AtLevel(3, {"backend.remote_config.PEXO_start_pack_hint_amount=0", "sdk.mediation.fail=load"});
  // A change of the connection makes the game ask whether an ad is ready.
  player.Do("network off").Wait(6).Do("network on").Wait(6);
  // One press has to lead to the waiting popup, and the back key from there to whatever lay below
  // the button.
  const auto expectWait = [&](std::string_view button, std::string_view popupBelow) {
    EXPECT_EQ(player.Press(button).Wait(2).State().popup, "AdLoading") << button;
    EXPECT_EQ(Back(player).State().popup, popupBelow) << button;
  };
  // The start pack is set to no hints, so the hint button has nothing to spend and has to ask for
  // an ad.
  expectWait("Hint", "None");
  player.Miss(3);
  expectWait("Get3Lives", "Fail");
  player.Press("Restart").Do("until status Gameplay").Win();
  expectWait("ClaimX2", "None");
  EXPECT_EQ(Back(player).State().popup, "None") << "Back does nothing over the chest";
  player.Press("Claim").Do("until button RegularPlay");
}

TEST(Screens, OwedHintsArePointedOutOnceAndPaidThroughTheirButton) {
  Player player = Player::AtLevel(3);
  // Noted before the win, to compare with the number after the debt is paid.
  const int hints = player.State().hints;
  // Restarting between the win and the claim leaves the reward unpaid, which is what brings up the
  // Owe button.
  player.Win().Do("until button Claim").Restart().Do("until button Owe");
  EXPECT_TRUE(player.Sees(Texts::GetText("OweTutorialInfo")));
  // While the highlight is up, nothing but the button it points at can be pressed.
  EXPECT_THAT(Offered(), ElementsAre("Owe"));

  // The hints are still owed after another start, but the explanation has had its one showing.
  player.Restart().Do("until button Owe");
  EXPECT_FALSE(player.Sees(Texts::GetText("OweTutorialInfo")));
  // The back key leaves the sheet alone, as a tap on the covered settings button would.
  player.Press("Owe").Wait(0.5).Do("key Escape").Wait(0.5);
  EXPECT_THAT(player.State().panels, Contains("Rewards"));
  EXPECT_EQ(player.State().popup, "None");
  player.Do("until button RegularPlay");
  // The size of the reward is left open here; the test asks just for more hints than before.
  EXPECT_GT(player.State().hints, hints);
  EXPECT_FALSE(player.IsOffered("Owe"));
}

TEST(Screens, TheWelcomeGiftMustBeCollected) {
  Player player = Player::BeforeLevel(2);
  // Counted inside the level, so what the win and the gift add together is measured below.
  const int hints = player.Play().State().hints;
  player.Win().Do("until popup WelcomeGift");
  EXPECT_EQ(UIManager::Instance->GetPopup<PopupWelcomeGift>(PopupName::WelcomeGift).rewardAmountText->Text(), "x2");
  // The back key neither closes the gift nor collects it.
  EXPECT_EQ(Back(player).State().popup, "WelcomeGift");
  EXPECT_THAT(player.State().panels, Contains("Rewards"));
  player.Press("Collect").Do("until button RegularPlay");
  // Exactly the two hints that the popup announced with "x2", and nothing more from the win.
  EXPECT_EQ(player.State().hints, hints + 2);
  // Once the gift is collected, the back key does its usual work on the menu again.
  EXPECT_EQ(Back(player).State().popup, "Settings");
}

TEST(Screens, TheStarsFollowTheFingerAndBackHandsTheRatingIn) {
  Player player = Player::BeforeLevel(5);
  player.Play().Win().Wait(0.5).Do("key Escape").Do("until button RateStar");
  // Sends one phase of a single finger's touch at a star's middle, moved sideways by `shift`
  // pixels, and steps two frames so that the stars can follow.
  const auto touch = [&](std::string_view phase, std::string_view star, float shift = 0) {
    const Vec2 point = Drive::FindButton(star)->box.Center() + Vec2(shift, 0);
    player.Touch(0, phase, point).Do("step 2");
  };
  touch("down", "RateStar#5");
  // The finger is still down, so the rating falls from five to two without a new tap.
  touch("move", "RateStar#2");
  // Beyond the row's left end the stars stay as they were.
  touch("move", "RateStar", -60);
  touch("up", "RateStar", -60);
  Back(player).Do("until button RegularPlay");
  // The finger left the row and was lifted outside it, so the two from the last star it touched is
  // what the back key hands in.
  EXPECT_EQ(UserData::UserRate(), 2);
}

TEST(Screens, TheSideButtonsLeadThroughTheExplorerStagesAndBack) {
  Player player({kTwoReleases});
  // Eight regular levels are won, which is the whole first release, and two explorer stages are
  // done.
  player.Do("step 1").Do("put PEXO_RegularLevel 8").Do("put PEXO_ExplorerLevel 2").Do("until status MainMenu");
  EXPECT_THAT(player.State().panels, Contains("Tutorial"));
  // The back key does not open the settings over a highlight, and the highlight itself stays for
  // the checks that follow.
  EXPECT_EQ(Back(player).State().popup, "None");
  // Checks the text and the one button left free, then ends the highlight with a tap in the
  // corner. The order of the calls is the order in which the highlights must come.
  const auto dismissHighlight = [&](std::string_view textKey, std::string_view button) {
    EXPECT_TRUE(player.Wait(1).Sees(Texts::GetText(textKey))) << textKey;
    EXPECT_THAT(Offered(), ElementsAre(button));
    player.Tap({10, 10}).Wait(1);
  };
  dismissHighlight("AllLevelCompletionTutorial", "SideRegularLevel");
  dismissHighlight("ExplorerStagesTutorial", "RegularPlay");

  const auto& regular = static_cast<const ButtonSideRegularLevel&>(
      UIManager::Instance->GetUIButtonFromCanvas(CanvasName::MainMenu, ButtonName::SideRegularLevel));
  EXPECT_EQ(regular.levelLbl->Text(), Texts::GetText("Level"));
  EXPECT_EQ(regular.levelText->Text(), "8") << "the last level that was won";
  player.Press("SideRegularLevel").Do("until button Okay");
  EXPECT_TRUE(player.Sees("You have finished every level!\nNew ones in 1 day 5 hours"));
  UIManager& ui = *UIManager::Instance;
  auto& comingSoon = ui.GetPopup<PopupComingSoon>(PopupName::ComingSoon);
  EXPECT_EQ(comingSoon.levelText->Text(), "8") << "the last level won";
  // Called directly, so that the plural and the singular can be checked without moving the clock:
  // 3 and 1 give "days" and "hour".
  comingSoon.ShowTimeLeft(3, 1);
  EXPECT_TRUE(player.Sees("DAYS") && player.Sees("HOUR") &&
              player.Sees("You have finished every level!\nNew ones in 3 days 1 hour"));
  // With less than an hour left both numbers are 0, and the popup says "<1" instead.
  comingSoon.ShowTimeLeft(0, 0);
  EXPECT_TRUE(player.Sees("<1") && player.Sees("You have finished every level!\nNew ones in < 1 hour"));
  EXPECT_EQ(Back(player).State().popup, "None");

  // The second release is out after this, so the same side button now leads to the new levels and
  // no longer to the countdown.
  player.Do("clock 200000").Press("SideRegularLevel").Do("until popup NewLevels");
  EXPECT_EQ(ui.GetPopup<PopupNewLevels>(PopupName::NewLevels).levelText->Text(), "9") << "the level to play next";
  EXPECT_EQ(Back(player).State().popup, "None");
  // The button of the popup changes the menu over to the regular levels, which puts the explorer's
  // button at its side.
  player.Press("SideRegularLevel").Press("LetsGo").Do("until button SideExplorerLevel");
  EXPECT_EQ(UserData::LetsGoCount(), 1);
  dismissHighlight("ExplorerStagesSavedTutorial", "SideExplorerLevel");
  dismissHighlight("ExplorerStagesSavedTutorialNewLevels", "RegularPlay");
  const auto& explorer = static_cast<const ButtonSideExplorerLevel&>(
      UIManager::Instance->GetUIButtonFromCanvas(CanvasName::MainMenu, ButtonName::SideExplorerLevel));
  // Two stages are done, so the third comes next.
  EXPECT_EQ(explorer.levelText->Text(), "3") << "the stage to play next";
  player.Press("SideExplorerLevel").Do("until popup ExplorerStages");
  EXPECT_EQ(ui.GetPopup<PopupExplorerStages>(PopupName::ExplorerStages).stageText->Text(), "3");
  EXPECT_EQ(Back(player).State().popup, "None");
  // Each direction was taken once and is counted once, and closing the stages popup with the back
  // key adds nothing.
  EXPECT_EQ(UserData::RegularToExplorerCount(), 1);
  EXPECT_EQ(UserData::ExplorerToRegularCount(), 1);
  // A new start shows none of the highlights again.
  EXPECT_THAT(player.Restart().Do("until status MainMenu").State().panels, testing::Not(Contains("Tutorial")));
}

TEST(Screens, TheWaitForALevelEndsByBackOrWithItsDownload) {
  Player player;
  auto& server = player.Host().GetBackend().Server();
  // With the download answering 500 the wait cannot end by itself, so the first way out is the
  // back key.
  server.SetFault(Backend::LocalBackend::kCdnRoute, Backend::Fault::Status(500));
  player.Do("step 1").Do("put PEXO_RegularLevel 14").Press("RegularPlay").Do("until popup LevelLoading");
  EXPECT_EQ(Back(player).State().popup, "None");

  // Without a connection the same button leads to the notice instead of the wait.
  player.Do("network off").Wait(6).Press("RegularPlay").Do("until popup NoInternet");
  player.Do("network on").Do("until popup None").Do("until button RegularPlay").Wait(1);
  // An empty fault clears the one set above, so the next download can succeed.
  server.SetFault(Backend::LocalBackend::kCdnRoute, {});
  // This time the popup closes without a key, and Play shows that the level can then be started.
  player.Press("RegularPlay").Do("until popup LevelLoading").Do("until popup None").Play();
}

TEST(Screens, TheOfferGivesWayToTheOfflineNoticeAndComesBack) {
  Player player = Player::BeforeLevel(4);
  // The offer's button is brought in by hand instead of waiting for the game to show it.
  UIManager::Instance->EnterButton(CanvasName::MainMenu, ButtonName::NoAds);
  // Buying without a connection puts the notice in the offer's place, and Okay brings the offer
  // back.
  player.Do("network off").Wait(6).Press("NoAds").Press("Buy").Press("Okay").Do("until popup NoAds");
  EXPECT_EQ(Back(player).State().popup, "None");
  // The notice stopped waiting when it closed, so the connection's return closes nothing.
  player.Press("OpenSettings").Do("network on").Wait(4);
  // A notice that was still waiting would have closed the settings when the connection returned.
  EXPECT_EQ(player.State().popup, "Settings");
}

}  // namespace
}  // namespace Glimmet::Pexo
