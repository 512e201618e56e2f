/*
 * Draws an open alert dialog as a card on a canvas of its own and carries the player's input back
 * to the dialog object. `Open` makes the canvas and the view, `OnCreate` registers the view and
 * builds its nodes once, and `Update` then follows the dialog: it closes the view, takes over
 * field text set by the program, and repaints. Clicks, link taps, typing and Escape are posted to
 * the runtime's UI thread and not handled in place. The list of open views is shared, and its last
 * entry receives the keyboard.
 */
#include "platform/java/android/native_dialog_view.h"

#include <algorithm>
#include <vector>

#include "engine/base/statics.h"
#include "engine/base/system/system_info.h"
#include "engine/input/input_queue.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_builder.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/android/android_dialogs.h"
#include "platform/java/android/android_intent.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

/// Above the framework's canvas and its loading blocker.
constexpr int kDialogOrder = 32000;
// Less the padding on both sides, 920 - 2 * 64 = 792 units remain for the content; the decision to
// stack the buttons rests on this.
constexpr float kCardWidth = 920;
constexpr float kRadius = 56;
constexpr float kLip = 14;
constexpr float kButtonHeight = 132;
constexpr float kFieldHeight = 124;
constexpr float kCardPadding = 64;
constexpr float kButtonSpacing = 24;
// Used both for the label's place in the button and for the room a label is measured against, so
// the two stay in step.
constexpr float kButtonInset = 20;
constexpr TextFormat kButtonText{.size = 46, .minSize = 30, .wrap = false};
constexpr std::string_view kRoundSprite = "round_48";
constexpr float kSpriteRadius = 48;

struct Theme {
  Color shade;
  Color surface;
  Color surfaceLip;
  Color title;
  Color message;
  Color link;
  Color field;
  Color fieldText;
  Color primary;
  Color primaryLip;
  Color primaryText;
  Color secondary;
  Color secondaryLip;
  Color secondaryText;
  Color disabled;
  Color disabledText;
};

constexpr Theme kLight{.shade = Color::Hex(0x100D21, 0.55f),
                       .surface = Color::White(),
                       .surfaceLip = Color::Hex(0xD9CFFC),
                       .title = Color::Hex(0x2E2559),
                       .message = Color::Hex(0x5E5590),
                       .link = Color::Hex(0x6246D6),
                       .field = Color::Hex(0xF1EEFB),
                       .fieldText = Color::Hex(0x2E2559),
                       .primary = Color::Hex(0x6246D6),
                       .primaryLip = Color::Hex(0x40309A),
                       .primaryText = Color::White(),
                       .secondary = Color::Hex(0xE9E3FF),
                       .secondaryLip = Color::Hex(0xC3B4F9),
                       .secondaryText = Color::Hex(0x40309A),
                       .disabled = Color::Hex(0xE9E7F0),
                       .disabledText = Color::Hex(0x5E5590)};

constexpr Theme kDark{.shade = Color::Hex(0x000000, 0.6f),
                      .surface = Color::Hex(0x2A2449),
                      .surfaceLip = Color::Hex(0x100D21),
                      .title = Color::Hex(0xF1EEFB),
                      .message = Color::Hex(0xBAB3D9),
                      .link = Color::Hex(0xC3B4F9),
                      .field = Color::Hex(0x1B1733),
                      .fieldText = Color::Hex(0xF1EEFB),
                      .primary = Color::Hex(0x6246D6),
                      .primaryLip = Color::Hex(0x2E2559),
                      .primaryText = Color::White(),
                      .secondary = Color::Hex(0x433A72),
                      .secondaryLip = Color::Hex(0x1B1733),
                      .secondaryText = Color::Hex(0xF1EEFB),
                      .disabled = Color::Hex(0x3B3366),
                      .disabledText = Color::Hex(0xBAB3D9)};

// Alpha is dropped. Channels are clamped before scaling, so a value outside 0 to 1 cannot produce
// more than two digits; 0.5 becomes 127.5, rounds to 128 and is written as "80".
std::string Hex(Color color) {
  const auto channel = [](float value) { return static_cast<int>(std::round(Clamp01(value) * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

// The sprite's corners are drawn for a radius of 48, so the border scale sets the wanted one: 28 /
// 48 is about 0.58. Without the sprite the shape is a plain rectangle, and the dialog still works.
// The colour set here does not last, as `ApplyTheme` paints over it.
Image& AddRounded(Node& parent, std::string name, const Place& place, float radius) {
  if (!Sprites::Has(kRoundSprite)) return AddImage(parent, std::move(name), place, Color::White());
  Image& image = AddImage(parent, std::move(name), place, Sprites::Get(kRoundSprite));
  image.SetBorderScale(radius / kSpriteRadius);
  return image;
}

/// Left out of the card's layout, behind what it lines up.
Image& AddBackground(Node& card, std::string name, Insets insets, float radius) {
  Image& image = AddRounded(card, std::move(name), Place::Stretch(insets), radius);
  image.GetNode().Add<LayoutElement>(LayoutWishes{.ignored = true});
  return image;
}

/// The dialogs that are open, the newest last; it is the one that takes the keyboard.
Slot<std::vector<Ref<NativeDialogView>>> openViews;

// The parent of the dialogs' canvases, made by the first `Open` and kept across scenes so that a
// scene change does not remove an open dialog. `Open` makes a new one whenever the reference is
// empty.
Slot<Ref<Node>> host;

class DialogButtonView final : public Component, public PointerClickHandler {
 public:
  DialogButtonView(std::shared_ptr<AlertDialogObject> dialog, AlertDialogObject::Which which)
      : dialog(std::move(dialog)), which(which) {}

  void OnPointerClick(const PointerEvent&) override {
    // The task holds its own share of the dialog, because the view may be destroyed before the
    // task runs.
    dialog->Runtime().UiThread().Post([dialog = dialog, which = which] { dialog->Click(which); });
  }
  // Asks the dialog itself, not the painted state, so a button that the program has just disabled
  // refuses clicks even before it is repainted.
  bool AcceptsClick() const override { return dialog->IsShowing() && dialog->Button(which)->IsEnabled(); }

 private:
  std::shared_ptr<AlertDialogObject> dialog;
  AlertDialogObject::Which which;
};

/// A tap on the message follows its first link, as the system's text view would.
class DialogLinkView final : public Component, public PointerClickHandler {
 public:
  DialogLinkView(JavaStandIn& runtime, std::string address) : runtime(runtime), address(std::move(address)) {}

  void OnPointerClick(const PointerEvent&) override {
    // The address is copied into the task, which may outlive this view; the runtime is held by
    // reference and has to outlive both.
    runtime.UiThread().Post([&runtime = runtime, address = address] {
      const auto uri = std::make_shared<AndroidUri>(address);
      const auto intent = std::make_shared<AndroidIntent>(JavaArgs{"android.intent.action.VIEW", JavaHandle(uri)});
      intent->Call("addFlags", {int32_t{0x10000000}});
      runtime.Activity().Call("startActivity", {JavaHandle(intent)});
    });
  }

 private:
  JavaStandIn& runtime;
  std::string address;
};

// Removes bytes from the end up to and including the first that is not a continuation byte
// (10xxxxxx). For "a€", bytes 61 E2 82 AC, it drops AC, 82 and E2 and leaves "a". One code point
// goes at a time, so a letter with a separate combining accent takes two calls. Empty text stays
// empty.
void DropUtf8Character(std::string& text) {
  while (!text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) break;
  }
}

}  // namespace

// The title, message, field and field label stay empty when the dialog has none, so they need a
// check before use. The shade, the surface, its lip and the marker are set in every dialog.
struct NativeDialogView::Parts {
  Ref<Image> shade;
  Ref<Image> surfaceLip;
  Ref<Image> surface;
  Ref<Label> title;
  Ref<Label> message;
  Ref<Label> marker;
  Ref<Image> field;
  Ref<Label> fieldLabel;
  struct Button {
    AlertDialogObject::Which which;
    bool isPrimary;
    Ref<Image> lip;
    Ref<Image> face;
    Ref<Label> label;
    // The state last painted by `ApplyTheme`; `Update` compares it with the dialog to see whether
    // a repaint is due.
    bool shownEnabled = true;
  };
  std::vector<Button> buttons;
};

void NativeDialogView::Open(std::shared_ptr<AlertDialogObject> dialog) {
  // The dialog may have been dismissed before this call, and then no view is needed.
  if (!dialog->IsShowing()) return;
  if (!*host) {
    *host = Node::Create("NativeDialogs");
    (*host)->KeepAcrossScenes();
  }
  // The view being made is not yet in the list, so the first dialog gets 32000 and one opened over
  // it 32001.
  const int order = kDialogOrder + static_cast<int>(openViews->size());
  Canvas& canvas = AddCanvas(**host, "NativeDialog", order);
  canvas.GetNode().Add<NativeDialogView>(std::move(dialog));
}

void NativeDialogView::OnCreate() {
  openViews->push_back(Ref<NativeDialogView>(this));
  // The handler looks up the last view at each event and captures none, so setting it again for
  // each new dialog is harmless, and the keyboard returns to the dialog beneath when the top one
  // closes.
  InputQueue::SetKeyboardGrab([](std::span<const Key> keys, std::string_view text) {
    if (!openViews->empty() && openViews->back()) openViews->back()->TakeKeyboard(keys, text);
  });
  Build();
}

void NativeDialogView::OnDestroy() {
  // References that have become empty are swept out too; one left in the list would keep it from
  // becoming empty, and the keyboard would never return to the game.
  std::erase_if(*openViews, [this](const Ref<NativeDialogView>& view) { return !view || view.Get() == this; });
  if (openViews->empty()) InputQueue::SetKeyboardGrab({});
}

// Makes the nodes from the contents as they are now; later only colours, field text and the
// message's markup change. `parts` has to exist before `ShowField` and `ApplyTheme` run, and they
// come last because they fill what is made here.
void NativeDialogView::Build() {
  parts = std::make_shared<Parts>();
  const AlertDialogObject::Contents& contents = dialog->Read();
  Node& root = GetNode();
  parts->shade = &AddImage(root, "Shade", Place::Stretch(), Color::Black());
  // Keeps taps beside the card from reaching the game. No click handler is added to the shade, so
  // such a tap does not cancel the dialog.
  CatchTouches(parts->shade->GetNode());

  Node& card = AddRect(root, "Card", Place::Center({kCardWidth, 0}));
  card.Add<VerticalLayout>(
      LinearOptions{.spacing = 36, .padding = {kCardPadding, 72, kCardPadding, kCardPadding}, .stretch = true});
  card.Add<ContentFitter>(Fit::Height);
  CatchTouches(card);
  parts->surfaceLip = &AddBackground(card, "Lip", {0, 0, 0, -kLip}, kRadius);
  parts->surface = &AddBackground(card, "Surface", {}, kRadius);

  if (!contents.title.empty()) {
    parts->title = &AddLabel(card, "Title", {}, contents.title, {.size = 60, .minSize = 44, .balanced = true});
    parts->title->SetFont("display");
    // The title is plain text, so angle brackets in it are shown and not read as markup.
    parts->title->SetRichText(false);
  }
  if (contents.message && !contents.message->Plain().empty()) {
    // Left blank here because the markup contains the link colour, which depends on the theme;
    // `ApplyTheme` sets the text.
    parts->message = &AddLabel(card, "Message", {}, "", {.size = 46, .minSize = 34, .lineSpacing = 1.1f});
    parts->message->SetFont("body");
    parts->message->SetRichText(true);
    if (!contents.message->Links().empty()) {
      parts->message->GetNode().Add<DialogLinkView>(dialog->Runtime(), contents.message->Links().front().address);
      parts->message->SetRaycastTarget(true);
    }
  }
  if (contents.field) {
    Node& field = AddRounded(card, "Field", {}, 28).GetNode();
    field.Add<LayoutElement>(LayoutWishes{.height = kFieldHeight});
    parts->field = field.Get<Image>();
    parts->fieldLabel = &AddLabel(field, "Text", Place::Stretch(Insets::Symmetric(36, 12)), "",
                                  {.size = 46, .minSize = 30, .alignment = Alignment::Left, .wrap = false});
    parts->fieldLabel->SetFont("body");
    parts->fieldLabel->SetRichText(false);
  }

  // The system's order: neutral first, then negative, and the positive button at the end of the reading direction.
  // Labels too long to stand side by side stack, the positive button on top.
  std::vector<AlertDialogObject::Which> order;
  for (const AlertDialogObject::Which which :
       {AlertDialogObject::Neutral, AlertDialogObject::Negative, AlertDialogObject::Positive}) {
    if (!contents.labels[AlertDialogObject::Slot(which)].empty()) order.push_back(which);
  }
  const auto count = static_cast<float>(order.size());
  // The width one label may take when the buttons share a row. Two buttons give (920 - 128 - 24) /
  // 2 - 40 = 344 units, and three give (920 - 128 - 48) / 3 - 40 = 208.
  const float room = (kCardWidth - kCardPadding * 2 - kButtonSpacing * (count - 1)) / count - kButtonInset * 2;
  const bool isStacked = std::ranges::any_of(order, [&](AlertDialogObject::Which which) {
    // The probe needs the same format and font as the real label below, or the measured width
    // would not be the one drawn. One label that is too long stacks them all.
    Label probe(contents.labels[AlertDialogObject::Slot(which)], kButtonText);
    probe.SetFont("display");
    return probe.PreferredLength(Axis::X) > room;
  });
  const SystemLanguage language = SystemInfo::Language();
  // A single reversal serves both cases: it puts the positive button on top of a stack, or at the
  // left end of a row for languages read from right to left. A stack in Arabic or Hebrew is
  // therefore not reversed twice.
  if (isStacked || language == SystemLanguage::Arabic || language == SystemLanguage::Hebrew) {
    std::ranges::reverse(order);
  }
  Node& row = AddRect(card, "Buttons");
  if (isStacked) {
    row.Add<VerticalLayout>(LinearOptions{.spacing = kButtonSpacing, .stretch = true});
  } else {
    row.Add<HorizontalLayout>(LinearOptions{.spacing = kButtonSpacing, .stretch = true});
  }
  const float rows = isStacked ? count : 1;
  // A button takes 132 + 14 = 146 units with its lip. Three stacked ones need 146 * 3 + 24 * 2 =
  // 486, while a row needs 146 however many there are.
  row.Add<LayoutElement>(LayoutWishes{.height = (kButtonHeight + kLip) * rows + kButtonSpacing * (rows - 1)});
  for (const AlertDialogObject::Which which : order) {
    const std::string& label = contents.labels[AlertDialogObject::Slot(which)];
    const char* name = which == AlertDialogObject::Positive   ? "AlertPositive"
                       : which == AlertDialogObject::Negative ? "AlertNegative"
                                                              : "AlertNeutral";
    Node& button = AddRect(row, name);
    // In a stack each button has a fixed height; in a row they share the width equally.
    button.Add<LayoutElement>(isStacked ? LayoutWishes{.height = kButtonHeight + kLip} : LayoutWishes{.flexible = 1});
    Parts::Button look{.which = which, .isPrimary = which == AlertDialogObject::Positive};
    look.lip = &AddRounded(button, "Lip", Place::Stretch(), kButtonHeight / 2);
    // The face stops one lip short of the button's edge, so the darker shape behind it shows
    // there.
    look.face = &AddRounded(button, "Face", Place::Stretch({0, 0, 0, kLip}), kButtonHeight / 2);
    look.label = &AddLabel(look.face->GetNode(), "Label", Place::Stretch(Insets::Symmetric(kButtonInset, 8)), label,
                           kButtonText);
    look.label->SetFont("display");
    look.label->SetRichText(false);
    CatchTouches(button);
    button.Add<DialogButtonView>(dialog, which);
    parts->buttons.push_back(look);
  }
  parts->marker = &AddLabel(card, "TestMark", {}, "Test dialog", {.size = 30, .minSize = 30});
  parts->marker->SetFont("body");

  // Has to be set before `ApplyTheme`, which chooses its colours by it.
  isDark = SystemInfo::IsDarkMode();
  ShowField();
  ApplyTheme();
}

// Repaints the existing nodes, so it can run as often as needed without building anything again.
void NativeDialogView::ApplyTheme() {
  const Theme& theme = isDark ? kDark : kLight;
  parts->shade->SetColor(theme.shade);
  parts->surfaceLip->SetColor(theme.surfaceLip);
  parts->surface->SetColor(theme.surface);
  if (parts->title) parts->title->SetColor(theme.title);
  if (parts->message) {
    parts->message->SetColor(theme.message);
    // The link colour is part of the markup, so a change of theme needs the text made anew and not
    // just a new label colour.
    parts->message->SetText(dialog->Read().message->LabelMarkup(Hex(theme.link)));
  }
  if (parts->field) {
    parts->field->SetColor(theme.field);
    parts->fieldLabel->SetColor(theme.fieldText);
  }
  parts->marker->SetColor(theme.message);
  for (Parts::Button& button : parts->buttons) {
    // Stored before painting, so that `Update` sees no difference until the dialog's button
    // changes again.
    button.shownEnabled = dialog->Button(button.which)->IsEnabled();
    const bool primary = button.isPrimary;
    // Disabled comes before primary. Lip and face then share one colour, so a disabled button
    // looks flat.
    button.lip->SetColor(!button.shownEnabled ? theme.disabled : primary ? theme.primaryLip : theme.secondaryLip);
    button.face->SetColor(!button.shownEnabled ? theme.disabled : primary ? theme.primary : theme.secondary);
    button.label->SetColor(!button.shownEnabled ? theme.disabledText
                           : primary            ? theme.primaryText
                                                : theme.secondaryText);
  }
}

void NativeDialogView::ShowField() {
  if (!parts->fieldLabel) return;
  // The bar stands for the caret, always at the end. It is added to the label only, so the text
  // sent to the program never contains it: "abc" is shown as "abc|".
  parts->fieldLabel->SetText(fieldText + "|");
}

void NativeDialogView::Update() {
  // The dialog can be dismissed from elsewhere, so the view checks for that here and removes
  // itself; `OnDestroy` then takes it off the list.
  if (!dialog->IsShowing()) {
    GetNode().Destroy();
    return;
  }
  if (const auto& field = dialog->Read().field) {
    const auto [text, programChanges] = field->Read();
    // Only a change made by the program replaces the text. Comparing the texts instead would undo
    // fresh typing, because typed text reaches the field later, through the UI thread.
    if (programChanges != seenProgramChanges) {
      seenProgramChanges = programChanges;
      fieldText = text;
      ShowField();
    }
  }
  const bool nowDark = SystemInfo::IsDarkMode();
  const bool buttonsChanged = std::ranges::any_of(parts->buttons, [this](const Parts::Button& button) {
    return button.shownEnabled != dialog->Button(button.which)->IsEnabled();
  });
  if (nowDark != isDark || buttonsChanged) {
    isDark = nowDark;
    ApplyTheme();
  }
}

// Keys are handled before text, so Backspace and "c" arriving together turn "ab" into "ac".
// Without a field, Backspace and text are ignored and only Escape has an effect.
void NativeDialogView::TakeKeyboard(std::span<const Key> keys, std::string_view text) {
  const auto& field = dialog->Read().field;
  const std::string before = fieldText;
  for (const Key key : keys) {
    if (key == Key::Escape) {
      dialog->Runtime().UiThread().Post([dialog = dialog] { dialog->Cancel(); });
    } else if (key == Key::Backspace && field) {
      DropUtf8Character(fieldText);
    }
  }
  if (field) {
    for (const char character : text) {
      // The field has one line, so line breaks are left out. Going byte by byte cannot split a
      // character, as these two values never occur inside a longer UTF-8 sequence.
      if (character != '\n' && character != '\r') fieldText += character;
    }
  }
  // Compares the result and not the input, so Backspace in an empty field posts nothing. The whole
  // text is sent each time, not the single change.
  if (field && fieldText != before) {
    ShowField();
    dialog->Runtime().UiThread().Post([field, typed = fieldText] { field->Type(typed); });
  }
}

}  // namespace Glimmet::Platform::Java
