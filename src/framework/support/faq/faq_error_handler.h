#pragma once

namespace Glimmet::Vorn::Ostrel::Tools::Support {

class FaqController;

/// Where every FAQ view reports a failure: it shows the error panel, or, when even that fails, sends the player to
/// the support mail and closes the FAQ.
class FaqErrorHandler {
 public:
  void Init(FaqController* faqController) { controller = faqController; }
  /// `onStart` is not used.
  void HandleError(bool onStart);

 private:
  FaqController* controller = nullptr;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
