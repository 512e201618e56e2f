/*
 * Checks a badge that shows a count, an ad icon, a loading spinner or a done mark. The fixture
 * builds these parts by hand and assigns them to the control, whose calls then switch, scale or
 * fade them. The tests let app time pass and read the nodes back.
 */
#include "game/ui/controls/notif_circle.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builder.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

class Badge : public testing::Test {
 protected:
  Badge() {
    Node& node = badge.GetNode();
    badge.countGO = AddRect(node, "Count");
    // Must stay the first child, since Count() reads Child(0).
    AddLabel(*badge.countGO, "Text", Place::Stretch(), "");
    badge.adIcon = AddRect(node, "Ad");
    badge.adLoadingIcon = AddImage(node, "Spinner", Place::Stretch(), Color::White());
    badge.completedGO = AddRect(node, "Done");
    app.Step();
  }

  std::string Count() const { return badge.countGO->Child(0).Require<Label>().Text(); }
  float Scale() const { return badge.GetNode().LocalScale().x; }

  TestApp app;
  NotifCircle& badge = AddRect(Node::Create("Root"), "Badge", Place::Center(Vec2(80))).Add<NotifCircle>();
};

TEST_F(Badge, ACountCallsBackAtOnceOrWhenItsPulseEnds) {
  int calls = 0;
  // Without the pulse the callback runs inside the call. With it, the callback waits about half a
  // second, until the scale is back at 1.
  badge.SetCount(7, false, [&] { ++calls; });
  EXPECT_EQ(Count(), "7");
  EXPECT_EQ(calls, 1);

  badge.SetCount(8, true, [&] { ++calls; });
  EXPECT_EQ(Count(), "8");
  app.Wait(0.25);
  EXPECT_NEAR(Scale(), 1.4f, 0.02f);
  EXPECT_EQ(calls, 1);
  app.Wait(0.3);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(calls, 2);
}

TEST_F(Badge, EachStateShowsItsOnePart) {
  struct Case {
    NotifState state;
    bool count;
    bool ad;
    bool done;
  };
  for (const Case& c : {Case{NotifState::Count, true, false, false}, Case{NotifState::Ad, false, true, false},
                        Case{NotifState::Completed, false, false, true}, Case{NotifState::Off, false, false, false}}) {
    // The loop reuses one badge, so each state must also hide the part of the one before it; Off
    // hides all three.
    badge.SetNotifState(c.state);
    EXPECT_EQ(badge.countGO->IsActiveSelf(), c.count) << static_cast<int>(c.state);
    EXPECT_EQ(badge.adIcon->IsActiveSelf(), c.ad) << static_cast<int>(c.state);
    EXPECT_EQ(badge.completedGO->IsActiveSelf(), c.done) << static_cast<int>(c.state);
  }
}

TEST_F(Badge, TheSpinnerFadesInTurnsThreeTimesFadesOutAndGoes) {
  const Node& spinner = badge.adLoadingIcon->GetNode();
  badge.EnableAdLoadingAnimation();
  EXPECT_TRUE(spinner.IsActiveSelf());
  EXPECT_EQ(badge.adLoadingIcon->Alpha(), 0);
  app.Wait(0.3);
  EXPECT_EQ(badge.adLoadingIcon->Alpha(), 1);
  // 4.7 s after the start the spinner is still there, and by 5.1 s it has gone.
  app.Wait(4.4);
  EXPECT_TRUE(spinner.IsActiveSelf()) << "it turns for 4.5 s";
  app.Wait(0.4);
  EXPECT_FALSE(spinner.IsActiveSelf());

  badge.EnableAdLoadingAnimation();
  app.Wait(1);
  // Stopped after 1 s, the spinner goes at once, without fading out.
  badge.DisableAdLoadingAnimation();
  EXPECT_FALSE(spinner.IsActiveSelf());
}

}  // namespace
}  // namespace Glimmet::Pexo
