/*
 * Declares the log's three entry points and the two labels of a line: the topic becomes part of
 * its text, the importance decides whether testers see it on their panel.
 */
#pragma once

#include <string_view>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Pexo {

// The values have gaps, such as 6 and 13, so a topic's number is not its position in this list.
GLIMMET_ENUM(LogTopic, NONE = 0, INFO = 1, INTERNET = 2, UI = 3, VERSIONSTATUS = 4, TIME = 5, GAMEDATA = 7,
             REGULARLEVELLIST = 8, APPLICATIONTIME = 11, NOTIFICATION = 12, AWS = 14, ANALYTICS = 15, REALTIME = 16,
             ASSETBUNDLE = 17, EXCEPTION = 18, SCREENSHOT = 19, LEVEL = 20, ADSYSTEM = 21, LOCALIZATION = 22, RATE = 23,
             POPUP = 24, PERFORMANCE = 25, GAMEECONOMY = 26, DEEPLINK = 27);

// On the panel `High` is yellow and `Medium` white.
GLIMMET_ENUM(ImportanceDegree, Low, Medium, High);

/// The game's log. Lines above `Low` also go to the testers' info panel. Main thread only.
class Logger {
 public:
  static void Log(std::string_view message, LogTopic topic, ImportanceDegree importance = ImportanceDegree::Low);
  static void LogWarning(std::string_view message, LogTopic topic, ImportanceDegree importance = ImportanceDegree::Low);
  static void LogError(std::string_view message, LogTopic topic, ImportanceDegree importance = ImportanceDegree::Low);
};

}  // namespace Glimmet::Pexo
