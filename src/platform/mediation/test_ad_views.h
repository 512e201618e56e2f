#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace Glimmet::Platform {

/// A full-screen test ad over everything else. Its countdown runs in real time while the app is in the foreground, as
/// a video stops while the player is away; when it is over the ad is watched to its end. Its close button stays
/// hidden until then for an interstitial, and is there from the start for a rewarded ad, where it forfeits the reward.
/// The back key closes it whenever the button could. An ad that never closes has no button: it ends when, after its
/// countdown, the player presses back or leaves the app and returns.
class TestAdScreen : public Component {
 public:
  struct Setup {
    bool rewarded = false;
    /// In place of the usual title and note, for the SDK's own screens.
    std::string title;
    std::string note;
    std::string network;
    float seconds = 5;
    /// The close button never comes.
    bool neverCloses = false;
    /// Tells whether the ad had been watched to its end.
    std::function<void(bool watched)> onClosed;
  };

  /// On a canvas of its own above the game.
  static TestAdScreen& Open(Setup setup);

  explicit TestAdScreen(Setup setup) : setup(std::move(setup)) {}
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void Close();

 private:
  void Build();
  void ShowCountdown();

  Setup setup;
  double endsAt = 0;
  /// While the app is away: when it left.
  std::optional<double> pausedAt;
  bool watched = false;
  bool closed = false;
  Ref<Label> countdown;
  Ref<Node> closeButton;
  Ref<Node> progressFill;
};

/// The test banner: a strip of the given size at a place of the screen in density-independent units.
class TestBannerView : public Component {
 public:
  static TestBannerView& Open();

  /// `top` and `left` are from the screen's top left; a negative `left` centres it.
  void Place(float left, float top, float width, float height, float density);
  void Fill(const std::string& network, int serial);
  void SetShown(bool shown);

  void Start() override;
  void Update() override;

  /// Called every frame while the view lives.
  std::function<void()> onUpdate;

 private:
  Ref<Node> strip;
  Ref<Node> badge;
  Ref<Label> title;
  Ref<Label> detail;
};

}  // namespace Glimmet::Platform
