#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/core/ui/ostrel_button.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// The framework's own consent popup, in three pages: the first asks, the second explains, the third lets the player
/// choose each consent. Opened from a later scene than the first, it is a privacy screen that starts on the third page
/// and whose back button closes it unanswered.
///
/// Its template sets the fields; the popup wires them when it starts.
class DefaultGdprPopup : public Component {
 public:
  static constexpr int kAskPage = 0;
  static constexpr int kLearnMorePage = 1;
  static constexpr int kSettingsPage = 2;

  std::vector<Ref<Node>> _pages;
  Ref<AudioSource> _clickSound;
  /// Both consents, the first and the second.
  Ref<Core::OstrelButton> _consentButton0;
  Ref<Node> _consentTick0;
  Ref<Core::OstrelButton> _consentButton1;
  Ref<Node> _consentTick1;
  Ref<Core::OstrelButton> _consentButton2;
  Ref<Node> _consentTick2;
  Ref<Core::OstrelButton> _supportButton;
  Ref<Core::OstrelButton> _playButton;
  Ref<Core::OstrelButton> _saveButton;
  Ref<Core::OstrelButton> _learnMoreButton;
  Ref<Core::OstrelButton> _settingsButton;
  Ref<Core::OstrelButton> _changeButton;
  Ref<Core::OstrelButton> _page3BackButton;
  Ref<Core::OstrelButton> _iUnderstandButton;
  Ref<Core::OstrelButton> _privacyPolicyButton;

  bool Consent1() const { return _consent1Value; }
  bool Consent2() const { return _consent2Value; }
  int CurrentPage() const { return _currentPageIndex; }
  bool IsPrivacyMode() const { return _privacyMode; }

 protected:
  void Start() override;

 private:
  void PresetConsents();
  void Wire(const Ref<Core::OstrelButton>& button, void (DefaultGdprPopup::*action)());
  void ShowPage(int index);
  void UpdateTicks() const;

  void OnBothConsentsClicked();
  void OnConsent1Clicked();
  void OnConsent2Clicked();
  void OnSupportClicked();
  void OnSaveClicked();
  void OnLearnMoreClicked();
  void OnSettingsClicked();
  void OnBackClicked();
  void OnIUnderstandClicked();
  void OnPrivacyPolicyClicked();

  bool _consent1Value = true;
  bool _consent2Value = true;
  int _currentPageIndex = kAskPage;
  bool _privacyMode = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
