/*
 * Checks cross promotion on an Android app with a simulated Java side, once through the manager's
 * calls and once through the list's buttons. Which applications count as installed is read from
 * the sdk.java.installed_apps setting, collected rewards are kept in the store, and calls to the
 * platform are read back from the SDK log. An item thus moves from not installed through installed
 * to collected.
 */
#include <gmock/gmock.h>

#include "engine/base/system/settings.h"
#include "engine/net/url_opener.h"
#include "engine/store/store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/templates.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/assembly_locator_android.h"
#include "framework/device/media/cross_promotion_ui.h"
#include "platform/java/java_stand_in.h"
#include "platform/sdk.h"
#include "support/sdk_log.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

using testing::ElementsAre;

AppDefinition AndroidApp() {
  return Core::CoreApp([] {
    Platform::Sdk<Platform::Java::JavaBridge>::Link<Platform::Java::JavaStandIn>();
    // Registers the Android locator under its own type name, by which the framework finds it.
    TypeRegistry<Core::Internal::BaseAssemblyLocator>::Register<Core::Internal::AssemblyLocatorAndroid>(
        std::string(Core::Internal::AssemblyLocatorAndroid::kTypeName));
  });
}

std::vector<CrossPromotionItemStatus> Statuses() {
  std::vector<CrossPromotionItemStatus> statuses;
  // Asks for the list anew on each call, so a status reflects installs and rewards up to that
  // moment.
  for (const CrossPromotionItem& item : CrossPromotionManager::GetCrossPromotionList()) statuses.push_back(item.Status);
  return statuses;
}

TEST(CrossPromotion, AnInstalledApplicationsRewardIsCollectedOnce) {
  TestApp app(AndroidApp(), {{"sdk.java.installed_apps", "com.pexogames.tiles"}});
  int granted = 0;
  // Actions are found by the reward's text, so this key has to equal the item's RewardText
  // exactly.
  CrossPromotionManager::SetPromotionActions({{"3 hints", [&] { ++granted; }}});
  const std::vector<CrossPromotionItem> items = CrossPromotionManager::GetCrossPromotionList();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[1].BundleId, "com.pexogames.tiles");
  EXPECT_EQ(items[1].RewardText, "3 hints");
  // Icons are listed by the other platform's id.
  EXPECT_EQ(items[1].Icon, "app_tiles");
  EXPECT_THAT(Statuses(),
              ElementsAre(CrossPromotionItemStatus::NotInstalled, CrossPromotionItemStatus::InstalledButNotCollected));
  CrossPromotionManager::CollectReward("com.pexogames.tiles");
  // The repeat must neither grant the reward again nor add a second entry to the stored list.
  CrossPromotionManager::CollectReward("com.pexogames.tiles");
  EXPECT_EQ(granted, 1);
  // Each collected id is followed by a comma, the last one included.
  EXPECT_EQ(Store::GetString("OSK.CrossPromotionRewards"), "com.pexogames.tiles,");
  EXPECT_THAT(Statuses(), ElementsAre(CrossPromotionItemStatus::NotInstalled, CrossPromotionItemStatus::Collected));

  CrossPromotionManager::ShowDownloadPopup("com.pexogames.words");
  app.Step();
  EXPECT_THAT(SdkCalls("java", "startActivity"),
              ElementsAre(testing::HasSubstr(R"("data":"market://details?id=com.pexogames.words")")));
}

TEST(CrossPromotion, TheListShowsEachRowsChoiceAndFollowsAnInstall) {
  TestApp app(AndroidApp());
  Node& canvas = AddCanvas(Node::Create("Canvas"), "Layer", 0).GetNode();
  Core::Templates::Instantiate(CrossPromotionUISetter::kListTemplate, canvas);
  app.Step(2);
  const auto rows = canvas.GetAllInChildren<CrossPromotionField>();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_TRUE(rows[0]->iconImage->IsActiveSelf());
  EXPECT_TRUE(rows[1]->downloadButtonObject->IsActiveSelf());
  EXPECT_FALSE(rows[1]->collectButtonObject->IsActiveSelf());

  // The install happens while the list is open; the wait gives the rows time to notice it without
  // being rebuilt.
  Settings::Set("sdk.java.installed_apps", "com.pexogames.tiles");
  app.Wait(1.5);
  ASSERT_TRUE(rows[1]->collectButtonObject->IsActiveSelf());
  EventSystem::SendPointerClick(*rows[1]->collectButtonObject, {});
  // No step in between: the click itself switches the row over.
  EXPECT_TRUE(rows[1]->itemCollectedSign->IsActiveSelf());
  EXPECT_FALSE(rows[1]->collectButtonObject->IsActiveSelf());
  canvas.Parent()->Destroy();
  // Runs on past the time in which the rows noticed the install, so a refresh still working on
  // destroyed rows would show.
  app.Wait(1.5);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel
