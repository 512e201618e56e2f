#pragma once

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// The store's in-app review package: `ReviewManagerFactory.create(context)` gives a manager whose
/// `requestReviewFlow()` and `launchReviewFlow(activity, info)` answer tasks that complete a little later on the task
/// thread. The option `sdk.java.review` ("request" or "launch") makes that step fail.
void DefinePlayReview(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
