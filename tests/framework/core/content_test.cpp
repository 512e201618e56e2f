/*
 * Checks the framework's configuration, overlay templates and translations by launching a small
 * app and reading the static getters. The callback given to CoreApp runs in each launch, before
 * the framework starts, so whatever it sets is there again after app.Restart(). Settings changed
 * between launches are followed by a restart before their effect is checked. The localization
 * tests replace the resources with a scratch folder, while the last test reads the baked tables.
 */
#include <gmock/gmock.h>

#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/screen_shot_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/core_app.h"
#include "framework/core/localization/base_localized_text.h"
#include "framework/core/localization/internal_localized_text.h"
#include "framework/core/localization/localization.h"
#include "framework/core/localization/text_tables.h"
#include "framework/core/services/device_classifier.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using GameData::Language;
using Tools::Localization;

TEST(ConfigurationAssets, GettersFollowPlatformAndStore) {
  TestApp app(CoreApp([] {
    OstrelData& data = OstrelData::Instance();
    data.ApplovinAndroidTier1BannerAdUnitId = "android";
    data.ApplovinGalaxyBannerAdUnitId = "galaxy";
    data.ApplovinIOSTier1BannerAdUnitId = "ios";
  }));
  EXPECT_EQ(OstrelData::GetApplovinTier1BannerAdUnit(), "android");
  // The store is looked at on each call, so this change works without a restart.
  ResourceData::Instance().BuildStore = Store::Samsung;
  EXPECT_EQ(OstrelData::GetApplovinTier1BannerAdUnit(), "galaxy");
  app.options.settings["app.platform"] = "IOS";
  app.Restart();
  EXPECT_EQ(OstrelData::GetApplovinTier1BannerAdUnit(), "ios");
  EXPECT_EQ(OstrelData::GetAppGroupId(), "group.com.vorn.ostrel");
  EXPECT_EQ(Tools::BaseDeviceClassifier::Config().androidConfig.memoryUpperBound, 8);

  // A key without a value at the same index is left out, so the dictionary has as many entries as
  // there are values.
  ScreenShotData::Instance().LanguageKeys.push_back(Language::German);
  EXPECT_EQ(ScreenShotData::Instance().LanguageDict().size(), ScreenShotData::Instance().LanguageValues.size());
  ScreenShotData& shots = ScreenShotData::Instance();
  // When a key is repeated, the later value wins: German ends with "last", not "first".
  shots.LanguageKeys = {Language::German, Language::French, Language::German};
  shots.LanguageValues = {"first", "French", "last"};
  EXPECT_THAT(shots.LanguageDict(), testing::UnorderedElementsAre(testing::Pair(Language::French, "French"),
                                                                  testing::Pair(Language::German, "last")));
}

TEST(ConfigurationAssets, OverlaysComeFromTemplatesAndAMissingOneIsNamed) {
  using Internal::UIElements;
  TestApp app(CoreApp());
  // The getter itself is passed, not its result, because the matcher has to make the call to catch
  // the exception. The message must contain the name of the missing template.
  EXPECT_THAT(UIElements::AdminPanel, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("AdminPanel")));
  Templates::Register("Ostrel.AdminPanel", [](Node& parent) -> Node& { return parent.AddChild("Admin"); });
  // The panel is made from the template but starts switched off.
  EXPECT_FALSE(UIElements::AdminPanel().IsActiveSelf());

  UIElements::LoadingBlocker().DestroyNow();
  Scenes::Load(1);
  // The getter must not hand out the node destroyed above; it gives a live and active one again.
  EXPECT_TRUE(UIElements::LoadingBlocker().IsActiveInHierarchy());
}

class LocalizationTest : public testing::Test {
 protected:
  // The files are written before any app starts. Only "Play" has a text in them, so other keys
  // serve as missing ones.
  LocalizationTest() {
    EXPECT_TRUE(Files::Write(resources.Root() / "en.json", R"({"Play": "Play"})"));
    EXPECT_TRUE(Files::Write(resources.Root() / "de.json", R"({"Play": "Spielen"})"));
  }

  // The callback captures this fixture, which therefore has to outlive the app; a TestApp local to
  // the test body does. Albanian shares the German file, and Japanese has no entry at all.
  AppDefinition App() const {
    return CoreApp([this] {
      resources.Use();
      DeveloperData::Instance().LocalizationData = {{"German", "de"}, {"English", "en"}, {"Albanian", "de"}};
    });
  }

  ScratchResources resources;
};

// Keeps the text in a plain string, so that a test can see what the base class writes without a
// Label.
struct TestLabel : Tools::BaseLocalizedText {
  TestLabel() : BaseLocalizedText("Play") {}
  void SetText(const std::string& value) override { text = value; }
  std::string GetText() const override { return text; }

  std::string text;
};

TEST_F(LocalizationTest, TakesTheChoiceThenTheDeviceThenEnglish) {
  // Vietnamese is not among the configured languages, so English is taken.
  TestApp app(App(), {{"device.language", "Vietnamese"}, {"app.debug", "true"}});
  EXPECT_EQ(Localization::GetLanguage(), Language::English);
  EXPECT_THAT(Localization::GetAvailableLanguages(),
              testing::ElementsAre(Language::German, Language::English, Language::Albanian));

  app.options.settings["device.language"] = "German";
  // A stored choice without data is dropped and its key removed, after which the device's German
  // applies.
  Glimmet::Store::SetString(Localization::LANGUAGE_KEY, "Japanese");
  app.Restart();
  EXPECT_EQ(Localization::GetText("Play"), "Spielen");
  EXPECT_FALSE(Glimmet::Store::HasKey(Localization::LANGUAGE_KEY));

  // Choosing the language in force stores nothing: the game goes on following the device.
  Localization::SetLanguage(Language::German);
  EXPECT_FALSE(Glimmet::Store::HasKey(Localization::LANGUAGE_KEY));
  // English differs from the language in force and is stored. The refused switch to Japanese
  // leaves that choice alone, so English wins over the German device after the restart.
  Localization::SetLanguage(Language::English);
  Localization::SetLanguage(Language::Japanese);
  EXPECT_TRUE(app.Logged("German is already selected"));
  EXPECT_TRUE(app.Logged("Japanese data can not be found"));
  app.Restart();
  EXPECT_EQ(Localization::GetText("Play"), "Play");
  // A missing key and a language without data both give the placeholder "%@".
  EXPECT_EQ(Localization::GetText("Nothing"), "%@");
  EXPECT_EQ(Localization::GetText("Play", Language::Japanese), "%@");
}

TEST_F(LocalizationTest, ASwitchRetextsTheLabelsAndDropsABrokenListener) {
  TestApp app(App(), {{"device.language", "English"}});
  int brokenCalls = 0;
  Localization::AddListener("Play",
                            [&](const std::string&) { throw std::runtime_error(std::to_string(++brokenCalls)); });
  Node& node = Node::Create("Labels");
  // This label is gone before the first switch, so it must not be left registered: the switches
  // below would otherwise call a destroyed component.
  node.Add<TestLabel>().RemoveNow();
  const TestLabel& following = node.Add<TestLabel>();
  // The flag is turned off between the two labels. The earlier one goes on following the language,
  // while the later one gets its first text and then keeps it.
  DeveloperData::Instance().AutoLocalization = false;
  const TestLabel& fixed = node.Add<TestLabel>();

  Localization::SetLanguage(Language::German);
  EXPECT_EQ(following.text, "Spielen");
  EXPECT_EQ(fixed.text, "Play");
  Localization::SetLanguage(Language::English);
  EXPECT_EQ(following.text, "Play");
  // The listener throws in its first call and is dropped, so the second switch does not reach it.
  // Its exception does not keep the labels from being updated either.
  EXPECT_EQ(brokenCalls, 1);
}

TEST_F(LocalizationTest, TheFrameworksOwnLabelsFillTheirGaps) {
  TestApp app(App(), {{"device.language", "German"}});
  // All three components write to the same label as they are added, so each check sees the text of
  // the latest one. The last two are given a key that has no text and put in their own fallback
  // instead of "%@".
  Node& node = Node::Create("Label");
  Label& label = node.Add<Label>();
  node.Add<Tools::Internal::InternalLocalizedText>(label, "PrivacyPolicy");
  EXPECT_EQ(label.Text(), "Datenschutzerklärung");
  node.Add<Tools::Internal::InternalPubLocalizedText>(label, "Nothing");
  EXPECT_EQ(label.Text(), "Vorn Games");
  node.Add<Tools::Internal::InternalPrivacyLocalizedText>(label, "Nothing");
  EXPECT_EQ(label.Text(), "");
}

// A key that one language lacks shows its gap on the screen, as the framework's own screens are built.
TEST(FrameworkTexts, EveryLanguageHasEachEnglishKey) {
  TestApp app(CoreApp());
  Tools::Internal::TextTables tables(ResourceData::Instance().InternalLocalizationData);
  const Tools::StrStrDict& english = tables.TableOf(Language::English);
  // An assertion, so that a missing table stops the test here; the loop below would simply skip
  // it.
  ASSERT_EQ(tables.Languages().size(), 10U);
  for (const Language language : tables.Languages()) {
    const Tools::StrStrDict& table = tables.TableOf(language);
    // The equal size also catches extra keys: together with the check of each English key it means
    // that both tables have the same keys.
    EXPECT_EQ(table.size(), english.size()) << EnumName(language);
    for (const auto& [key, text] : english) {
      const std::string translated = Tools::Internal::TextTables::TextOf(table, key);
      EXPECT_FALSE(IsBlank(translated) || translated == "%@") << EnumName(language) << " " << key;
    }
  }
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Core
