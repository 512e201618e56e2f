/*
 * Switches the strip between two banners by node activity, and cycles the hard banner's pictures
 * in a routine that OnEnable starts and OnDisable stops.
 */
#include "framework/monetization/penalty/penalty_skin.h"

#include "engine/routine/wait.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr float kSecondsPerPicture = 1;

}  // namespace

void PenaltySkin::ActivateSoftBanner() {
  GetNode().SetActive(true);
  _softBanner->SetActive(true);
  _hardBanner->SetActive(false);
}

void PenaltySkin::ActivateHardBanner() {
  GetNode().SetActive(true);
  _hardBanner->SetActive(true);
  _softBanner->SetActive(false);
}

void PenaltySkin::DeactivateAll() {
  // Leaves the banners' own flags alone, since either Activate method sets both again.
  GetNode().SetActive(false);
}

void NoConnectionHardBanner::OnEnable() {
  StartRoutine(Cycle());
}

void NoConnectionHardBanner::OnDisable() {
  StopAllRoutines();
}

Routine NoConnectionHardBanner::Cycle() {
  // A banner without pictures keeps the one that it has.
  if (_hardBannerImages.empty()) co_return;
  // The index wraps: three pictures give 0, 1, 2, 0.
  for (size_t index = 0;; index = (index + 1) % _hardBannerImages.size()) {
    _bannerImage->SetSprite(_hardBannerImages[index]);
    co_await WaitSeconds(kSecondsPerPicture);
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
