// The login service's answers that come from the staff-department links and the project codes.
#include "business/customers/CustomerFX.h"
#include "business/login/LoginSMX.h"
#include "business/projects/ProjectCodesFX.h"
#include "business/staffdepartments/PersonelDepartmentsXtabFX.h"
#include "platform/rtl/StringList.h"

#include <algorithm>

namespace kalvero {

void TLoginSMX::SetLoggedInProjectNumberPK(int Value) {
  FLoggedProjectNumberPK = Value;
  if (Value <= 0) return;
  TBasicClient& Projects = TProjectCodesFX::SharedProjectCode().GetClient();
  const Variant Color =
      Projects.Lookup(TProjectCodesDef::PK_ProjectCode, Variant(Value), TProjectCodesDef::Color);
  if (!VarIsNull(Color)) FLoggedInProjectColor = Color.AsInteger();
}

bool TLoginSMX::CanUserLoginAtHotel(int AHotelCustomerNumber) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  const TUserType Type = FLoginInfo.UserType();
  if (FLoginInfo.IsMasterLogin() || Type == TUserType::utSystem ||
      (Type >= TUserType::utKalveroOnline && Type <= TUserType::utKalveroOnlineOther))
    return true;
  // The list answers only for the user it was built for: after a change of user it is built again.
  if (!SignedIn()) return false;
  if (FHotelListUserId != FLoginInfo.UserId()) {
    TStringList List;
    List.SetCommaText(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(
        FLoginInfo.UserId(), FLoginInfo.IsMasterLogin()));
    FHotelList.clear();
    for (int I = 0; I < List.Count(); ++I) FHotelList.push_back(List.Get(I));
    FHotelListUserId = FLoginInfo.UserId();
  }
  const std::string Hotel =
      std::to_string(TCustomerFX::SharedHotels().HotelNumberByCustomerNumber(AHotelCustomerNumber));
  return std::find(FHotelList.begin(), FHotelList.end(), Hotel) != FHotelList.end();
}

} // namespace kalvero
