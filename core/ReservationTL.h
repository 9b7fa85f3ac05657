// Unit ReservationTL (business objects): reservation status and type with their sets. Pure
// declarations for the core; the sets are two bytes in the product (bit n = ordinal n).
#pragma once

#include "core/SystemTL.h"

#include <cstdint>

namespace kalvero {

enum class TReservationStatus : std::uint8_t {
  rsConfirmed = 0,
  rsProvisional = 1,
  rsGuaranteed = 2,
  rsWaitinglist = 3,
  rsTentative = 4,
  rsInhouse = 5,
  rsOutOfHouse = 6,
  rsCancelled = 7,
  rsNoShow = 8,
  rsNone = 9,
};
inline constexpr std::size_t TReservationStatusCount = 10;
using TReservationStatusSet = TSet<TReservationStatus, 16>;

enum class TReservationType : std::uint8_t {
  rtSingle = 0,
  rtGroup = 1,
  rtWalkIn = 2,
  rtConference = 3,
  rtMeeting = 4,
  rtDayRoom = 5,
  rtOther1 = 6,
  rtOther2 = 7,
  rtNone = 8,
};
inline constexpr std::size_t TReservationTypeCount = 9;
using TReservationTypeSet = TSet<TReservationType, 16>;

enum class TSmokerStatus : std::uint8_t {
  ssNotSmoker = 0,
  ssSmoker = 1,
  ssUnknown = 2,
};

} // namespace kalvero
