#include "framework/device/media/cross_promotion_ui.h"

#include "engine/render/sprites.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/templates.h"
#include "framework/core/localization/localization.h"
#include "framework/core/scheduling/periodic_updater.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kRowHeight = 150;
constexpr Color kRowColor = Color::Hex(0xF3F1FB);
constexpr Color kInk = Color::Hex(0x25213F);
constexpr Color kAccent = Color::Hex(0x157A45);

Node& AddRowButton(Node& parent, std::string name, const Place& place, const std::string& text) {
  Node& button = AddImage(parent, std::move(name), place, kAccent).GetNode();
  CatchTouches(button);
  button.Add<CrossPromotionButton>();
  AddLabel(button, "Caption", Place::Stretch(Insets::All(8)), text, {.size = 34, .minSize = 20}, Color::White());
  return button;
}

Node& BuildRow(Node& parent) {
  Node& row = AddImage(parent, "CrossPromotionRow", Place::TopBand(0, kRowHeight), kRowColor).GetNode();
  auto& field = row.Add<CrossPromotionField>();
  field.iconImage = AddImage(row, "Icon", Place::Left({20, 0}, Vec2(110)), Color::White()).GetNode();
  field.titleText = AddLabel(row, "Title", Place::Between({0, 0.5f}, {1, 1}, {150, 0, 250, 10}), "",
                             {.size = 38, .minSize = 22, .alignment = Alignment::Left}, kInk)
                        .GetNode();
  field.rewardText = AddLabel(row, "Reward", Place::Between({0, 0}, {1, 0.5f}, {150, 10, 250, 0}), "",
                              {.size = 30, .minSize = 18, .alignment = Alignment::Left}, kInk)
                         .GetNode();
  field.downloadButtonObject = AddRowButton(row, "Download", Place::Right({-20, 0}, {210, 90}),
                                            Tools::Localization::GetText("CrossPromotionGet"));
  field.downloadButton = field.downloadButtonObject->Get<CrossPromotionButton>();
  field.collectButtonObject =
      AddRowButton(row, "Collect", Place::Right({-20, 0}, {210, 90}), Tools::Localization::GetText("Collect"));
  field.collectButton = field.collectButtonObject->Get<CrossPromotionButton>();
  field.itemCollectedSign =
      AddLabel(row, "Collected", Place::Right({-20, 0}, {210, 90}), "\u2713", {.size = 60}, kAccent).GetNode();
  return row;
}

Node& BuildList(Node& parent) {
  Node& list = AddRect(parent, "CrossPromotionList", Place::Stretch(Insets::All(40)));
  Node& rows = AddRect(list, "Rows", Place::Stretch());
  rows.Add<VerticalLayout>(LinearOptions{.spacing = 20, .alignment = Alignment::Top, .stretch = true});
  list.Add<CrossPromotionUISetter>().crossPromotionLayoutTransform = rows;
  return list;
}

}  // namespace

void CrossPromotionField::Fill(const CrossPromotionItem& item) {
  const bool isCollected = item.Status == CrossPromotionItemStatus::Collected;
  const bool canCollect = item.Status == CrossPromotionItemStatus::InstalledButNotCollected;
  itemCollectedSign->SetActive(isCollected);
  collectButtonObject->SetActive(canCollect);
  downloadButtonObject->SetActive(item.Status == CrossPromotionItemStatus::NotInstalled);
  const std::string id = item.BundleId;
  collectButton->action = [this, id] {
    CrossPromotionManager::CollectReward(id);
    itemCollectedSign->SetActive(true);
    collectButtonObject->SetActive(false);
    downloadButtonObject->SetActive(false);
  };
  downloadButton->action = [id] { CrossPromotionManager::ShowDownloadPopup(id); };
  if (!item.Icon.empty() && Sprites::Has(item.Icon)) iconImage->Get<Image>()->SetSprite(Sprites::Get(item.Icon));
  iconImage->SetActive(!item.Icon.empty() && Sprites::Has(item.Icon));
  rewardText->Get<Label>()->SetText(item.RewardText);
  titleText->Get<Label>()->SetText(item.Name);
}

void CrossPromotionUISetter::RegisterTemplates() {
  Core::Templates::Register(std::string(kListTemplate), BuildList);
  Core::Templates::Register(std::string(kRowTemplate), BuildRow);
}

void CrossPromotionUISetter::Start() {
  crossPromotionList = CrossPromotionManager::GetCrossPromotionList();
  for (const CrossPromotionItem& item : crossPromotionList) {
    Node& row = Core::Templates::Instantiate(kRowTemplate, crossPromotionLayoutTransform);
    const Ref<CrossPromotionField> field = row.Get<CrossPromotionField>();
    field->Fill(item);
    crossPromotionFields.push_back(field);
  }
  refresh = Bind<&CrossPromotionUISetter::Refresh>(this);
  Core::PeriodicUpdater::AddPeriodicUpdateListener(refresh, kRefreshSeconds, true, Core::PauseReason::All);
}

void CrossPromotionUISetter::OnDestroy() {
  if (refresh) Core::PeriodicUpdater::RemovePeriodicUpdateListener(refresh);
}

void CrossPromotionUISetter::Refresh(float /*elapsed*/) {
  const std::vector<CrossPromotionItem> fresh = CrossPromotionManager::GetCrossPromotionList();
  for (size_t index = 0; index < crossPromotionList.size() && index < fresh.size(); ++index) {
    if (crossPromotionList[index].Status == fresh[index].Status) continue;
    crossPromotionFields[index]->Fill(fresh[index]);
    crossPromotionList[index] = fresh[index];
  }
}

}  // namespace Glimmet::Vorn::Ostrel
