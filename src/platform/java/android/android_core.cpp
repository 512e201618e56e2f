#include <fmt/format.h>

#include "engine/base/engine_log.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/system/system_info.h"
#include "engine/net/url_opener.h"
#include "engine/routine/tasks.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/android/android_intent.h"
#include "platform/java/java_proxy.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr std::string_view kViewAction = "android.intent.action.VIEW";
constexpr std::string_view kSettingNotFound = "android.provider.Settings$SettingNotFoundException";
constexpr std::string_view kAutoRotationSetting = "accelerometer_rotation";

void OpenOnDesktop(const AndroidIntent& intent) {
  // The opener keeps its own state on the main thread, and refuses anything but web, mail and store links.
  Tasks::Post([address = intent.Read().data] { UrlOpener::Open(address); });
}

/// A text as it is, an address as its text, anything else as the runtime describes it.
std::string ExtraText(const JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value.Get())) return *text;
  if (const auto* object = std::get_if<JavaHandle>(&value.Get())) {
    if (const auto uri = std::dynamic_pointer_cast<AndroidUri>(*object)) return uri->Text();
  }
  return value.Describe();
}

void DefineUri(JavaStandIn& runtime) {
  runtime.Define("android.net.Uri")
      .OnStatic("parse",
                [](const JavaArgs& args) {
                  ExpectArgs("parse", args, 1);
                  return JavaValue(std::make_shared<AndroidUri>(args[0].As<std::string>()));
                })
      .OnStatic("fromParts", [](const JavaArgs& args) {
        ExpectArgs("fromParts", args, 3);
        std::string text = args[0].As<std::string>() + ":" + args[1].As<std::string>();
        if (!args[2].IsNull()) text += "#" + args[2].As<std::string>();
        return JavaValue(std::make_shared<AndroidUri>(std::move(text)));
      });
}

void DefineSettings(JavaStandIn& runtime) {
  const auto read = [&runtime](const JavaArgs& args, const JavaValue* fallback) -> JavaValue {
    if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "no content resolver");
    const std::string name = args[1].As<std::string>();
    if (name == kAutoRotationSetting && runtime.Device().autoRotate) return *runtime.Device().autoRotate;
    if (fallback) return *fallback;
    throw JavaException(kSettingNotFound, name);
  };
  runtime.Define("android.provider.Settings$System").OnStatic("getInt", [read](const JavaArgs& args) {
    if (args.size() == 3) return read(args, &args[2]);
    ExpectArgs("getInt", args, 2);
    return read(args, nullptr);
  });
}

void DefineBuild(JavaStandIn& runtime) {
  const AndroidDevice& device = runtime.Device();
  runtime.Define("android.os.Build$VERSION").HasStatic("SDK_INT", [&device] { return JavaValue(device.sdkLevel); });
  runtime.Define("android.os.Build")
      .HasStatic("MODEL", [&device] { return JavaValue(device.model); })
      .HasStatic("MANUFACTURER", [&device] { return JavaValue(device.manufacturer); });
}

}  // namespace

AndroidUri::AndroidUri(std::string text) : StandInObject("android.net.Uri"), text(std::move(text)) {
  On("toString", [this](const JavaArgs&) { return JavaValue(this->text); });
  On("getScheme", [this](const JavaArgs&) {
    const size_t colon = this->text.find(':');
    return colon == std::string::npos ? JavaValue() : JavaValue(this->text.substr(0, colon));
  });
}

AndroidIntent::AndroidIntent(const JavaArgs& args) : StandInObject(std::string(kClassName)) {
  if (args.size() > 2) throw JavaException("java.lang.NoSuchMethodError", "Intent takes up to two arguments");
  if (!args.empty()) contents.action = args[0].As<std::string>();
  if (args.size() == 2) {
    const auto uri = std::dynamic_pointer_cast<AndroidUri>(args[1].As<JavaHandle>());
    if (!uri) throw JavaException("java.lang.ClassCastException", "the second argument is no android.net.Uri");
    contents.data = uri->Text();
  }
  const auto change = [this](std::string method, std::function<void(Contents&, const JavaArgs&)> apply, size_t count) {
    const std::string name = method;
    On(std::move(method), [this, apply = std::move(apply), count, name](const JavaArgs& args) {
      ExpectArgs(name, args, count);
      const std::scoped_lock lock(mutex);
      apply(contents, args);
      return JavaValue(shared_from_this());
    });
  };
  change("setAction", [](Contents& into, const JavaArgs& args) { into.action = args[0].As<std::string>(); }, 1);
  change(
      "addCategory", [](Contents& into, const JavaArgs& args) { into.categories.push_back(args[0].As<std::string>()); },
      1);
  change("setFlags", [](Contents& into, const JavaArgs& args) { into.flags = args[0].As<int32_t>(); }, 1);
  change("addFlags", [](Contents& into, const JavaArgs& args) { into.flags |= args[0].As<int32_t>(); }, 1);
  change("setType", [](Contents& into, const JavaArgs& args) { into.type = args[0].As<std::string>(); }, 1);
  change("setPackage", [](Contents& into, const JavaArgs& args) { into.package = args[0].As<std::string>(); }, 1);
  change(
      "setData",
      [](Contents& into, const JavaArgs& args) {
        const auto uri = std::dynamic_pointer_cast<AndroidUri>(args[0].As<JavaHandle>());
        into.data = uri ? uri->Text() : std::string();
      },
      1);
  change(
      "putExtra",
      [](Contents& into, const JavaArgs& args) { into.extras[args[0].As<std::string>()] = ExtraText(args[1]); }, 2);
  On("getAction", [this](const JavaArgs&) {
    const std::scoped_lock lock(mutex);
    return JavaValue(contents.action);
  });
  On("hasExtra", [this](const JavaArgs& args) {
    ExpectArgs("hasExtra", args, 1);
    const std::scoped_lock lock(mutex);
    return JavaValue(contents.extras.contains(args[0].As<std::string>()));
  });
  On("getIntExtra", [this](const JavaArgs& args) {
    ExpectArgs("getIntExtra", args, 2);
    const std::scoped_lock lock(mutex);
    const auto extra = contents.extras.find(args[0].As<std::string>());
    const std::optional<int32_t> value = extra == contents.extras.end() ? std::nullopt : ParseInt(extra->second);
    return value ? JavaValue(*value) : args[1];
  });
}

AndroidIntent::Contents AndroidIntent::Read() const {
  const std::scoped_lock lock(mutex);
  return contents;
}

AndroidActivity::AndroidActivity(JavaStandIn& runtime) : StandInObject(std::string(kClassName)), runtime(runtime) {
  On("getApplicationContext", [&runtime](const JavaArgs&) { return JavaValue(runtime.ActivityHandle()); });
  On("getPackageName", [](const JavaArgs&) { return JavaValue(SystemInfo::BundleId()); });
  On("getContentResolver",
     [](const JavaArgs&) { return JavaValue(std::make_shared<StandInObject>("android.content.ContentResolver")); });
  On("runOnUiThread", [&runtime](const JavaArgs& args) {
    ExpectArgs("runOnUiThread", args, 1);
    const JavaHandle runnable = args[0].As<JavaHandle>();
    if (!runnable) throw JavaException("java.lang.NullPointerException", "runOnUiThread of null");
    runtime.UiThread().Post([runnable] { runnable->Call("run"); });
    return JavaValue();
  });
  On("startActivity", [this](const JavaArgs& args) {
    StartActivity(args);
    return JavaValue();
  });
  Handle(std::string(kViewAction), OpenOnDesktop);
}

void AndroidActivity::Handle(std::string action, IntentHandler handler) {
  intentHandlers.insert_or_assign(std::move(action), std::move(handler));
}

void AndroidActivity::StartActivity(const JavaArgs& args) {
  ExpectArgs("startActivity", args, 1);
  const auto intent = std::dynamic_pointer_cast<AndroidIntent>(args[0].As<JavaHandle>());
  if (!intent) throw JavaException("android.content.ActivityNotFoundException", "no intent");
  const AndroidIntent::Contents contents = intent->Read();
  runtime.Record("startActivity", {{"action", contents.action},
                                   {"data", contents.data},
                                   {"type", contents.type},
                                   {"package", contents.package},
                                   {"categories", CallValue::List(contents.categories)},
                                   {"flags", contents.flags},
                                   {"extras", CallValue::Map(contents.extras)}});
  EngineLog::Info(fmt::format("The device starts an activity: {} {}", contents.action, contents.data));
  const auto handler = intentHandlers.find(contents.action);
  if (handler != intentHandlers.end()) handler->second(*intent);
}

void DefineAndroidCore(JavaStandIn& runtime) {
  runtime.Define(std::string(JavaBridge::kPlayerClass)).HasStatic(std::string(JavaBridge::kActivityField), [&runtime] {
    return JavaValue(runtime.ActivityHandle());
  });
  runtime.Define(std::string(AndroidIntent::kClassName)).Constructs([](const JavaArgs& args) {
    return JavaHandle(std::make_shared<AndroidIntent>(args));
  });
  DefineUri(runtime);
  DefineSettings(runtime);
  DefineBuild(runtime);
}

}  // namespace Glimmet::Platform::Java
