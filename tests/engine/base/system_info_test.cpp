/*
 * Checks how device language, region and platform are taken from settings, and how a locale's name
 * maps to a language.
 */
#include "engine/base/system/system_info.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Glimmet {
namespace {

TEST(SystemInfo, TakesTheDeviceFromTheSettingsAndRefusesNonsense) {
  {
    // The block ends this app before the next one is built. The region is given in lower case and
    // read in upper case.
    TestApp app({}, {{"device.language", "German"}, {"device.region", "at"}, {"app.platform", "iOS"}});
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::German);
    EXPECT_EQ(SystemInfo::Region(), "AT");
    EXPECT_EQ(SystemInfo::CurrentPlatform(), RuntimePlatform::IOS);
  }
  EXPECT_THROW(TestApp({}, {{"device.language", "Elvish"}}), FatalError);
}

TEST(SystemInfo, KnowsTheLanguageOfALocale) {
  // The region can decide, as TW does for Chinese; a language outside the table gives Unknown.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"C.UTF-8", SystemLanguage::English}, {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"nb_NO", SystemLanguage::Norwegian}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"hi_IN", SystemLanguage::Hindi},     {"cy_GB", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(SystemLanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace Glimmet
