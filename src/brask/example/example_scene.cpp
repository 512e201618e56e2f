/*
 * Builds the whole example scene in code: a camera, the page with its key list and log, the hidden
 * admin panel, and the context that runs the examples. RegisterExampleTemplates must run before
 * BuildExampleScene, which loads the context template by name. The template carries four component
 * installers with their own templates filled in. Activating the node that holds the creator comes
 * last, when the camera and the log panel are already there for the services to use.
 */
#include "brask/example/example_scene.h"

#include <array>
#include <string_view>

#include "brask/admin/admin_empty_checker.h"
#include "brask/admin/admin_paint.h"
#include "brask/admin/brask_admin_panel.h"
#include "brask/admin/keep_clear_of_pin_strip.h"
#include "brask/context/context_templates.h"
#include "brask/context/scene_context_creator.h"
#include "brask/example/example_admin_installer.h"
#include "brask/example/example_component_initializable_class.h"
#include "brask/example/example_component_installer.h"
#include "brask/example/example_installer.h"
#include "brask/example/example_log_panel.h"
#include "engine/render/camera.h"
#include "engine/render/sprites.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Brask::Example {
namespace {

using ServiceLocator::Context;
using ServiceLocator::ContextTemplates;

// Names the root template, and is also the key for Register and Load, which have to agree.
constexpr std::string_view kContextTemplate = "ExampleSceneContext";
constexpr float kCameraSize = 5;
/// Above the page, so that views cover it; the admin panel covers both.
constexpr int kViewerOrder = 10;
constexpr int kAdminOrder = 100;

constexpr Color kBackdrop = Color::Hex(0xEFEAFB);
constexpr Color kViolet = Color::Hex(0x6A4BD8);
constexpr Color kDeepViolet = Color::Hex(0x3B2A7A);
constexpr Color kCard = Color::White();
constexpr Color kInk = Color::Hex(0x2E2547);
constexpr Color kMutedInk = Color::Hex(0x7A7294);
constexpr Color kLogCard = Color::Hex(0x2A2140);
constexpr Color kLogInk = Color::Hex(0xD9F7C8);
constexpr Color kGreen = Color::Hex(0x3FBF7F);

// Text for the page alone. The keys themselves are read in the components' Update methods, so a
// changed binding must be changed here too.
struct KeyRow {
  std::string_view key;
  std::string_view meaning;
};
// The count of 8 is also written into the height of the keys card in AddPage.
constexpr std::array<KeyRow, 8> kKeys = {{
    {"Esc", "Send the first event of the chain"},
    {"Return", "Send it from the child context"},
    {"S", "Spawn a pooled scene object"},
    {"D", "Give a scene object back"},
    {"X", "Spawn a pooled plain object"},
    {"C", "Give a plain object back"},
    {"Space", "Add a step to the stream"},
    {"P", "Pause or unpause the stream"},
}};

// Returns the image, so that the caller can reach its node to add labels and buttons.
Image& AddCard(Node& parent, std::string name, const Place& place, Color color) {
  Image& card = AddImage(parent, std::move(name), place, Sprites::Get("round_48"), color);
  return card;
}

/// The view that the controller queues: a card at the bottom of the safe area.
ExampleView& BuildViewTemplate() {
  Node& root = Node::CreateTemplate("ExampleView");
  root.Add<RectTransform>(Place::Stretch());
  ExampleView& view = root.Add<ExampleView>();
  Node& card = AddCard(root, "Card", Place::BottomBand(14, 96, 14), kGreen).GetNode();
  card.Add<Admin::KeepClearOfPinStrip>();
  AddLabel(card, "Title", Place::TopBand(-12, 36, 16), "Example view", {.size = 24, .minSize = 14}, Color::White());
  AddLabel(card, "Text", Place::BottomBand(12, 36, 16), "Opened from the viewer's queue", {.size = 16, .minSize = 10},
           Color::White());
  return view;
}

// The component goes under the context's node because ExampleInstaller searches there and
// dereferences what it finds. The installer is not a component, so it is given by type.
Context& BuildSubcontextTemplate() {
  Context& context = Node::CreateTemplate("ExampleSubcontext").Add<Context>();
  context.AddInstaller(ClassTypeReference::Of<ExampleInstaller>());
  context.GetNode().AddChild("ExampleComponentInitializableClass").Add<ExampleComponentInitializableClass>();
  return context;
}

// Each installer gets its templates before it is added to the context, since its Install
// dereferences them.
Context& BuildContextTemplate() {
  Node& root = Node::CreateTemplate(std::string(kContextTemplate));
  Context& context = root.Add<Context>();
  context.SetViewer({.sortingOrder = kViewerOrder});

  auto& examples = root.Add<ExampleComponentInstaller>();
  examples._template = Node::CreateTemplate("ExampleComponentClass").Add<ExampleComponentClass>();
  examples._poolableObjectTemplate =
      Node::CreateTemplate("ExampleComponentPoolableClass").Add<ExampleComponentPoolableClass>();
  examples._subcontext = BuildSubcontextTemplate();
  examples._viewTemplate = BuildViewTemplate();
  context.AddComponentInstaller(examples);

  auto& views = root.Add<ExampleViewComponentInstaller>();
  context.AddComponentInstaller(views);

  auto& game = root.Add<GameExampleComponentInstaller>();
  // This child context gets no installers, so it starts out without services of its own from here.
  game._settingsContext = Node::CreateTemplate("SettingsContext").Add<Context>();
  context.AddComponentInstaller(game);

  auto& admin = root.Add<ExampleAdminInstaller>();
  Context& tools = Node::CreateTemplate("ExampleAdminToolsContext").Add<Context>();
  tools.AddInstaller(ClassTypeReference::Of<ExampleAdminToolsInstaller>());
  // The tools sit in a separate context, which CloseContext can destroy without touching the scene
  // context.
  admin._toolsContext = tools;
  context.AddComponentInstaller(admin);
  return context;
}

/// The testers' page of the second framework, on a canvas of its own above everything, with a button that hides it.
Node& AddAdminPanel() {
  Node& canvas = AddCanvas(Node::Create("BraskAdmin"), "Canvas", kAdminOrder).GetNode();
  Admin::BuildBraskAdminPage(canvas);
  Image& close = AddCard(canvas, "Close", Place::TopRight({-30, -20}, {200, 90}).WithPivot({1, 1}), kDeepViolet);
  AddLabel(close.GetNode(), "Text", Place::Stretch(Insets::All(10)), "Close", {.size = 36, .minSize = 20});
  View::Button& button = close.GetNode().Add<View::Button>();
  Admin::PaintButton(button, kDeepViolet);
  // Switches off the canvas's parent, the same node that this function returns and the Admin tab
  // switches on again.
  button.AddButtonClickEvent(Tools::Action<>([root = Ref<Node>(canvas.Parent())] { root->SetActive(false); }));
  return *canvas.Parent();
}

// Lays the page out from the top: the header ends at 40 + 250 = 290, the keys card runs from 320
// to 1052, and the log card starts at 1120.
void AddPage(Node& adminPanel) {
  Node& page = AddCanvas(Node::Create("Page"), "Canvas", 0).GetNode();
  AddImage(page, "Backdrop", Place::Stretch(), kBackdrop);

  Node& header = AddCard(page, "Header", Place::TopBand(-40, 250, 40), kViolet).GetNode();
  AddLabel(header, "Title", Place::TopBand(-40, 100, 48), "Brask sample", {.size = 80, .minSize = 40});
  AddLabel(header, "Subtitle", Place::BottomBand(36, 70, 48), "Contexts, events, streams, pools and views",
           {.size = 40, .minSize = 24}, Color::Hex(0xE4DCFF));

  Node& logCard = AddCard(page, "Log", Place::Between({0, 0}, {1, 1}, {40, 1120, 40, 570}), kLogCard).GetNode();
  // Shown while the admin registries hold something, that is while the super-user mode is on; on the log's heading,
  // so that the bottom of the page is left to the example view and, above it, the pins.
  Image& adminTab = AddCard(logCard, "Admin", Place::Top({0, -12}, {220, 64}), kDeepViolet);
  AddLabel(adminTab.GetNode(), "Text", Place::Stretch(Insets::All(6)), "Admin", {.size = 38, .minSize = 20});
  View::Button& open = adminTab.GetNode().Add<View::Button>();
  Admin::PaintButton(open, kDeepViolet);
  open.AddButtonClickEvent(Tools::Action<>([panel = Ref<Node>(&adminPanel)] { panel->SetActive(true); }));
  auto& checker = adminTab.GetNode().Add<Admin::AdminEmptyChecker>();
  // The checker gets both the panel and its tab, as the tab is shown or hidden with the state of
  // the admin registries.
  checker._braskPanel = &adminPanel;
  checker._braskButton = &adminTab.GetNode();

  // Eight rows of 84 and 60 of padding give a height of 732.
  Node& keys = AddCard(page, "Keys", Place::TopBand(-320, 8 * 84 + 60, 40), kCard).GetNode();
  for (size_t i = 0; i < kKeys.size(); ++i) {
    // Offsets grow downwards from the card's top: row 0 is at -30 and row 7 at -618. Chips are 68
    // high, which leaves gaps of 16, and the last ends at -686, inside the 732. A ninth row would
    // reach -770 and stick out.
    const float y = -30 - static_cast<float>(i) * 84;
    Node& chip =
        AddCard(keys, std::string(kKeys[i].key), Place::TopLeft({40, y}, {190, 68}).WithPivot({0, 1}), kDeepViolet)
            .GetNode();
    AddLabel(chip, "Key", Place::Stretch(Insets::All(8)), std::string(kKeys[i].key), {.size = 36, .minSize = 20});
    // The place passed here is replaced at once by SetPlace, which puts the text on the chip's
    // row. It starts at 260, past the chip's right edge at 40 + 190 = 230, and is 300 narrower
    // than the card: 260 on the left and 40 on the right.
    AddLabel(keys, "Meaning", Place::Between({0, 1}, {1, 1}, {260, 0, 40, 0}).WithPivot({0.5f, 1}),
             std::string(kKeys[i].meaning), {.size = 40, .minSize = 24, .alignment = Alignment::Left}, kInk)
        .GetRect()
        .SetPlace({{0, 1}, {1, 1}, {0, 1}, {260, y}, {-300, 68}});
  }

  AddLabel(logCard, "Heading", Place::TopBand(-24, 50, 36), "Log", {.size = 36, .alignment = Alignment::Left},
           kMutedInk);
  // The label is set a few lines further down; a message that arrives before that is kept and
  // drawn with the next one.
  ExampleLogPanel& panel = logCard.Add<ExampleLogPanel>();
  // Long lines are cut at the card's edge rather than drawn past it.
  Node& clip = AddRect(logCard, "Clip", Place::Stretch({36, 84, 36, 24}));
  clip.Add<RectMask>();
  // Aligned to the bottom and not wrapped, so the newest message stays in view and takes one row.
  panel.lines = AddLabel(clip, "Lines", Place::Stretch(), "",
                         {.size = 30, .minSize = 18, .alignment = Alignment::BottomLeft, .wrap = false}, kLogInk);
}

}  // namespace

// Hands over the function, not a built template.
void RegisterExampleTemplates() {
  ContextTemplates::Register(std::string(kContextTemplate), BuildContextTemplate);
}

// The order matters: the camera comes first because the component installer throws when the scene
// has none, and the page comes before the context so that the log panel can show what the services
// write as they start.
void BuildExampleScene() {
  Node& camera = Node::Create("Main Camera");
  Camera& view = camera.Add<Camera>();
  view.SetOrthographicSize(kCameraSize);
  view.SetBackgroundColor(kBackdrop);
  Node& adminPanel = AddAdminPanel();
  // The panel starts hidden; AddPage still needs it, to wire the Admin tab that opens it.
  adminPanel.SetActive(false);
  AddPage(adminPanel);
  // The creator makes its context when it is created: it gets its template while its node is still off.
  Node& holder = Node::Create("SceneContext");
  holder.SetActive(false);
  holder.Add<ServiceLocator::SceneContextCreator>().contextTemplate = ContextTemplates::Load(kContextTemplate);
  holder.SetActive(true);
}

}  // namespace Glimmet::Vorn::Brask::Example
