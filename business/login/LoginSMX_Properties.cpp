// The login service's properties derived from the department, terminal, cash-box and staff lists.
#include "business/cashbox/CashBoxFX.h"
#include "business/departments/DepartmentFX.h"
#include "business/login/LoginSMX.h"
#include "business/settings/HotelSetupTX.h"
#include "business/staff/PersonnelFX.h"
#include "business/terminals/TerminalFX.h"
#include "core/DateTimeKL.h"
#include "core/FileLog.h"
#include "core/StringCL.h"
#include "core/TranslationTL.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

#include <memory>

namespace kalvero {

namespace {

// Answers questions about the current login's department, terminal, cash box and staff row by
// looking up the keys held in FLoginInfo. Department moves the one shared department list to the
// login's row, and the department flags are read through it. GetCashBox asks the terminal's links
// first and then the user's; its two queries stay in file-level pointers, which CashBoxCD hands
// out and FreeCashBoxLinks releases. A reference or pointer returned here therefore shows a shared
// position that a later call can move or free.
constexpr TResStringRec SSystemInfo{24300, "%0:s %1:s kl. %2:s"};

// The link queries of GetCashBox, kept between calls; freed at the unit's end.
std::unique_ptr<TCashboxTerminalXTabFX> FTerminalCashBox;
// Null after a search that found no link for the user, which is how CashBoxCD knows to fall back
// to the terminal's query.
std::unique_ptr<TCashBoxPersonelXTabFX> FUserCashBox;

// One row gives its cash box, several give -1.
int SingleCashBox(TBasicClient& AClient, std::string_view AColumn) {
  return AClient.RecordCount() == 1 ? AClient.FieldByName(AColumn).AsInteger() : -1;
}

} // namespace

namespace LoginSMXDetail {
// Client pointers obtained from CashBoxCD are invalid after this; the next GetCashBox builds the
// queries again.
void FreeCashBoxLinks() {
  FTerminalCashBox.reset();
  FUserCashBox.reset();
}
} // namespace LoginSMXDetail

// Searches only when the shared list stands on another department, so repeated flag reads cost one
// comparison.
TDepartmentFX& TLoginSMX::Department() {
  TDepartmentFX& D = TDepartmentFX::Shared();
  if (D.Properties().GetPK_Department() != FLoginInfo.DepartmentId())
    D.FindPKDepartmentNumber(FLoginInfo.DepartmentId());
  return D;
}

// Returns the same shared object as Department, moved to the previous login's row. Copy the values
// of one before calling the other, or both references show the row found last.
TDepartmentFX& TLoginSMX::DepartmentOld() {
  TDepartmentFX& D = TDepartmentFX::Shared();
  const int Old = FLoginInfo.Old()->DepartmentId();
  if (D.Properties().GetPK_Department() != Old) D.FindPKDepartmentNumber(Old);
  return D;
}

std::string TLoginSMX::DepartmentName() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  // The name is copied out, so it stays right when the shared list moves on.
  std::string Name = Department().Properties().GetName();
  CheckSignedIn("Trying to read department name while not logged in.");
  return Name;
}

std::string TLoginSMX::DepartmentNumber() {
  return Department().Properties().GetDepartmentNumber();
}

std::string TLoginSMX::CashBoxName() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  const int Desk = FLoginInfo.CashDeskId();
  // No desk chosen gives an empty name before the signed-in check is reached.
  if (Desk < 0) return {};
  TBasicClient& C = TCashBoxFX::Shared().GetClient();
  C.First();
  // A desk number without a row in the list also gives an empty name.
  std::string Name = C.Locate(TCashBoxDef::PK_CashBox, Variant(Desk))
                         ? C.FieldByName(TCashBoxDef::Name).AsString()
                         : std::string();
  CheckSignedIn("TLoginSMX.GetCashDeskName: Trying to read CashDesk name while not logged in.");
  return Name;
}

bool TLoginSMX::LoginByPin() {
  return Department().LoginByPin();
}

bool TLoginSMX::ForceUponOperator() {
  return Department().ForceUponOperator();
}

bool TLoginSMX::UseOneClickPosting() {
  return Department().OneClickPosting();
}

bool TLoginSMX::QuickLogin() {
  // The department answers separately for tablets and other terminals, so the kind of terminal is
  // settled first here and in the two methods below.
  const bool Tablet = TerminalIsTablet();
  return Department().QuickLogin(Tablet);
}

bool TLoginSMX::QuickUserChange() {
  const bool Tablet = TerminalIsTablet();
  return Department().QuickUserChange(Tablet);
}

bool TLoginSMX::QuickUserChangeSelector() {
  const bool Tablet = TerminalIsTablet();
  return Department().QuickUserChangeSelector(Tablet);
}

bool TLoginSMX::TerminalIsTablet() {
  return TTerminalFX::Shared().IsTablet(FLoginInfo.Terminal());
}

bool TLoginSMX::NoteOnFolioOpen() {
  TDepartmentFX& D = Department();
  const TBasicClient* C = D.OpenClient();
  // True is the default when the list has no open client or lacks the column; the stored value is
  // read only when the column is there.
  if (C == nullptr || C->FindField(TDepartmentsDef::NoteOnFolioOpen) == nullptr) return true;
  return D.Properties().GetNoteOnFolioOpen();
}

bool TLoginSMX::EnableTimeRegistration() {
  // A master login gets no time registration, and neither does a service whose staff list has not
  // been made. Otherwise the flag comes from the row the staff list stands on, with no search for
  // the user here.
  if (FLoginInfo.IsMasterLogin() || FPersonnel == nullptr) return false;
  TBasicClient* C = FPersonnel->OpenClient();
  return C != nullptr && C->FieldByName(TPersonelDef::EnableTimeRegistration).AsBoolean();
}

bool TLoginSMX::GetOneClickPaymentOverride(bool AMultiple) {
  // One-click payment holds for a single payment; with AMultiple set the answer is false whatever
  // the department says.
  return Department().Properties().GetOneClickPayment() && !AMultiple;
}

// Returns the one linked cash box, or -1 when there is none or the choice is open. Links of the
// terminal at this hotel take precedence over links of the user in this department.
int TLoginSMX::GetCashBox() {
  TTerminalFX& Terminals = TTerminalFX::Shared();
  // An unknown terminal ends the search at once; the user's links are not tried.
  if (!Terminals.FindName(FLoginInfo.Terminal())) return -1;
  const int TerminalNumber = Terminals.Properties().GetTerminalNumber();

  if (!FTerminalCashBox) {
    FTerminalCashBox = std::make_unique<TCashboxTerminalXTabFX>(nullptr);
    FTerminalCashBox->SelectWithCashboxInfo();
  }
  TCashboxTerminalXTabFX& T = *FTerminalCashBox;
  TBasicClient& TC = T.GetClient();
  // The query is kept between calls, so it is closed before it gets new parameters; rows still
  // open would belong to the earlier terminal or hotel.
  TC.Close();
  if (!T.Prepared()) T.Prepare();
  T.ParamByName("FkTerminal") = Variant(TerminalNumber);
  T.ParamByName("FK_CustomerHotel") = Variant(FLoginInfo.HotelId());
  TC.Tag = FLoginInfo.HotelId();
  TC.Open();
  // Any terminal link settles the matter. With two linked boxes the answer is -1, and the user's
  // links are not consulted to choose between them.
  if (Terminals.FindName(FLoginInfo.Terminal()) && !TC.IsEmpty())
    return SingleCashBox(TC, TCashBoxTerminalXTabDef::FkCashBox);

  if (!FUserCashBox) {
    FUserCashBox = std::make_unique<TCashBoxPersonelXTabFX>(nullptr);
    FUserCashBox->SelectWithCashboxInfo();
    FUserCashBox->SetAsInteger(TCashBoxPersonelXTabDef::FK_Personel, FLoginInfo.UserId());
    FUserCashBox->SetAsInteger(TCashBoxDef::FK_Department, FLoginInfo.DepartmentId());
    FUserCashBox->Prepare();
  }
  TCashBoxPersonelXTabFX& U = *FUserCashBox;
  TBasicClient& UC = U.GetClient();
  UC.Close();
  // Set on every call, because a kept query still carries the user and department of the call
  // before.
  U.SetAsInteger(TCashBoxPersonelXTabDef::FK_Personel, FLoginInfo.UserId());
  U.SetAsInteger(TCashBoxDef::FK_Department, FLoginInfo.DepartmentId());
  UC.Open();
  if (!UC.IsEmpty()) return SingleCashBox(UC, TCashBoxPersonelXTabDef::FK_CashBox);
  // Dropping the empty query makes CashBoxCD return the terminal's client instead of this one.
  FUserCashBox.reset();
  return -1;
}

// Runs the search only when neither query exists; otherwise it returns the rows of an earlier
// search. The client stays owned here. Null remains possible when the terminal is unknown, since
// GetCashBox then stops before making a query.
TBasicClient* TLoginSMX::CashBoxCD() {
  if (!FTerminalCashBox && !FUserCashBox) GetCashBox();
  if (FUserCashBox) return &FUserCashBox->GetClient();
  if (FTerminalCashBox) return &FTerminalCashBox->GetClient();
  return nullptr;
}

std::string TLoginSMX::GetUserNameFromPassword(TSelectorAreaFunctions /*AModule*/,
                                               std::string_view AUserIDCode, std::string_view APassword,
                                               int APK_Department, int /*AHotelNumber*/) {
  // An empty password would name every user whose password was never set.
  if (APassword.empty()) return {};
  // The rows are compared here rather than through a filter text: the password never becomes part of an
  // expression, and a stored hash typed in matches nothing (VerifyStoredPassword).
  TBasicClient& C = Staff().GetClient();
  std::string Found;
  std::string Named;
  int Count = 0;
  for (C.First(); !C.Eof(); C.Next()) {
    // The cheap key comparison comes first, so that passwords are verified only for rows of the
    // asked department.
    if (C.FieldByName("PK_Department").AsInteger() != APK_Department) continue;
    if (!TString::VerifyStoredPassword(C.FieldByName(TPersonelDef::PasswordHash).AsString(), APassword))
      continue;
    ++Count;
    const std::string Code = C.FieldByName(TPersonelDef::UserIDCode).AsString();
    if (Found.empty()) Found = Code;
    if (Named.empty() && SameText(Code, AUserIDCode)) Named = Code;
  }
  // A password that fits two rows of the department identifies nobody, so only a single match
  // gives a name.
  if (Count != 1) return {};
  return Named.empty() ? Found : Named;
}

std::string TLoginSMX::GetSystemInfoText() {
  std::string Name;
  // Works without a service too: the name is then empty and the dates are still shown.
  if (TLoginSMX* S = LoginSMX::LoginAssigned()) {
    Name = S->UserName();
    if (S->SignedIn()) {
      const TUserType Type = S->FLoginInfo.UserType();
      // The two automatic users appear under the names configured for them rather than their login
      // names.
      if (Type == TUserType::utAutoDay) Name = THotelSetupTX::Setting(TSetting::hsReportAutomationUserName2);
      if (Type == TUserType::utAutoNight)
        Name = THotelSetupTX::Setting(TSetting::hsReportAutomationUserName1);
    }
  }
  // The date is the hotel's system date while the time comes from the clock, so around midnight
  // the two need not belong to the same day.
  return Format(LoadResString(&SSystemInfo),
                {Name, FormatDateTime(ZUScrDateFormat, THotelSetupTX::SystemDateGet()),
                 FormatDateTime(ZUTimeFormat, Now())});
}

void TLoginSMX::SetWifiPinpadIsAvailable(bool Value) {
  // Logged before the assignment, while the field still holds the old value; without a log the
  // value is simply set.
  if (Log)
    Log->Add(TLogEntryType::letInfo, std::string(ClassName()) + ".SetWifiPinpadIsAvailable Value", "Old;New",
             {TVarRec(FWifiPinpadIsAvailable), TVarRec(Value)}, TParamPrintStyle::ppsBasic);
  FWifiPinpadIsAvailable = Value;
}

} // namespace kalvero
