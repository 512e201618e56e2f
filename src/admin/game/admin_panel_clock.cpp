// The admin page's clock picker: five lists that a tester sets the game's clock with.

#include <string>

#include "admin/game/admin_controller.h"
#include "admin/game/admin_page_rules.h"
#include "admin/game/admin_panel_in_ostrel.h"
#include "engine/ui/dropdown.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"

namespace Glimmet::Pexo {

void AdminPanelInOstrel::SetDate() {
  const auto number = [](const Dropdown& dropdown) { return std::stoi(dropdown.Options().at(dropdown.Value())); };
  const DateTime time(number(*yearDD), monthDD->Value() + 1, number(*dayDD), number(*hourDD), number(*minuteDD), 0);
  AdminController::Instance->SetDate(time);
  UpdateInfo(AdminPanelType::Time);
}

void AdminPanelInOstrel::DDEnable(TimeType type) {
  switch (type) {
    case TimeType::Year:
      selectedYear = std::stoi(yearDD->Options().at(yearDD->Value()));
      FillDD(TimeType::Month);
      break;
    case TimeType::Month:
      selectedMonth = monthDD->Value() + 1;
      FillDD(TimeType::Day);
      break;
    case TimeType::Day:
      FillDD(TimeType::Hour);
      break;
    case TimeType::Hour:
      FillDD(TimeType::Minute);
      break;
    case TimeType::Minute:
      break;
  }
}

void AdminPanelInOstrel::SetDefaultDD() {
  isDefault = true;
  FillDD(TimeType::Year);
}

/// A rebuild of one list. With `isDefault` it also selects the clock's value, which cascades down to the next list
/// through the listeners, since a change from code is told only when it changes something; the options alone do not.
void AdminPanelInOstrel::FillDD(TimeType type) {
  const DateTime now = Timer::GetCurrentTime();
  switch (type) {
    case TimeType::Year:
      yearDD->SetOptions(YearOptions(now.Year()));
      if (isDefault) selectedYear = now.Year();
      break;
    case TimeType::Month:
      monthDD->SetOptions(MonthOptions());
      if (isDefault) selectedMonth = now.Month();
      break;
    case TimeType::Day:
      dayDD->SetOptions(DayOptions(selectedYear, selectedMonth));
      break;
    case TimeType::Hour:
      hourDD->SetOptions(TwoDigitOptions(24));
      break;
    case TimeType::Minute:
      minuteDD->SetOptions(TwoDigitOptions(60));
      break;
  }
  if (!isDefault) {
    if (type != TimeType::Minute) FillDD(static_cast<TimeType>(static_cast<int>(type) + 1));
    return;
  }
  // The options were just replaced, so the first one shows; choosing the clock's value tells the listeners when it
  // differs, and otherwise the next list is rebuilt here.
  Dropdown* dropdowns[] = {yearDD.Get(), monthDD.Get(), dayDD.Get(), hourDD.Get(), minuteDD.Get()};
  const int values[] = {10, now.Month() - 1, now.Day() - 1, now.Hour(), now.Minute()};
  Dropdown& dropdown = *dropdowns[static_cast<int>(type)];
  const int wanted = values[static_cast<int>(type)];
  if (dropdown.Value() != wanted) {
    dropdown.SetValue(wanted);
  } else if (type != TimeType::Minute) {
    FillDD(static_cast<TimeType>(static_cast<int>(type) + 1));
  }
}

void AdminPanelInOstrel::RefreshClockPicker() {
  isDefault = true;
  FillDD(TimeType::Year);
  if (UserData::IsOverrideTime()) {
    const DateTime now = Timer::GetCurrentTime();
    selectedYear = now.Year();
    selectedMonth = now.Month();
    UpdateInfo(AdminPanelType::Time);
  }
}

}  // namespace Glimmet::Pexo
