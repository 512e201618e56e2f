#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Glimmet {
class Button;
}

namespace Glimmet::Vorn::Ostrel::Admin {

/// The admin panel: the home page, and a row of tabs each of which swaps it for one page. A tab that is open goes
/// back home when tapped again. Loading a scene hides the whole panel.
///
/// The framework's own pages, the second framework's page (its tab only while it has something to edit), the game's
/// page (the template that `DeveloperData.CustomAdminPanel` names, made on first use) and the debug console come with
/// it; other tools add a page with `AddPage` before the panel is made.
class RootAdminPanel : public Component {
 public:
  static constexpr Color ActiveColor{0.755f, 0.763f, 0.782f, 1};
  static constexpr Color InactiveColor{0.51f, 0.506f, 0.514f, 1};
  /// The width at which every page is laid out; the game's page is scaled to it.
  static constexpr float kPageWidth = 1080;

  /// Builds a page's content into its (hidden) page node.
  using PageBuilder = std::function<void(Node& page)>;
  struct PageEntry {
    std::string tab;
    PageBuilder build;
  };

  /// Adds a tab, after the framework's own ones, to panels made from now on in this run.
  static void AddPage(std::string tab, PageBuilder build);
  static const std::vector<PageEntry>& Pages();

  /// The panel's root; it lays out its tab bar and pages when it comes to life.
  static Node& Build(Node& parent);

  /// Opens the tab's page, or goes home when it is open.
  void TogglePage(const std::string& tab);
  Ref<Node> Page(const std::string& tab) const;

  /// The pages and tab buttons by their place in the panel; `_gmHolder` is the game's tab page and `_gmContent` the
  /// area in which its page is made, kept in `_customAdminPanelInstance` once it is. `_srButton` opens the console.
  Ref<Node> _adsPanel;
  Ref<Node> _rcPanel;
  Ref<Node> _braskPanel;
  Ref<Node> _gmHolder;
  Ref<Node> _gmContent;
  Ref<Node> _customAdminPanelInstance;
  Ref<Button> _adsButton;
  Ref<Button> _rcButton;
  Ref<Button> _gmButton;
  Ref<Button> _srButton;
  Ref<Button> _braskButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Tab {
    std::string name;
    Ref<Button> button;
    Ref<Node> page;
    /// For the game's page: the template to make into `page` on first open.
    std::string customTemplate;
  };

  void OnSceneLoaded(const SceneInfo& scene);
  void Paint(const Tab& tab, bool active) const;
  void CreateCustomPage(const Tab& tab);
  Ref<Button> TabButton(const std::string& name) const;
  static void OpenDebugConsole();
  static void SortConsoleOnce(int tab);

  void AddTab(Node& bar, Tab tab);
  void AddBraskTab(Node& bar, Node& pages);

  Ref<Node> _mainPanel;
  std::vector<Tab> tabs;
};

}  // namespace Glimmet::Vorn::Ostrel::Admin
