#include "platform/stand_in/purchase_sheet.h"

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Platform {
namespace {

/// Above the application's own layers.
constexpr int kSheetOrder = 32000;
constexpr Color kShade = Color::Black().WithAlpha(0.6f);
constexpr Color kPanel = Color::Hex(0xF4F4F4);
constexpr Color kInk = Color::Hex(0x202124);
constexpr Color kBanner = Color::Hex(0xE8A317);
constexpr Color kBuy = Color::Hex(0x01875F);
constexpr Color kCancel = Color::Hex(0xDADCE0);

class SheetButton : public Component, public PointerClickHandler {
 public:
  explicit SheetButton(Callback onClick) : onClick(std::move(onClick)) {}
  void OnPointerClick(const PointerEvent& /*event*/) override { CallIfSet(onClick); }

 private:
  Callback onClick;
};

void AddSheetButton(Node& parent, std::string name, const Place& place, Color color, Color ink, std::string text,
                    Callback onClick) {
  Node& button = AddImage(parent, std::move(name), place, color).GetNode();
  CatchTouches(button);
  button.Add<SheetButton>(std::move(onClick));
  AddLabel(button, "Caption", Place::Stretch(Insets::All(8)), std::move(text), {.size = 40, .minSize = 24}, ink);
}

}  // namespace

void PurchaseSheet::Show(const std::string& storeName, const std::string& product, const std::string& price,
                         Callback onBuy, Callback onCancel) {
  Close();
  Node& layer = AddCanvas(Node::Create("TestStoreSheet"), "Layer", kSheetOrder).GetNode();
  root = layer.Parent();
  root->KeepAcrossScenes();
  CatchTouches(AddImage(layer, "Shade", Place::Stretch(), kShade).GetNode());
  Node& panel = AddImage(layer, "Panel", Place::BottomBand(0, 560), kPanel).GetNode();
  Node& banner = AddImage(panel, "Banner", Place::TopBand(0, 72), kBanner).GetNode();
  AddLabel(banner, "Notice", Place::Stretch(Insets::All(10)), storeName + " - no money is taken",
           {.size = 34, .minSize = 20}, kInk);
  AddLabel(panel, "Product", Place::TopBand(-100, 120, 40), product, {.size = 38, .minSize = 22}, kInk);
  AddLabel(panel, "Price", Place::TopBand(-230, 80, 40), price, {.size = 56, .minSize = 30}, kInk);
  AddSheetButton(panel, "StoreCancel", Place::BottomLeft({40, 60}, {280, 120}), kCancel, kInk, "Cancel",
                 [this, onCancel = std::move(onCancel)] {
                   Close();
                   CallIfSet(onCancel);
                 });
  AddSheetButton(panel, "StoreBuy", Place::BottomRight({-40, 60}, {280, 120}), kBuy, Color::White(), "Buy",
                 [this, onBuy = std::move(onBuy)] {
                   Close();
                   CallIfSet(onBuy);
                 });
}

void PurchaseSheet::Close() {
  if (root) root->Destroy();
  root = nullptr;
}

}  // namespace Glimmet::Platform
