/*
 * Compares versions, reads the remote config and shows a prompt that sends the player to the
 * store. Init registers the built-in templates, makes sure a last version is stored and runs
 * CheckUpdate, which a fetch listener repeats if FetchStatus is still false. CheckUpdate either
 * records a version change and tells the listeners, or opens the prompt that the remote number
 * asks for. The state slot keeps the prompt, the version flag and the listeners, and OpenPrompt
 * does nothing while a prompt is held. OnPromptChanged tells others when to look at UpdatePopup
 * again.
 */
#include "framework/device/update/updater.h"

#include "engine/base/system/system_info.h"
#include "engine/net/url_opener.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"
#include "engine/store/store.h"
#include "engine/ui/tap_action.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/localization/localization.h"
#include "framework/core/log/log.h"
#include "framework/core/user/user_data.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/osk_safe_area_adjuster.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using GameData::RemoteConfigManager;

constexpr std::string_view kLastVersionKey = "OSK.Version.Last";
constexpr std::string_view kGameVersionKey = "GameVersion";
constexpr std::string_view kImmediateTemplate = "Ostrel.ForceUpdateImmediate";
constexpr std::string_view kFlexibleTemplate = "Ostrel.ForceUpdateFlexible";
constexpr int kRemoteImmediate = 2;
constexpr int kRemoteFlexible = 1;

struct State {
  Ref<Node> _UpdatePopup;
  bool _VersionChanged = false;
  Event<> _UpdateCompleted;
};

Slot<State> state;

/// The prompt's look: the system's light or dark theme.
struct Palette {
  Color shade;
  Color card;
  Color ink;
  Color quiet;
};

// Read while a prompt is being built, so a theme change does not recolour one already open.
Palette CurrentPalette() {
  if (SystemInfo::IsDarkMode()) {
    return {Color::Black().WithAlpha(0.75f), Color::Hex(0x23213A), Color::Hex(0xF1EFFF), Color::Hex(0x3A3757)};
  }
  return {Color::Black().WithAlpha(0.55f), Color::Hex(0xFFFFFF), Color::Hex(0x25213F), Color::Hex(0xE9E6F7)};
}

constexpr Color kAccent = Color::Hex(0x157A45);

/// Without an action, the button's taps are left to whoever owns it.
Node& AddTapButton(Node& parent, std::string name, const Place& place, Color color, Color ink, std::string text,
                   Callback action = {}) {
  Node& button = AddImage(parent, std::move(name), place, color).GetNode();
  CatchTouches(button);
  if (action) button.Add<TapAction>(std::move(action));
  AddLabel(button, "Caption", Place::Stretch(Insets::Symmetric(16, 8)), std::move(text), {.size = 44, .minSize = 26},
           ink);
  return button;
}

/// A card over a shade that takes every touch; the flexible one can be closed.
Node& BuildPrompt(Node& parent, bool isClosable) {
  const Palette palette = CurrentPalette();
  Node& shade =
      AddImage(parent, isClosable ? "ForceUpdateFlexible" : "ForceUpdateImmediate", Place::Stretch(), palette.shade)
          .GetNode();
  CatchTouches(shade);
  // The card stays clear of the cut-out and of the banner's strip.
  Node& safe = AddRect(shade, "SafeArea", Place::Stretch());
  safe.Add<Monetization::OskSafeAreaAdjuster>();
  // The closable card is 120 taller, 760 against 640, to make room for the second button; the
  // update area starts at 190 instead of 60 for the same reason.
  Node& card = AddImage(safe, "Card", Place::Center({860, isClosable ? 760.f : 640.f}), palette.card).GetNode();
  AddLabel(card, "Title", Place::TopBand(-50, 120, 50), Localization::GetText("UpdateTitle"),
           {.size = 60, .minSize = 34}, palette.ink);
  AddLabel(card, "Message", Place::TopBand(-190, 220, 60),
           Localization::GetText(isClosable ? "UpdateFlexibleMessage" : "UpdateImmediateMessage"),
           {.size = 44, .minSize = 26}, palette.ink);
  Node& update = AddRect(card, "UpdateArea", Place::BottomBand(isClosable ? 190 : 60, 140, 80));
  // Made without an action: the ForceUpdatePanel added below gives this button its tap.
  Node& updateButton =
      AddTapButton(update, "Update", Place::Stretch(), kAccent, Color::White(), Localization::GetText("UpdateButton"));
  if (isClosable) {
    AddTapButton(card, "UpdateLater", Place::BottomBand(50, 120, 80), palette.quiet, palette.ink,
                 Localization::GetText("UpdateLater"), [] {
                   // The reference is cleared before the event, so listeners that ask UpdatePopup
                   // find no prompt. PromptEnd raises the event again when the nodes go, so a
                   // listener should read the state and not count the calls.
                   if (state->_UpdatePopup) state->_UpdatePopup->Destroy();
                   state->_UpdatePopup = nullptr;
                   // The prompt is gone from here on, though its nodes go only at the end of the frame.
                   Updater::OnPromptChanged.Raise();
                 });
  }
  shade.Add<ForceUpdatePanel>(updateButton);
  return shade;
}

/// Rides on the prompt, to tell of its end, however it comes.
class PromptEnd final : public Component {
  void OnDestroy() override { Updater::OnPromptChanged.Raise(); }
};

void OpenPrompt(Updater::UpdateType type) {
  // The first prompt wins: a later request is dropped, even an immediate one over a flexible one.
  if (state->_UpdatePopup) return;
  // A custom template, when set, stands in for both types, so the type then has no effect on the
  // look.
  const std::string custom = Core::DeveloperData::Instance().CustomForceUpdate;
  Ref<Node> prompt;
  if (!custom.empty()) {
    prompt = Core::Templates::Instantiate(custom);
    // A custom prompt that brings its own canvas stays where it was made; one without is moved
    // under the shared UI canvas.
    if (!prompt->Get<Canvas>()) prompt->SetParent(Core::Internal::UIElements::CanvasTransform().GetNode());
  } else {
    // The immediate template's name comes from the resource data while the flexible one is fixed,
    // so the configured name has to be known to Templates by now.
    const std::string name = type == Updater::UpdateType::Immediate
                                 ? Core::ResourceData::Instance().ForceUpdateImmediate
                                 : std::string(kFlexibleTemplate);
    prompt = Core::Templates::Instantiate(name, Core::Internal::UIElements::CanvasTransform().GetNode());
  }
  prompt->Add<PromptEnd>();
  // Stored before the event is raised, so that listeners find the new prompt through UpdatePopup.
  state->_UpdatePopup = prompt;
  Updater::OnPromptChanged.Raise();
}

std::string RunningVersion() {
  return SystemInfo::AppVersion();
}

}  // namespace

// A panel without a button gets no tap action. The store address is read at the tap, not when the
// panel is made.
void ForceUpdatePanel::OnCreate() {
  if (_updateButton) _updateButton->Add<TapAction>([] { UrlOpener::Open(NativeData::StoreURL()); });
}

Ref<Node> Updater::UpdatePopup() {
  return state->_UpdatePopup;
}

void Updater::RegisterTemplates() {
  Core::Templates::Register(std::string(kImmediateTemplate),
                            [](Node& parent) -> Node& { return BuildPrompt(parent, false); });
  Core::Templates::Register(std::string(kFlexibleTemplate),
                            [](Node& parent) -> Node& { return BuildPrompt(parent, true); });
}

void Updater::Init() {
  // Has to come first, as CheckUpdate below may open a prompt at once.
  RegisterTemplates();
  // Without a stored version, the value under the older key is taken, or else the running version.
  // A fresh install of 2.1 thus stores 2.1 and does not count as an update, while a GameVersion of
  // 2.0 does.
  if (!Glimmet::Store::HasKey(kLastVersionKey)) {
    Glimmet::Store::SetString(kLastVersionKey, Glimmet::Store::GetString(kGameVersionKey, RunningVersion()));
  }
  CheckUpdate();
  if (!RemoteConfigManager::FetchStatus()) RemoteConfigManager::AddFetchListener(Listener<>(Bind<&CheckUpdate>()));
  if (RemoteConfigManager::GetBoolValue("OSK_last_level_update", false)) {
    Core::UserData::AddLastLevelReachedListener(Bind<&OnLastLevelReached>());
  }
}

void Updater::CheckUpdate() {
  // Values fetched by another version may be stale.
  if (RemoteConfigManager::LastSuccessfulFetchVersion() != RunningVersion()) return;
  // Any difference counts, so going back to a lower version is a change too. The new version is
  // stored before the listeners run, and the return keeps the remote prompt away in this pass.
  state->_VersionChanged = RunningVersion() != Glimmet::Store::GetString(kLastVersionKey);
  if (state->_VersionChanged) {
    Glimmet::Store::SetString(kLastVersionKey, RunningVersion());
    SafeInvoke(state->_UpdateCompleted);
    return;
  }
  // The default 0, like any number other than 1 and 2, opens nothing.
  const int forced = RemoteConfigManager::GetIntValue("OSK_force_update", 0);
  if (forced == kRemoteImmediate) StartUpdateImmediate();
  if (forced == kRemoteFlexible) StartUpdateFlexible();
}

// Stays false until a CheckUpdate has got past its fetch-version test, so an answer before that
// says nothing about the version.
bool Updater::IsFirstLaunchAfterUpdate() {
  return state->_VersionChanged;
}

// Init itself may raise the event through CheckUpdate, so a listener that must not miss it is
// added before Init.
void Updater::AddUpdateListener(Listener<> listener) {
  state->_UpdateCompleted.Add(std::move(listener));
}

void Updater::RemoveUpdateListener(const Listener<>& listener) {
  state->_UpdateCompleted.Remove(listener);
}

void Updater::StartUpdateImmediate() {
  OpenPrompt(UpdateType::Immediate);
  Core::Log::Info(Tag::UPDATE, "Immediate update started");
}

void Updater::StartUpdateFlexible() {
  OpenPrompt(UpdateType::Flexible);
  Core::Log::Info(Tag::UPDATE, "Flexible update started");
}

void Updater::OnLastLevelReached() {
  // The answer comes through a callback, and the prompt opens only then. This path does not look
  // at OSK_force_update.
  NativeData::GetIsUpdateAvailableAsync([](bool isAvailable) {
    if (isAvailable) StartUpdateImmediate();
  });
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
