#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// What the quality score of a support mail is made of.
struct MailQualityInputs {
  /// The game's own connectivity flag.
  bool connected = false;
  bool automaticTime = false;
  /// Seconds that the device-time check took.
  float elapsed = 0;
  /// The player's download counters (`UserData::GetAWSLevelDownloadCounter`).
  std::vector<int> downloadCounters;
  bool storageConnected = false;
  bool cdnConnected = false;
};

/// The player's way to write to support from the game. A tap uploads the day's log, checks the device clock and the
/// cloud connections for up to 3 s, and then opens the mail application with a blank area for the player's message
/// above coded lines for the support staff. Taps while that runs are ignored.
class SupportMailController : public Component {
 public:
  static inline Ref<SupportMailController> Instance;

  /// `extraTag` tells support from where the player wrote; it begins the uploaded log's name.
  void OnClickSupportButton(const std::string& extraTag = {});

  static float CalculateQualityScore(const MailQualityInputs& inputs);
  /// Percent-encoding in which a space is "%20".
  static std::string MyEscapeURL(std::string_view text);
  /// The remote address when it is one plain address, else the built-in one; encoded for the link, "@" kept.
  static std::string Recipient();
  /// The body of the mail; each value that cannot be read is "-".
  static std::string ComposeBody(const std::string& extraTag, bool automaticTime, float elapsed);

 private:
  void OnCreate() override { Instance = this; }

  Routine Collect(std::string extraTag);
  void Compose(const std::string& extraTag, bool automaticTime, float elapsed);

  bool isClicked = false;
};

}  // namespace Glimmet::Pexo
