/*
 * Checks which ad listeners hear an event and which of them outlive a scene change. Scripted
 * interstitial and rewarded controllers raise the events, and named listeners write to one shared
 * list, which shows both who was called and in what order.
 */
#include "framework/monetization/ad_callbacks.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "framework/data/data_app.h"
#include "framework/monetization/fake_ad_sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using testing::ElementsAre;

/// `heard` collects the names of the lists that were raised, in order.
struct CallbacksApp {
  // The app has to run before the controllers are initialized.
  CallbacksApp() {
    app.Start();
    inter.Initialize();
    rewarded.Initialize();
  }
  // The body runs before the members go, so a listener raised by the deactivation would still find
  // `heard` alive.
  ~CallbacksApp() {
    inter.Deactivate();
    rewarded.Deactivate();
  }

  Listener<float> Loaded(std::string name) {
    return [this, name](float) { heard.push_back(name); };
  }
  Listener<> Dismissed(std::string name) {
    return [this, name] { heard.push_back(name); };
  }

  DataApp app;
  ScriptedInterstitial inter;
  ScriptedRewarded rewarded;
  std::vector<std::string> heard;
};

TEST(AdCallbacks, ALoadReachesItsOwnListsAndTheChoosersButNotTheOtherFormats) {
  CallbacksApp ads;
  AdCallbacks::AddRewardedAdLoadListener(ads.Loaded("rewarded"));
  AdCallbacks::AddPersistentRewardedAdLoadListener(ads.Loaded("rewarded kept"));
  AdCallbacks::AddPersistentInterstitialAdLoadListener(ads.Loaded("inter kept"));
  AdCallbacks::AddRewardedInterAdLoadListener(ads.Loaded("either"));
  AdCallbacks::AddPersistentRewardedInterAdLoadListener(ads.Loaded("either kept"));

  ads.rewarded.Load();
  // The format's own lists come first and the shared ones after them, each time the plain list
  // before the persistent one. The interstitial's listener stays silent.
  EXPECT_THAT(ads.heard, ElementsAre("rewarded", "rewarded kept", "either", "either kept"));
  ads.heard.clear();
  ads.inter.Load();
  EXPECT_THAT(ads.heard, ElementsAre("inter kept", "either", "either kept"));
}

TEST(AdCallbacks, ASceneChangeKeepsOnlyThePersistentListeners) {
  CallbacksApp ads;
  AdCallbacks::AddInterstitialAdDismissedListener(ads.Dismissed("inter"));
  AdCallbacks::AddPersistentInterstitialAdDismissedListener(ads.Dismissed("inter kept"));
  AdCallbacks::AddRewardedAdDismissedListener(ads.Dismissed("rewarded"));
  AdCallbacks::AddPersistentRewardedAdDismissedListener(ads.Dismissed("rewarded kept"));
  AdCallbacks::AddRewardedAdLoadListener(ads.Loaded("rewarded load"));
  AdCallbacks::AddRewardedInterAdLoadListener(ads.Loaded("either load"));
  Scenes::Load(0);
  // The scene change needs steps to take effect; ads raised before that could still reach the
  // plain listeners.
  ads.app->Step(2);

  ads.inter.Load();
  ads.inter.Show("level end", {}, {});
  ads.inter.Dismiss();
  ads.rewarded.Load();
  ads.rewarded.Show("hint", {});
  ads.rewarded.Close();
  // The two loads raise nothing here, because the load listeners were all plain ones and went with
  // the old scene.
  EXPECT_THAT(ads.heard, ElementsAre("inter kept", "rewarded kept"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
