/*
 * Gathers log messages into a bounded list and shows them in a console that is built on first
 * opening. The list, the collecting flag and the console's root sit in one static state, apart
 * from the component, so lines gather even while no console exists. `Open` starts the collecting
 * if needed, builds the root once and then just switches it on; `Close` switches it off. Each new
 * message redraws a visible console, and `OnEnable` catches up on what came in while it was
 * hidden.
 */
#include "admin/console/debug_console.h"

#include <functional>

#include <fmt/format.h>

#include "admin/panel/admin_kit.h"
#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/store/store.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr float kBarHeight = 110;
constexpr float kCloseWidth = 110;

struct ConsoleState {
  bool collecting = false;
  std::deque<std::string> lines;
  Ref<Node> root;
};

Slot<ConsoleState> console;

std::string_view TypeMark(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
    case LogType::Assert:
      return "E";
    case LogType::Warning:
      return "W";
    case LogType::Log:
      break;
  }
  return "I";
}

// Adds before trimming, so the 201st line pushes out the first. A hidden console is not redrawn.
void Collect(const LogMessage& message) {
  std::deque<std::string>& lines = console->lines;
  lines.push_back(fmt::format("[{}] {}", TypeMark(message.type), message.text));
  while (lines.size() > DebugConsole::kKeptLines) lines.pop_front();
  if (console->root && console->root->IsActiveInHierarchy()) console->root->Require<DebugConsole>().Refresh();
}

}  // namespace

void DebugConsole::Init() {
  // `exchange` sets the flag and returns its old value, so a second call leaves before it can add
  // the listener again.
  if (std::exchange(console->collecting, true)) return;
  EngineLog::OnMessage.Add(Listener<const LogMessage&>(Collect, "DebugConsole"));
}

void DebugConsole::Open() {
  Init();
  if (!console->root) {
    Node& root = Node::Create("DebugConsole");
    root.KeepAcrossScenes();
    // The canvas comes before the component, because `OnCreate` looks up "Canvas" by name and
    // builds everything inside it.
    AddCanvas(root, "Canvas", kSortingOrder);
    root.Add<DebugConsole>();
    console->root = root;
  }
  console->root->SetActive(true);
}

void DebugConsole::Close() {
  if (console->root) console->root->SetActive(false);
}

bool DebugConsole::IsOpen() {
  return console->root && console->root->IsActiveSelf();
}

const std::deque<std::string>& DebugConsole::Lines() {
  return console->lines;
}

void DebugConsole::OnCreate() {
  // The tab listeners capture this reference and test it before use, instead of holding a bare
  // `this`.
  const Ref<DebugConsole> self = GetNode().Get<DebugConsole>();
  Node& canvas = *GetNode().Find("Canvas");
  Node& back = AddImage(canvas, "Back", Place::Stretch(), AdminColors::Back).GetNode();
  CatchTouches(back);
  Node& bar = AddRect(back, "Tabs", Place::TopBand(0, kBarHeight));
  bar.Add<HorizontalLayout>(LinearOptions{.spacing = 8, .padding = Insets::All(8), .stretch = true});
  int index = 0;
  for (const char* name : {"Log", "Report"}) {
    Button& tab =
        AddButton(bar, fmt::format("Console.{}", name), Place::TopLeft({0, 0}, {0, 0}), name, AdminColors::Row);
    tab.GetNode().Add<LayoutElement>(LayoutWishes{.flexible = 1});
    tab.OnClick.Add(Listener<>([self, index] {
      if (self) self->SelectTab(index);
    }));
    ++index;
  }
  Button& close = AddButton(bar, "Console.Close", Place::TopLeft({0, 0}, {0, 0}), "X", AdminColors::Danger);
  close.GetNode().Add<LayoutElement>(LayoutWishes{.width = kCloseWidth});
  close.OnClick.Add(Listener<>(Close));

  Node& pages = AddRect(back, "Pages", Place::Stretch({0, kBarHeight, 0, 0}));
  logTab = AddRect(pages, "Log", Place::Stretch(Insets::All(24)));
  logTab->Add<RectMask>();
  logText = AddLabel(*logTab, "Lines", Place::Stretch(), "",
                     {.size = 24, .minSize = 24, .alignment = Alignment::BottomLeft}, AdminColors::Text);
  reportTab = AddRect(pages, "Report");
  // Matches `activeTab`, which starts at 0: the log page shows and the report page is hidden.
  reportTab->SetActive(false);
  Node& column = AddAdminColumn(*reportTab);
  AddAdminTitle(column, "Reports are mailed to");
  mail = AddAdminField(column, "Console.ReportMail", "Address");
  mail->SetText(Store::GetString(REPORT_MAIL_KEY));
  mail->OnEndEdit.Add(
      Listener<const std::string&>([](const std::string& text) { Store::SetString(REPORT_MAIL_KEY, text); }));
}

void DebugConsole::OnEnable() {
  Refresh();
}

void DebugConsole::OnDestroy() {
  // Clears the shared reference only if it points to this node, so that the next `Open` builds a
  // new console.
  if (console->root.Get() == &GetNode()) console->root = nullptr;
}

// Passes `order - 1` down because each canvas adds one to what it receives. With 50, the console's
// canvas gets 50 and canvases nested directly in it all get 51. Nodes without a canvas hand their
// parent's number on unchanged.
void DebugConsole::SortCanvasesFrom(int order) {
  const std::function<void(Node&, int)> sort = [&sort](Node& node, int parentOrder) {
    int order = parentOrder;
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
      order = parentOrder + 1;
      canvas->SetSortingOrder(order);
    }
    for (const Ref<Node>& child : node.Children()) sort(*child, order);
  };
  sort(*GetNode().Find("Canvas"), order - 1);
}

// Picking the open tab again raises no event, but still redraws the log. Listeners run after the
// pages have switched.
void DebugConsole::SelectTab(int index) {
  if (index != activeTab) {
    activeTab = index;
    logTab->SetActive(index == 0);
    reportTab->SetActive(index == 1);
    OnActiveTabChanged.Raise(index);
  }
  if (index == 0) Refresh();
}

void DebugConsole::Refresh() {
  // The label is missing until `OnCreate` has built it.
  if (!logText) return;
  std::string text;
  for (const std::string& line : console->lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  logText->SetText(std::move(text));
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
