#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types/field_table.h"
#include "framework/core/json/serializable_dictionary.h"
#include "framework/monetization/ad_types.h"
#include "framework/monetization/ads/flow/flow_config.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// One fill that has loaded and has not been shown yet.
struct FlowFillData {
  std::string ID;
  std::string Network;
  double ECPM = 0;

  GLIMMET_FIELDS(FlowFillData, GLIMMET_FIELD(ID), GLIMMET_FIELD(Network), GLIMMET_FIELD(ECPM));
};

/// Steers the eCPM ceiling and floor that the mediation applies to one format's next load.
///
/// Within a session the ceiling follows the best loaded fill times the configured factor, and the floor a fraction
/// of it that steps down with each failed load; a new session starts from the average of the best fills of the last
/// sessions, kept in the store ("OSK.FlowFillData." + the format). A session goes on across pauses and restarts
/// while less than the out-session limit has passed since the last fill.
///
/// The constructor already calls the setters, so a controller makes its flow once it is ready for them. Main thread.
class FlowController {
 public:
  static constexpr double CEILING_ECPM_RESET_VALUE = 1000;
  /// Entries of the max-fill history: one for each session, the newest included.
  static constexpr size_t kHistoryLength = 11;

  using PriceSetter = std::function<void(double)>;
  using ManualFlowSetter = std::function<void(bool)>;

  FlowController(AdType adType, PriceSetter ceilingSetter, PriceSetter floorSetter,
                 ManualFlowSetter manualFlowSetter = {});
  FlowController(const FlowController&) = delete;
  FlowController& operator=(const FlowController&) = delete;
  ~FlowController();

  /// `revenue` is the SDK's revenue of that one impression.
  void OnAdLoaded(std::string_view adId, std::string_view network, double revenue);
  /// `failCount` counts the failures in a row, this one included.
  void OnAdFailedToLoad(int failCount);
  /// The ad was shown or failed to play: it leaves the loaded fills.
  void OnAdShown(std::string_view adId);

  /// Whether the floor steps down with failures; only then must the SDK not refresh by itself.
  bool FloorStepIsActive() const;
  double GetCeilingReferenceECPM() const { return ceilingReferenceECPM; }
  const FlowConfig& Config() const { return flowConfig; }

 private:
  void ReadConfig();
  void SetCeiling(double reference);
  void SetFloor(double reference, size_t index);
  void RestoreSession();
  void Save() const;
  void OnPause(bool paused);
  void RegisterMaxFill(double ecpm);
  double HistoryAverage() const;
  std::string HistoryText() const;

  AdType adType;
  std::string logTag;
  std::string ecpmKey;
  std::string timeKey;
  std::string fillDataKey;
  PriceSetter ceilingSetter;
  PriceSetter floorSetter;
  ManualFlowSetter manualFlowSetter;

  FlowConfig flowConfig;
  double ceilingReferenceECPM = CEILING_ECPM_RESET_VALUE;
  double floorReferenceECPM = 0;
  double floorECPMFactor = 0;
  double averageMaxFillECPM = CEILING_ECPM_RESET_VALUE;
  std::vector<double> maxFillData;
  bool firstFillRegistered = false;
  int64_t timeStamp = 0;
  int64_t initTime = 0;
  Tools::SerializableDictionary<FlowFillData> filledAdData;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
