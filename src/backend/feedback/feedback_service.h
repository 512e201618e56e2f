#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "backend/message.h"

namespace Glimmet::Backend {

/// The testers' feedback server: it takes level reports at "/upload", a multipart form of a JSON part "data" and a
/// PNG part "screenshot", and lists what it took at "/reports". Reports live as long as the backend.
class FeedbackService {
 public:
  struct Report {
    std::string data;
    std::string screenshotName;
    size_t screenshotBytes = 0;
  };

  /// `path` is what follows the service's route.
  Response Answer(const Request& request, const std::string& path);
  std::vector<Report> Reports() const;

 private:
  Response Upload(const Request& request);

  mutable std::mutex mutex;
  std::vector<Report> reports;
};

}  // namespace Glimmet::Backend
