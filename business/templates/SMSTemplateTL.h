// Unit SMSTemplateTL: the SMS types of SMS templates (column Templates.Type_), split into the texts a user
// sends by hand and the ones the system sends on its own.
#pragma once

#include "core/SystemTL.h"

#include <cstdint>

namespace kalvero {

enum class TSMSTemplateType : std::uint8_t {
  smsManual = 0,
  smsManualReservation = 1,
  smsManualGuest = 2,
  smsManualGroup = 3,
  smsAutoConfirmation = 4,
  smsAutoArrival = 5,
  smsAutoDeparture = 6,
  smsAutoReminder = 7,
};
inline constexpr std::size_t TSMSTemplateTypeCount = 8;
using TSMSTemplateTypeSet = TSet<TSMSTemplateType, TSMSTemplateTypeCount>;

inline constexpr TSMSTemplateTypeSet ManualSMSTemplateTypes{
    TSMSTemplateType::smsManual, TSMSTemplateType::smsManualReservation, TSMSTemplateType::smsManualGuest,
    TSMSTemplateType::smsManualGroup};
inline constexpr TSMSTemplateTypeSet AutoSMSTemplateTypes{
    TSMSTemplateType::smsAutoConfirmation, TSMSTemplateType::smsAutoArrival,
    TSMSTemplateType::smsAutoDeparture, TSMSTemplateType::smsAutoReminder};

} // namespace kalvero
