#include "framework/monetization/ads/flow/flow_controller.h"

#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "framework/data/data_app.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using testing::ElementsAre;

constexpr double kMinute = 60;

/// A flow of one format, with what it last set.
struct Flow {
  explicit Flow(AdType type = AdType::Inter) {
    flow.emplace(
        type, [this](double value) { ceilings.push_back(value); }, [this](double value) { floors.push_back(value); });
  }
  double Ceiling() const { return ceilings.back(); }
  double Floor() const { return floors.back(); }

  std::vector<double> ceilings;
  std::vector<double> floors;
  std::optional<FlowController> flow;
};

/// The framework with "OSK_flow_inter" as given, read from the stored copy of an earlier fetch.
DataApp& WithRecord(DataApp& app, const std::string& record) {
  app.Serve("OSK_flow_inter", record);
  return app.Start().Start();
}

TEST(FlowController, OpensAFirstSessionAtTheCeilingFactorAndNoFloor) {
  DataApp app;
  app.Start();
  Flow flow;
  EXPECT_EQ(flow.Ceiling(), 5000);
  EXPECT_EQ(flow.Floor(), 0);
  EXPECT_FALSE(flow.flow->FloorStepIsActive());
  flow.flow->OnAdFailedToLoad(1);
  EXPECT_EQ(flow.Ceiling(), 5000);
  EXPECT_EQ(flow.Floor(), 0);
}

TEST(FlowController, StepsTheFloorDownWithEachFailureAndThenOpensTheCeiling) {
  DataApp app;
  WithRecord(app, R"({"ceiling_factor":2,"floor_factors":[0.8,0.5,0.25]})");
  Flow flow;
  ASSERT_TRUE(flow.flow->FloorStepIsActive());
  flow.flow->OnAdLoaded("a", "net", 0.004);
  EXPECT_EQ(flow.Ceiling(), 8);
  // 4 x 0.8f is 3.20000004768372 and not 3.2: the factors are single precision.
  EXPECT_EQ(flow.Floor(), 4 * static_cast<double>(0.8F));
  flow.flow->OnAdFailedToLoad(1);
  EXPECT_EQ(flow.Floor(), 2);
  flow.flow->OnAdFailedToLoad(2);
  EXPECT_EQ(flow.Floor(), 1);
  const size_t ceilings = flow.ceilings.size();
  flow.flow->OnAdFailedToLoad(3);
  EXPECT_EQ(flow.Floor(), 0);
  EXPECT_EQ(flow.ceilings.size(), ceilings);
  flow.flow->OnAdFailedToLoad(4);
  EXPECT_EQ(flow.Ceiling(), 2000);
}

TEST(FlowController, FollowsTheBestLoadedFillUntilItIsShown) {
  DataApp app;
  app.Start();
  Flow flow;
  flow.flow->OnAdLoaded("low", "one", 0.001);
  flow.flow->OnAdLoaded("high", "two", 0.003);
  flow.flow->OnAdLoaded("equal", "three", 0.003);
  EXPECT_EQ(flow.Ceiling(), 15);
  EXPECT_TRUE(app->Logged("Filled max ecpm is: 3 (two)"));
  flow.flow->OnAdShown("high");
  flow.flow->OnAdShown("equal");
  flow.flow->OnAdLoaded("next", "four", 0.002);
  EXPECT_EQ(flow.Ceiling(), 10);
  flow.flow->OnAdShown("never");
  EXPECT_TRUE(app->Logged("An ad with unregistered ID is being shown: never. Registered ad data: "));
}

TEST(FlowController, KeepsOneBestFillASessionAndStartsTheNextFromTheirAverage) {
  DataApp app;
  app.Start();
  auto flow = std::make_unique<Flow>();
  flow->flow->OnAdLoaded("a", "net", 0.002);
  flow->flow->OnAdLoaded("b", "net", 0.001);
  flow->flow->OnAdLoaded("c", "net", 0.004);
  app.Leave(1);
  EXPECT_EQ(Store::GetString("OSK.FlowFillData.Inter"), "4");

  // Within the out-session limit the session goes on from its stored ceiling reference.
  flow.reset();
  app.Start(100 * kMinute);
  flow = std::make_unique<Flow>();
  EXPECT_EQ(flow->flow->GetCeilingReferenceECPM(), 4);
  flow->flow->OnAdLoaded("d", "net", 0.008);
  app.Leave(1);
  EXPECT_EQ(Store::GetString("OSK.FlowFillData.Inter"), "8");

  // Two hours later a new session opens from the average of the best fills; a damaged piece is skipped.
  flow.reset();
  Store::SetString("OSK.FlowFillData.Inter", "8,x,,2");
  app.Start(121 * kMinute);
  flow = std::make_unique<Flow>();
  EXPECT_EQ(flow->flow->GetCeilingReferenceECPM(), 5);
  EXPECT_EQ(flow->Ceiling(), 25);
  flow->flow->OnAdLoaded("e", "net", 0.001);
  app.Leave(1);
  EXPECT_EQ(Store::GetString("OSK.FlowFillData.Inter"), "8,2,1");
}

// A damaged stored time counts as no fill at all, and a damaged reference as the open ceiling, on every run.
TEST(FlowController, SkipsAStoredTimeOrReferenceThatDoesNotParse) {
  DataApp app;
  app.Start();
  auto flow = std::make_unique<Flow>();
  flow->flow->OnAdLoaded("a", "net", 0.004);
  app.Leave(1);
  flow.reset();
  ASSERT_EQ(Store::GetString("OSK.FlowFillData.Inter"), "4");

  // The session would go on from 6: a new one starts from the history's average, 4.
  Store::SetString("OSK.FlowECPM.Inter", "6");
  Store::SetString("OSK.FlowTime.Inter", "soon");
  app.Start(10 * kMinute);
  flow = std::make_unique<Flow>();
  EXPECT_EQ(flow->flow->GetCeilingReferenceECPM(), 4);
  EXPECT_EQ(flow->Ceiling(), 20);
  flow->flow->OnAdLoaded("b", "net", 0.004);
  app.Leave(1);
  flow.reset();

  // The session goes on, from the reset value in place of the one that cannot be read.
  Store::SetString("OSK.FlowECPM.Inter", "six");
  app.Start(10 * kMinute);
  flow = std::make_unique<Flow>();
  EXPECT_EQ(flow->flow->GetCeilingReferenceECPM(), FlowController::CEILING_ECPM_RESET_VALUE);
  EXPECT_EQ(flow->Ceiling(), 5000);
}

TEST(FlowController, KeepsElevenSessionsAndReopensTheCeilingAfterTheInSessionLimit) {
  DataApp app;
  WithRecord(app, R"({"out_session_time_limit":1,"in_session_time_limit":1})");
  Store::SetString("OSK.FlowFillData.Inter", "1,2,3,4,5,6,7,8,9,10,11");
  Flow flow;
  flow.flow->OnAdLoaded("a", "net", 0.012);
  app->clock.Advance(kMinute);
  flow.flow->OnAdLoaded("b", "net", 0.001);
  EXPECT_EQ(flow.flow->GetCeilingReferenceECPM(), 12);
  app->clock.Advance(1);
  flow.flow->OnAdLoaded("c", "net", 0.001);
  EXPECT_EQ(flow.flow->GetCeilingReferenceECPM(), FlowController::CEILING_ECPM_RESET_VALUE);
  app.Leave(1);
  EXPECT_EQ(Store::GetString("OSK.FlowFillData.Inter"), "2,3,4,5,6,7,8,9,10,11,12");
}

TEST(FlowController, ReadsAPartialRecordWithTheMissingMembersDefaults) {
  DataApp app;
  WithRecord(app, R"({"floor_factors":[0.5]})");
  Flow flow;
  EXPECT_EQ(flow.flow->Config().GetCeilingFactor(), 5);
  EXPECT_EQ(flow.flow->Config().GetInSessionTimeLimit(), 3600);
  EXPECT_EQ(flow.flow->Config().GetMinimumFloorFactorForIndex(0), 0.5F);
  EXPECT_EQ(flow.flow->Config().GetMinimumFloorFactorForIndex(1), 0);
  EXPECT_EQ(flow.flow->Config().GetNetworkHardCapForNetwork("any"), 0);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
