/*
 * Writes the login record so that values of the previous login stay readable in Old. Every setter
 * goes through Assign, which first copies the current value into Old when its condition holds and
 * then stores the new one. Some fields copy only on the change their own rule names; the rest copy
 * on each write, so two resets in a row leave the reset value in Old for those.
 */
#include "business/login/LoginInfo.h"

namespace kalvero {

// Old is built without an Old of its own, which ends the recursion after one level and limits the
// history to one step.
TLoginInfoClass::TLoginInfoClass(bool WithOld) {
  if (WithOld) FOld = std::make_unique<TLoginInfoClass>(false);
}

// The member pointer picks the same field in both records, and the copy must come before the move
// or Old would get the new value. In Old itself FOld is null, so a set there just stores.
template <class T> void TLoginInfoClass::Assign(T TLoginInfoClass::*AField, T AValue, bool ACopy) {
  if (ACopy && FOld) (*FOld).*AField = this->*AField;
  this->*AField = std::move(AValue);
}

// A reset to "none" keeps the last real value in Old; a second reset does not overwrite it.
void TLoginInfoClass::SetUserId(std::int32_t Value) {
  // Going from user 12 to -1 puts 12 in Old; a second -1 finds -1 and copies nothing. Going
  // straight from 12 to 15 leaves Old as it was.
  Assign(&TLoginInfoClass::FUserId, Value, Value == -1 && FUserId > 0);
}
void TLoginInfoClass::SetDepartmentId(std::int32_t Value) {
  Assign(&TLoginInfoClass::FDepartmentId, Value, Value == -1 && FDepartmentId > 0);
}
// The other way round: choosing a new desk moves the previous one into Old, clearing it keeps the last one.
void TLoginInfoClass::SetCashDeskId(std::int32_t Value) {
  // Desk 3 to 7 puts 3 in Old. Desk 3 to -1 and then to 7 copies nothing, as the current -1 fails
  // the test.
  Assign(&TLoginInfoClass::FCashDeskId, Value, Value != -1 && FCashDeskId > 0);
}
void TLoginInfoClass::SetWareId(std::int32_t Value) {
  Assign(&TLoginInfoClass::FWareId, Value, Value == 0 && FWareId != 0);
}
void TLoginInfoClass::SetWareGrId(std::int32_t Value) {
  Assign(&TLoginInfoClass::FWareGrId, Value, Value == 0 && FWareGrId != 0);
}
void TLoginInfoClass::SetExpires(TDateTime Value) {
  Assign(&TLoginInfoClass::FExpires, Value, Value == 0 && FExpires != 0);
}
void TLoginInfoClass::SetExpiresIn(std::int32_t Value) {
  Assign(&TLoginInfoClass::FExpiresIn, Value, Value == 999 && FExpiresIn != 999);
}

void TLoginInfoClass::SetUserLogin(std::string Value) {
  AssignAlways(&TLoginInfoClass::FUserLogin, std::move(Value));
}
void TLoginInfoClass::SetUserFirstName(std::string Value) {
  AssignAlways(&TLoginInfoClass::FUserFirstName, std::move(Value));
}
void TLoginInfoClass::SetUserLastName(std::string Value) {
  AssignAlways(&TLoginInfoClass::FUserLastName, std::move(Value));
}
void TLoginInfoClass::SetUserPassword(std::string Value) {
  AssignAlways(&TLoginInfoClass::FUserPassword, std::move(Value));
}
void TLoginInfoClass::SetUserGroup(TUserGroup Value) {
  AssignAlways(&TLoginInfoClass::FUserGroup, Value);
}
void TLoginInfoClass::SetUserType(TUserType Value) {
  AssignAlways(&TLoginInfoClass::FUserType, Value);
}
void TLoginInfoClass::SetHotelId(std::int32_t Value) {
  AssignAlways(&TLoginInfoClass::FHotelId, Value);
}
void TLoginInfoClass::SetHotelNumber(std::int32_t Value) {
  AssignAlways(&TLoginInfoClass::FHotelNumber, Value);
}
void TLoginInfoClass::SetHotelName(std::string Value) {
  AssignAlways(&TLoginInfoClass::FHotelName, std::move(Value));
}
void TLoginInfoClass::SetTerminal(std::string Value) {
  AssignAlways(&TLoginInfoClass::FTerminal, std::move(Value));
}
void TLoginInfoClass::SetNoPicture(bool Value) {
  AssignAlways(&TLoginInfoClass::FNoPicture, Value);
}
void TLoginInfoClass::SetWebupdate(bool Value) {
  AssignAlways(&TLoginInfoClass::FWebupdate, Value);
}
void TLoginInfoClass::SetRunScheduled(TDateTime Value) {
  AssignAlways(&TLoginInfoClass::FRunScheduled, Value);
}
void TLoginInfoClass::SetIsMasterLogin(bool Value) {
  AssignAlways(&TLoginInfoClass::FIsMasterLogin, Value);
}
void TLoginInfoClass::SetPreferredLanguageId(std::int32_t Value) {
  AssignAlways(&TLoginInfoClass::FPreferredLanguageId, Value);
}
void TLoginInfoClass::SetArea(TSelectorAreaFunctions Value) {
  AssignAlways(&TLoginInfoClass::FArea, Value);
}
void TLoginInfoClass::SetFDI(std::string Value) {
  AssignAlways(&TLoginInfoClass::FFDI, std::move(Value));
}
void TLoginInfoClass::SetTecTerminal(std::string Value) {
  AssignAlways(&TLoginInfoClass::FTecTerminal, std::move(Value));
}
void TLoginInfoClass::SetGDPRAvailable(bool Value) {
  AssignAlways(&TLoginInfoClass::FGDPRAvailable, Value);
}

// Old has no Old, so the department is stored there whatever its value, -1 included.
void TLoginInfoClass::AlignDepartmentId() {
  if (FOld) FOld->SetDepartmentId(FDepartmentId);
}

} // namespace kalvero
