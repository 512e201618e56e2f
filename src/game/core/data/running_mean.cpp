/*
 * Keeps averages in the store without keeping the samples: each new one is weighed into the stored
 * mean by the stored count.
 */
#include "game/core/data/running_mean.h"

#include "engine/base/strings/number_text.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"

namespace Glimmet::Pexo {

float RunningMean::operator()() const {
  return Store::GetMeasure(meanKey);
}

void RunningMean::AddSample(float seconds) const {
  if (seconds < 0 || (seconds == 0 && ignoresZero)) return;
  if (firstSessionMean && UserData::SessionCountThisVersion() == 1) return firstSessionMean->AddSample(seconds);

  // Goes up before the mean is worked out, so the divisor includes the new sample.
  if (!sharesCount) Store::SetInt(countKey, Store::GetCount(countKey) + 1);
  const int count = Store::GetCount(countKey);
  if (count < 1) return;

  // A mean of 4 over 2 samples and a sample of 7 give (7 + 4 * 2) / 3 = 5.
  const float mean = (seconds + (*this)() * static_cast<float>(count - 1)) / static_cast<float>(count);
  if (!logName.empty()) {
    const std::string_view countName = countKey.substr(Strings::PlayerPrefs::PEXO.size());
    Logger::Log(fmt::format("Average {} : {} {} : {}", logName, NumberText(mean), countName, count), LogTopic::INFO);
  }
  Store::SetFloat(meanKey, mean);
}

}  // namespace Glimmet::Pexo
