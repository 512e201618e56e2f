/*
 * Names the remote-configuration keys as compile-time constants, so that a misspelt name fails to
 * compile instead of quietly reading as a fallback. Each entry carries its key text and one of two
 * categories, and its getters pass the text on to RemoteConfigManager, so no value is held here.
 * The caller's choice of getter decides how a value is converted, as an entry does not record a
 * type.
 */
#pragma once

#include <span>

#include "framework/data/remote_config/rc_internal.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The remote-configuration keys of this application, each named as its key text: `RC::PEXO_health.GetIntValue()`.
/// Every one has a built-in default in the resource "OstrelRemoteDefaults".
struct RC {
  // Both categories stand ahead of the entries because the constant initialisers below use them. A
  // category takes no part in looking up a value.
  static constexpr std::string_view kFramework = "Ostrel";
  // Goes with the keys that begin with PEXO_, as the one above goes with those that begin with
  // OSK_.
  static constexpr std::string_view kGame = "Pexo";

  // The name and the text have to be kept the same by hand, since nothing compares them. An entry
  // with a mistyped text would still compile, but would find no value and give the getter's
  // fallback, such as 0 from GetIntValue.
  static constexpr RCInternal OSK_active_mediations{"OSK_active_mediations", kFramework};
  static constexpr RCInternal OSK_admin_key{"OSK_admin_key", kFramework};
  static constexpr RCInternal OSK_af_event_sample_rate{"OSK_af_event_sample_rate", kFramework};
  static constexpr RCInternal OSK_appsflyer_host{"OSK_appsflyer_host", kFramework};
  static constexpr RCInternal OSK_asset_bundle{"OSK_asset_bundle", kFramework};
  static constexpr RCInternal OSK_background_interstitial{"OSK_background_interstitial", kFramework};
  static constexpr RCInternal OSK_banner_config{"OSK_banner_config", kFramework};
  static constexpr RCInternal OSK_consent_manager{"OSK_consent_manager", kFramework};
  static constexpr RCInternal OSK_event_sample_rate{"OSK_event_sample_rate", kFramework};
  static constexpr RCInternal OSK_flow_banner{"OSK_flow_banner", kFramework};
  static constexpr RCInternal OSK_flow_inter{"OSK_flow_inter", kFramework};
  static constexpr RCInternal OSK_flow_rewarded{"OSK_flow_rewarded", kFramework};
  static constexpr RCInternal OSK_force_update{"OSK_force_update", kFramework};
  static constexpr RCInternal OSK_help_center_config{"OSK_help_center_config", kFramework};
  static constexpr RCInternal OSK_iap_config{"OSK_iap_config", kFramework};
  static constexpr RCInternal OSK_inter_min_level{"OSK_inter_min_level", kFramework};
  static constexpr RCInternal OSK_interstitial_interval{"OSK_interstitial_interval", kFramework};
  static constexpr RCInternal OSK_max_ads_muted{"OSK_max_ads_muted", kFramework};
  static constexpr RCInternal OSK_network_connectivity{"OSK_network_connectivity", kFramework};
  static constexpr RCInternal OSK_notification{"OSK_notification", kFramework};
  static constexpr RCInternal OSK_penalty{"OSK_penalty", kFramework};
  // FirebaseRemoteConfigManager reads this key through its own copy of the text, so a rename has
  // to be made there too. It is taken as whole hours. A value of 0, which is also the fallback,
  // makes a pause fetch again once a full hour has passed.
  static constexpr RCInternal OSK_rc_fetch_interval{"OSK_rc_fetch_interval", kFramework};
  static constexpr RCInternal OSK_rewardedinter_coefficient{"OSK_rewardedinter_coefficient", kFramework};
  static constexpr RCInternal OSK_user_property_configs{"OSK_user_property_configs", kFramework};

  // Both groups are in alphabetical order. A key added to either also needs its built-in default
  // and its place in Entries; without a default, a key that the other sources lack gives the
  // caller's fallback.
  static constexpr RCInternal PEXO_answers_version{"PEXO_answers_version", kGame};
  static constexpr RCInternal PEXO_banner_show{"PEXO_banner_show", kGame};
  static constexpr RCInternal PEXO_bundle_edit_version{"PEXO_bundle_edit_version", kGame};
  static constexpr RCInternal PEXO_cheer_text_version{"PEXO_cheer_text_version", kGame};
  static constexpr RCInternal PEXO_chest_hint_amounts{"PEXO_chest_hint_amounts", kGame};
  static constexpr RCInternal PEXO_chest_interval{"PEXO_chest_interval", kGame};
  static constexpr RCInternal PEXO_circle_animation_version{"PEXO_circle_animation_version", kGame};
  static constexpr RCInternal PEXO_circle_version{"PEXO_circle_version", kGame};
  static constexpr RCInternal PEXO_click_radius{"PEXO_click_radius", kGame};
  static constexpr RCInternal PEXO_color_version{"PEXO_color_version", kGame};
  static constexpr RCInternal PEXO_economy_segment{"PEXO_economy_segment", kGame};
  // Case counts in a key: PEXO_edited_bundle_ids would be a different one, and an override stored
  // under it would not be found here.
  static constexpr RCInternal PEXO_edited_bundle_IDs{"PEXO_edited_bundle_IDs", kGame};
  static constexpr RCInternal PEXO_extra_support_button_props{"PEXO_extra_support_button_props", kGame};
  static constexpr RCInternal PEXO_first_session_rate_us_level{"PEXO_first_session_rate_us_level", kGame};
  static constexpr RCInternal PEXO_found_difference_effect{"PEXO_found_difference_effect", kGame};
  // With "5" in force GetIntValue gives 5, but GetBoolValue gives false, because a number other
  // than 1 is not a true word.
  static constexpr RCInternal PEXO_health{"PEXO_health", kGame};
  static constexpr RCInternal PEXO_level_difficulty{"PEXO_level_difficulty", kGame};
  static constexpr RCInternal PEXO_list_update{"PEXO_list_update", kGame};
  static constexpr RCInternal PEXO_loop_property_list{"PEXO_loop_property_list", kGame};
  static constexpr RCInternal PEXO_max_zoom{"PEXO_max_zoom", kGame};
  static constexpr RCInternal PEXO_music_set{"PEXO_music_set", kGame};
  static constexpr RCInternal PEXO_no_ads{"PEXO_no_ads", kGame};
  static constexpr RCInternal PEXO_notification_pattern{"PEXO_notification_pattern", kGame};
  static constexpr RCInternal PEXO_rate_us_level{"PEXO_rate_us_level", kGame};
  static constexpr RCInternal PEXO_regular_level_list_variant{"PEXO_regular_level_list_variant", kGame};
  static constexpr RCInternal PEXO_regular_level_timeline{"PEXO_regular_level_timeline", kGame};
  static constexpr RCInternal PEXO_start_pack_hint_amount{"PEXO_start_pack_hint_amount", kGame};
  static constexpr RCInternal PEXO_support_mail{"PEXO_support_mail", kGame};
  static constexpr RCInternal PEXO_welcome_gift_hint_amount{"PEXO_welcome_gift_hint_amount", kGame};
  static constexpr RCInternal PEXO_welcome_gift_level{"PEXO_welcome_gift_level", kGame};

  /// All of the above, in this order.
  static std::span<const RCInternal> Entries();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
