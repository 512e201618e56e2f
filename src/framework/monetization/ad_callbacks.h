/*
 * Keeps the listeners for ad loads and dismissals of the rewarded, interstitial and
 * rewarded-interstitial kinds. Each kind of event has a pair of lists, a plain one that is emptied
 * on scene unload and a persistent one that is not. The static methods add to and remove from one
 * list of a pair, while the ad controllers raise the events through Lists, so both sides have to
 * reach the same shared object.
 */
#pragma once

#include "engine/base/statics.h"
#include "framework/core/events/listener_pair.h"

namespace Glimmet::Vorn::Ostrel::Monetization {

/// Tells of full-screen ads that have loaded, with the revenue of one impression in US dollars, and of those that were
/// dismissed. A listener that is not persistent is dropped when a scene unloads.
class AdCallbacks {
 public:
  // The constructor arranges the clearing before anyone can add a listener, because Lists is the
  // way to the object. A new pair needs its own line there, or its plain listeners would outlive
  // their scene.
  struct ListenerLists {
    ListenerLists() {
      OnRewardedAdLoaded.ClearPlainOnSceneUnload();
      OnInterstitialAdLoaded.ClearPlainOnSceneUnload();
      OnRewardedInterstitialAdLoaded.ClearPlainOnSceneUnload();
      OnRewardedAdDismissed.ClearPlainOnSceneUnload();
      OnInterstitialAdDismissed.ClearPlainOnSceneUnload();
      OnRewardedInterstitialAdDismissed.ClearPlainOnSceneUnload();
    }

    // The float is dollars for a single impression, not per thousand: an ad with an eCPM of 12
    // dollars is told as 0.012.
    ListenerPair<float> OnRewardedAdLoaded;
    ListenerPair<float> OnInterstitialAdLoaded;
    ListenerPair<float> OnRewardedInterstitialAdLoaded;
    // A dismissal carries no value, so these listeners learn neither the revenue nor whether a
    // reward was earned.
    ListenerPair<> OnRewardedAdDismissed;
    ListenerPair<> OnInterstitialAdDismissed;
    ListenerPair<> OnRewardedInterstitialAdDismissed;
  };

  /// For the ad controllers to raise.
  static ListenerLists& Lists() { return Static<ListenerLists>(); }

  static void AddRewardedAdLoadListener(Listener<float> action) {
    Lists().OnRewardedAdLoaded.plain.Add(std::move(action));
  }
  // Looks in the plain list only. A listener added as persistent stays until it is removed through
  // the persistent counterpart.
  static void RemoveRewardedAdLoadListener(const Listener<float>& action) {
    Lists().OnRewardedAdLoaded.plain.Remove(action);
  }
  static void AddPersistentRewardedAdLoadListener(Listener<float> action) {
    Lists().OnRewardedAdLoaded.persistent.Add(std::move(action));
  }
  static void RemovePersistentRewardedAdLoadListener(const Listener<float>& action) {
    Lists().OnRewardedAdLoaded.persistent.Remove(action);
  }

  // Interstitial loads have methods for the persistent list alone, so a listener added here has to
  // be removed by its owner when it is no longer wanted.
  static void AddPersistentInterstitialAdLoadListener(Listener<float> action) {
    Lists().OnInterstitialAdLoaded.persistent.Add(std::move(action));
  }
  static void RemovePersistentInterstitialAdLoadListener(const Listener<float>& action) {
    Lists().OnInterstitialAdLoaded.persistent.Remove(action);
  }

  static void AddRewardedInterAdLoadListener(Listener<float> action) {
    Lists().OnRewardedInterstitialAdLoaded.plain.Add(std::move(action));
  }
  static void RemoveRewardedInterAdLoadListener(const Listener<float>& action) {
    Lists().OnRewardedInterstitialAdLoaded.plain.Remove(action);
  }
  static void AddPersistentRewardedInterAdLoadListener(Listener<float> action) {
    Lists().OnRewardedInterstitialAdLoaded.persistent.Add(std::move(action));
  }
  static void RemovePersistentRewardedInterAdLoadListener(const Listener<float>& action) {
    Lists().OnRewardedInterstitialAdLoaded.persistent.Remove(action);
  }

  static void AddRewardedAdDismissedListener(Listener<> action) {
    Lists().OnRewardedAdDismissed.plain.Add(std::move(action));
  }
  static void RemoveRewardedAdDismissedListener(const Listener<>& action) {
    Lists().OnRewardedAdDismissed.plain.Remove(action);
  }
  // For a listener whose owner lives across scenes. What it captures has to stay valid until the
  // matching removal, as a scene unload does not drop it.
  static void AddPersistentRewardedAdDismissedListener(Listener<> action) {
    Lists().OnRewardedAdDismissed.persistent.Add(std::move(action));
  }
  static void RemovePersistentRewardedAdDismissedListener(const Listener<>& action) {
    Lists().OnRewardedAdDismissed.persistent.Remove(action);
  }

  static void AddInterstitialAdDismissedListener(Listener<> action) {
    Lists().OnInterstitialAdDismissed.plain.Add(std::move(action));
  }
  static void RemoveInterstitialAdDismissedListener(const Listener<>& action) {
    Lists().OnInterstitialAdDismissed.plain.Remove(action);
  }
  static void AddPersistentInterstitialAdDismissedListener(Listener<> action) {
    Lists().OnInterstitialAdDismissed.persistent.Add(std::move(action));
  }
  static void RemovePersistentInterstitialAdDismissedListener(const Listener<>& action) {
    Lists().OnInterstitialAdDismissed.persistent.Remove(action);
  }

  static void AddRewardedInterAdDismissedListener(Listener<> action) {
    Lists().OnRewardedInterstitialAdDismissed.plain.Add(std::move(action));
  }
  static void RemoveRewardedInterAdDismissedListener(const Listener<>& action) {
    Lists().OnRewardedInterstitialAdDismissed.plain.Remove(action);
  }
  static void AddPersistentRewardedInterAdDismissedListener(Listener<> action) {
    Lists().OnRewardedInterstitialAdDismissed.persistent.Add(std::move(action));
  }
  static void RemovePersistentRewardedInterAdDismissedListener(const Listener<>& action) {
    Lists().OnRewardedInterstitialAdDismissed.persistent.Remove(action);
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization
