/*
 * Turns one line of text into an effect on the scripted host and a JSON answer. `Execute` looks up
 * the first word in `kCommands`, whose reader takes the arguments and returns a closure that holds
 * them by value; the closure runs only after `End` has accepted the line. Commands with nothing to
 * tell go through `Doing`, while the reports return fields of their own. A standard exception
 * other than a `FatalError` becomes the error text of the answer, and the next command can follow.
 */
#include "drive/interpreter.h"

#include <map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "drive/drive_error.h"
#include "drive/reports.h"
#include "drive/screen_space.h"
#include "drive/state.h"
#include "engine/base/engine_log.h"
#include "engine/base/fatal_error.h"
#include "engine/input/input_queue.h"
#include "engine/net/network.h"
#include "engine/store/store.h"
#include "framework/device/views/native_popup.h"

namespace Glimmet::Drive {
namespace {

// How long `until` waits when the command gives no time.
constexpr double kDefaultPatienceSeconds = 30;

/// A command is read in full before it is carried out, so that a malformed one has no effect.
using Action = std::function<Json(ScriptedHost&)>;
using Reader = Action (*)(Arguments&);

// Makes an action of an effect that has no result: the empty object adds nothing to the answer's
// `ok`. The closure is not mutable, so the effect must be callable as a constant.
template <class Effect>
Action Doing(Effect effect) {
  return [effect](ScriptedHost& host) {
    effect(host);
    return Json::object();
  };
}

// Whatever is neither `status` nor `menu` yields the popup. That holds because `OneOf` in
// `ReadUntil` limits the names, and a wait for a button never gets here.
std::string FieldOf(const GameState& game, std::string_view field) {
  return field == "status" ? game.status : field == "menu" ? game.menu : game.popup;
}

Action ReadUntil(Arguments& arguments) {
  const std::string field = arguments.OneOf({"status", "menu", "popup", "button"});
  const bool isButton = field == "button";
  double seconds = kDefaultPatienceSeconds;
  std::string value;
  if (isButton) {
    // A button's name may hold spaces, as `press` takes it: the time is a number that ends the line.
    seconds = arguments.LastSeconds().value_or(seconds);
    value = arguments.Rest("a button");
  } else {
    value = arguments.Word("a value");
    // The value is a single word here, so anything after it must be the time.
    if (!arguments.AtEnd()) seconds = arguments.Seconds();
  }
  return Doing([=](ScriptedHost& host) {
    // Looks at the screen or the game afresh on each call, since both change while the host steps.
    const auto holds = [&] {
      return isButton ? FindButton(value).has_value() : FieldOf(ReadGameState(), field) == value;
    };
    if (host.StepUntil(holds, seconds)) return;
    // The field is read once more for the message, which thus shows the value at the moment of
    // giving up.
    throw DriveError(isButton ? fmt::format("The button {} was not offered within {} s", value, seconds)
                              : fmt::format("The {} is {}, not {}, after {} s", field, FieldOf(ReadGameState(), field),
                                            value, seconds));
  });
}

Action ReadTouch(Arguments& arguments) {
  const int64_t id = arguments.Count("a finger's number");
  const std::string phase = arguments.OneOf({"down", "move", "up"});
  const Vec2 point = arguments.Point();
  // The phase is settled while reading, as a pointer to one of three functions with the same
  // signature.
  const auto report = phase == "down"   ? InputQueue::TouchDown
                      : phase == "move" ? InputQueue::TouchMove
                                        : InputQueue::TouchUp;
  // The host is left alone, so a drag is spelled out as separate `down`, `move` and `up` commands,
  // with `step` between them to let frames pass.
  return Doing([=](ScriptedHost&) { report(id, FlipY(point)); });
}

Action ReadKey(Arguments& arguments) {
  static const std::map<std::string, Key> kKeys = {{"Escape", Key::Escape},
                                                   {"Backspace", Key::Backspace},
                                                   {"Return", Key::Return},
                                                   {"Space", Key::Space},
                                                   {"C", Key::C},
                                                   {"D", Key::D},
                                                   {"H", Key::H},
                                                   {"P", Key::P},
                                                   {"S", Key::S},
                                                   {"X", Key::X},
                                                   {"Z", Key::Z}};
  const std::string name = arguments.Word("a key");
  const auto key = kKeys.find(name);
  if (key == kKeys.end()) throw DriveError("There is no key " + name);
  // The iterator may be kept in the closure because the map is static and never changes.
  return Doing([key](ScriptedHost&) { InputQueue::PressKey(key->second); });
}

// The way a number is written decides its type: 1 is stored as an integer and 1.0 as a float.
// 3000000000 exceeds 32 bits and 1e39 exceeds a float, so both are refused, as are true, null,
// lists and objects.
StoreValue ToStoreValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  const double number = json.is_number() ? json.get<double>() : NAN;
  if (json.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) return json.get<float>();
  if (json.is_number_integer() && number >= INT32_MIN && number <= INT32_MAX) return json.get<int32_t>();
  throw DriveError("Expected a 32-bit integer, a real or a quoted text");
}

Action ReadPut(Arguments& arguments) {
  const std::string key = arguments.Word("a key");
  // With exceptions turned off, malformed JSON parses to a discarded value, which `ToStoreValue`
  // refuses with its own message. A text therefore needs its quotes: `put name "Ann"`.
  const StoreValue value = ToStoreValue(Json::parse(arguments.Rest("a value"), nullptr, false));
  return Doing([=](ScriptedHost&) { Store::Set(key, value); });
}

/// What a share button would do, with the text or without one the frame.
Action ReadShare(Arguments& arguments) {
  std::optional<std::string> text;
  if (!arguments.AtEnd()) text = arguments.Rest("a text");
  return Doing([text](auto& host) { host.Share(text); });
}

/// A system alert, as a service of the framework would show it. Each button's tap is written to the log.
Action ReadPrompt(Arguments& arguments) {
  const Json alert = Json::parse(arguments.Rest("a JSON object"), nullptr, false);
  if (!alert.is_object()) throw DriveError("Expected a JSON object");
  // The fallbacks serve only for missing members. One of the wrong type throws, and as this
  // happens while reading, nothing has been shown yet.
  const std::string title = alert.value("title", "");
  const std::string text = alert.value("text", "");
  const std::vector<std::string> labels = alert.value("buttons", std::vector<std::string>{"OK"});
  if (labels.empty() || labels.size() > 3) throw DriveError("An alert has one to three buttons");
  const auto button = [](const std::string& label) {
    return Vorn::Ostrel::Tools::NativeButton{label,
                                             [label] { EngineLog::Info("The alert's button was tapped: " + label); }};
  };
  const auto formButton = [](const std::string& label) {
    return Vorn::Ostrel::Tools::NativeFormButton{
        label, [label](const std::string&) { EngineLog::Info("The form's button was tapped: " + label); }};
  };
  return Doing([=](ScriptedHost&) {
    using Vorn::Ostrel::Tools::NativePopup;
    // `form` goes before `link`, and both before the number of labels. A form uses the first two
    // labels, with "Cancel" for a missing second one, and a link uses only the first; the plain
    // alerts pick the overload that matches the count.
    if (alert.contains("form")) {
      NativePopup::PromptForm(title, text, alert.value("form", ""), formButton(labels[0]),
                              formButton(labels.size() > 1 ? labels[1] : "Cancel"));
    } else if (alert.contains("link")) {
      const std::vector<std::string> link = alert.value("link", std::vector<std::string>{});
      // Checked only when the action runs, yet still before the alert is put up.
      if (link.size() != 2) throw DriveError("A link is [label, address]");
      NativePopup::Prompt(title, text, link[0], link[1], button(labels[0]));
    } else if (labels.size() == 1) {
      NativePopup::Prompt(title, text, button(labels[0]));
    } else if (labels.size() == 2) {
      NativePopup::Prompt(title, text, button(labels[0]), button(labels[1]));
    } else {
      NativePopup::Prompt(title, text, button(labels[0]), button(labels[1]), button(labels[2]));
    }
  });
}

// clang-format off
const std::map<std::string_view, Reader> kCommands = {
  {"step",       [](Arguments& a) { return Doing([n = a.Count("a number of frames")](auto& host) { host.Step(n); }); }},
  {"wait",       [](Arguments& a) { return Doing([seconds = a.Seconds()](auto& host) { host.Wait(seconds); }); }},
  {"until",      ReadUntil},
  {"tap",        [](Arguments& a) { return Doing([point = a.Point()](auto& host) { host.Tap(point); }); }},
  {"touch",      ReadTouch},
  {"key",        ReadKey},
  {"type",       [](Arguments& a) { return Doing([text = a.Rest("a text")](auto&) { InputQueue::Type(text); }); }},
  {"prompt",     ReadPrompt},
  {"press",      [](Arguments& a) { return Doing([name = a.Rest("a button")](auto& host) { host.Press(name); }); }},
  {"pause",      [](Arguments&) { return Doing([](auto& host) { host.SetPaused(true); }); }},
  {"resume",     [](Arguments&) { return Doing([](auto& host) { host.SetPaused(false); }); }},
  {"focus",      [](Arguments& a) { return Doing([on = a.Switch()](auto& host) { host.SetFocused(on); }); }},
  {"network",    [](Arguments& a) { return Doing([on = a.Switch()](auto&) { Network::SetReachable(on); }); }},
  {"painted",    [](Arguments&) { return Doing([](auto& host) { host.AwaitPainted(); }); }},
  {"pace",       [](Arguments& a) { return Doing([on = a.Switch()](auto& host) { host.SetPaced(on); }); }},
  {"clock",      [](Arguments& a) {
                   // `Number` and not `Seconds`, so that a negative shift can turn the clock back.
                   return Doing([seconds = a.Number("seconds")](auto& host) { host.clock.ShiftWallClock(seconds); });
                 }},
  {"link",       [](Arguments& a) { return Doing([url = a.Rest("a link")](auto& host) { host.OpenLink(url); }); }},
  {"put",        ReadPut},
  {"support",    [](Arguments&) { return Doing([](auto& host) { host.AskForSupport(); }); }},
  {"share",      ReadShare},
  {"screenshot", [](Arguments& a) { return Doing([to = a.Rest("a file")](auto& host) { host.SaveScreenshot(to); }); }},
  {"store",      [](Arguments&) -> Action { return [](auto&) { return StoreReport(); }; }},
  {"stats",      [](Arguments&) -> Action { return [](auto& host) { return StatsReport(host.TakeStats()); }; }},
  {"state",      [](Arguments&) -> Action { return [](auto&) { return StateReport(); }; }},
  {"notifications", [](Arguments&) -> Action { return [](auto&) { return NotificationsReport(); }; }},
  {"notification", [](Arguments& a) {
                   // `Integer` and not `Count`, because this accepts negative ids too.
                   return Doing([id = a.Integer("a notification's id")](auto& host) { host.OpenNotification(id); });
                 }},
  {"quit",       [](Arguments&) { return Doing([](auto& host) { host.Quit(); }); }},
};
// clang-format on

}  // namespace

// Gives exactly one answer for each line unless a `FatalError` passes through. An empty line is
// answered with an error, since `Word` finds no command.
std::string Interpreter::Execute(std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriveError("There is no command " + name);
    const Action action = command->second(arguments);
    arguments.End();
    // Merges the report's fields in after `ok`; the ordered JSON type keeps them in that sequence.
    answer.update(action(host));
    // Reached only when the action has not thrown, so a `quit` that fails does not end the
    // session.
    hasQuit = name == "quit";
  } catch (const FatalError&) {
    // This handler has to stand before the general one, which could otherwise turn a fatal error
    // into a mere answer. Thrown on, it leaves the loop in `main` without reaching the `Quit`
    // after it.
    throw;
  } catch (const std::exception& error) {
    // Replaces the whole answer, so that no `ok` of true remains beside the error.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. `replace` substitutes invalid UTF-8, for
  // instance from an echoed word; the default would throw, and here that is outside the `try`.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Glimmet::Drive
