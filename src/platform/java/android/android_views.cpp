/*
 * Defines a Java view class whose four methods draw, remove, show and hide a translucent strip
 * along the bottom of the screen. Each method records its call and posts the work to the main
 * thread, so the Java caller returns before anything changes on screen. The strip's node sits in a
 * shared holder that only these posted tasks read or write.
 */
#include "platform/java/android/android_views.h"

#include <atomic>

#include "engine/render/screen.h"
#include "engine/routine/tasks.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_builder.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

/// Above the game and the framework's canvas, below the system's dialogs.
constexpr int kStripOrder = 31000;
constexpr Color kStripColor = Color::Hex(0x100D21, 0.35f);

/// "com.vorn.nativeview.CustomNativeView": its strip lives on the main thread, where the engine draws it.
class CustomNativeView : public StandInObject {
 public:
  explicit CustomNativeView(JavaStandIn& runtime) : StandInObject("com.vorn.nativeview.CustomNativeView") {
    On("createView", [this, &runtime](const JavaArgs& args) {
      ExpectArgs("createView", args, 1);
      const int32_t height = args[0].As<int32_t>();
      runtime.Record("CustomNativeView.createView", {{"height", height}});
      // The task takes its own share of the holder, so it still works if the Java object is gone
      // by the time it runs.
      Tasks::Post([strip = strip, height] { Build(*strip, height); });
      return JavaValue();
    });
    On("destroyView", [this, &runtime](const JavaArgs&) {
      runtime.Record("CustomNativeView.destroyView");
      Tasks::Post([strip = strip] {
        if (*strip) (*strip)->Destroy();
        *strip = nullptr;
      });
      return JavaValue();
    });
    const auto show = [this, &runtime](bool shown) {
      return [this, &runtime, shown](const JavaArgs&) {
        runtime.Record(shown ? "CustomNativeView.showView" : "CustomNativeView.hideView");
        // Without a strip this does nothing and is not remembered: hiding before `createView` does
        // not make the later strip start hidden.
        Tasks::Post([strip = strip, shown] {
          if (*strip) (*strip)->SetActive(shown);
        });
        return JavaValue();
      };
    };
    On("showView", show(true));
    On("hideView", show(false));
  }

 private:
  /// Pixels from the bottom of the screen, whatever its shape.
  static void Build(Ref<Node>& strip, int height) {
    // A second `createView` replaces the strip, so two never lie on top of each other.
    if (strip) strip->Destroy();
    Node& host = Node::Create("CustomNativeView");
    host.KeepAcrossScenes();
    Canvas& canvas = AddCanvas(host, "BottomStrip", kStripOrder);
    // The height comes in screen pixels, but the canvas lays out in its own units: 120 pixels at
    // 1.5 pixels per unit make a band of 80 units.
    const float pixelsPerUnit = CanvasScaler().PixelsPerUnit(Screen::Size());
    Node& band = AddImage(canvas.GetNode(), "TouchBlocker",
                          Place::BottomBand(0, static_cast<float>(height) / pixelsPerUnit), kStripColor)
                     .GetNode();
    CatchTouches(band);
    strip = host;
  }

  std::shared_ptr<Ref<Node>> strip = std::make_shared<Ref<Node>>();
};

}  // namespace

void DefineAndroidViews(JavaStandIn& runtime) {
  runtime.Define("com.vorn.nativeview.CustomNativeView").Constructs([&runtime](const JavaArgs& args) {
    ExpectArgs("CustomNativeView", args, 1);
    // The argument is only checked for null; the view does not keep it.
    if (!args[0].As<JavaHandle>()) throw JavaException("java.lang.NullPointerException", "a view without activity");
    return JavaHandle(std::make_shared<CustomNativeView>(runtime));
  });
}

}  // namespace Glimmet::Platform::Java
