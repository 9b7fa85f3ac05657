// Customer search through the database's search procedure, flag updates and the customer maintenance
// procedures.
#include "business/customers/CustomerFX.h"

#include "business/numbers/IdentityFX.h"
#include "business/pointofsale/PointOfSalesFX.h"
#include "business/settings/HotelSetupTX.h"
#include "data/ExtStoredProc.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"

namespace kalvero {

void TCustomerFX::Search(TDbState* /*AState*/, std::uint8_t AIncludeDeleted, std::uint8_t AIncludeLinkRecords,
                         std::uint8_t AExcludeSalesChannels, std::uint8_t ASwitchNameOrder,
                         std::uint8_t ACustomerType, int ARoomNumber, int ACustomerNumber, int AHostelID,
                         std::string_view AFirstName, std::string_view ALastName, std::string_view APhone,
                         std::string_view AMobile, std::string_view AMemberCard,
                         std::string_view AMemberCardEncrypted, std::string_view AIATANumber,
                         std::string_view ACompanyNumber, std::string_view ADebtorAccount,
                         std::string_view AMailAddress, std::string_view AEAN, std::string_view ACardString,
                         std::string_view ACriteria) {
  ClearSQL(false);
  SelectSQL().Add(
      "EXEC GettingCustomerSearchResult :IncludeDeleted, :IncludeLinkRecords, :ExcludeSalesChannels, "
      ":SwitchNameOrder,  :RoomNumber, :CustomerType, :CustomerNumber, :HostelID, :FirstName, :LastName, "
      ":Phone, :Mobile, :MemberCard, :MemberCardEncrypted, :IATANumber, :CompanyNumber, :DebtorAccount, "
      ":MailAddress, :EAN, :CardString, :Criteria ");
  CreateSQL();
  const std::pair<const char*, Variant> Values[] = {
      {"IncludeDeleted", Variant(static_cast<int>(AIncludeDeleted))},
      {"IncludeLinkRecords", Variant(static_cast<int>(AIncludeLinkRecords))},
      {"ExcludeSalesChannels", Variant(static_cast<int>(AExcludeSalesChannels))},
      {"SwitchNameOrder", Variant(static_cast<int>(ASwitchNameOrder))},
      {"CustomerType", Variant(static_cast<int>(ACustomerType))},
      {"RoomNumber", Variant(ARoomNumber)},
      {"CustomerNumber", Variant(ACustomerNumber)},
      {"HostelID", Variant(AHostelID)},
      {"FirstName", Variant(AFirstName)},
      {"LastName", Variant(ALastName)},
      {"Phone", Variant(APhone)},
      {"Mobile", Variant(AMobile)},
      {"MemberCard", Variant(AMemberCard)},
      {"MemberCardEncrypted", Variant(AMemberCardEncrypted)},
      {"IATANumber", Variant(AIATANumber)},
      {"CompanyNumber", Variant(ACompanyNumber)},
      {"DebtorAccount", Variant(ADebtorAccount)},
      {"MailAddress", Variant(AMailAddress)},
      {"EAN", Variant(AEAN)},
      {"CardString", Variant(ACardString)},
      {"Criteria", Variant(ACriteria)},
  };
  for (const auto& [Name, Value] : Values) ParamByName(Name) = Value;
}

void TCustomerFX::AlterStatus(TDbState* AState, int ACustomerNumber, int AValue) {
  TCustomerFX Q(nullptr, AState);
  Q.Properties().SetCustomerNumber(ACustomerNumber);
  Q.Edit();
  Q.Properties().SetMARKASDELETED(AValue);
  Q.ExecSQL(false, true);
}

namespace {

// Sets one flag of an unlocked customer. The comparison treats NULL as 0: "<> 1" alone is never true for
// NULL, so a customer whose flag was never set could not be hidden at all.
void AlterFlag(TDbState* AState, int ACustomerNumber, std::string_view AColumn, bool AValue) {
  TCustomerFX Q(nullptr, AState);
  Q.ClearSQL(false);
  const std::string V = AValue ? "1" : "0";
  Q.SelectSQL().Add("UPDATE Customer ");
  Q.SelectSQL().Add("SET " + std::string(AColumn) + " = " + V);
  Q.SelectSQL().Add("WHERE CustomerNumber NOT IN (SELECT CustomerNumber FROM LOCKEDCUSTOMERS (NOLOCK)) ");
  Q.SelectSQL().Add("  AND CustomerNumber = " + std::to_string(ACustomerNumber) + " AND ISNULL(" +
                    std::string(AColumn) + ", 0) <> " + V);
  Q.CreateSQL();
  Q.ExecSQL(false, true);
}

} // namespace

void TCustomerFX::AlterAddressHidden(TDbState* AState, int ACustomerNumber, bool AValue) {
  AlterFlag(AState, ACustomerNumber, "AddressHidden", AValue);
}

void TCustomerFX::AlterGDPRMailBlocked(TDbState* AState, int ACustomerNumber, bool AValue) {
  AlterFlag(AState, ACustomerNumber, "GDPRMailBlocked", AValue);
}

void TCustomerFX::SelectContactPersonsHalvorn() {
  SelectSQL().AddStrings(
      {"/*TCustomerFX.SelectHalvorn*/ ",
       "SELECT C.EXTERNALID, C.FIRSTNAME, C.MIDDLENAME, C.LASTNAME, C.PHONENUMBER, M.MAILADDRESS, P.TEXT, ",
       "CASE WHEN ISNULL(C.MARKASDELETED, 0) = 0 THEN 'False' ELSE 'True' END AS Deleted ",
       "FROM CUSTOMER C (NOLOCK) LEFT JOIN MAILADDRESSES M (NOLOCK) ON M.CUSTOMERNUMBER = C.CUSTOMERNUMBER "
       "AND "
       "M.MAILADDRESSTYPE = 0",
       "                         LEFT JOIN POINTOFSALES P (NOLOCK) ON P.NUMBER = C.POINTOFSALENUMBER ",
       "WHERE C.CustomerTypeNumber = 8", "  AND ISNULL(C.EXTERNALID, '') <> ''"});
}

namespace {

constexpr int HalvornPhoneLength = 30;

// The names, the phone number and the point of sale of an imported contact person.
void SetHalvornValues(TCustomerAccess& P, std::string_view aFirstname, std::string_view aMiddlename,
                      std::string_view aLastname, std::string_view aPhoneNumber, std::string_view aPOS,
                      bool aUseDefaultPOS) {
  P.SetFIRSTNAME(aFirstname);
  P.SetMiddleName(aMiddlename);
  P.SetLASTNAME(aLastname);
  P.SetPHONENUMBER(LeftStr(aPhoneNumber, HalvornPhoneLength));
  const int POS = TPointOfSalesFX::GetNumberFromText(aPOS);
  if (POS >= 0)
    P.SetPointOfSaleNumber(POS);
  else if (aUseDefaultPOS)
    P.SetPointOfSaleNumber(THotelSetupTX::SettingInt(TSetting::hsDefaultPOS));
}

} // namespace

void TCustomerFX::HalvornInsert(std::string_view aExternalID, std::string_view aFirstname,
                                std::string_view aMiddlename, std::string_view aLastname,
                                std::string_view aPhoneNumber, std::string_view aPOS,
                                std::string_view /*aDeleted*/, bool aUseDefaultPOS) {
  Reset();
  Insert();
  TCustomerAccess& P = Properties();
  P.SetCustomerNumber(TIdentityFX::GetNext(TIdentityType::idtCustomer, 1, -1, -1, 0, nullptr));
  const std::string Today = FormatDateTime("yyyymmdd", THotelSetupTX::SystemDateGet());
  P.SetESTABLISHDATE(Today);
  P.SetArchiveDate(Today);
  P.SetCustomerTypeNumber(static_cast<int>(TChosenType::ctContactPerson));
  P.SetExternalID(aExternalID);
  SetHalvornValues(P, aFirstname, aMiddlename, aLastname, aPhoneNumber, aPOS, aUseDefaultPOS);
  ExecSQL(false, true);
}

void TCustomerFX::HalvornUpdate(std::string_view aExternalID, std::string_view aFirstname,
                                std::string_view aMiddlename, std::string_view aLastname,
                                std::string_view aPhoneNumber, std::string_view aPOS,
                                std::string_view aDeleted, bool aUseDefaultPOS) {
  Reset();
  // The identifier is the whole condition: an empty one would rewrite every customer that has none.
  if (aExternalID.empty()) return;
  TCustomerAccess& P = Properties();
  P.SetExternalID(aExternalID);
  Edit();
  SetHalvornValues(P, aFirstname, aMiddlename, aLastname, aPhoneNumber, aPOS, aUseDefaultPOS);
  if (SameText(aDeleted, "True")) P.SetMARKASDELETED(1);
  ExecSQL(false, true);
}

void TCustomerFX::CopyAllotments(TDbState* AState, int ABaseCustomer, int ATargetCustomer, int AHotelNumber) {
  TExtStoredProc P(nullptr, "CopyAllotments", AState, false);
  P.AddParam("BaseCustomer", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(ABaseCustomer);
  P.AddParam("TargetCustomer", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(ATargetCustomer);
  P.AddParam("HotelNumber", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(AHotelNumber);
  P.ExecProc();
}

void TCustomerFX::CopyAttachments(TDbState* AState, int ABaseCustomer, int ATargetCustomer) {
  TExtStoredProc P(nullptr, "CopyCustomerAttachments", AState, false);
  P.AddParam("FromCustomerNumber", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(ABaseCustomer);
  P.AddParam("ToCustomerNumber", TFieldType::ftInteger, TParamType::ptInput).Value = Variant(ATargetCustomer);
  P.ExecProc();
}

namespace {

// Runs a deletion procedure and reads its one result row. The procedure object writes the call; it is
// opened as a query because its result row is the answer.
TDeleteInfo RunDeletion(TDbState* AState, TExtStoredProc& AProc) {
  TBaseQuery Q(nullptr, AState);
  Q.SQL().SetText(AProc.CallSQL());
  for (const TProcParam& P : AProc.Params()) Q.ParamByName(P.Name) = P.Value;
  Q.Open();
  TDeleteInfo Info;
  if (!Q.IsEmpty()) {
    Info.Deleted = Q.FieldByName("Deleted").AsInteger();
    Info.TotalRowsAffected = Q.FieldByName("TotalRowsAffected").AsInteger();
    Info.TimeSpent = Q.FieldByName("TimeSpent").AsDateTime();
  }
  return Info;
}

} // namespace

TDeleteInfo TCustomerFX::DeleteOldCustomers(TDbState* AState, TProgramPart ADeletedBy) {
  TExtStoredProc P(nullptr, "DeleteOldCustomers", AState, false);
  P.AddParam("DeletedFrom", TFieldType::ftInteger, TParamType::ptInput).Value =
      Variant(static_cast<int>(Ord(ADeletedBy)));
  return RunDeletion(AState, P);
}

TDeleteInfo TCustomerFX::DeleteInvalidCustomers(TDbState* AState) {
  const bool Own = AState == nullptr;
  TDbState* State = Own ? TXState::Get("TCustomerFX.DeleteInvalidCustomers", nullptr, true) : AState;
  TDeleteInfo Info;
  bool Done = false;
  try {
    if (TStoredProcCL::StoredProcExists(State, "DeleteInvalidCustomers")) {
      TExtStoredProc P(nullptr, "DeleteInvalidCustomers", State, false);
      Info = RunDeletion(State, P);
      Done = true;
    }
  } catch (...) {
    if (Own) TXState::Drop(State, false);
    throw;
  }
  if (Own) TXState::Drop(State, Done);
  return Info;
}

bool TCustomerFX::BlockDeletion(int AHotelNumber) {
  TCustomerFX Q(nullptr);
  Q.SelectSQL().AddStrings({"SELECT COUNT (*) RESCOUNT ",
                            "FROM RESERVATIONMAIN (NOLOCK) JOIN RESERVATIONS (NOLOCK) ",
                            "  ON RESERVATIONS.REFERENCENUMBER = RESERVATIONMAIN.REFERENCENUMBER "});
  Q.SelectSQL().Add("    AND RESERVATIONS.ARRIVALDATE >=  '" +
                    FormatDateTime("yyyymmdd", THotelSetupTX::SystemDateGet()) + "'");
  Q.SelectSQL().Add("WHERE STATUS <= 5 AND ISNULL(HOTELNUMBER, -1) = " + std::to_string(AHotelNumber));
  Q.Open();
  return Q.FieldByName("RESCOUNT").AsInteger() > 0;
}

bool TCustomerFX::AllowChangeOfStatus(int ANumber, bool AIsMasterLogin) {
  TCustomerFX Q(nullptr);
  Q.Properties().SetCustomerNumber(ANumber);
  Q.Open();
  if (Q.IsEmpty()) return false;
  if (Q.Properties().GetCustomerTypeNumber() != static_cast<int>(Ord(TChosenType::ctSalesChannel)))
    return true;
  return AIsMasterLogin && !Q.Properties().GetLocalHotel() && !BlockDeletion(Q.Properties().GetHotelNumber());
}

} // namespace kalvero
