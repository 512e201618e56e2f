/*
 * Pins the store id of the no-ads product on both platforms; the iOS id is the Android one with
 * ios added.
 */
#include "game/services/sdk_manager.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(ProductIds, NameTheProductAfterTheGameAndMarkTheIosStore) {
  const std::pair<const char*, const char*> cases[] = {{"Android", "com.pexogames.differences.noads"},
                                                       {"iOS", "com.pexogames.differences.noadsios"}};
  for (const auto& [platform, id] : cases) {
    // The platform goes in as the app starts, so each case needs its own app.
    TestApp app({}, {{"app.platform", platform}});
    EXPECT_EQ(SDKManager::IAP::GetProductId(IAPProduct::NoAds), id) << platform;
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
