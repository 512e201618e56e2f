#include "platform/java/android/sharing.h"

#include <atomic>

#include "engine/assets/folders.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"
#include "engine/net/url_opener.h"
#include "engine/routine/tasks.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr std::string_view kChooserAction = "android.intent.action.CHOOSER";
constexpr std::string_view kSendAction = "android.intent.action.SEND";
constexpr std::string_view kTextExtra = "android.intent.extra.TEXT";
constexpr std::string_view kStreamExtra = "android.intent.extra.STREAM";
constexpr std::string_view kFileScheme = "file://";

/// A chooser around the intent that the player is to pick a target for.
class ChooserIntent : public AndroidIntent {
 public:
  ChooserIntent(JavaHandle target, std::string title)
      : AndroidIntent({std::string(kChooserAction)}), target(std::move(target)), title(std::move(title)) {}

  const JavaHandle target;
  const std::string title;
};

/// A file name of the data folder that the picture's own name cannot lead out of.
std::string SafeName(const std::string& name) {
  std::string safe;
  for (const char character : name)
    safe +=
        std::isalnum(static_cast<unsigned char>(character)) || character == '.' || character == '-' || character == '_'
            ? character
            : '_';
  return safe.empty() || safe.front() == '.' ? "_" + safe : safe;
}

void Share(JavaStandIn& runtime, const AndroidIntent& chooser) {
  const auto* wrapper = dynamic_cast<const ChooserIntent*>(&chooser);
  const auto target = wrapper ? std::dynamic_pointer_cast<AndroidIntent>(wrapper->target) : nullptr;
  if (!target) return;
  const AndroidIntent::Contents contents = target->Read();
  if (contents.action != kSendAction) return;
  runtime.Record("share", {{"title", wrapper->title}, {"type", contents.type}});
  if (const auto stream = contents.extras.find(std::string(kStreamExtra)); stream != contents.extras.end()) {
    const std::string address = stream->second;
    if (!address.starts_with(kFileScheme)) return;
    Tasks::Post([path = address.substr(kFileScheme.size())] { UrlOpener::OpenFile(path); });
    return;
  }
  const auto text = contents.extras.find(std::string(kTextExtra));
  if (text == contents.extras.end()) return;
  // The desktop is given a file, never the text itself: a text could pass for an option or a link.
  Tasks::Post([text = text->second] {
    static std::atomic<int> count = 0;
    const Files::Path file = Folders::Persistent() / "shared" / fmt::format("shared-{}.txt", ++count);
    if (Files::Write(file, text)) UrlOpener::OpenFile(file.string());
  });
}

/// The system's package manager, which also knows the applications that the setting `sdk.java.installed_apps`
/// lists as installed. Everything else it leaves to the manager that it wraps.
class PackageManager : public StandInObject {
 public:
  PackageManager(JavaStandIn& runtime, JavaHandle system) : StandInObject("android.content.pm.PackageManager") {
    On("getPackageInfo", [&runtime, system](const JavaArgs& args) {
      ExpectArgs("getPackageInfo", args, 2);
      const std::vector<std::string> installed = Split(runtime.Switches().Option("installed_apps"), ',');
      if (std::ranges::find(installed, args[0].As<std::string>()) != installed.end()) {
        return JavaValue(std::make_shared<StandInObject>("android.content.pm.PackageInfo"));
      }
      return system->Call<JavaValue>("getPackageInfo", args);
    });
    for (const char* method : {"getInstallSourceInfo", "getInstallerPackageName"}) {
      On(method, [system, method](const JavaArgs& args) { return system->Call<JavaValue>(method, args); });
    }
  }
};

}  // namespace

void DefineSharing(JavaStandIn& runtime) {
  runtime.Define(std::string(AndroidIntent::kClassName)).OnStatic("createChooser", [](const JavaArgs& args) {
    ExpectArgs("createChooser", args, 2);
    return JavaValue(std::make_shared<ChooserIntent>(args[0].As<JavaHandle>(), args[1].As<std::string>()));
  });
  runtime.Activity().Handle(std::string(kChooserAction),
                            [&runtime](const AndroidIntent& intent) { Share(runtime, intent); });
  const auto packages =
      std::make_shared<PackageManager>(runtime, runtime.Activity().Call<JavaHandle>("getPackageManager"));
  runtime.Activity().Add("getPackageManager", [packages](const JavaArgs&) { return JavaValue(JavaHandle(packages)); });
  runtime.Define("com.ostrel.nativegallery.NativeGallery")
      .OnStatic("saveImageToGallery", [&runtime](const JavaArgs& args) {
        ExpectArgs("saveImageToGallery", args, 3);
        if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "no activity");
        const Files::Path file = Folders::Persistent() / "gallery" / SafeName(args[2].As<std::string>());
        runtime.Record("save_image", {{"name", file.filename().string()}});
        if (!Files::Write(file, args[1].As<std::string>())) return JavaValue();
        return JavaValue(std::make_shared<AndroidUri>(std::string(kFileScheme) + file.string()));
      });
}

}  // namespace Glimmet::Platform::Java
