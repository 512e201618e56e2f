/*
 * Replaces the whole ad manager for tests of the code above it, under the type name given in
 * Register. Activating a format installs a fake controller whose calls are written, in order, to
 * one shared script, from which TakeCalls removes them. The test sets eCPM values in the script to
 * decide whether an ad is ready, and runs the stored listeners itself to finish a show.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/types/type_registry.h"
#include "framework/monetization/ads/base_ad_manager.h"
#include "framework/monetization/fake_ad_sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// A mediation whose controllers note what they are asked to do, and leave the answers to the test. They stand over
/// the base controllers and so skip their rules: the tests of those use the scripted controllers directly.
class FakeMediation : public BaseAdManager {
 public:
  // Holds both directions: what the test wants answered and what the code under test asked for.
  struct Script {
    std::vector<std::string> calls;
    // When false, activation reports failure and leaves the rewarded component unset, like a
    // mediation without that format.
    bool servesRewarded = true;
    // Doubles as readiness: at 0 the format has no ad, above 0 it has one with this eCPM.
    double interstitialEcpm = 0;
    double rewardedEcpm = 0;
    /// Of the last shows.
    Listener<AdAttemptResult> answerInterstitial;
    Listener<RewardedAttemptResult> answerRewarded;
    // Comes from the last interstitial show; a rewarded show takes no modifier.
    AdConditionModifier modifier;
  };
  // Static, because the nested controllers and TakeCalls reach it without a manager instance.
  static inline Slot<Script> script;

  /// As the mediation "max".
  static void Register() { TypeRegistry<IAdManager>::Register<FakeMediation>("MaxAdManager"); }
  /// The calls since the last time.
  static std::vector<std::string> TakeCalls() { return std::exchange(script->calls, {}); }

  void InitializeSDK() override {
    // Notes "sdk" for the first call alone; the flag is set in the same step, so repeated calls
    // leave no trace.
    if (!std::exchange(InitInvoked, true)) Note("sdk");
  }
  bool ActivateBannerComponent() override {
    BannerComponent.Set(std::make_shared<FakeBanner>());
    return true;
  }
  bool ActivateInterstitialComponent() override {
    InterstitialComponent.Set(std::make_shared<FakeInterstitial>());
    return true;
  }
  bool ActivateRewardedVideoComponent() override {
    if (script->servesRewarded) RewardedVideoComponent.Set(std::make_shared<FakeRewarded>());
    return script->servesRewarded;
  }
  void OpenTestPanel() override { Note("test panel"); }

 private:
  // One list for the manager and its formats, so a test can also check the order between them.
  static void Note(std::string call) { script->calls.push_back(std::move(call)); }

  // Overrides the public methods themselves, so these calls never get to the scripted `sdk` below.
  // Create and Destroy leave no note and will not appear in TakeCalls.
  struct FakeBanner : ScriptedBanner {
    void Initialize() override { Note("banner init"); }
    void Activate() override { Note("banner on"); }
    void Deactivate() override { Note("banner off"); }
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override { return false; }
    void Create() override {}
    void Destroy() override {}
    void Show() override { Note("banner show"); }
    void Hide() override { Note("banner hide"); }
  };

  struct FakeInterstitial : ScriptedInterstitial {
    void Initialize() override { Note("inter init"); }
    void Activate() override { Note("inter on"); }
    void Deactivate() override { Note("inter off"); }
    double LoadedAdEcpm() const override { return script->interstitialEcpm; }
    // Accepts whatever the modifier says, even with an eCPM of 0. Readiness is a separate
    // question, answered by IsReady.
    AdAttemptResult CanShow(const AdConditionModifier&) const override { return AdAttemptResult::Success; }
    void Show(const std::string& screen, Listener<AdAttemptResult> callback,
              const AdConditionModifier& modifier) override {
      Note("inter " + screen);
      // Kept, not run: the show stays open until the test calls the listener. A second show
      // replaces it, so answer the first one before that if its result matters.
      script->answerInterstitial = callback;
      script->modifier = modifier;
    }
    bool IsReady() const override { return LoadedAdEcpm() > 0; }
    float TimeSinceLastImpression() const override { return 0; }
  };

  struct FakeRewarded : ScriptedRewarded {
    void Initialize() override { Note("rewarded init"); }
    void Activate() override { Note("rewarded on"); }
    void Deactivate() override { Note("rewarded off"); }
    double LoadedAdEcpm() const override { return script->rewardedEcpm; }
    // The result is likewise left to the test, through `answerRewarded`.
    void Show(const std::string& screen, Listener<RewardedAttemptResult> callback) override {
      Note("rewarded " + screen);
      script->answerRewarded = callback;
    }
    bool IsReady() const override { return LoadedAdEcpm() > 0; }
    float TimeSinceLastImpression() const override { return 0; }
  };
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
