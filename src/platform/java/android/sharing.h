#pragma once

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// The system's share sheet and the gallery plug-in. `Intent.createChooser` wraps an intent; a chooser around a
/// "android.intent.action.SEND" hands its text (written to a file) or its picture to the desktop, one path as the one
/// argument of the desktop's opener. `com.ostrel.nativegallery.NativeGallery.saveImageToGallery(activity, bytes,
/// name)` keeps the picture in the data folder's "gallery" and answers its address. It wraps the system's package
/// manager, so it comes after the system's classes.
void DefineSharing(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
