/*
 * Plays the bidding SDK without a network: it logs each request, then answers from a posted task
 * with a random price or an error. Both kinds of bid go through `Request`. The response later
 * comes back to the network data methods, which read the price out of it.
 */
#include "platform/prebid/prebid_stand_in.h"

#include "engine/base/random.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Platform {

void PrebidStandIn::Initialize(const std::string& appKey) {
  standIn.Record("initialize", {{"given", !appKey.empty()}});
  if (standIn.Fails("initialize")) return;
  // The task may run after this object is gone, so it holds its own copy of the flag and tests it
  // before touching `this`.
  Tasks::Post([this, alive = alive] {
    if (*alive) initialized = true;
  });
}

void PrebidStandIn::SetAdNetworkInfo(int network) {
  standIn.Record("network", {{"value", network}});
}

void PrebidStandIn::RequestBannerBid(const std::string& slotId, Size size, Listeners listeners) {
  Request("banner", slotId, size, std::move(listeners));
}

void PrebidStandIn::RequestVideoBid(const std::string& slotId, Size size, Listeners listeners) {
  Request("video", slotId, size, std::move(listeners));
}

void PrebidStandIn::Request(std::string_view kind, const std::string& slotId, Size size, Listeners listeners) {
  standIn.Record("request", {{"kind", kind}, {"slot", slotId}, {"width", size.width}, {"height", size.height}});
  // Decided now and not in the task: a bid asked for before the start has taken effect fails, even
  // if `initialized` is true by the time the answer goes out.
  const bool fails = !initialized || slotId.empty() || standIn.Fails("bid");
  Tasks::Post([this, alive = alive, fails, slotId, size, listeners = std::move(listeners)] {
    if (!*alive) return;
    if (fails) {
      standIn.Record("bid_failed", {{"slot", slotId}});
      if (listeners.onFailure) listeners.onFailure(std::make_any<std::string>("no bid for slot " + slotId));
      return;
    }
    Answer answer{slotId, size, std::to_string(Random::Range(1, 20))};
    standIn.Record("bid", {{"slot", slotId}, {"price", answer.price}});
    if (listeners.onSuccess) listeners.onSuccess(std::make_any<Answer>(std::move(answer)));
  });
}

std::string PrebidStandIn::BannerNetworkData(const std::string& slotId, const std::any& response) const {
  // The pointer form of the cast gives null for a response of another type instead of throwing,
  // and the price is then left empty.
  const auto* answer = std::any_cast<Answer>(&response);
  return "{\"banner\":{\"slot\":\"" + slotId + "\",\"price\":\"" + (answer ? answer->price : "") + "\"}}";
}

std::string PrebidStandIn::VideoNetworkData(const std::string& slotId, const std::any& response,
                                            bool isRewarded) const {
  const auto* answer = std::any_cast<Answer>(&response);
  return std::string("{\"") + (isRewarded ? "rewarded" : "interstitial") + "\":{\"slot\":\"" + slotId +
         "\",\"price\":\"" + (answer ? answer->price : "") + "\"}}";
}

}  // namespace Glimmet::Platform
