// Unit ReservationTL, the business objects' part: small reservation records, the process-wide comparers
// that order lists of them, and the reservation search-field sets. The statuses and types the core needs are
// in core/ReservationTL.h.
#pragma once

#include "core/ReservationTL.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Units.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kalvero {

struct TReservationInfo {
  TReservationInfo() = default;
  TReservationInfo(int AReferenceNumber, int AGuestNumber, int AHotelCustomerNumber)
      : ReferenceNumber(AReferenceNumber), GuestNumber(AGuestNumber),
        HotelCustomerNumber(AHotelCustomerNumber) {}
  int ReferenceNumber = 0;
  int GuestNumber = 0;
  int HotelCustomerNumber = 0;
};

struct TRoomlineInfo {
  int LineNumber = 0;
  int RoomNumber = 0;
  TDateTime ArrivalDate = 0;
  TDateTime DepartureDate = 0;
};

struct THistoryRecord {
  std::string OldValue;
  std::string NewValue;
  std::string Reason;
};

// Orders two items for a sorted list: -1, 0 or 1.
template <typename T> class IComparer {
public:
  virtual ~IComparer() = default;
  virtual int Compare(const T& ALeft, const T& ARight) const = 0;
};

// Created when the unit starts, released when it ends (null outside). By ReferenceNumber, then GuestNumber.
extern std::unique_ptr<IComparer<TReservationInfo>> ReservationListComparer;
// By OldValue, then NewValue, comparing the texts' bytes (ordinal).
extern std::unique_ptr<IComparer<THistoryRecord>> HistoryListComparer;
// By LineNumber.
extern std::unique_ptr<IComparer<TRoomlineInfo>> RoomlineListComparer;

// The fields a reservation search can filter on.
enum class TSearchFieldsReservation : std::uint8_t {
  sfrReferenceNumber = 0,
  sfrGuestNumber = 1,
  sfrLastName = 2,
  sfrFirstName = 3,
  sfrCompany = 4,
  sfrArrivalDate = 5,
  sfrDepartureDate = 6,
  sfrRoomNumber = 7,
  sfrStatus = 8,
  sfrHotel = 9,
  sfrMemberCardNumber = 10,
  sfrEmail = 11,
  sfrPhone = 12,
};
inline constexpr std::size_t TSearchFieldsReservationCount = 13;
using TSearchFieldsReservationSet = TSet<TSearchFieldsReservation, 16>;

// Filled when the unit starts: the fields a search may offer, the ones it offers at first, and those of the
// hotel-chain membership search.
extern TSearchFieldsReservationSet SearchFieldsPossibleReservationSet;
extern TSearchFieldsReservationSet SearchFieldsDefaultReservationSet;
extern TSearchFieldsReservationSet TGSearchFieldSet;

namespace ReservationTL {
void Initialization();
void Finalization();
} // namespace ReservationTL
extern const TUnit ReservationTLUnit;

} // namespace kalvero
