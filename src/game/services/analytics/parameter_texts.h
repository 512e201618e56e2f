#pragma once

/// How the game's events write lists as texts: the items joined by "/", and nothing for an empty list.

#include <span>
#include <string>

#include "engine/base/strings/text_util.h"
#include "framework/data/analytics/event_param.h"
#include "game/services/analytics/level_play_records.h"

namespace Glimmet::Pexo {

using Vorn::Ostrel::GameData::EventParams;

/// For whole numbers, texts and enumeration members.
template <class Range>
std::string ListText(const Range& items) {
  return Join(items, "/");
}

/// Each as "(x, y)", to two decimals.
std::string ConvertMissClickDataToString(std::span<const MissClickData> missClicks);

/// The finds' indexes, hint usages and times, each split over two parameters of 15 finds, and then their count.
EventParams FoundDifferenceParameters(std::span<const FoundDifferenceData> finds);

}  // namespace Glimmet::Pexo
