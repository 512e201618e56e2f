/*
 * Forwards the blocker's calls to one Java view, kept in a slot that all instances share.
 */
#include "framework/device/views/bottom_area_blocker_android.h"

#include "engine/base/statics.h"
#include "framework/device/android/native_bridge_android.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

Slot<NativeBridgeAndroid::JavaHandle> _CustomBottomView;

}  // namespace

// The view is built on the current activity, which therefore has to exist by now.
void BottomAreaBlockerAndroid::Create(int height) {
  if (*_CustomBottomView) return;
  *_CustomBottomView =
      Platform::Java::JavaClass("com.vorn.nativeview.CustomNativeView").New({NativeBridgeAndroid::CurrentActivity()});
  (*_CustomBottomView)->Call("createView", {static_cast<int32_t>(height)});
}

void BottomAreaBlockerAndroid::Destroy() {
  if (!*_CustomBottomView) return;
  (*_CustomBottomView)->Call("destroyView");
  // Dropping the handle lets a later Create build a new view, with a new height.
  _CustomBottomView->reset();
}

void BottomAreaBlockerAndroid::Show() {
  // Without a view, showing and hiding do nothing; neither creates one.
  if (*_CustomBottomView) (*_CustomBottomView)->Call("showView");
}

void BottomAreaBlockerAndroid::Hide() {
  if (*_CustomBottomView) (*_CustomBottomView)->Call("hideView");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
