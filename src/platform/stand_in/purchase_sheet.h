#pragma once

#include <string>

#include "engine/base/listener.h"
#include "engine/base/ref.h"

namespace Glimmet {
class Node;
}

namespace Glimmet::Platform {

/// The sheet on which a stand-in store asks the player to pay: plainly a test, above everything, with the buttons
/// "StoreBuy" and "StoreCancel". Each closes the sheet before it calls back. As a store's window over the game's, it
/// takes the back key while it is open, which cancels as "StoreCancel" does. As a store's sheet, it shows the
/// product's title from the store's listing and its own words in the device's language (the asset
/// "resources/TestStoreListing.json"), and English where the listing has no entry; its price is written as that
/// language writes numbers.
class PurchaseSheet {
 public:
  PurchaseSheet() = default;
  PurchaseSheet(const PurchaseSheet&) = delete;
  PurchaseSheet& operator=(const PurchaseSheet&) = delete;
  ~PurchaseSheet();

  enum class Outcome { Paid, Declined, Pending };

  /// `amount` is a decimal number as the store keeps it, such as "9.99".
  void Show(const std::string& storeName, const std::string& productId, const std::string& amount,
            const std::string& currency, Callback onBuy, Callback onCancel);
  void Close();
  bool IsShown() const { return static_cast<bool>(root); }
  /// Says for a moment how the payment went, as a store does once its sheet has closed. It takes no touch.
  void ShowOutcome(const std::string& storeName, Outcome outcome);

 private:
  /// Closes the sheet that is shown, and answers as its cancel button does.
  void Cancel();

  Ref<Node> root;
  Ref<Node> outcomeNotice;
  Callback onCancel;
};

}  // namespace Glimmet::Platform
