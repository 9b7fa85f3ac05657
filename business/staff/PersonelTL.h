// Unit PersonelTL: the staff vocabulary. The ordinals are stored in Personel.UserTypeNumber and
// Personel.UserGroup, so their order is fixed.
#pragma once

#include "core/SystemTL.h"

#include <cstdint>

namespace kalvero {

enum class TUserType : std::uint8_t {
  utNotDefined = 0,
  utOrdinary = 1,
  utSystem = 2,
  utAutoDay = 3,
  utAutoNight = 4,
  utKalveroOnline = 5,
  utFerrow = 6,
  utHotel = 7,
  utChannelBooking = 8,
  utKalveroOnlineOther = 9,
};
inline constexpr std::size_t TUserTypeCount = 10;

enum class TUserGroup : std::uint8_t {
  ugNone = 0,
  ugVendrune = 1,
  ugSupervisor = 2,
  ugPowerUser = 3,
  ugUser = 4,
};
inline constexpr std::size_t TUserGroupCount = 5;

// The result of the support-login check.
enum class TMasterLoginState : std::uint8_t {
  mlsNoMatch = 0,
  mlsUserNameMatch = 1,
  mlsFullMatch = 2,
};

using TPersonelTypeSet = TSet<TUserType, TUserTypeCount>;

} // namespace kalvero
