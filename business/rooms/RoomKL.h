// Unit RoomKL: the room captions: commission types, cleaning statuses, the options and columns of the room
// statistics and the count basis. Only "<None>" of the commission types is translatable; the rest are fixed
// texts.
#pragma once

#include "core/SystemTL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <string>
#include <string_view>

namespace kalvero {

// "<None>" (loaded when the unit starts), "Percentage", "Fixed rate", "Product", "Rule"; empty outside.
extern std::array<std::string, 5> CommissionTypeText;

// Position 5 has no caption.
inline constexpr std::array<std::string_view, 8> CleaningStatusText{
    "Clean", "Used", "Pick-up", "Urgent", "Ongoing", "", "Departure", "Stay",
};

inline constexpr std::array<std::string_view, 10> RoomStatisticsOptionText{
    "Dayroom not included in future",
    "Dayroom not included in occupancy",
    "Rooms at Maincourse allotment are included",
    "Incl. Allotment",
    "Excl. Allotment",
    "Incl. Main Course Reservations",
    "Excl. Main Course Reservations",
    "incl. Occupied",
    "Sold rooms",
    "Vacant rooms",
};
static_assert(AllTextsSet(RoomStatisticsOptionText));

inline constexpr std::array<std::string_view, 29> RoomStatisticsColumnText{
    "Dayname",
    "Weeknumber",
    "Date",
    "Insale",
    "Insale price",
    "Sales-note",
    "DayProf",
    "Vacant rooms without course",
    "Vacant rooms",
    "Vacant sub rooms",
    "Sold rooms",
    "Sold sub rooms",
    "Allotment",
    "Pax",
    "Occupancy percent",
    "Out-Of-Order",
    "Out-For-Service",
    "Sub Out-Of-Order",
    "Sub Out-For-Service",
    "Occupied",
    "Sub occupied",
    "Confirmed",
    "Guaranteed",
    "Provisional",
    "Waitinglist",
    "Tentative",
    "Dayroom",
    "Activity-note",
    "Closed",
};
static_assert(AllTextsSet(RoomStatisticsColumnText));

inline constexpr std::array<std::string_view, 3> CountBasisText{
    "Rooms",
    "Beds",
    "Both",
};
static_assert(AllTextsSet(CountBasisText));

namespace RoomKL {
void Initialization();
void Finalization();
} // namespace RoomKL
extern const TUnit RoomKLUnit;

} // namespace kalvero
