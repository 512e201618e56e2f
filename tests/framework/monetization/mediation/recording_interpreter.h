/*
 * Stands in for the ad SDK by turning commands into lines of text that a test can compare. The
 * overrides pass their names and arguments to Note, which appends one line to `calls`, and Take
 * hands the lines out and empties the record. Questions about readiness are answered from `ready`,
 * which the test fills, so showing or loading an ad changes nothing there.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/monetization/mediation/max/base_max_interpreter.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// Notes the commands that would reach the SDK; the test says which ad units hold a ready ad.
class RecordingInterpreter : public BaseMaxInterpreter {
 public:
  std::vector<std::string> calls;
  // Shared by interstitials and rewarded ads, so an id placed here is ready for both formats.
  std::set<std::string> ready;

  void SetHasUserConsent(bool consent) override { Note("consent", consent ? "true" : "false"); }
  void SetSdkKey(const std::string& /*sdkKey*/) override {}
  void SetMuted(bool muted) override { Note("muted", muted ? "true" : "false"); }
  // The ad unit ids are left out of the line, so a test cannot see them here.
  void InitializeSdk(const std::vector<std::string>& /*adUnitIds*/) override { Note("initialize"); }
  // Lets code that waits for the SDK go on at once.
  bool IsInitialized() override { return true; }
  void SetCreativeDebuggerEnabled(bool /*enabled*/) override {}
  void SetVerboseLogging(bool /*enabled*/) override {}
  void OpenTestPanel() override { Note("test panel"); }
  void SetExtraParameter(const std::string& key, const std::string& value) override { Note("extra", key, value); }
  // The words are fixed and the placement is dropped. The overload below writes coordinates
  // instead, which is how a test tells the two ways of placing apart.
  void CreateBanner(const std::string& id, BannerPosition /*position*/, const std::string& /*placement*/) override {
    Note("create", id, "bottom centre");
  }
  void CreateBanner(const std::string& id, float x, float y, const std::string& /*placement*/) override {
    // std::to_string writes six decimals, so 40 and 7.5 become "40.000000,7.500000".
    Note("create", id, std::to_string(x) + "," + std::to_string(y));
  }
  void DestroyBanner(const std::string& id) override { Note("destroy", id); }
  void LoadBanner(const std::string& id) override { Note("load banner", id); }
  void ShowBanner(const std::string& id) override { Note("show banner", id); }
  void HideBanner(const std::string& id) override { Note("hide banner", id); }
  void SetBannerWidth(const std::string& id, int width) override { Note("width", id, std::to_string(width)); }
  void SetBannerAutoRefresh(const std::string& id, bool enabled) override {
    Note("auto refresh", id, enabled ? "true" : "false");
  }
  void SetBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
    Note("banner extra", id, key + "=" + value);
  }
  // A std::any has no general text form, so the line carries the key alone.
  void SetBannerLocalExtraParameter(const std::string& id, const std::string& key, const std::any& /*value*/) override {
    Note("banner local", id, key);
  }
  bool IsInterstitialReady(const std::string& id) override { return ready.contains(id); }
  void LoadInterstitial(const std::string& id) override { Note("load inter", id); }
  void ShowInterstitial(const std::string& id, const std::string& /*placement*/,
                        const std::string& /*customData*/) override {
    Note("show inter", id);
  }
  void SetInterstitialExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
    Note("inter extra", id, key + "=" + value);
  }
  void SetInterstitialLocalExtraParameter(const std::string& id, const std::string& key,
                                          const std::any& /*value*/) override {
    Note("inter local", id, key);
  }
  bool IsRewardedAdReady(const std::string& id) override { return ready.contains(id); }
  void LoadRewardedAd(const std::string& id) override { Note("load rewarded", id); }
  void ShowRewardedAd(const std::string& id, const std::string& /*placement*/,
                      const std::string& /*customData*/) override {
    Note("show rewarded", id);
  }
  void SetRewardedAdExtraParameter(const std::string& id, const std::string& key, const std::string& value) override {
    Note("rewarded extra", id, key + "=" + value);
  }
  void SetRewardedAdLocalExtraParameter(const std::string& id, const std::string& key,
                                        const std::any& /*value*/) override {
    Note("rewarded local", id, key);
  }
  void DelayedCloseFullscreenAd(int /*delay*/) override {}

  /// The calls so far that start with `prefix`, and forgets them all.
  std::vector<std::string> Take(const std::string& prefix = "") {
    // Matching is on the start of the line: "show" finds both "show inter" and "show rewarded",
    // while "extra" does not find "inter extra".
    std::vector<std::string> matching;
    for (const std::string& call : calls) {
      if (call.starts_with(prefix)) matching.push_back(call);
    }
    // Lines that did not match go too, so a second Take with another prefix sees nothing from
    // before.
    calls.clear();
    return matching;
  }

 private:
  // Joins the parts with single spaces and skips empty ones, so a parameter "k" with an empty
  // value is noted as "extra k", with no space at the end.
  void Note(std::string call, const std::string& a = "", const std::string& b = "") {
    if (!a.empty()) call += " " + a;
    if (!b.empty()) call += " " + b;
    calls.push_back(std::move(call));
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
