#pragma once

#include <vector>

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// The ad revenue of each of the last days on which the player played, oldest first.
class RevenueHistory {
 public:
  /// Starts empty when the two stored lists cannot be read or differ in length.
  void Load();
  void Save() const;

  /// Opens an entry for a day later than the last one, and then forgets the days that are too long ago.
  void EvaluateNewDay(int today);
  /// Call `EvaluateNewDay` first.
  void AddToLastDay(float revenue) { revenues.back() += revenue; }

  const std::vector<float>& Revenues() const { return revenues; }

 private:
  /// Days since the first start.
  std::vector<int> days;
  std::vector<float> revenues;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
