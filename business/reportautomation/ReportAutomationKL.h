// Unit ReportAutomationKL: the captions of the report automation: report groups, reports, destinations,
// output formats, run moments and periods. All are translatable: loaded when the unit starts, released when
// it ends.
#pragma once

#include "business/reportautomation/ReportAutomationTL.h"

#include <array>
#include <string>

namespace kalvero {

extern std::array<std::string, 2> ReportAutomationGroupText;
extern TEnumArray<TReportAutomationReport, std::string, TReportAutomationReportCount>
    ReportAutomationReportText;
extern std::array<std::string, 5> ReportAutomationDestinationText;
extern std::array<std::string, 7> ReportAutomationFormatText;
extern std::array<std::string, 4> ReportAutomationRunMomentText;
extern std::array<std::string, 46> ReportAutomationPeriodText;

namespace ReportAutomationKL {
void Initialization();
void Finalization();
} // namespace ReportAutomationKL
extern const TUnit ReportAutomationKLUnit;

} // namespace kalvero
