// The sign-ins from start parameters and login cards, and the start parameters of another module.
#include "business/access_rights/PersonelAccessFX.h"
#include "business/cards/CardFX.h"
#include "business/departments/CurrentModuleCL.h"
#include "business/login/LoginSMX.h"
#include "business/staff/PersonelKL.h"
#include "platform/os/Process.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace kalvero {

namespace {

// Turns start parameters and login cards into a sign-in. The program's arguments are read once
// into a kept list, where a descriptor switch is replaced by the lines read from that descriptor.
// ExtractCommandLineParams parses the list into a login record, LoginViaParams fills its gaps from
// FLoginInfo and calls Login, and LoginViaCard goes to DoLogin with the user its card names.
// BuildParamList writes the switch format that the extraction reads, so the two must change
// together.
constexpr std::string_view ParamsFdSwitch = "/PARAMSFD:";

// Everything on the descriptor until its writer closes it.
std::string ReadAll(int AFd) {
  std::string Text;
  char Buffer[4096];
  for (;;) {
    const ssize_t N = ::read(AFd, Buffer, sizeof Buffer);
    // A count above zero is one chunk of a possibly longer text, so the loop reads on; zero means
    // the writer has closed its end.
    if (N > 0) {
      Text.append(Buffer, static_cast<std::size_t>(N));
      continue;
    }
    // A signal can interrupt the read before any data arrives; without the retry the text would be
    // cut short. Any other error ends the loop, and what was read so far is returned.
    if (N < 0 && errno == EINTR) continue;
    break;
  }
  ::close(AFd);
  return Text;
}

// Read in the user's date and time format; a text that is no date raises the conversion error.
TDateTime ParseRunScheduled(std::string_view AValue) {
  TDateTime Result = 0;
  if (!TryStrToDateTime(AValue, Result))
    throw EConvertError("'" + std::string(AValue) + "' is not a valid date and time");
  return Result;
}

std::string_view ParamName(TCommandLineParam AParam) {
  return PersonelKL::CommandLineParamText[AParam];
}

} // namespace

const std::vector<std::string>& TLoginSMX::AppParamList() {
  // The descriptor can be drained only once, since ReadAll closes it. The flag rather than the
  // list's size marks the work as done, because a start without parameters leaves the list empty
  // for good.
  if (FAppParamListRead) return FAppParamList;
  FAppParamListRead = true;
  for (int I = 1; I <= os::ParamCount(); ++I) {
    const std::string Arg = os::ParamStr(I);
    // Only the copy is put in upper case for the comparison, so the switch may be typed in either
    // case while the kept arguments stay as given.
    if (UpperCase(Arg).starts_with(ParamsFdSwitch)) {
      // The launcher's start parameters, one per line, on the named descriptor.
      const int Fd = StrToIntDef(Arg.substr(ParamsFdSwitch.size()), -1);
      // A number that is missing, unreadable or negative drops the switch; in no case does the
      // switch itself enter the list.
      if (Fd < 0) continue;
      const std::string Text = ReadAll(Fd);
      for (std::size_t Pos = 0; Pos < Text.size();) {
        std::size_t End = Text.find('\n', Pos);
        // The last line may lack its line feed. For "a\nb" the second search finds nothing, End
        // becomes 3, and Pos = 4 then ends the loop.
        if (End == std::string::npos) End = Text.size();
        std::string Line = Text.substr(Pos, End - Pos);
        // Lines ending in CR LF lose the CR too, which would otherwise become the last character
        // of a value such as the password.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        if (!Line.empty()) FAppParamList.push_back(std::move(Line));
        Pos = End + 1;
      }
      continue;
    }
    FAppParamList.push_back(Arg);
  }
  return FAppParamList;
}

// Only the first parameter decides. An empty list, or a first parameter of blanks, counts as the
// new format, so a start without parameters still gets through LoginViaParams.
bool TLoginSMX::NewLoginParameterFormat() {
  const std::vector<std::string>& Params = LoginSMX::Login().AppParamList();
  const std::string First = Params.empty() ? std::string() : Trim(Params.front());
  return First.empty() || First[0] == '/' || First[0] == '-';
}

bool TLoginSMX::ExtractCommandLineParams(TLoginInfo& LoginInfo) {
  return ExtractCommandLineParams(LoginSMX::Login().AppParamList(), LoginInfo);
}

// Switch holds the lead character in use, "/" or "-", and follows the arguments when they change
// it. The result speaks for the last argument alone: "abc" before "/User:ANNA" gives true, after
// it false.
bool TLoginSMX::ExtractCommandLineParams(const std::vector<std::string>& AParams, TLoginInfo& LoginInfo) {
  // Whatever the caller had preset is cleared here, also for parameters that do not occur in the
  // list.
  LoginInfo = TLoginInfo{};
  bool Result = true;
  std::string Switch;
  for (const std::string& Arg : AParams) {
    if (!Switch.empty() && Arg.starts_with(Switch)) {
      Result = true;
    } else if (!Arg.empty() && (Arg[0] == '/' || Arg[0] == '-')) {
      Switch = Arg.substr(0, 1);
      Result = true;
    } else {
      // This text is longer than a lead character, so the next proper switch normally fails the
      // first test and sets Switch anew in the second.
      Switch = Arg.substr(0, 1) + "(/,-)";
      Result = false;
      continue;
    }
    const std::string Upper = UpperCase(Arg);
    std::optional<TCommandLineParam> Param;
    // The first name in enum order that begins the argument wins, whatever its case. Nothing
    // checks where the name ends, so if one name began another, their order would decide.
    for (std::size_t I = 0; I < TCommandLineParamCount && !Param; ++I) {
      const auto P = static_cast<TCommandLineParam>(I);
      if (Upper.starts_with(UpperCase(Switch + std::string(ParamName(P))))) Param = P;
    }
    if (!Param) continue;
    using enum TCommandLineParam;
    if (*Param == clpHelp) continue;
    if (*Param == clpNoPic) {
      LoginInfo.NoPicture = true;
      continue;
    }
    if (*Param == clpWebUpdate) {
      LoginInfo.Webupdate = true;
      continue;
    }
    // The 1 skips the colon. For "/User:ANNA" Start is 1 + 4 + 1 = 6 and the value "ANNA";
    // "/UserX:abc" also matches User, and its value is ":abc".
    const std::size_t Start = Switch.size() + ParamName(*Param).size() + 1;
    const std::string Value = Start < Arg.size() ? Arg.substr(Start) : std::string();
    if (Value.empty()) continue;
    switch (*Param) {
    case clpUser:
      LoginInfo.UserLogin = UpperCase(Value);
      break;
    case clpPassword:
      LoginInfo.UserPassword = Value;
      break;
    case clpDepartment:
      if (const int N = StrToIntDef(Value, 0); N > 0) LoginInfo.DepartmentId = N;
      break;
    case clpHotel:
      // Hotel 0 is accepted, unlike department and project 0, so the default for unreadable text
      // has to be -1 here.
      if (const int N = StrToIntDef(Value, -1); N > -1) LoginInfo.HotelNumber = N;
      break;
    case clpTerminal:
      LoginInfo.Terminal = UpperCase(Value);
      break;
    case clpRunScheduled:
      // Blanks alone mean no scheduled time. Other text that is no date raises EConvertError out
      // of the extraction, and the parameters after it are not read.
      LoginInfo.RunScheduled = Trim(Value).empty() ? 0 : ParseRunScheduled(Value);
      break;
    case clpProject:
      if (const int N = StrToIntDef(Value, 0); N > 0) LoginInfo.ProjectID = N;
      break;
    default:
      break;
    }
  }
  return Result;
}

std::string TLoginSMX::BuildParamList(std::string_view AUser, std::string_view APassword, int APK_Department,
                                      int AHotelNumber, std::string_view ATerminal, int AProjectID) {
  using enum TCommandLineParam;
  auto Part = [](TCommandLineParam P, std::string_view AValue) {
    return "/" + std::string(ParamName(P)) + ":" + std::string(AValue);
  };
  std::string Result = Part(clpUser, AUser) + " " + Part(clpPassword, APassword) + " " +
                       Part(clpDepartment, std::to_string(APK_Department)) + " " +
                       Part(clpHotel, std::to_string(AHotelNumber)) + " " +
                       Part(clpProject, std::to_string(AProjectID));
  // The terminal is the one optional part; left out, it keeps the receiver's terminal unchanged,
  // as LoginViaParams sets only a non-empty one.
  if (!ATerminal.empty()) Result += " " + Part(clpTerminal, ATerminal);
  return Result;
}

TSelectorAreaFunctions TLoginSMX::ProgramPartToSelectorArea(TProgramPart AModule) {
  // The night audit's stub opens the night audit, as the night audit itself does.
  if (AModule == TProgramPart::ppNightAuditStub) return TSelectorAreaFunctions::afExecNightAudit;
  return TPersonelAccessFX::ProgramPartToSelectorArea(AModule);
}

TLoginError TLoginSMX::LoginViaParams(TSelectorAreaFunctions AModule) {
  TLoginInfo Info;
  if (!NewLoginParameterFormat()) return TLoginError::erUnspecifiedError;
  Info.HotelNumber = -1;
  // An error while reading the parameters is held back: Login still runs with what was gathered up
  // to then, and the error is raised afterwards. If Login itself throws, its exception is the one
  // the caller sees.
  std::exception_ptr Failure;
  try {
    ExtractCommandLineParams(Info);
    if (Info.DepartmentId == 0 || Info.HotelNumber == -1) LoadLastLoginInfo();
    // Kept before the fallback below, so it holds the department the parameters named, or 0 when
    // they named none.
    FDepartmentIDForLogin = Info.DepartmentId;
    if (!Info.Terminal.empty()) FLoginInfo.SetTerminal(Info.Terminal);
    FLoginInfo.SetNoPicture(Info.NoPicture);
    FLoginInfo.SetWebupdate(Info.Webupdate);
    if (Info.UserLogin.empty()) Info.UserLogin = FLoginInfo.UserLogin();
    if (Info.UserPassword.empty()) Info.UserPassword = FLoginInfo.UserPassword();
    if (Info.DepartmentId == 0) Info.DepartmentId = FLoginInfo.DepartmentId();
    if (Info.HotelNumber < 0) Info.HotelNumber = FLoginInfo.HotelNumber();
  } catch (...) {
    Failure = std::current_exception();
  }
  // Confirmation is asked for only on a start without any parameters, and not in the cashier
  // module.
  const bool Confirm = AppParamList().empty() && TCurrentModuleCL::ProgramPart() != TProgramPart::ppCashier;
  const TLoginError Result = Login(AModule, Info.UserLogin, Info.UserPassword, Info.DepartmentId,
                                   Info.HotelNumber, Info.ProjectID, Confirm);
  if (Failure) std::rethrow_exception(Failure);
  return Result;
}

TLoginError TLoginSMX::LoginViaCard(TSelectorAreaFunctions AModule, std::string_view ALoginCardCode) {
  int Department = -1;
  int Hotel = -1;
  // PK_Department and HotelNumber refuse while nobody is signed in, so the place of the last login
  // is used then. The name and password that come with it are ignored: the card decides who signs
  // in.
  if (SignedIn()) {
    Department = PK_Department();
    Hotel = HotelNumber();
  } else {
    std::string Password, Name;
    GetLastLoginInfo(Password, Name, Department, Hotel);
  }
  int Card = 0;
  std::string UserName, StoredPassword;
  // An unknown card and a card that yields no login user give the same answer, and DoLogin is not
  // reached.
  if (!TCardFX::CardExist(ALoginCardCode, Card) ||
      !TPersonnelCardXTabFX::GetUserInfoFromCard(Card, TCardType::ctLogin, UserName, StoredPassword))
    return TLoginError::erInvalidLogin;
  // The card stands for the password: the row it names is trusted, its stored value never compared.
  return DoLogin(AModule, UserName, StoredPassword, Department, Hotel, 0, false, TCredential::TrustedRow);
}

} // namespace kalvero
