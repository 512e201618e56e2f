#pragma once

#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Stands in for the interstitial: it refuses every request with one code, and reports the attempt to analytics.
class InterstitialPlaceholder : public IInterstitialController {
 public:
  void Activate() override;
  void Deactivate() override;
  double LoadedAdEcpm() const override { return 0; }

  AdAttemptResult CanShow(const AdConditionModifier&) const override { return AdAttemptResult::NotReady; }
  void Show(const std::string& screenName, Listener<AdAttemptResult> callback,
            const AdConditionModifier& conditionModifier) override;
  bool IsReady() const override { return false; }
  float TimeSinceLastImpression() const override;

 private:
  virtual void NoteRefusal() const;
};

/// Below the interstitial's minimum level.
class InterstitialLLPlaceholder : public InterstitialPlaceholder {
 public:
  AdAttemptResult CanShow(const AdConditionModifier&) const override { return AdAttemptResult::LowLevel; }

 private:
  void NoteRefusal() const override;
};

/// In the very first session, where that is configured to go without interstitials.
class InterstitialFirstSessionPlaceholder : public InterstitialPlaceholder {
 public:
  AdAttemptResult CanShow(const AdConditionModifier&) const override { return AdAttemptResult::SessionLimit; }

 private:
  void NoteRefusal() const override;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
