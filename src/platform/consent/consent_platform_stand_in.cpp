#include "platform/consent/consent_platform_stand_in.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/input/input_queue.h"
#include "engine/routine/tasks.h"
#include "engine/ui/tap_action.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Platform {
namespace {

constexpr std::string_view kChoiceKey = "choice";
constexpr float kDefaultDelay = 0.5f;
constexpr size_t kShortestKey = 8;
/// Above the program's own overlays.
constexpr int kScreenOrder = 31000;

/// The vendors that the notice names, with what the screens call them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kVendors{{
    {"google", "Advertising partner"},
    {"googleana-4TXnJigR", "Analytics partner"},
}};

constexpr std::array<std::string_view, 32> kRegulatedRegions{
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI", "UK"};

const Color kDim = Color::Black().WithAlpha(0.6f);
const Color kCard = Color::White();
const Color kInk{0.1f, 0.1f, 0.12f, 1};
const Color kMarker{0.8f, 0.1f, 0.1f, 1};
const Color kAccept{0.1f, 0.45f, 0.25f, 1};
const Color kPlain{0.85f, 0.85f, 0.88f, 1};
const Vec2 kCardSize{940, 1200};
const Vec2 kButtonSize{780, 130};

bool IsAcceptedKey(const std::string& key) {
  return key.size() >= kShortestKey &&
         std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
}

std::string RegulationOf(const std::string& region) {
  return std::ranges::find(kRegulatedRegions, ToUpper(region)) != kRegulatedRegions.end() ? "gdpr" : "none";
}

std::string WriteChoice(const std::map<std::string, bool, std::less<>>& vendors) {
  std::string text;
  for (const auto& [vendor, enabled] : vendors)
    text += fmt::format("{}{}={}", text.empty() ? "" : ",", vendor, enabled);
  return text;
}

std::map<std::string, bool, std::less<>> ReadChoice(std::string_view text) {
  std::map<std::string, bool, std::less<>> vendors;
  for (const std::string& entry : Split(text, ',')) {
    const size_t equals = entry.find('=');
    if (equals != std::string::npos) vendors[entry.substr(0, equals)] = entry.substr(equals + 1) == "true";
  }
  return vendors;
}

Label& AddButton(Node& parent, std::string name, const Place& place, const std::string& text, Color face, Color ink,
                 Callback onTap) {
  Node& button = AddImage(parent, std::move(name), place, face).GetNode();
  CatchTouches(button);
  button.Add<TapAction>(std::move(onTap));
  return AddLabel(button, "Text", Place::Stretch(Insets::All(12)), text, {.size = 48, .minSize = 28}, ink);
}

std::string VendorLine(std::string_view name, bool allowed) {
  return fmt::format("{}: {}", name, allowed ? "allowed" : "refused");
}

}  // namespace

ConsentPlatformStandIn::ConsentPlatformStandIn() {
  const std::string kept = standIn.Recall(kChoiceKey);
  hasChosen = !kept.empty();
  vendors = ReadChoice(kept);
}

ConsentPlatformStandIn::~ConsentPlatformStandIn() {
  if (!screen) return;
  screen->DestroyNow();
  InputQueue::SetKeyboardGrab({});
}

void ConsentPlatformStandIn::AddEventListener(EventListener listener) {
  const std::scoped_lock lock(mutex);
  listeners.push_back(std::move(listener));
}

void ConsentPlatformStandIn::SetupUI() {
  standIn.Record("setup_ui");
  isUiReady = true;
}

void ConsentPlatformStandIn::Initialize(const std::string& apiKey, const std::string& noticeId) {
  standIn.Record("initialize", {{"notice", noticeId}});
  const std::string delayText = standIn.Option("delay");
  if (delayText == "never") return;
  const float delay = ParseFloat(delayText).value_or(kDefaultDelay);
  if (standIn.Fails("initialize")) {
    return thread.PostAfter(delay, [this] { RaiseError("initialization failed"); });
  }
  if (!IsAcceptedKey(apiKey) || noticeId.empty()) {
    return thread.PostAfter(delay, [this] { RaiseError("the key or the notice is not valid"); });
  }
  const std::string region = standIn.Option("region", SystemInfo::Region());
  thread.PostAfter(delay, [this, found = RegulationOf(region)] { Ready(found); });
}

ConsentPlatformSdk::UserStatus ConsentPlatformStandIn::GetUserStatus() const {
  const std::scoped_lock lock(mutex);
  return {regulation, vendors};
}

bool ConsentPlatformStandIn::ShouldUserStatusBeCollected() const {
  const std::scoped_lock lock(mutex);
  return regulation != "none" && !hasChosen;
}

void ConsentPlatformStandIn::ShowPreferences() {
  standIn.Record("show_preferences");
  isNoticePending = false;
  Open(Screen::Preferences);
  thread.Post([this] { Raise(&EventListener::onPreferencesShown); });
}

void ConsentPlatformStandIn::Raise(Callback EventListener::* event) {
  std::vector<EventListener> called;
  {
    const std::scoped_lock lock(mutex);
    called = listeners;
  }
  for (const EventListener& listener : called) CallIfSet(listener.*event);
}

void ConsentPlatformStandIn::RaiseError(const std::string& message) {
  std::vector<EventListener> called;
  {
    const std::scoped_lock lock(mutex);
    called = listeners;
  }
  for (const EventListener& listener : called) CallIfSet(listener.onError, message);
}

void ConsentPlatformStandIn::Ready(const std::string& found) {
  bool mustAsk = false;
  {
    const std::scoped_lock lock(mutex);
    regulation = found;
    mustAsk = regulation != "none" && !hasChosen;
  }
  Raise(&EventListener::onReady);
  if (mustAsk) Tasks::Post([this] { ShowNotice(); });
}

void ConsentPlatformStandIn::Open(Screen which) {
  if (screen) screen->DestroyNow();
  if (!isUiReady) return;
  openScreen = which;
  {
    const std::scoped_lock lock(mutex);
    draft = vendors;
  }
  for (const auto& [vendor, name] : kVendors) draft.try_emplace(std::string(vendor), true);

  Node& root = Node::Create("ConsentPlatform");
  root.KeepAcrossScenes();
  screen = root;
  Node& canvas = AddCanvas(root, "Canvas", kScreenOrder).GetNode();
  CatchTouches(AddImage(canvas, "Dim", Place::Stretch(), kDim).GetNode());
  Node& card = AddImage(canvas, "Card", Place::Center(kCardSize), kCard).GetNode();
  AddLabel(card, "Marker", Place::TopBand(-30, 70, 40), "TEST CONSENT PLATFORM", {.size = 40}, kMarker);
  const bool isNotice = which == Screen::Notice;
  AddLabel(card, "Title", Place::TopBand(-120, 110, 60), isNotice ? "We value your privacy" : "Your choices",
           {.size = 64, .minSize = 36}, kInk);

  if (isNotice) {
    AddLabel(card, "Text", Place::TopBand(-260, 420, 70),
             "We and our partners store and read information on your device to show ads and to measure how the "
             "game is used. You can change your choice at any time in the settings.",
             {.size = 40, .minSize = 26}, kInk);
    AddButton(card, "ConsentAgree", Place::Bottom({0, 390}, kButtonSize), "Agree and close", kAccept, Color::White(),
              [this] { Choose(true, true); });
    AddButton(card, "ConsentDisagree", Place::Bottom({0, 230}, kButtonSize), "Disagree", kPlain, kInk,
              [this] { Choose(false, false); });
    AddButton(card, "ConsentPreferences", Place::Bottom({0, 70}, kButtonSize), "Learn more", kPlain, kInk,
              [this] { OpenPreferencesFromNotice(); });
  } else {
    float y = -300;
    for (const auto& [vendor, name] : kVendors) {
      const std::string id(vendor);
      vendorLabels[id] = AddButton(card, id == "google" ? "ConsentAdsPartner" : "ConsentAnalyticsPartner",
                                   Place::Top({0, y}, kButtonSize), VendorLine(name, draft[id]), kPlain, kInk,
                                   [this, id] { Toggle(id); });
      y -= 170;
    }
    AddButton(card, "ConsentSave", Place::Bottom({0, 230}, kButtonSize), "Save", kAccept, Color::White(),
              [this] { Choose(draft["google"], draft["googleana-4TXnJigR"]); });
    AddButton(card, "ConsentBack", Place::Bottom({0, 70}, kButtonSize), isNoticePending ? "Back" : "Close", kPlain,
              kInk, [this] { Back(); });
  }
  // Its window lies over the program's: the back key is the platform's while a screen is open.
  InputQueue::SetKeyboardGrab([this](std::span<const Key> keys, std::string_view /*text*/) {
    if (std::ranges::find(keys, Key::Escape) != keys.end()) Tasks::Post([this] { Back(); });
  });
}

void ConsentPlatformStandIn::ShowNotice() {
  Open(Screen::Notice);
  thread.Post([this] { Raise(&EventListener::onNoticeShown); });
}

void ConsentPlatformStandIn::OpenPreferencesFromNotice() {
  isNoticePending = true;
  Open(Screen::Preferences);
  thread.Post([this] { Raise(&EventListener::onPreferencesShown); });
}

void ConsentPlatformStandIn::Back() {
  if (!screen || openScreen == Screen::Notice) return;
  standIn.Record("back");
  // The notice under the preferences still waits for its answer; preferences opened by themselves close unchanged.
  if (isNoticePending) {
    Open(Screen::Notice);
  } else {
    RemoveScreen();
  }
  thread.Post([this] { Raise(&EventListener::onPreferencesHidden); });
}

void ConsentPlatformStandIn::Toggle(const std::string& vendor) {
  draft[vendor] = !draft[vendor];
  const auto name = std::ranges::find(kVendors, vendor, &std::pair<std::string_view, std::string_view>::first);
  const Ref<Label>& label = vendorLabels[vendor];
  if (label && name != kVendors.end()) label->SetText(VendorLine(name->second, draft[vendor]));
}

void ConsentPlatformStandIn::Choose(bool ads, bool analytics) {
  standIn.Record("choose", {{"ads", ads}, {"analytics", analytics}});
  {
    const std::scoped_lock lock(mutex);
    vendors = {{"google", ads}, {"googleana-4TXnJigR", analytics}};
    hasChosen = true;
  }
  standIn.Keep(kChoiceKey, WriteChoice(vendors));
  Close();
}

void ConsentPlatformStandIn::Close() {
  const bool wasPreferences = openScreen == Screen::Preferences;
  // Choices saved on the preferences that the notice opened answer the notice too.
  const bool endsNotice = !wasPreferences || std::exchange(isNoticePending, false);
  RemoveScreen();
  thread.Post([this, wasPreferences, endsNotice] {
    Raise(&EventListener::onConsentChanged);
    if (wasPreferences) Raise(&EventListener::onPreferencesHidden);
    if (endsNotice) Raise(&EventListener::onNoticeHidden);
  });
}

void ConsentPlatformStandIn::RemoveScreen() {
  if (screen) screen->Destroy();
  screen = nullptr;
  InputQueue::SetKeyboardGrab({});
}

}  // namespace Glimmet::Platform
