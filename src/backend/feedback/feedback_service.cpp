/*
 * Takes testers' reports and lists them again, all in memory. `Answer` picks the operation by
 * path; `Upload` checks a form and appends it to `reports`, and `Reports` copies that list. Both
 * hold `mutex` while they touch it.
 */
#include "backend/feedback/feedback_service.h"

#include "engine/base/http_status.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::Backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
// The first four bytes of the PNG signature; the rest of the picture is not examined.
constexpr std::string_view kPng = "\x89PNG";

}  // namespace

Response FeedbackService::Answer(const Request& request, const std::string& path) {
  if (path == "upload") {
    if (request.method != "POST") return {.status = kMethodNotAllowed};
    return Upload(request);
  }
  if (path == "reports") {
    nlohmann::json list = nlohmann::json::array();
    // The loop walks a copy, so the lock is not held while the JSON is built.
    for (const Report& report : Reports()) {
      list.push_back({{"data", ParseBoundedJson(report.data)},
                      {"screenshot", report.screenshotName},
                      {"screenshotBytes", report.screenshotBytes}});
    }
    return {.contentType = "application/json", .body = list.dump()};
  }
  return {.status = HttpStatus::kNotFound};
}

Response FeedbackService::Upload(const Request& request) {
  const std::vector<FormPart>& parts = request.formParts;
  // The first part of that name wins; null when there is none.
  const auto find = [&parts](std::string_view name) {
    const auto found = std::ranges::find(parts, name, &FormPart::name);
    return found == parts.end() ? nullptr : &*found;
  };
  const FormPart* data = find("data");
  const FormPart* screenshot = find("screenshot");
  if (!data || !screenshot || ParseBoundedJson(data->body).is_discarded() || !screenshot->body.starts_with(kPng)) {
    return {.status = kBadRequest, .body = "A report is a JSON part \"data\" and a PNG part \"screenshot\""};
  }
  // The checks above read only the request, so the lock covers just the append.
  const std::lock_guard lock(mutex);
  reports.push_back({data->body, screenshot->fileName, screenshot->body.size()});
  return {.contentType = "application/json", .body = R"({"status":"received"})"};
}

std::vector<FeedbackService::Report> FeedbackService::Reports() const {
  const std::lock_guard lock(mutex);
  return reports;
}

}  // namespace Glimmet::Backend
