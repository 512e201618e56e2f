/*
 * Turns the two kinds of bid request into calls on the pre-bidding SDK and wraps each caller's
 * callback in a pair of success and failure listeners. Every banner or video request takes the
 * same path: a size is chosen, the listeners are built, and the SDK later runs one of them. The
 * class keeps no state of its own, so whatever an answer needs travels inside the listener.
 */
#include "framework/monetization/mediation/android/amazon_interpreter_android.h"

#include "engine/render/screen.h"
#include "platform/prebid/prebid_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Platform::PrebidSdk;

constexpr int kLevelPlayNetwork = 3;
constexpr int kMaxNetwork = 4;

PrebidSdk& Sdk() {
  return Platform::Sdk<PrebidSdk>::Get();
}

PrebidSdk::Size BannerSize(bool isLeader) {
  return isLeader ? PrebidSdk::Size{728, 90} : PrebidSdk::Size{320, 50};
}

PrebidSdk::Size ScreenSize() {
  return {Screen::Width(), Screen::Height()};
}

// The lambdas copy `adUnit` and `callback`, because the references passed in may be gone when the
// SDK answers. An empty callback drops the answer.
PrebidSdk::Listeners ParameterListeners(const std::string& adUnit,
                                        const BaseAmazonInterpreter::ParameterCallback& callback) {
  return {.onSuccess =
              [adUnit, callback](const std::any& response) {
                if (callback) callback(adUnit, "amazon_ad_response", response);
              },
          .onFailure =
              [adUnit, callback](const std::any& error) {
                if (callback) callback(adUnit, "amazon_ad_error", error);
              }};
}

// `networkData` runs only on success and only with a callback to hear it. A failure gives two
// empty strings and false, and its error is not passed on.
PrebidSdk::Listeners NetworkDataListeners(const BaseAmazonInterpreter::NetworkDataCallback& callback,
                                          std::function<std::string(const std::any&)> networkData) {
  return {.onSuccess =
              [callback, networkData](const std::any& response) {
                if (callback) callback(Sdk().NetworkKey(), networkData(response), true);
              },
          .onFailure =
              [callback](const std::any& /*error*/) {
                if (callback) callback("", "", false);
              }};
}

}  // namespace

void AmazonInterpreterAndroid::Initialize(const std::string& key) {
  Sdk().Initialize(key);
}

void AmazonInterpreterAndroid::SetAdNetworkInfo(Mediations mediation) {
  // Every mediation except LevelPlay gets 4, not only Max.
  Sdk().SetAdNetworkInfo(mediation == Mediations::LevelPlay ? kLevelPlayNetwork : kMaxNetwork);
}

bool AmazonInterpreterAndroid::IsInitialized() {
  return Sdk().IsInitialized();
}

void AmazonInterpreterAndroid::RequestBanner(const std::string& adUnit, const std::string& uuid,
                                             ParameterCallback callback, bool isLeader) {
  Sdk().RequestBannerBid(uuid, BannerSize(isLeader), ParameterListeners(adUnit, callback));
}

void AmazonInterpreterAndroid::RequestBanner(const std::string& uuid, NetworkDataCallback callback, bool isLeader) {
  // The uuid is captured by value since the SDK needs it again, together with the response, to
  // build the network data.
  Sdk().RequestBannerBid(uuid, BannerSize(isLeader), NetworkDataListeners(callback, [uuid](const std::any& response) {
                           return Sdk().BannerNetworkData(uuid, response);
                         }));
}

void AmazonInterpreterAndroid::RequestVideoAd(const std::string& adUnit, const std::string& uuid,
                                              ParameterCallback callback) {
  Sdk().RequestVideoBid(uuid, ScreenSize(), ParameterListeners(adUnit, callback));
}

void AmazonInterpreterAndroid::RequestVideoAd(const std::string& uuid, NetworkDataCallback callback, bool isRewarded) {
  Sdk().RequestVideoBid(uuid, ScreenSize(),
                        NetworkDataListeners(callback, [uuid, isRewarded](const std::any& response) {
                          // `isRewarded` plays no part in the bid request; it only shapes the
                          // network data made from the response.
                          return Sdk().VideoNetworkData(uuid, response, isRewarded);
                        }));
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
