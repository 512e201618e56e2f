#include "platform/java/android/play_review.h"

#include <mutex>

#include "engine/net/url_opener.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr float kAnswerSeconds = 0.3f;
/// The package's code for an error inside the store's own service.
constexpr int32_t kInternalError = -100;

/// "com.google.android.gms.tasks.Task": done once the task thread has run its job.
class StandInTask : public StandInObject {
 public:
  StandInTask() : StandInObject("com.google.android.gms.tasks.Task") {
    On("isComplete", [this](const JavaArgs&) { return JavaValue(Read().isComplete); });
    On("isSuccessful", [this](const JavaArgs&) { return JavaValue(Read().isSuccessful); });
    On("getResult", [this](const JavaArgs&) { return Read().result; });
    On("getException", [this](const JavaArgs&) { return Read().exception; });
  }

  void Finish(JavaValue result, JavaValue exception) {
    const std::scoped_lock lock(mutex);
    state = {true, exception.IsNull(), std::move(result), std::move(exception)};
  }

 private:
  struct State {
    bool isComplete = false;
    bool isSuccessful = false;
    JavaValue result;
    JavaValue exception;
  };

  State Read() const {
    const std::scoped_lock lock(mutex);
    return state;
  }

  mutable std::mutex mutex;
  State state;
};

/// "com.google.android.play.core.review.ReviewException".
class ReviewException : public StandInObject {
 public:
  explicit ReviewException(int32_t code) : StandInObject("com.google.android.play.core.review.ReviewException") {
    On("getErrorCode", [code](const JavaArgs&) { return JavaValue(code); });
  }
};

class ReviewManager : public StandInObject {
 public:
  explicit ReviewManager(JavaStandIn& runtime) : StandInObject("com.google.android.play.core.review.ReviewManager") {
    const auto answer = [&runtime](std::string step, bool fails, JavaValue result) {
      auto task = std::make_shared<StandInTask>();
      runtime.Record("review_" + step);
      runtime.TaskThread().PostAfter(kAnswerSeconds, [task, fails, result] {
        task->Finish(fails ? JavaValue() : result,
                     fails ? JavaValue(std::make_shared<ReviewException>(kInternalError)) : JavaValue());
      });
      return JavaValue(task);
    };
    On("requestReviewFlow", [&runtime, answer](const JavaArgs&) {
      return answer("request", runtime.Switches().Option("review") == "request",
                    JavaValue(std::make_shared<StandInObject>("com.google.android.play.core.review.ReviewInfo")));
    });
    On("launchReviewFlow", [&runtime, answer](const JavaArgs& args) {
      ExpectArgs("launchReviewFlow", args, 2);
      return answer("launch", runtime.Switches().Option("review") == "launch", JavaValue());
    });
  }
};

}  // namespace

void DefinePlayReview(JavaStandIn& runtime) {
  runtime.Define("com.google.android.play.core.review.ReviewManagerFactory")
      .OnStatic("create", [&runtime](const JavaArgs& args) {
        ExpectArgs("create", args, 1);
        return JavaValue(std::make_shared<ReviewManager>(runtime));
      });
}

}  // namespace Glimmet::Platform::Java
