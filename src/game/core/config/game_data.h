#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/config/config_records.h"
#include "game/levels/model/level_difficulty.h"
#include "game/levels/model/regular_level_timeline.h"
#include "game/services/store/iap_rules.h"

namespace Glimmet::Pexo {

/// The game's remote-config values, named like their keys: `*GameData::PEXO_health`.
///
/// They are read once during start-up and then hold for the run; only the timeline is read again when the first fetch
/// arrives late. A record that cannot be parsed, and a value that breaks the rule given here, is replaced by its
/// built-in default, so readers need no checks of their own.
class GameData : public Component {
 public:
  static inline Ref<GameData> Instance;

  static inline Slot<int> PEXO_banner_show;
  static inline Slot<int> PEXO_bundle_edit_version;
  /// At least two amounts.
  static inline Slot<ChestRewards> PEXO_chest_hint_amounts;
  /// Intervals of at least 1, and a loop of at least one and at most all of them.
  static inline Slot<ChestInterval> PEXO_chest_interval;
  /// In world units; not negative.
  static inline Slot<float> PEXO_click_radius;
  /// An amount for each `EconomySegment`.
  static inline Slot<std::vector<int>> PEXO_economy_segment;
  static inline Slot<std::string> PEXO_edited_bundle_IDs;
  static inline Slot<int> PEXO_first_session_rate_us_level;
  /// Each interval is at least 1, unless its mark is switched off.
  static inline Slot<LevelDifficulty> PEXO_level_difficulty;
  /// At least 1.
  static inline Slot<float> PEXO_max_zoom;
  static inline Slot<IAPRules> PEXO_no_ads;
  static inline Slot<std::string> PEXO_notification_pattern;
  static inline Slot<int> PEXO_rate_us_level;
  /// Not negative.
  static inline Slot<int> PEXO_start_pack_hint_amount;
  static inline Slot<std::string> PEXO_support_mail;
  /// Not negative.
  static inline Slot<int> PEXO_welcome_gift_hint_amount;
  static inline Slot<int> PEXO_welcome_gift_level;
  /// At least 1.
  static inline Slot<int> PEXO_health;
  static inline Slot<int> PEXO_color_version;
  /// Not checked: the level list decides what it can use.
  static inline Slot<RegularLevelTimeline> PEXO_regular_level_timeline;
  static inline Slot<int> PEXO_cheer_text_version;
  static inline Slot<int> PEXO_circle_version;
  static inline Slot<int> PEXO_regular_level_list_variant;
  static inline Slot<ExtraSupportButtonProps> PEXO_extra_support_button_props;

  /// Reads the values: at once, or in a version's first session when the first fetch has succeeded or 8 s have passed.
  void Init();
  static void AssignValues();

  /// Whether a tester is playing: in super-user mode, with the in-game bar open, or on a version of three parts.
  static bool IsAdmin();

  /// The values have been read.
  bool isInitialized = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;

  void AddListener();
  bool FetchStatus();
  Routine ReadWhenFetched();
  void UpdateValues();
  Routine ReadLateValues();

  /// The reasons to stop waiting, as they stood at the last test.
  bool isLaterSession = false;
  bool isFetched = false;
  bool isTimedOut = false;
};

}  // namespace Glimmet::Pexo
