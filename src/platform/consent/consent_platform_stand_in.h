#pragma once

#include <mutex>
#include <vector>

#include "engine/routine/serial_thread.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "platform/consent/consent_platform_sdk.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// A consent-management platform on the desktop. The regulation covers players in the European economic area and the
/// United Kingdom (`sdk.consent.region`, else the device's region). Until the player has chosen, it shows its notice
/// by itself after initialising; its notice and preferences are drawn above everything and marked as a test, and take
/// the back key while open. Saved preferences close, and answer the notice that opened them; their back button or the
/// back key leads back to that notice, or closes preferences opened on their own. The player's choice outlasts the
/// run.
///
/// Its events come from a thread of its own, `sdk.consent.delay` seconds after initialising (0.5 by default; "never"
/// for a platform that never answers). `sdk.consent.fail` can fail "initialize". It accepts a key of at least eight
/// letters, digits and dashes, and a notice id.
class ConsentPlatformStandIn : public ConsentPlatformSdk {
 public:
  ConsentPlatformStandIn();
  ~ConsentPlatformStandIn() override;

  void AddEventListener(EventListener listener) override;
  void SetupUI() override;
  void Initialize(const std::string& apiKey, const std::string& noticeId) override;

  UserStatus GetUserStatus() const override;
  bool ShouldUserStatusBeCollected() const override;
  void ShowPreferences() override;

 private:
  enum class Screen { Notice, Preferences };

  /// On the platform's thread: tells every listener.
  void Raise(Callback EventListener::* event);
  void RaiseError(const std::string& message);
  void Ready(const std::string& regulation);
  /// On the main thread. `Open` draws a screen in place of the open one; the others also raise its events.
  void Open(Screen screen);
  void ShowNotice();
  void OpenPreferencesFromNotice();
  /// The preferences' back button and the back key.
  void Back();
  void Choose(bool ads, bool analytics);
  void Toggle(const std::string& vendor);
  void Close();
  void RemoveScreen();

  StandIn standIn{"consent"};
  mutable std::mutex mutex;
  std::vector<EventListener> listeners;
  std::string regulation = "none";
  std::map<std::string, bool, std::less<>> vendors;
  bool hasChosen = false;
  bool isUiReady = false;

  Ref<Node> screen;
  Screen openScreen = Screen::Notice;
  /// The open preferences came from the notice, which is answered only once they are saved.
  bool isNoticePending = false;
  /// The choice on the preferences screen before it is saved.
  std::map<std::string, bool, std::less<>> draft;
  std::map<std::string, Ref<Label>, std::less<>> vendorLabels;
  // Last, so that it ends before what its jobs use.
  SerialThread thread{"Consent platform"};
};

}  // namespace Glimmet::Platform
