#pragma once

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// Google Play services' advertising id: a stable id of the phone, kept back while `sdk.java.limit_ad_tracking` is
/// "true".
void DefinePlayServices(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
