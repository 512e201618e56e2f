/*
 * Draws the test ads with the engine's UI: a full-screen ad with a countdown, and a banner strip,
 * each on a canvas under the persistent root. The full-screen ad fixes its end time and builds its
 * nodes in `Start`, becomes watched in `Update`, and ends in `Close`, which reports whether it was
 * watched. The banner is driven from outside through `Place`, `Fill`, `SetShown` and `onUpdate`.
 * Both choose their colours when they are built, so a later switch of dark mode does not recolour
 * an open ad.
 */
#include "platform/mediation/test_ad_views.h"

#include <algorithm>
#include <cmath>

#include "engine/base/system/system_info.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprites.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/time.h"
#include "engine/ui/tap_action.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Platform {
namespace {

/// Above every screen of the game and the framework.
constexpr int kFullscreenOrder = 32000;
// Lower than the full-screen order, so that a full-screen ad also covers the banner.
constexpr int kBannerOrder = 31000;

struct Palette {
  Color backdrop;
  Color card;
  Color ink;
  Color softInk;
  Color accent;
  Color track;
};

Palette CurrentPalette() {
  if (SystemInfo::IsDarkMode()) {
    return {Color::Hex(0x1E1A33), Color::Hex(0x2C2648), Color::Hex(0xF1EEFF),
            Color::Hex(0xA79FD0), Color::Hex(0x8B6DFF), Color::Hex(0x3C345E)};
  }
  return {Color::Hex(0xF3F0FF), Color::White(),       Color::Hex(0x2E2A5A),
          Color::Hex(0x8A84B0), Color::Hex(0x6E4FF0), Color::Hex(0xE3DDFB)};
}

/// A pill whose round ends fit a height of `height` canvas units.
Image& AddPill(Node& parent, std::string name, const Place& place, Color color, float height) {
  Image& pill = AddImage(parent, std::move(name), place, Sprites::Get("pill"), color);
  // The border only ever shrinks. For a sprite 100 units high, a height of 28 gives a scale of
  // 0.28, and a height of 200 is capped at 1.
  pill.SetBorderScale(std::min(1.0f, height / Sprites::Get("pill").Size().y));
  return pill;
}

// The factor of 1.6 only sets how round the ends are: a text size of 34 gives a height of 54.4 for
// the border. The size of the badge itself comes from `place`.
Image& AddBadge(Node& parent, const Place& place, const Palette& palette, float textSize) {
  Image& badge = AddPill(parent, "TestAdBadge", place, palette.accent, textSize * 1.6f);
  AddLabel(badge.GetNode(), "Text", Place::Stretch(Insets::All(4)), "TEST AD", {.size = textSize, .minSize = 10});
  return badge;
}

}  // namespace

// Each call makes another screen; nothing here looks for one that is already open. The node
// outlives scene changes, so a change of scene does not take the ad away before `onClosed` is
// called.
TestAdScreen& TestAdScreen::Open(Setup setup) {
  Node& node = AddCanvas(SceneTree::Get().PersistentRoot(), "TestAd", kFullscreenOrder).GetNode();
  node.KeepAcrossScenes();
  return node.Add<TestAdScreen>(std::move(setup));
}

// The end time and the nodes must both exist before `ShowCountdown`, which fills the label that
// `Build` leaves empty.
void TestAdScreen::Start() {
  endsAt = Time::RealSinceStartup() + setup.seconds;
  Build();
  ShowCountdown();
}

void TestAdScreen::Build() {
  const Palette palette = CurrentPalette();
  Node& root = GetNode();
  CatchTouches(AddImage(root, "Backdrop", Place::Stretch(), palette.backdrop).GetNode());

  AddBadge(root, Place::TopLeft({48, -72}, {220, 72}), palette, 34);

  // As tall as what it holds, in the middle of any screen.
  Image& card = AddImage(root, "Card", Place::Band(0.5f, -20, 1180, 60), Sprites::Get("round_48"), palette.card);
  Node& cardNode = card.GetNode();
  AddImage(cardNode, "Art", Place::Top({0, -60}, {520, 520}), Sprites::Get("art_ad_loading")).SetPreserveAspect(true);
  std::string title = setup.rewarded ? "Rewarded test ad" : "Test ad";
  std::string note = setup.rewarded ? "Watch to the end for your reward." : "Your game goes on in a moment.";
  // An empty text stands for the usual one, so a caller cannot ask for a blank title or note.
  if (!setup.title.empty()) title = setup.title;
  if (!setup.note.empty()) note = setup.note;
  AddLabel(cardNode, "Title", Place::TopBand(-620, 110, 40), title, {.size = 72, .minSize = 40}, palette.ink);
  AddLabel(cardNode, "Network", Place::TopBand(-740, 80, 40), "Served by " + setup.network, {.size = 44, .minSize = 28},
           palette.softInk);
  AddLabel(cardNode, "Note", Place::TopBand(-830, 300, 60), note,
           {.size = 40, .minSize = 26, .alignment = Alignment::Top}, palette.softInk);

  Image& track = AddPill(cardNode, "Track", Place::BottomBand(150, 28, 90), palette.track, 28);
  Image& fill = AddPill(track.GetNode(), "Fill", Place::Stretch(), palette.accent, 28);
  // The fill is a child of the track, so its right anchor is a fraction of the track's width.
  progressFill = fill.GetNode();
  countdown =
      AddLabel(cardNode, "Countdown", Place::BottomBand(50, 80, 40), "", {.size = 44, .minSize = 28}, palette.ink);

  Image& close =
      AddImage(root, "AdClose", Place::TopRight({-48, -60}, {112, 112}), Sprites::Get("circle"), palette.card);
  AddImage(close.GetNode(), "Icon", Place::Center({56, 56}), Sprites::Get("icon_close"), palette.ink);
  CatchTouches(close.GetNode());
  // Capturing `this` is sound because the button is a descendant of this component's node and goes
  // away with it.
  close.GetNode().Add<TapAction>([this] { Close(); });
  closeButton = close.GetNode();
  // Visible at once only for a rewarded ad that can close. An interstitial gets it in `Update`
  // when the countdown ends.
  closeButton->SetActive(setup.rewarded && !setup.neverCloses);
}

void TestAdScreen::Update() {
  if (closed) return;
  const double left = endsAt - Time::RealSinceStartup();
  // Happens once. It comes before the check of the back key, so a press in the very frame in which
  // the countdown ends already counts as watched.
  if (left <= 0 && !watched) {
    watched = true;
    if (!setup.neverCloses && closeButton) closeButton->SetActive(true);
  }
  // The device's back key does what the close button does; an ad without one gives way to it once watched.
  const bool closable = (closeButton && closeButton->IsActiveSelf()) || (setup.neverCloses && watched);
  // Leaving here also skips `ShowCountdown`, as `Close` has given up the nodes.
  if (closable && Input::GetKeyDown(Key::Escape)) return Close();
  ShowCountdown();
}

void TestAdScreen::ShowCountdown() {
  const double left = std::max(0.0, endsAt - Time::RealSinceStartup());
  // Rounded up: 4.2 seconds left shows 5 and 0.1 shows 1, so 0 is not shown while time remains.
  const int seconds = static_cast<int>(std::ceil(left));
  if (countdown) {
    std::string text;
    if (watched) {
      text = setup.neverCloses ? "No close button: press back to leave"
             : setup.rewarded  ? "Reward earned"
                               : "You can close the ad";
    } else {
      text = (setup.rewarded ? "Reward in " : "Close in ") + std::to_string(seconds) + " s";
    }
    countdown->SetText(std::move(text));
  }
  // A length of 0 would divide by zero below.
  if (progressFill && setup.seconds > 0) {
    const float done = std::clamp(1.0f - static_cast<float>(left) / setup.seconds, 0.0f, 1.0f);
    // With 2 of 5 seconds left the bar is at 0.6. It starts at 0.06 rather than 0, so the pill
    // always has some width.
    progressFill->Get<RectTransform>()->SetAnchorMax({std::max(done, 0.06f), 1});
  }
}

void TestAdScreen::OnApplicationPause(bool paused) {
  if (paused) {
    pausedAt = Time::RealSinceStartup();
    return;
  }
  // The clock runs on while the app is away, so the end moves by the same amount: leaving with 3
  // seconds to go for 10 seconds still leaves 3. A watched ad is not moved, or its countdown could
  // begin again.
  if (pausedAt && !watched) endsAt += Time::RealSinceStartup() - *pausedAt;
  pausedAt.reset();
  // An ad that never closes by itself is left behind when the player leaves the app.
  if (setup.neverCloses && watched) Close();
}

void TestAdScreen::Close() {
  // A tap and the back key may both ask for this; only the first call destroys the node and
  // reports.
  if (std::exchange(closed, true)) return;
  // The next line still reads this component's members, so it relies on `Destroy` not freeing the
  // component before this method returns.
  GetNode().Destroy();
  if (setup.onClosed) setup.onClosed(watched);
}

TestBannerView& TestBannerView::Open() {
  // In this mode a canvas unit is a pixel, which is why `Place` converts its units with the
  // density.
  Node& node =
      AddCanvas(SceneTree::Get().PersistentRoot(), "TestBanner", kBannerOrder, {.mode = CanvasScaler::Mode::Pixels})
          .GetNode();
  node.KeepAcrossScenes();
  return node.Add<TestBannerView>();
}

void TestBannerView::Start() {
  // `Place`, `Fill` and `SetShown` call this too, since they can come before the engine's own
  // call. Without the check that later call would build a second strip and hide it.
  if (strip) return;
  const Palette palette = CurrentPalette();
  Image& image = AddImage(GetNode(), "Strip", Place::BottomLeft({0, 0}, {320, 50}), palette.card);
  strip = image.GetNode();
  Node& node = image.GetNode();
  AddImage(node, "Edge", Place::TopBand(0, 2), palette.track);
  badge = AddBadge(node, Place::Between({0, 0.22f}, {0, 0.78f}, {}), palette, 18).GetNode();
  badge->Get<RectTransform>()->SetOffsets({12, 0}, {96, 0});
  title = AddLabel(node, "Title", Place::Between({0, 0.5f}, {1, 1}, {108, 2, 12, 2}), "Glimmet test banner",
                   {.size = 22, .minSize = 12, .alignment = Alignment::Left, .wrap = false}, palette.ink);
  detail = AddLabel(node, "Detail", Place::Between({0, 0}, {1, 0.5f}, {108, 2, 12, 2}), "",
                    {.size = 18, .minSize = 10, .alignment = Alignment::Left, .wrap = false}, palette.softInk);
  node.SetActive(false);
}

void TestBannerView::Update() {
  if (onUpdate) onUpdate();
}

void TestBannerView::Place(float left, float top, float width, float height, float density) {
  Start();
  const float pixelWidth = width * density;
  const float pixelHeight = height * density;
  // On a screen 1080 pixels wide with a density of 3, a width of 320 is 960 pixels, and a negative
  // `left` gives an x of 60.
  const float x = left < 0 ? (static_cast<float>(Screen::Width()) - pixelWidth) / 2 : left * density;
  // The strip is anchored at the bottom left, so `top` is turned round: at a height of 2400 pixels
  // and a density of 3, a strip 50 units high at `top` 0 gets a y of 2250.
  const float y = static_cast<float>(Screen::Height()) - top * density - pixelHeight;
  auto rect = strip->Get<RectTransform>();
  rect->SetAnchoredPosition({x, y});
  rect->SetSizeDelta({pixelWidth, pixelHeight});
  // Laid out for a strip 50 pixels high, and grown with it.
  const float scale = pixelHeight / 50;
  // At 150 pixels high the scale is 3: the badge spans 36 to 288 and the texts start at 324.
  badge->Get<RectTransform>()->SetOffsets({12 * scale, 0}, {96 * scale, 0});
  title->GetNode().Get<RectTransform>()->SetOffsets({108 * scale, 2}, {-12, -2});
  detail->GetNode().Get<RectTransform>()->SetOffsets({108 * scale, 2}, {-12, -2});
}

void TestBannerView::Fill(const std::string& network, int serial) {
  Start();
  detail->SetText("Served by " + network + " - refresh " + std::to_string(serial));
}

void TestBannerView::SetShown(bool shown) {
  Start();
  // Hides the strip and not the view's own node, so `Update` and `onUpdate` go on while the banner
  // is hidden.
  strip->SetActive(shown);
}

}  // namespace Glimmet::Platform
