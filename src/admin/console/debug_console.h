#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Label;
class TextField;
}  // namespace Glimmet

namespace Glimmet::Vorn::Ostrel::Admin {

/// The testers' in-app console, on a canvas of its own above everything: a tab with the newest lines of the log,
/// and a tab with the address to which testers mail their reports. It collects the log from `Init` on.
class DebugConsole : public Component {
 public:
  /// Where the report form keeps the last address that a tester typed.
  static constexpr std::string_view REPORT_MAIL_KEY = "OSK.DebugConsole.ReportMail";
  static constexpr size_t kKeptLines = 200;
  /// Where the console opens: above the framework's canvas.
  static constexpr int kSortingOrder = 30500;

  /// Starts collecting the log; harmless when called again.
  static void Init();
  static void Open();
  static void Close();
  static bool IsOpen();
  static const std::deque<std::string>& Lines();

  /// Gives the console's canvas `order` and each canvas nested below it one more than its parent's.
  void SortCanvasesFrom(int order);
  void SelectTab(int index);
  /// Shows the newest lines of the log.
  void Refresh();
  /// Raised with the new tab's position.
  Event<int> OnActiveTabChanged;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Ref<Node> logTab;
  Ref<Node> reportTab;
  Ref<Label> logText;
  Ref<TextField> mail;
  int activeTab = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin
