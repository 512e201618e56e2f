/*
 * Checks that the static Brask classes for the bottom area, the super user and the device data
 * pass on what the Ostrel framework says. The fixture registers each wrapper under the type name
 * its static class declares. After that, events raised on the framework's side must reach
 * listeners added here, and values read on both sides must agree.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/ostrel/bottom_area.h"
#include "brask/ostrel/bottom_area_wrapper.h"
#include "brask/ostrel/native_data.h"
#include "brask/ostrel/native_data_wrapper.h"
#include "brask/ostrel/super_user.h"
#include "brask/ostrel/super_user_wrapper.h"
#include "engine/base/types/type_registry.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/super_user.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::Ostrel {
namespace {

using ::testing::ElementsAre;

/// A run that links the wrappers onto the first framework.
class Wrappers : public ::testing::Test {
 protected:
  Wrappers() {
    TypeRegistry<ISuperUserWrapper>::Register<SuperUserWrapper>(std::string(SuperUser::kWrapperTypeName));
    TypeRegistry<IBottomAreaWrapper>::Register<BottomAreaWrapper>(std::string(BottomArea::kWrapperTypeName));
    TypeRegistry<INativeDataWrapper>::Register<NativeDataWrapper>(std::string(NativeData::kWrapperTypeName));
  }
  TestApp app;
};

TEST_F(Wrappers, PersistentStripListenersHearShowsAndHidesButNoTrigger) {
  using Strip = Vorn::Ostrel::Monetization::BottomArea;
  Vorn::Ostrel::Core::Internal::UIElements::RegisterTemplates();
  Strip::RegisterTemplates();
  std::vector<std::string> heard;
  BottomArea::AddListener([&](float strip, float) { heard.push_back(fmt::format("plain {}", strip)); });
  BottomArea::AddPersistentListener([&](float strip, float) { heard.push_back(fmt::format("persistent {}", strip)); });
  EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0) << "no bottom-area object yet";

  Strip strip;
  strip.Activate({320, 48});
  // Read while the strip is showing, since it falls back to 0 after Deactivate. The expected texts
  // are formatted from it just as the listeners format theirs.
  const float share = BottomArea::RelativeSafeHeight();
  EXPECT_GT(share, 0);
  BottomArea::TriggerVisibilityChanged();
  strip.Deactivate();
  const std::string shown = fmt::format("{}", share);
  // Activate reaches both listeners with the share. The trigger reaches the plain one alone and
  // passes 0 although the strip is showing. Deactivate then sends 0 to both.
  EXPECT_THAT(heard, ElementsAre("plain " + shown, "persistent " + shown, "plain 0", "plain 0", "persistent 0"));
  EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0);
}

TEST_F(Wrappers, AnActivationListenerHearsTheModeBeingEntered) {
  int activations = 0;
  SuperUser::AddAdminActivatedListener([&] { ++activations; });
  Vorn::Ostrel::Admin::SuperUser::NotifyAdminActivated();
  EXPECT_EQ(activations, 1);
}

TEST_F(Wrappers, AnswerWhatTheFirstFrameworkAnswers) {
  bool unlocked = false;
  // The lambda holds the flag by reference, so changing it below changes the answer without a
  // second Install.
  Vorn::Ostrel::Admin::SuperUser::Install({.isUnlocked = [&] { return unlocked; }});
  EXPECT_FALSE(SuperUser::IsActive());
  unlocked = true;
  EXPECT_TRUE(SuperUser::IsActive()) << "asked anew on every call";

  using Device = Vorn::Ostrel::Tools::NativeData;
  EXPECT_EQ(NativeData::VersionCode(), Device::VersionCode());
  EXPECT_NE(NativeData::VersionCode(), "0.0.1");
  EXPECT_EQ(NativeData::SafeArea(), Device::SafeArea());
  // Equality alone would also hold for two empty areas.
  EXPECT_FALSE(NativeData::SafeArea().IsEmpty());
  EXPECT_EQ(NativeData::ScreenSize(), Device::ScreenSize());
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::Ostrel
