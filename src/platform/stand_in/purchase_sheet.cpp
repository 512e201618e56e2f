#include "platform/stand_in/purchase_sheet.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/base/system/system_info.h"
#include "engine/base/system/system_language.h"
#include "engine/input/input_queue.h"
#include "engine/routine/tasks.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/ui/tap_action.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Platform {
namespace {

/// Above the application's own layers, and above the system's alerts and the test ads.
constexpr int kSheetOrder = 32500;
/// What the store's console holds of each product, and the sheet's own words, by language.
constexpr std::string_view kListingFile = "resources/TestStoreListing.json";
constexpr std::string_view kFallbackLanguage = "English";
constexpr float kOutcomeSeconds = 2.5f;
constexpr Color kShade = Color::Black().WithAlpha(0.6f);
constexpr Color kPanel = Color::Hex(0xF4F4F4);
constexpr Color kInk = Color::Hex(0x202124);
constexpr Color kBanner = Color::Hex(0xE8A317);
constexpr Color kBuy = Color::Hex(0x01875F);
constexpr Color kCancel = Color::Hex(0xDADCE0);

/// Removes its node once that much real time has passed, whatever the game's time scale.
class Lapse : public Component {
 public:
  explicit Lapse(float seconds) : secondsLeft(seconds) {}
  void Update() override {
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft <= 0) GetNode().Destroy();
  }

 private:
  float secondsLeft;
};

void AddSheetButton(Node& parent, std::string name, const Place& place, Color color, Color ink, std::string text,
                    Callback onClick) {
  Node& button = AddImage(parent, std::move(name), place, color).GetNode();
  CatchTouches(button);
  button.Add<TapAction>(std::move(onClick));
  AddLabel(button, "Caption", Place::Stretch(Insets::All(8)), std::move(text), {.size = 40, .minSize = 24}, ink);
}

constexpr Color kDeclined = Color::Hex(0xB3261E);

nlohmann::json Listing() {
  return nlohmann::json::parse(Files::Read(Folders::Assets() / kListingFile).value_or(""), nullptr, false);
}

/// The entry of the device's language under that section, or else the English one; null when there is neither.
const nlohmann::json* InDevicesLanguage(const nlohmann::json& section) {
  if (!section.is_object()) return nullptr;
  for (const std::string& language : {EnumName(SystemInfo::Language()), std::string(kFallbackLanguage)}) {
    if (const auto found = section.find(language); found != section.end()) return &*found;
  }
  return nullptr;
}

std::string Text(const nlohmann::json* entry, const char* key, std::string fallback) {
  if (entry && entry->is_object() && entry->contains(key) && (*entry)[key].is_string()) {
    return (*entry)[key].get<std::string>();
  }
  return fallback;
}

/// The product's title as the store lists it, or its id when the listing lacks it.
std::string TitleOf(const nlohmann::json& listing, const std::string& productId) {
  if (!listing.is_object() || !listing.contains("products") || !listing["products"].is_object()) return productId;
  const nlohmann::json& products = listing["products"];
  const auto found = products.find(productId);
  const nlohmann::json* title = found == products.end() ? nullptr : InDevicesLanguage(*found);
  return title && title->is_string() ? title->get<std::string>() : productId;
}

/// The price as the device's language writes it.
std::string PriceText(std::string amount, const std::string& currency) {
  if (WritesDecimalComma(SystemInfo::Language())) std::ranges::replace(amount, '.', ',');
  return amount + " " + currency;
}

/// The sheet's own words in the device's language.
const nlohmann::json* SheetWords(const nlohmann::json& listing) {
  return listing.is_object() && listing.contains("sheet") ? InDevicesLanguage(listing["sheet"]) : nullptr;
}

}  // namespace

PurchaseSheet::~PurchaseSheet() {
  Close();
  if (outcomeNotice) outcomeNotice->Destroy();
}

void PurchaseSheet::ShowOutcome(const std::string& storeName, Outcome outcome) {
  if (outcomeNotice) outcomeNotice->Destroy();
  const nlohmann::json listing = Listing();
  const nlohmann::json* words = SheetWords(listing);
  const auto [key, fallback] = outcome == Outcome::Paid       ? std::pair{"paid", "Payment successful"}
                               : outcome == Outcome::Declined ? std::pair{"declined", "Payment declined"}
                                                              : std::pair{"pending", "Payment pending"};
  Node& layer = AddCanvas(Node::Create("TestStoreOutcome"), "Layer", kSheetOrder).GetNode();
  outcomeNotice = layer.Parent();
  outcomeNotice->KeepAcrossScenes();
  const Color face = outcome == Outcome::Declined ? kDeclined : outcome == Outcome::Paid ? kBuy : kBanner;
  const Color ink = outcome == Outcome::Pending ? kInk : Color::White();
  Node& notice = AddImage(layer, "Notice", Place::BottomBand(120, 110, 80), face).GetNode();
  AddLabel(notice, "Text", Place::Stretch(Insets::All(12)), storeName + " - " + Text(words, key, fallback),
           {.size = 38, .minSize = 22}, ink);
  outcomeNotice->Add<Lapse>(kOutcomeSeconds);
}

void PurchaseSheet::Show(const std::string& storeName, const std::string& productId, const std::string& amount,
                         const std::string& currency, Callback onBuy, Callback onCancel) {
  const nlohmann::json listing = Listing();
  const nlohmann::json* words = SheetWords(listing);
  Close();
  this->onCancel = std::move(onCancel);
  Node& layer = AddCanvas(Node::Create("TestStoreSheet"), "Layer", kSheetOrder).GetNode();
  root = layer.Parent();
  root->KeepAcrossScenes();
  CatchTouches(AddImage(layer, "Shade", Place::Stretch(), kShade).GetNode());
  Node& panel = AddImage(layer, "Panel", Place::BottomBand(0, 560), kPanel).GetNode();
  Node& banner = AddImage(panel, "Banner", Place::TopBand(0, 72), kBanner).GetNode();
  AddLabel(banner, "Notice", Place::Stretch(Insets::All(10)),
           storeName + " - " + Text(words, "notice", "no money is taken"), {.size = 34, .minSize = 20}, kInk);
  AddLabel(panel, "Product", Place::TopBand(-100, 120, 40), TitleOf(listing, productId), {.size = 48, .minSize = 24},
           kInk);
  AddLabel(panel, "Price", Place::TopBand(-230, 80, 40), PriceText(amount, currency), {.size = 56, .minSize = 30},
           kInk);
  AddSheetButton(panel, "StoreCancel", Place::BottomLeft({40, 60}, {280, 120}), kCancel, kInk,
                 Text(words, "cancel", "Cancel"), [this] { Cancel(); });
  AddSheetButton(panel, "StoreBuy", Place::BottomRight({-40, 60}, {280, 120}), kBuy, Color::White(),
                 Text(words, "buy", "Buy"), [this, onBuy = std::move(onBuy)] {
                   Close();
                   CallIfSet(onBuy);
                 });
  // The grab may not be replaced while it runs, so the answer waits for the next frame.
  InputQueue::SetKeyboardGrab([this](std::span<const Key> keys, std::string_view /*text*/) {
    if (std::ranges::find(keys, Key::Escape) != keys.end()) Tasks::Post([this] { Cancel(); });
  });
}

void PurchaseSheet::Cancel() {
  // A tap on a button of the sheet may have closed it in the frame of the back key.
  if (!root) return;
  const Callback answer = std::exchange(onCancel, {});
  Close();
  CallIfSet(answer);
}

void PurchaseSheet::Close() {
  if (!root) return;
  root->Destroy();
  root = nullptr;
  onCancel = {};
  InputQueue::SetKeyboardGrab({});
}

}  // namespace Glimmet::Platform
