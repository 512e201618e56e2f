/*
 * Builds the admin panel: a tab bar above a stack of pages, with a home page that shows while no
 * tab is open. OnCreate makes the built-in pages, those registered through AddPage, the Brask page
 * and, if a template is configured, a game page. Pressing a tab goes through TogglePage, which
 * swaps the visible page and recolours the buttons. The console tab has no page and opens the
 * separate debug console instead. Tabs are found by name, so names have to be unique.
 */
#include "admin/panel/root_admin_panel.h"

#include "admin/console/debug_console.h"
#include "admin/panel/admin_kit.h"
#include "admin/panel/home_admin_panel.h"
#include "admin/panel/monetization_admin_panel.h"
#include "admin/panel/remote_config_panel.h"
#include "admin/super_user/super_user_mode.h"
#include "brask/admin/admin_empty_checker.h"
#include "brask/admin/brask_admin_panel.h"
#include "brask/admin/keep_clear_of_pin_strip.h"
#include "engine/base/statics.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/templates.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr float kTabBarHeight = 120;
constexpr float kTabSpacing = 8;
constexpr float kCloseWidth = 110;
constexpr Color kTabText = Color::Hex(0x1E1A2B);
constexpr std::string_view kGameTab = "Game";
constexpr std::string_view kConsoleTab = "Console";
constexpr std::string_view kBraskTab = "Brask";
/// The debug console's canvas after its first change of tab, just above the game's splash.
constexpr int kConsoleSortingOrder = 1001;

// Shared by all panels and read in OnCreate, so a page registered later is missing from a panel
// that already exists.
Slot<std::vector<RootAdminPanel::PageEntry>> extraPages;

// Null while the scene tree holds no console; both callers check for that.
Ref<DebugConsole> TheConsole() {
  const std::vector<Ref<DebugConsole>> found = SceneTree::Get().FindAll<DebugConsole>();
  return found.empty() ? nullptr : found.front();
}

std::vector<RootAdminPanel::PageEntry> OwnPages() {
  return {{"Ads", [](Node& page) { page.Add<MonetizationAdminPanel>(); }},
          {"Config", [](Node& page) { page.Add<RemoteConfigPanel>(); }}};
}

}  // namespace

// The name must differ from the built-in tabs' names, because lookups return the first match and
// these pages come after the built-in ones. A page named like the console tab would get a button
// that opens the console.
void RootAdminPanel::AddPage(std::string tab, PageBuilder build) {
  extraPages->push_back({std::move(tab), std::move(build)});
}

const std::vector<RootAdminPanel::PageEntry>& RootAdminPanel::Pages() {
  return *extraPages;
}

Node& RootAdminPanel::Build(Node& parent) {
  Node& root = AddImage(parent, "AdminPanel", Place::Stretch(), AdminColors::Back).GetNode();
  CatchTouches(root);
  root.Add<RootAdminPanel>();
  return root;
}

void RootAdminPanel::OnCreate() {
  // The binding refers to this object, so OnDestroy has to remove it.
  Scenes::OnLoaded.Add(Bind<&RootAdminPanel::OnSceneLoaded>(this));
  Node& root = GetNode();
  Node& bar = AddRect(root, "TabBar", Place::TopBand(0, kTabBarHeight));
  bar.Add<HorizontalLayout>(
      LinearOptions{.spacing = kTabSpacing, .padding = Insets::All(kTabSpacing), .stretch = true});
  Node& pages = AddRect(root, "Pages", Place::Stretch({0, kTabBarHeight, 0, 0}));
  pages.Add<Brask::Admin::KeepClearOfPinStrip>();

  // Home is the one page not deactivated here, so it is what a new panel shows first.
  _mainPanel = AddRect(pages, "Home");
  _mainPanel->Add<HomeAdminPanel>();

  std::vector<PageEntry> entries = OwnPages();
  // Copies the registered pages, which leaves the list intact for a panel built later.
  entries.insert(entries.end(), extraPages->begin(), extraPages->end());
  for (PageEntry& entry : entries) {
    Node& page = AddRect(pages, entry.tab);
    // Deactivated before its content is added, so a page starts hidden behind Home.
    page.SetActive(false);
    entry.build(page);
    AddTab(bar, {.name = entry.tab, .page = page});
  }
  AddBraskTab(bar, pages);
  const std::string& custom = Core::DeveloperData::Instance().CustomAdminPanel;
  // Without a template name there is no game tab, and the lookups below leave the game fields
  // null. The holder starts with an empty "Content" node, which CreateCustomPage fills on first
  // opening.
  if (!custom.empty()) {
    Node& holder = AddRect(pages, "GameHolder");
    holder.SetActive(false);
    AddRect(holder, "Content");
    AddTab(bar, {.name = std::string(kGameTab), .page = holder, .customTemplate = custom});
  }
  AddTab(bar, {.name = std::string(kConsoleTab)});
  // These lookups must follow the last AddTab, since they search the finished tab list.
  _adsPanel = Page("Ads");
  _rcPanel = Page("Config");
  _braskPanel = Page(std::string(kBraskTab));
  _gmHolder = Page(std::string(kGameTab));
  _gmContent = _gmHolder ? _gmHolder->Find("Content") : Ref<Node>{};
  _adsButton = TabButton("Ads");
  _rcButton = TabButton("Config");
  _gmButton = TabButton(std::string(kGameTab));
  _srButton = TabButton(std::string(kConsoleTab));
  _braskButton = TabButton(std::string(kBraskTab));

  Button& close = AddButton(bar, "AdminClose", Place::TopLeft({0, 0}, {0, 0}), "X", AdminColors::Danger);
  close.GetNode().Add<LayoutElement>(LayoutWishes{.width = kCloseWidth});
  close.OnClick.Add(Listener<>(SuperUserMode::CloseAdminPanel));
}

void RootAdminPanel::OnDestroy() {
  Scenes::OnLoaded.Remove(Bind<&RootAdminPanel::OnSceneLoaded>(this));
}

// Relies on AddTab appending to the list: the entry at the back is the button just made.
void RootAdminPanel::AddBraskTab(Node& bar, Node& pages) {
  Node& page = AddRect(pages, std::string(kBraskTab));
  page.SetActive(false);
  Brask::Admin::BuildBraskAdminPage(page);
  AddTab(bar, {.name = std::string(kBraskTab), .page = page});
  // The tab shows only while the second framework has something to edit.
  Node& button = tabs.back().button->GetNode();
  // The button is inactive while the checker is added, so the checker has its three references by
  // the time the button becomes active again.
  button.SetActive(false);
  auto& checker = button.Add<Brask::Admin::AdminEmptyChecker>();
  checker._mainPanel = _mainPanel;
  checker._braskPanel = &page;
  checker._braskButton = &button;
  button.SetActive(true);
}

void RootAdminPanel::AddTab(Node& bar, Tab tab) {
  Button& button = AddButton(bar, "AdminTab." + tab.name, Place::TopLeft({0, 0}, {0, 0}), tab.name, InactiveColor,
                             {.size = 34, .minSize = 18}, kTabText);
  button.GetNode().Add<LayoutElement>(LayoutWishes{.flexible = 1});
  const std::string name = tab.name;
  if (name == kConsoleTab) {
    button.OnClick.Add(Listener<>(OpenDebugConsole));
  } else {
    // Captures the tab's name instead of a pointer to the tab, because the list may move its
    // elements as more tabs are appended.
    button.OnClick.Add(Listener<>([self = GetNode().Get<RootAdminPanel>(), name] {
      if (self) self->TogglePage(name);
    }));
  }
  tab.button = button.GetNode().Get<Button>();
  tabs.push_back(std::move(tab));
}

// Opens a tab's page, or returns to Home if that page is already open. With Ads open, pressing
// Config hides Ads and shows Config, and pressing Config again brings Home back. Unknown names and
// tabs without a page are ignored.
void RootAdminPanel::TogglePage(const std::string& name) {
  const auto found = std::ranges::find(tabs, name, &Tab::name);
  if (found == tabs.end() || !found->page) return;
  Tab& tab = *found;
  if (tab.page->IsActiveSelf()) {
    _mainPanel->SetActive(true);
    tab.page->SetActive(false);
    Paint(tab, false);
    return;
  }
  _mainPanel->SetActive(false);
  for (const Tab& other : tabs) {
    // Skips the pressed tab and tabs without a page, such as the console's.
    if (&other == &tab || !other.page) continue;
    other.page->SetActive(false);
    Paint(other, false);
  }
  tab.page->SetActive(true);
  Paint(tab, true);
  // Runs after the holder is active, so the template is instantiated under a visible node.
  if (!tab.customTemplate.empty()) CreateCustomPage(tab);
}

// Null both for an unknown name and for a tab that has no page.
Ref<Node> RootAdminPanel::Page(const std::string& name) const {
  const auto found = std::ranges::find(tabs, name, &Tab::name);
  return found == tabs.end() ? nullptr : found->page;
}

Ref<Button> RootAdminPanel::TabButton(const std::string& name) const {
  const auto found = std::ranges::find(tabs, name, &Tab::name);
  return found == tabs.end() ? nullptr : found->button;
}

// Hides the whole panel after a scene load. The open page and the tab colours are not reset here.
void RootAdminPanel::OnSceneLoaded(const SceneInfo& /*scene*/) {
  GetNode().SetActive(false);
}

void RootAdminPanel::Paint(const Tab& tab, bool active) const {
  if (tab.button) tab.button->GetNode().Require<Image>().SetColor(active ? ActiveColor : InactiveColor);
}

// Creates the game's page once and keeps it for later openings.
void RootAdminPanel::CreateCustomPage(const Tab& tab) {
  if (_customAdminPanelInstance || !_gmContent) return;
  Node& page = Core::Templates::Instantiate(tab.customTemplate, _gmContent);
  const float width = page.Require<RectTransform>().Size().x;
  // Scales the page evenly to the panel's page width: a template half as wide as kPageWidth is
  // enlarged by 2 on both axes. The check on the width avoids a division by zero.
  if (width > 0) page.SetLocalScale(Vec3(kPageWidth / width, kPageWidth / width, 1));
  _customAdminPanelInstance = page;
}

void RootAdminPanel::OpenDebugConsole() {
  DebugConsole::Open();
  const Ref<DebugConsole> console = TheConsole();
  if (!console) return;
  // Once: at its next change of tab the console's canvases are sorted anew, over the game's screens.
  console->OnActiveTabChanged.Remove(Bind<&RootAdminPanel::SortConsoleOnce>());
  // Together with the removal above, this leaves a single subscription however often the console
  // is opened before its tab changes.
  console->OnActiveTabChanged.Add(Bind<&RootAdminPanel::SortConsoleOnce>());
}

// Removes its own subscription once it has sorted the canvases, so later tab changes leave their
// order alone.
void RootAdminPanel::SortConsoleOnce(int /*tab*/) {
  const Ref<DebugConsole> console = TheConsole();
  if (!console) return;
  console->SortCanvasesFrom(kConsoleSortingOrder);
  console->OnActiveTabChanged.Remove(Bind<&RootAdminPanel::SortConsoleOnce>());
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
