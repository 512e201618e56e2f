// The system services that the device data, the locale and the classifier read, and the maker's plug-ins beside them.

#include "platform/java/android/android_system.h"

#include <filesystem>
#include <map>

#include "engine/assets/folders.h"
#include "engine/base/system/system_info.h"
#include "engine/store/store.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

// The mask is the two night bits together, 0x20 | 0x10 = 0x30. A reader ands `uiMode` with it and
// compares the result with one of the two values, so both must lie wholly inside the mask.
constexpr int32_t kNightMask = 0x30;
constexpr int32_t kNightYes = 0x20;
constexpr int32_t kNightNo = 0x10;
constexpr int32_t kNormalScreen = 0x01;
/// The SDK level from which the package manager tells who started the install.
constexpr int kInstallSourceLevel = 30;
constexpr int32_t kUpdateNotAvailable = 1;
constexpr int32_t kUpdateAvailable = 2;
// Counted from the call to `addOnCompleteListener`, not from the moment the task is made.
constexpr float kUpdateCheckSeconds = 0.5f;

/// An object whose fields are fixed when it is made.
class Record : public StandInObject {
 public:
  Record(std::string className, std::map<std::string, JavaValue> values) : StandInObject(std::move(className)) {
    // Each getter holds its own copy of the value, so the map may go when the constructor ends. A
    // field therefore never follows a later change of its source; code that wants fresh values has
    // to make a new record.
    for (auto& [name, value] : values) HasField(name, [value] { return value; });
  }
};

/// An object that answers each method with a value or an object of its own.
class Answers : public StandInObject {
 public:
  using Answer = std::function<JavaValue(const JavaArgs& args)>;
  Answers(std::string className, std::map<std::string, Answer> answers) : StandInObject(std::move(className)) {
    // The map came by value, so its answers can be moved out; its keys are const, so the names are
    // copied.
    for (auto& [name, answer] : answers) On(name, std::move(answer));
  }

  /// Before the object is handed to the program.
  void Add(std::string method, Answer answer) { On(std::move(method), std::move(answer)); }
};

// Lets a lambda answer with a plain number: the conversion to `JavaValue` happens at the
// parameter.
JavaValue Constant(JavaValue value) {
  return value;
}

/// What "android.util.DisplayMetrics" holds once a display has filled it.
class DisplayMetrics : public StandInObject {
 public:
  // The device is kept by reference for one of the fields, so it has to outlive every object made
  // here.
  explicit DisplayMetrics(const AndroidDevice& device) : StandInObject("android.util.DisplayMetrics") {
    const auto dpi = static_cast<float>(device.densityDpi);
    HasField("xdpi", [dpi] { return JavaValue(dpi); });
    HasField("ydpi", [dpi] { return JavaValue(dpi); });
    // Asked at each read, so the field follows the device's zoom. `xdpi` and `ydpi` above are
    // copied once from the density without zoom, so zooming leaves them as they were.
    HasField("densityDpi", [&device] { return JavaValue(device.ZoomedDensityDpi()); });
  }
};

// Walks the folder at any depth and adds up the regular files; directories themselves count for
// nothing. The overloads with an error code keep a missing or unreadable folder from throwing: the
// iterator then starts at its end and the sum is 0. If a later step of the walk fails, the walk
// ends and the sum so far is returned.
uint64_t FolderBytes(const std::filesystem::path& folder) {
  std::error_code error;
  uint64_t total = 0;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    if (entry->is_regular_file(error)) total += entry->file_size(error);
  }
  return total;
}

uint64_t FileBytes(const std::filesystem::path& file) {
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(file, error);
  // On failure `file_size` returns the largest unsigned value, not 0. Passing that on would spoil
  // the sum in `getAllPrefsFileSize`, where a companion file is often absent.
  return error ? 0 : size;
}

// Builds one package manager and hangs it on the activity. The answers hold the device by
// reference and read it when they are called, so a changed device shows in the next answer, and
// the device has to live as long as the manager.
void DefinePackageManager(JavaStandIn& runtime) {
  const AndroidDevice& device = runtime.Device();
  // An empty installer becomes Java's null. Both ways of asking for the installer share this
  // function, so they cannot disagree.
  const auto installer = [&device]() { return device.installer.empty() ? JavaValue() : JavaValue(device.installer); };
  const auto manager = std::make_shared<Answers>(
      "android.content.pm.PackageManager",
      std::map<std::string, Answers::Answer>{
          {"getPackageInfo",
           [&device](const JavaArgs& args) {
             ExpectArgs("getPackageInfo", args, 2);
             // The application's own package is the sole one installed here. Any other name
             // throws, as Android does for a package that it cannot find, so a program that probes
             // for other applications takes its usual "not installed" path.
             if (args[0].As<std::string>() != SystemInfo::BundleId()) {
               throw JavaException("android.content.pm.PackageManager$NameNotFoundException",
                                   args[0].As<std::string>());
             }
             // Made anew for each call, because a record freezes its values.
             return JavaValue(
                 std::make_shared<Record>("android.content.pm.PackageInfo",
                                          std::map<std::string, JavaValue>{{"versionCode", device.versionCode}}));
           }},
          {"getInstallSourceInfo",
           [&device, installer](const JavaArgs& args) {
             ExpectArgs("getInstallSourceInfo", args, 1);
             // Below this level the method does not exist on a phone, and calling it through JNI
             // or reflection ends in an error, not in null. Level 29 throws here and level 30
             // answers; `getInstallerPackageName` below answers at both.
             if (device.sdkLevel < kInstallSourceLevel) {
               throw JavaException("java.lang.NoSuchMethodError", "getInstallSourceInfo");
             }
             return JavaValue(std::make_shared<Answers>(
                 "android.content.pm.InstallSourceInfo",
                 std::map<std::string, Answers::Answer>{
                     {"getInitiatingPackageName", [installer](const JavaArgs&) { return installer(); }}}));
           }},
          {"getInstallerPackageName", [installer](const JavaArgs& args) {
             ExpectArgs("getInstallerPackageName", args, 1);
             return installer();
           }}});
  // The lambda's shared pointer keeps the manager alive, and each call hands out the same object.
  runtime.Activity().Add("getPackageManager", [manager](const JavaArgs&) { return JavaValue(JavaHandle(manager)); });
}

// Builds three chains that start at the activity: window manager to display, resources to
// configuration and metrics, and window to cutout. Each chain is made from its inner end outwards,
// because an outer answer captures the finished inner object.
void DefineDisplay(JavaStandIn& runtime) {
  const AndroidDevice& device = runtime.Device();
  // The static gives the density without zoom, while a metrics object gives the zoomed one, so a
  // program can work out the zoom from the two: 504 against a stable 420 is a factor of 1.2.
  runtime.Define("android.util.DisplayMetrics")
      .Constructs([&device](const JavaArgs&) { return JavaHandle(std::make_shared<DisplayMetrics>(device)); })
      .HasStatic("DENSITY_DEVICE_STABLE", [&device] { return JavaValue(device.densityDpi); });
  const auto display = std::make_shared<Answers>(
      "android.view.Display", std::map<std::string, Answers::Answer>{{"getMetrics", [](const JavaArgs& args) {
                                                                        // On Android this call fills the metrics object it
                                                                        // is given. Here the object had all its fields from
                                                                        // its constructor on, so checking the argument count
                                                                        // is enough and nothing is written to it.
                                                                        ExpectArgs("getMetrics", args, 1);
                                                                        return JavaValue();
                                                                      }}});
  const auto windowManager = std::make_shared<Answers>(
      "android.view.WindowManager",
      std::map<std::string, Answers::Answer>{
          {"getDefaultDisplay", [display](const JavaArgs&) { return JavaValue(JavaHandle(display)); }}});
  runtime.Activity().Add("getWindowManager",
                         [windowManager](const JavaArgs&) { return JavaValue(JavaHandle(windowManager)); });

  runtime.Define("android.content.res.Configuration")
      .HasStatic("UI_MODE_NIGHT_MASK", [] { return JavaValue(kNightMask); })
      .HasStatic("UI_MODE_NIGHT_YES", [] { return JavaValue(kNightYes); });
  // The configuration follows the system's settings live, as the player may change them while the game runs.
  const auto resources = std::make_shared<Answers>(
      "android.content.res.Resources",
      std::map<std::string, Answers::Answer>{
          {"getConfiguration",
           [&device](const JavaArgs&) {
             // In dark mode `uiMode` becomes 0x20 | 0x01 = 0x21, and 0x21 & 0x30 gives back 0x20,
             // the night value. A configuration that the program keeps does not change; it has to
             // call `getConfiguration` again to see a new setting.
             const int32_t night = SystemInfo::IsDarkMode() ? kNightYes : kNightNo;
             return JavaValue(std::make_shared<Record>(
                 "android.content.res.Configuration",
                 std::map<std::string, JavaValue>{{"uiMode", night | kNormalScreen}, {"fontScale", device.fontScale}}));
           }},
          {"getDisplayMetrics",
           [&device](const JavaArgs&) { return JavaValue(std::make_shared<DisplayMetrics>(device)); }}});
  runtime.Activity().Add("getResources", [resources](const JavaArgs&) { return JavaValue(JavaHandle(resources)); });

  // One side that is not zero is enough. This is decided once, when the display is defined,
  // whereas the four insets are read from the device at each call. Without a cutout
  // `getDisplayCutout` answers null, which callers have to expect from a real phone too.
  const bool hasCutout = device.cutoutTop || device.cutoutBottom || device.cutoutLeft || device.cutoutRight;
  const auto cutout = std::make_shared<Answers>(
      "android.view.DisplayCutout",
      std::map<std::string, Answers::Answer>{
          {"getSafeInsetTop", [&device](const JavaArgs&) { return JavaValue(device.cutoutTop); }},
          {"getSafeInsetBottom", [&device](const JavaArgs&) { return JavaValue(device.cutoutBottom); }},
          {"getSafeInsetLeft", [&device](const JavaArgs&) { return JavaValue(device.cutoutLeft); }},
          {"getSafeInsetRight", [&device](const JavaArgs&) { return JavaValue(device.cutoutRight); }}});
  const auto insets = std::make_shared<Answers>(
      "android.view.WindowInsets",
      std::map<std::string, Answers::Answer>{{"getDisplayCutout", [cutout, hasCutout](const JavaArgs&) {
                                                return hasCutout ? JavaValue(JavaHandle(cutout)) : JavaValue();
                                              }}});
  const auto decor = std::make_shared<Answers>(
      "android.view.View", std::map<std::string, Answers::Answer>{{"getRootWindowInsets", [insets](const JavaArgs&) {
                                                                     return JavaValue(JavaHandle(insets));
                                                                   }}});
  // The program reaches the cutout through `getWindow`, `getDecorView`, `getRootWindowInsets` and
  // `getDisplayCutout`. Each answer owns the next object, so the whole chain lives as long as the
  // activity's method.
  const auto window = std::make_shared<Answers>(
      "android.view.Window", std::map<std::string, Answers::Answer>{
                                 {"getDecorView", [decor](const JavaArgs&) { return JavaValue(JavaHandle(decor)); }}});
  runtime.Activity().Add("getWindow", [window](const JavaArgs&) { return JavaValue(JavaHandle(window)); });
}

// Each `create` yields a manager with one task, and the task carries the outcome. The program asks
// the manager for the task, adds a listener, and in `onComplete` reads `isSuccessful` and then
// `getResult`.
void DefineUpdateCheck(JavaStandIn& runtime) {
  runtime.Define("com.google.android.play.core.appupdate.AppUpdateManagerFactory")
      .OnStatic("create", [&runtime](const JavaArgs& args) {
        ExpectArgs("create", args, 1);
        // The store offers an update, or its check fails, as the switch says.
        const std::string answer = runtime.Switches().Option("app_update");
        const int32_t availability = answer == "available" ? kUpdateAvailable : kUpdateNotAvailable;
        const bool succeeds = answer != "fail";
        const auto info = std::make_shared<Answers>(
            "com.google.android.play.core.appupdate.AppUpdateInfo",
            std::map<std::string, Answers::Answer>{
                {"updateAvailability", [availability](const JavaArgs&) { return Constant(availability); }}});
        // The listener method is added only after the task exists, because its lambda has to refer
        // to the task itself.
        const auto task = std::make_shared<Answers>(
            "com.google.android.gms.tasks.Task",
            std::map<std::string, Answers::Answer>{
                {"isSuccessful", [succeeds](const JavaArgs&) { return JavaValue(succeeds); }},
                {"getResult", [info, succeeds](const JavaArgs&) {
                   // A failed task has no result to give. The Play services `Task` throws this
                   // exception in that case, so the program has to look at `isSuccessful` first.
                   if (!succeeds)
                     throw JavaException("com.google.android.gms.tasks.RuntimeExecutionException",
                                         "The update check failed");
                   return JavaValue(JavaHandle(info));
                 }}});
        // The task owns this lambda, so a shared pointer to the task in it would form a cycle and
        // the task would never be freed. The weak pointer breaks the cycle, and it can be locked
        // during the call because the task is then still held.
        task->Add("addOnCompleteListener", [&runtime, task = std::weak_ptr<Answers>(task)](const JavaArgs& args) {
          ExpectArgs("addOnCompleteListener", args, 1);
          // A task that has a listener lives until it has called it.
          runtime.TaskThread().PostAfter(kUpdateCheckSeconds,
                                         [listener = args[0].As<JavaHandle>(), done = task.lock()] {
                                           listener->Call("onComplete", {JavaHandle(done)});
                                         });
          return JavaValue();
        });
        // The manager holds the task, so asking it twice for the update info gives the same task,
        // with the outcome fixed at `create`.
        return JavaValue(std::make_shared<Answers>(
            "com.google.android.play.core.appupdate.AppUpdateManager",
            std::map<std::string, Answers::Answer>{
                {"getAppUpdateInfo", [task](const JavaArgs&) { return JavaValue(JavaHandle(task)); }}}));
      });
}

void DefinePlugins(JavaStandIn& runtime) {
  // Turns a measuring function into a static method that takes one argument and answers with a
  // Java long. Nothing is cached: each call measures again, and for the folder sizes that means a
  // walk over the whole folder on the calling thread.
  const auto bytes = [](std::function<uint64_t()> measure) {
    return [measure = std::move(measure)](const JavaArgs& args) {
      ExpectArgs("a storage size", args, 1);
      return JavaValue(static_cast<int64_t>(measure()));
    };
  };
  // A function and not a path, so the folder is asked for at each call and not while the plug-ins
  // are being defined.
  const auto store = [] { return Folders::Persistent() / "store.sqlite"; };
  runtime.Define("com.ostrel.nativefilemanager.NativeFileManager")
      .OnStatic("getPrefsFileSize", bytes([store] { return FileBytes(store()); }))
      .OnStatic("getAllPrefsFileSize", bytes([store] {
                  // SQLite in write-ahead mode keeps recent changes in the "-wal" file and its
                  // index in "-shm" until they are merged into the main file. The three together
                  // are what the store takes on disk, and a file that does not exist adds 0.
                  return FileBytes(store()) + FileBytes(store().string() + "-wal") +
                         FileBytes(store().string() + "-shm");
                }))
      .OnStatic("getPrefsKeyCount",
                [](const JavaArgs& args) {
                  ExpectArgs("getPrefsKeyCount", args, 1);
                  return JavaValue(StoredKeyCount());
                })
      .OnStatic("getAppSize", bytes([] { return FolderBytes(Folders::Content()); }))
      .OnStatic("getDataSize", bytes([] { return FolderBytes(Folders::Persistent()); }))
      .OnStatic("getCacheSize", bytes([] { return FolderBytes(Folders::Persistent() / "cache"); }));

  const AndroidDevice& device = runtime.Device();
  runtime.Define("com.vorn.deviceclassifier.DeviceClassifier").Constructs([&device](const JavaArgs&) {
    // The division is done in `float`, so fractions survive: 6144 megabytes give 6.0 and 5632 give
    // 5.5.
    constexpr float kMegabytesPerUnit = 1024;
    return JavaHandle(std::make_shared<Answers>(
        "com.vorn.deviceclassifier.DeviceClassifier",
        std::map<std::string, Answers::Answer>{
            {"GetTotalMemory",
             [&device](const JavaArgs& args) {
               ExpectArgs("GetTotalMemory", args, 1);
               return JavaValue(static_cast<float>(device.memoryMegabytes) / kMegabytesPerUnit);
             }},
            {"GetAPILevel", [&device](const JavaArgs&) { return JavaValue(device.sdkLevel); }}}));
  });

  // Turns a reading function into a static method that ignores its arguments. The reading happens
  // at each call, so a changed region or language shows in the next answer.
  const auto text = [](std::function<std::string()> read) {
    return [read = std::move(read)](const JavaArgs&) { return JavaValue(read()); };
  };
  // The language ID joins both settings with an underscore, so Portuguese in Brazil gives "pt_BR".
  // The currency depends on the region alone: English in "GB" gives "GBP", and English in "DE"
  // gives "EUR".
  runtime.Define("com.kokosoft.preciselocale.PreciseLocale")
      .OnStatic("getRegion", text([] { return SystemInfo::Region(); }))
      .OnStatic("getLanguage", text([] { return LanguageCode(SystemInfo::Language()); }))
      .OnStatic("getLanguageID", text([] { return LanguageCode(SystemInfo::Language()) + "_" + SystemInfo::Region(); }))
      .OnStatic("getCurrencyCode", text([] { return CurrencyOf(SystemInfo::Region()).code; }))
      .OnStatic("getCurrencySymbol", text([] { return CurrencyOf(SystemInfo::Region()).symbol; }));
}

}  // namespace

// Indonesian and Hebrew have the old codes "in" and "iw", which Java's `Locale` long kept in place
// of "id" and "he"; code that compares with the newer ones will not match. The three Chinese
// values share "zh", so the script cannot be told from the result.
std::string LanguageCode(SystemLanguage language) {
  static const std::map<SystemLanguage, std::string> kCodes = {{SystemLanguage::Arabic, "ar"},
                                                               {SystemLanguage::German, "de"},
                                                               {SystemLanguage::English, "en"},
                                                               {SystemLanguage::Spanish, "es"},
                                                               {SystemLanguage::French, "fr"},
                                                               {SystemLanguage::Italian, "it"},
                                                               {SystemLanguage::Japanese, "ja"},
                                                               {SystemLanguage::Korean, "ko"},
                                                               {SystemLanguage::Dutch, "nl"},
                                                               {SystemLanguage::Polish, "pl"},
                                                               {SystemLanguage::Portuguese, "pt"},
                                                               {SystemLanguage::Russian, "ru"},
                                                               {SystemLanguage::Turkish, "tr"},
                                                               {SystemLanguage::Chinese, "zh"},
                                                               {SystemLanguage::ChineseSimplified, "zh"},
                                                               {SystemLanguage::ChineseTraditional, "zh"},
                                                               {SystemLanguage::Swedish, "sv"},
                                                               {SystemLanguage::Ukrainian, "uk"},
                                                               {SystemLanguage::Hindi, "hi"},
                                                               {SystemLanguage::Indonesian, "in"},
                                                               {SystemLanguage::Thai, "th"},
                                                               {SystemLanguage::Vietnamese, "vi"},
                                                               {SystemLanguage::Hebrew, "iw"},
                                                               {SystemLanguage::Greek, "el"}};
  const auto found = kCodes.find(language);
  // A language without an entry is reported as English, so the result is never empty.
  return found == kCodes.end() ? "en" : found->second;
}

// Looks in the table of single countries first, then in the euro list, and falls back to dollars,
// also for an empty region. Codes are compared exactly, so "de" in lower case ends at the
// fallback. A symbol does not identify a currency: "JP" and "CN" share one, and so do "US", "CA",
// "AU" and "MX".
Currency CurrencyOf(std::string_view region) {
  // `std::less<>` allows the lookup with a `string_view`; with the default comparison `find` would
  // need a `std::string`.
  static const std::map<std::string, Currency, std::less<>> kCurrencies = {
      {"US", {"USD", "$"}},   {"BR", {"BRL", "R$"}},  {"GB", {"GBP", "£"}},   {"JP", {"JPY", "¥"}},
      {"TR", {"TRY", "₺"}},   {"RU", {"RUB", "₽"}},   {"IN", {"INR", "₹"}},   {"KR", {"KRW", "₩"}},
      {"CN", {"CNY", "¥"}},   {"CA", {"CAD", "$"}},   {"AU", {"AUD", "$"}},   {"MX", {"MXN", "$"}},
      {"SA", {"SAR", "ر.س"}}, {"AE", {"AED", "د.إ"}}, {"CH", {"CHF", "CHF"}}, {"PL", {"PLN", "zł"}}};
  static const std::vector<std::string_view> kEuro = {"AT", "BE", "DE", "ES", "FI", "FR", "GR", "IE", "IT",
                                                      "LU", "NL", "PT", "SK", "SI", "EE", "LV", "LT"};
  if (const auto found = kCurrencies.find(region); found != kCurrencies.end()) return found->second;
  if (std::ranges::count(kEuro, region)) return {"EUR", "€"};
  return {"USD", "$"};
}

int32_t StoredKeyCount() {
  // Narrowed because the plug-in's method answers with a Java int.
  return static_cast<int32_t>(Store::All().size());
}

// The four parts do not use one another's definitions, so their order is free. The first two add
// methods to the activity, which has to happen before the program receives it. Lambdas registered
// here keep references to the runtime and its device, so both have to outlive them.
void DefineAndroidSystem(JavaStandIn& runtime) {
  DefinePackageManager(runtime);
  DefineDisplay(runtime);
  DefineUpdateCheck(runtime);
  DefinePlugins(runtime);
}

}  // namespace Glimmet::Platform::Java
