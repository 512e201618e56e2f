/*
 * Puts a testers' bar over the play screen and keeps it in step with the running game. Build lays
 * out the nodes once, and from OnEnable on the level-start, status and tap actions drive the rest:
 * a level start rewrites the level lines and redraws the outlines, the menu or a success clears
 * them, and a tap leaves a fading ring. Outlines, number badges and tap rings hang on one switch,
 * canShowColliders. The solver and the blinking are routines spread over many frames, and the ad
 * lines are polled in Update.
 */
#include "admin/game/in_game_bar.h"

#include <fmt/format.h>

#include "admin/game/level_testing_panel.h"
#include "admin/game/penguin.h"
#include "admin/panel/admin_kit.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/ring_renderer.h"
#include "engine/render/sprites.h"
#include "engine/routine/wait.h"
#include "engine/tween/tween.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_builder.h"
#include "framework/monetization/ads/ads.h"
#include "game/core/actions.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/model/difference.h"
#include "game/ui/theme/color_correction_handler.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::Admin::AdminColors;
using Vorn::Ostrel::Monetization::Ads;

constexpr float kBarHeight = 340;
constexpr float kInfoHeight = 700;
// Pause between two rounds of the solver; ten rounds wait about 3 seconds in all.
constexpr float kFindInterval = 0.3f;
constexpr TextFormat kLineFormat{.size = 26, .minSize = 14, .alignment = Alignment::Left, .wrap = false};
constexpr Color kBarColor = Color::Hex(0x1E1A2B, 0.8f);
constexpr std::string_view kPathPrefix = "Path";
constexpr Color kOutlineColor = Color::Hex(0x00FF00);
constexpr float kOutlineWidth = 0.075f;
constexpr int kOriginalOrder = 201;
constexpr int kAlternativeOrder = 202;
// Each state lasts this long, so a full cycle of shown and hidden takes two seconds.
constexpr float kBlinkSeconds = 1;
constexpr Color kMarkerColor = Color::Hex(0xFFD84A);
constexpr float kMarkerThickness = 0.06f;
// Above both outline orders, 201 and 202, so a tap's ring is drawn over the outlines.
constexpr int kMarkerOrder = 210;
constexpr float kMarkerStaySeconds = 1;
constexpr float kMarkerFadeSeconds = 0.5f;
constexpr float kIndexLabelSide = 44;
constexpr Color kIndexLabelBack = Color::Hex(0x0B3D0B, 0.85f);

std::string TrueFalse(bool value) {
  return value ? "True" : "False";
}

/// Keeps an index label over its difference's screen point, also while the picture is zoomed or dragged.
class IndexLabelPlace : public Component {
 public:
  explicit IndexLabelPlace(Ref<Difference> difference) : difference(std::move(difference)) {}

  // Goes from the world to the screen through the main camera, and from there into the parent's
  // local space. When the difference, its collider, the camera or the parent is missing, the label
  // stays where it was.
  void Follow() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Node> parent = GetNode().Parent();
    if (!difference || !difference->collider || !camera || !parent) return;
    const Vec2 screen(camera->WorldToScreenPoint(difference->collider->Position()));
    GetNode().Require<RectTransform>().SetAnchoredPosition(parent->Require<RectTransform>().ScreenToLocal(screen));
  }

 protected:
  void LateUpdate() override { Follow(); }

 private:
  Ref<Difference> difference;
};

}  // namespace

InGameBar& InGameBar::Build(Node& parent) {
  Node& bar = AddImage(parent, "InGameBar", Place::TopBand(-60, kBarHeight), kBarColor).GetNode();
  InGameBar& component = bar.Add<InGameBar>();
  component.indexLabels = AddRect(parent, "IndexLabels", Place::Stretch());
  // Seven lines of 30 with gaps of 2 take 222 of the 320 units that the bar's height of 340 leaves
  // inside the insets.
  Node& lines = AddRect(bar, "Lines", Place::Between({0, 0}, {0.62f, 1}, Insets::All(10)));
  lines.Add<VerticalLayout>(LinearOptions{.spacing = 2, .alignment = Alignment::TopLeft, .stretch = true});
  const auto line = [&](std::string name) -> Label& {
    Label& label = AddLabel(lines, std::move(name), Place::TopLeft({0, 0}, {0, 30}), "", kLineFormat);
    label.GetNode().Add<LayoutElement>(LayoutWishes{.height = 30});
    return label;
  };
  component.levelNum = line("LevelNum");
  component.levelId = line("LevelId");
  component.levelListVersion = line("LevelListVersion");
  component.levelCount = line("LevelCount");
  component.interInfoText = line("InterInfo");
  component.rewardedInfoText = line("RewardedInfo");
  component.bannerInfoText = line("BannerInfo");

  // The listeners hold a Ref and test it before use, so a click that comes after the bar is gone
  // does nothing.
  const Ref<InGameBar> self = component;
  Node& buttons = AddRect(bar, "Buttons", Place::Between({0.62f, 0}, {1, 1}, Insets::All(10)));
  buttons.Add<VerticalLayout>(LinearOptions{.spacing = 8, .alignment = Alignment::Top, .stretch = true});
  const auto button = [&](std::string name, std::string caption, std::function<void()> action) -> Ref<Node> {
    Button& made = AddButton(buttons, std::move(name), Place::TopLeft({0, 0}, {0, 74}), std::move(caption),
                             AdminColors::Action, {.size = 30, .minSize = 16});
    // Four buttons of 74 with three gaps of 8 come to 320, exactly the bar's 340 less two insets
    // of 10. A fifth button needs lower buttons or a taller bar.
    made.GetNode().Add<LayoutElement>(LayoutWishes{.height = 74});
    made.OnClick.Add(Listener<>(std::move(action)));
    return made.GetNode();
  };
  button("InGameBar.Info", "Log", [self] {
    if (self) self->ToggleInfo();
  });
  button("InGameBar.Solve", "Solve", [self] {
    if (self) self->SkipLevel();
  });
  button("InGameBar.Outlines", "Outlines", [self] {
    if (self) self->ToggleColliders();
  });
  component.levelTestButton = button("InGameBar.LevelTest", "Level test", [] {
    if (LevelTestingPanel::Instance) LevelTestingPanel::Instance->OpenPanel();
  });

  // With its pivot at the top and an offset of -10, the dropdown hangs 10 units below the bar's
  // lower edge and takes no room inside it.
  component.colorCorrectionDropdown =
      AddDropdown(bar, "InGameBar.Vision", Place::BottomLeft({10, -10}, {300, 70}).WithPivot({0, 1}),
                  {.size = 28, .minSize = 14, .wrap = false}, Color::White(), kBarColor);

  Image& mascot = AddImage(bar, "InGameBar.Bot", Place::BottomRight({-10, -10}, Vec2(100)).WithPivot({1, 1}),
                           Sprites::Get("bot_idle"));
  CatchTouches(mascot.GetNode());
  // The sprites are keyed by the trigger names that Penguin declares, so both sides use the same
  // strings.
  mascot.GetNode().Add<MascotAnimator>(mascot, std::map<std::string, Sprite, std::less<>>{
                                                   {std::string(Penguin::kWorkTrigger), Sprites::Get("bot_work")},
                                                   {std::string(Penguin::kIdleTrigger), Sprites::Get("bot_idle")}});
  Penguin& bot = mascot.GetNode().Add<Penguin>();
  mascot.GetNode().Add<Button>().OnClick.Add(Listener<>([penguin = Ref<Penguin>(bot)] {
    if (penguin) penguin->AutoSkipOnClick();
  }));
  component.bot = bot;

  // Shifted down by the bar's own height, the log opens right under it. The text is aligned to the
  // bottom and masked, so when the rows need more than the panel's height, the older ones at the
  // top are cut off.
  component.infoPanel = AddImage(bar, "InfoPanel", Place::TopBand(-kBarHeight, kInfoHeight), kBarColor).GetNode();
  component.infoPanel->Add<RectMask>();
  component.infoText = AddLabel(*component.infoPanel, "Rows", Place::Stretch(Insets::All(12)), "",
                                {.size = 24, .minSize = 24, .alignment = Alignment::BottomLeft});
  component.infoText->SetRichText(true);
  component.infoPanel->SetActive(false);
  return component;
}

/// The vision profiles by name; the listener comes only once the options are in place.
void InGameBar::Start() {
  // Listeners are cleared first, so SetValue(0) runs with none attached and the start alone sets
  // no test profile.
  Dropdown& dropdown = *colorCorrectionDropdown;
  dropdown.OnValueChanged.Clear();
  std::vector<std::string> names;
  for (const VisionTypeNames type : EnumValues<VisionTypeNames>()) names.push_back(EnumName(type));
  dropdown.SetOptions(names);
  dropdown.SetValue(0);
  // The chosen option is turned back into its enum value by name, so the option texts must stay
  // exactly the enum's names; a text that does not parse changes nothing.
  dropdown.OnValueChanged.Add(Listener<int>([self = GetNode().Get<InGameBar>()](int) {
    if (!self || !ColorCorrectionHandler::Instance) return;
    const std::optional<VisionTypeNames> type =
        ParseEnum<VisionTypeNames>(self->colorCorrectionDropdown->Options().at(self->colorCorrectionDropdown->Value()));
    if (type) ColorCorrectionHandler::Instance->SetTestProfile(*type);
  }));
}

// OnDisable gives back these three subscriptions. The two lists must match, or a disabled bar
// would go on being called.
void InGameBar::OnEnable() {
  Actions::OnLevelStart.Add(Bind<&InGameBar::SetLevelForAdmin>(this));
  Actions::OnGameStatusChanged.Add(Bind<&InGameBar::OnGameStatusChanged>(this));
  Actions::OnClickOnLevel.Add(Bind<&InGameBar::ClickOnLevel>(this));
}

void InGameBar::OnDisable() {
  Actions::OnLevelStart.Remove(Bind<&InGameBar::SetLevelForAdmin>(this));
  Actions::OnGameStatusChanged.Remove(Bind<&InGameBar::OnGameStatusChanged>(this));
  Actions::OnClickOnLevel.Remove(Bind<&InGameBar::ClickOnLevel>(this));
  // The switch goes off too, so a bar that is enabled again shows no outlines until the tester
  // asks for them.
  canShowColliders = false;
  RemoveOutlines();
}

void InGameBar::ToggleColliders() {
  canShowColliders = !canShowColliders;
  // Switching off takes the same path: SetColliders clears first and then stops at its guard.
  SetColliders();
}

/// The lines may have gone with their level already.
void InGameBar::RemoveOutlines() {
  // A node that went with its level leaves an empty Ref and is passed over. Both lists are emptied
  // in any case, so a second call finds nothing to do.
  for (const Ref<Node>& line : outlines) {
    if (line) line->Destroy();
  }
  outlines.clear();
  for (const Ref<Node>& label : difficultiesUI) {
    if (label) label->Destroy();
  }
  difficultiesUI.clear();
}

/// A small badge with the difference's number on the bar's canvas, which follows the screen point of `difference`.
void InGameBar::AddIndexLabel(const Ref<Difference>& difference, int index) {
  if (!difference || !difference->collider || !indexLabels) return;
  Image& badge = AddImage(*indexLabels, "IndexLabel", Place::Center({0, 0}, Vec2(kIndexLabelSide)),
                          Sprites::Get("circle"), kIndexLabelBack);
  AddLabel(badge.GetNode(), "Index", Place::Stretch(), std::to_string(index),
           {.size = 28, .minSize = 14, .wrap = false});
  // Placed at once, so the badge does not wait in the middle of the layer for the first
  // LateUpdate.
  badge.GetNode().Add<IndexLabelPlace>(difference).Follow();
  difficultiesUI.emplace_back(badge.GetNode());
}

// Rebuilds everything from nothing, so repeated calls leave no doubles. With the switch off, no
// active level or a game that is not playing, the clearing is all that happens.
void InGameBar::SetColliders() {
  RemoveOutlines();
  const GameplayManager* gameplay = GameplayManager::Instance.Get();
  if (!canShowColliders || !gameplay || !gameplay->activeLevel || !GameManager::Instance || !GameManager::IsPlaying()) {
    return;
  }
  for (int index = 0; index < gameplay->GetDifferenceCount(); ++index) {
    const Ref<Difference> original = gameplay->GetDifference(index, true);
    const Ref<Difference> alternative = gameplay->GetDifference(index, false);
    VisualizePolygonCollider(original, kOutlineColor, kOriginalOrder);
    VisualizePolygonCollider(alternative, kOutlineColor, kAlternativeOrder);
    // Both badges of a pair carry the original's own index, so they read as one number; the loop
    // position serves only when the original is missing.
    const int shown = original ? original->Index() : index;
    AddIndexLabel(original, shown);
    AddIndexLabel(alternative, shown);
  }
}

// The outline becomes a child of the collider's node, so it moves with the picture and needs only
// local points. A missing difference, or a collider without a polygon, gets no outline.
void InGameBar::VisualizePolygonCollider(const Ref<Difference>& difference, Color color, int sortingOrder) {
  if (!canShowColliders || !difference || !difference->collider) return;
  Node& collider = *difference->collider;
  const PolygonCollider* shape = collider.FindComponent<PolygonCollider>();
  if (!shape) return;
  std::vector<Vec2> points;
  // The offset is added to each path point: (1, 2) with an offset of (0.5, 0) is drawn at (1.5,
  // 2).
  for (const Vec2 point : shape->Path()) points.push_back(point + shape->Offset());
  Node& line = collider.AddChild(std::string(kPathPrefix) + "0");
  outlines.emplace_back(line);
  line.Add<LineRenderer>(std::move(points), kOutlineWidth, color.WithAlpha(1), true).SetSortingOrder(sortingOrder);
  StartRoutine(HighlightLineRenderer(line, difference));
}

/// Outlines blink at a one-second phase; with the ring styles that keep a found difference plain, a found one's
/// outline stays hidden.
Routine InGameBar::HighlightLineRenderer(Ref<Node> line, Ref<Difference> difference) {
  while (true) {
    co_await WaitSeconds(kBlinkSeconds);
    // RemoveOutlines does not stop this routine; it ends by itself here, at the first wake after
    // its line is gone.
    if (!line) co_return;
    LineRenderer& renderer = line->Require<LineRenderer>();
    renderer.SetEnabled(!renderer.IsEnabled());
    const int ringStyle = *GameData::PEXO_circle_version;
    // Comes after the toggle, so an outline just switched on goes off again within the same step.
    // Because the check runs once a second, an outline can stay visible for up to a second after
    // its difference is found.
    if ((ringStyle == 1 || ringStyle == 2) && difference && GameplayManager::Instance &&
        GameplayManager::Instance->IsFound(difference->Index())) {
      renderer.SetEnabled(false);
    }
  }
}

/// A ring as wide as a tap reaches, which fades after a second.
void InGameBar::ClickOnLevel(Vec3 point) {
  if (!canShowColliders) return;
  Node& marker = Node::Create("TapMarker");
  marker.SetPosition({point.x, point.y, 0});
  RingRenderer& ring = marker.Add<RingRenderer>(RingStyle{.radius = *GameData::PEXO_click_radius,
                                                          .ringThickness = kMarkerThickness,
                                                          .outlineThickness = 0,
                                                          .ringColor = kMarkerColor,
                                                          .outlineColor = Color::Clear()});
  ring.SetSortingOrder(kMarkerOrder);
  // The alpha holds for 1 second and then runs to 0 in half a second, so a marker lives 1.5
  // seconds before OnComplete removes its node.
  Tween::To(
      ring, [renderer = Ref<RingRenderer>(ring)] { return renderer->RingColor().a; },
      [renderer = Ref<RingRenderer>(ring)](float alpha) { renderer->SetRingColor(kMarkerColor.WithAlpha(alpha)); },
      0.0f, kMarkerFadeSeconds)
      .Delay(kMarkerStaySeconds)
      .OnComplete([node = Ref<Node>(marker)] {
        if (node) node->Destroy();
      });
}

// With 30 rows kept, the 31st pushes out the first. The label is rebuilt only while the log is
// open; ToggleInfo brings it up to date on opening.
void InGameBar::AddInfo(const std::string& text) {
  infoRows.push_back(text);
  while (infoRows.size() > kKeptInfoRows) infoRows.pop_front();
  if (isInfoOpen) ShowInfoRows();
}

void InGameBar::ToggleInfo() {
  isInfoOpen = !isInfoOpen;
  infoPanel->SetActive(isInfoOpen);
  if (isInfoOpen) ShowInfoRows();
}

// Joins the rows oldest first, so the newest one stands at the label's lower edge.
void InGameBar::ShowInfoRows() const {
  std::string text;
  for (const std::string& row : infoRows) {
    if (!text.empty()) text += '\n';
    text += row;
  }
  infoText->SetText(std::move(text));
}

// Only one solver runs at a time: isSkipping stays set until Solve ends, so further clicks do
// nothing.
void InGameBar::SkipLevel() {
  if (isSkipping || !GameManager::Instance || !GameManager::IsPlaying()) return;
  StartRoutine(Solve());
}

Routine InGameBar::Solve() {
  isSkipping = true;
  // Owned by both the callback and the wait, so the flag stays valid whether the zoom ends within
  // the call or frames later.
  const auto zoomedOut = std::make_shared<bool>(false);
  GameplayManager::Instance->SmoothZoomOut([zoomedOut] { *zoomedOut = true; });
  co_await WaitUntil([zoomedOut] { return *zoomedOut; });
  // Rounds go on until the game leaves the playing state, whether the level was finished or left.
  // The tutorial flag is raised in each round, so it also reaches a tutorial manager that appears
  // midway.
  while (GameManager::IsPlaying()) {
    if (TutorialManager::Instance) TutorialManager::Instance->canCloseTutorial = true;
    GameplayManager::Instance->CallFindDifferenceForSkipLevel(false);
    co_await WaitSeconds(kFindInterval);
  }
  co_await NextFrame();
  // The manager can have gone during the waits, so it is tested again. isSkipping falls last,
  // which keeps a new solver out until control is back.
  if (GameplayManager::Instance) GameplayManager::Instance->EnableControl();
  isSkipping = false;
}

// Runs at each level start and fills the lines that OnGameStatusChanged emptied. Its last call
// redraws the outlines for the new level, so the tester's switch carries over from one level to
// the next.
void InGameBar::SetLevelForAdmin() {
  LevelListMechanism* lists = LevelListMechanism::Instance.Get();
  if (!lists) return;
  std::string id = "Level Id: " + lists->GetLevelID(GameMode::Regular, lists->GetListMode(0), 0);
  if (GameplayManager::Instance && GameplayManager::Instance->IsLevelReverse()) id += " (Reverse)";
  levelId->SetText(std::move(id));
  levelTestButton->SetActive(true);
  // Explorer and regular play keep separate progress, so the caption and the number are chosen
  // together.
  levelNum->SetText(lists->IsExploring() ? fmt::format("Explorer Order: {}", UserData::ExplorerLevel())
                                         : fmt::format("Regular Order: {}", UserData::RegularLevel()));
  levelListVersion->SetText(LevelListMechanism::LevelListName());
  levelCount->SetText(fmt::format("Level Count: {}", lists->RegularLevelList().Count()));
  SetColliders();
}

// Only the menu and a success clear the bar. The outline switch is left alone, so the next level
// start draws the outlines again.
void InGameBar::OnGameStatusChanged(GameStatus status) {
  if (status != GameStatus::MainMenu && status != GameStatus::LevelSuccess) return;
  for (const Ref<Label>& label : {levelNum, levelId, levelListVersion, levelCount}) label->SetText("");
  RemoveOutlines();
  levelTestButton->SetActive(false);
}

// The ad states are polled, and the check spares the formatting while the lines are hidden. Times
// are cut to whole numbers: 12.9 shows as 12.
void InGameBar::Update() {
  if (!interInfoText->GetNode().IsActiveInHierarchy()) return;
  const auto& inter = Ads::Interstitial();
  const auto& rewarded = Ads::RewardedVideo();
  interInfoText->SetText(fmt::format("Inter => IsReady: {} TimeSinceLastImpression: {}", TrueFalse(inter.IsReady()),
                                     static_cast<int>(inter.TimeSinceLastImpression())));
  rewardedInfoText->SetText(fmt::format("Rewarded => IsReady: {} TimeSinceLastImpression: {}",
                                        TrueFalse(rewarded.IsReady()),
                                        static_cast<int>(rewarded.TimeSinceLastImpression())));
  bannerInfoText->SetText("Banner => OnScreen: " + TrueFalse(Ads::Banner().OnScreen()));
}

}  // namespace Glimmet::Pexo
