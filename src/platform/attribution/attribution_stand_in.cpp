#include "platform/attribution/attribution_stand_in.h"

#include "engine/base/time/date_time.h"
#include "engine/routine/tasks.h"
#include "engine/scene/application.h"
#include "platform/stand_in/json_members.h"

namespace Glimmet::Platform {
namespace {

constexpr std::string_view kInstallTimeKey = "install_time";
constexpr const char* kUnreachable = "The service could not be reached";

}  // namespace

void AttributionStandIn::SetHost(std::string_view prefix, std::string_view name) {
  standIn.Record("host", {{"prefix", prefix}, {"name", name}});
}

void AttributionStandIn::SetDebug(bool isDebug) {
  standIn.Record("debug", {{"on", isDebug}});
}

void AttributionStandIn::Initialize(std::string_view developerKey, std::string_view storeId, Receiver newReceiver) {
  receiver = std::move(newReceiver);
  standIn.Record("initialize", {{"has_key", !developerKey.empty()}, {"store_id", storeId}});
}

void AttributionStandIn::EnableTcfDataCollection() {
  standIn.Record("collect_tcf_data");
}

void AttributionStandIn::SetOutOfStore(std::string_view storeName) {
  standIn.Record("out_of_store", {{"store", storeName}});
}

void AttributionStandIn::WaitForTrackingAuthorization(int timeoutSeconds) {
  standIn.Record("wait_for_tracking", {{"timeout", timeoutSeconds}});
}

std::string AttributionStandIn::InstallId() {
  return standIn.KeptId("install_id");
}

void AttributionStandIn::Start() {
  standIn.Record("start");
  Tasks::Post([this] {
    ReportConversion();
    ReportLaunchLink();
  });
}

void AttributionStandIn::SendEvent(std::string_view name, const EventValues& values) {
  standIn.Record("event", {{"name", name}, {"params", CallValue::Map(values)}});
}

void AttributionStandIn::LogAdRevenue(const AdRevenue& revenue, const Extras& extras) {
  standIn.Record("ad_revenue", {{"network", revenue.monetizationNetwork},
                                {"mediation", EnumName(revenue.mediationNetwork)},
                                {"currency", revenue.currency},
                                {"amount", revenue.amount},
                                {"extras", CallValue::Map(extras)}});
}

void AttributionStandIn::WriteLog(std::string_view source, std::string_view text) {
  standIn.Record("log", {{"source", source}, {"text", text}});
}

std::optional<SdkMap> AttributionStandIn::ParseCallback(std::string_view text) const {
  return ReadJsonMembers(text);
}

void AttributionStandIn::ReportConversion() {
  if (standIn.Fails("conversion")) return CallIfSet(receiver.onConversionDataFail, kUnreachable);

  if (standIn.Recall(kInstallTimeKey).empty()) {
    standIn.Keep(kInstallTimeKey, DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff"));
  }
  const CallValue organic(CallFields{{"af_status", "Organic"}, {"install_time", standIn.Recall(kInstallTimeKey)}});
  CallIfSet(receiver.onConversionDataSuccess, standIn.Option("conversion", organic.Json()));
}

void AttributionStandIn::ReportLaunchLink() const {
  if (Application::Link().empty()) return;
  if (standIn.Fails("app_open")) return CallIfSet(receiver.onAppOpenAttributionFailure, kUnreachable);

  // A query may carry a token, and the receiver logs what it is given.
  const std::string link = Application::Link().substr(0, Application::Link().find('?'));
  CallIfSet(receiver.onAppOpenAttribution, CallValue(CallFields{{"link", link}}).Json());
}

}  // namespace Glimmet::Platform
