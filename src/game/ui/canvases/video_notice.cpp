#include "game/ui/canvases/video_notice.h"

#include "engine/routine/wait.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

/// From the top of the screen to the top of the notice.
constexpr float kTop = 290;
constexpr float kHeight = 150;
/// The width of the design, less a margin on each side; wider screens leave more space around it.
constexpr float kWidth = 960;
constexpr float kRadius = 44;
constexpr float kPadding = 22;
/// Long enough to read two lines, in real time, since the game's own time may stand still behind a popup.
constexpr float kSeconds = 4;

}  // namespace

void VideoNotice::Show() {
  banner->SetActive(true);
  hiding.Stop();
  hiding = StartRoutine(HideLater());
}

Routine VideoNotice::HideLater() {
  co_await WaitRealSeconds(kSeconds);
  banner->SetActive(false);
}

VideoNotice& AddVideoNotice(Node& parent) {
  Node& canvas = AddCanvas(parent, "VideoNotice", SortingOrder::kWarning).GetNode();
  auto& notice = canvas.Add<VideoNotice>();
  Image& banner = AddPanel(canvas, "Banner", Place::Top({0, -kTop}, {kWidth, kHeight}), kRadius, Palette::kInk);
  AddLocalizedLabel(banner.GetNode(), "VideoFailed", Place::Stretch(Insets::All(kPadding)), UIFont::ExtraBold40,
                    Palette::kWhite);
  notice.banner = banner.GetNode();
  notice.banner->SetActive(false);
  return notice;
}

}  // namespace Glimmet::Pexo
