#include "business/login/LoginCrashReport.h"

#include "business/crash/MadExceptDebugHandler.h"
#include "business/hotels/HotelSMX.h"
#include "business/login/LoginSMX.h"

namespace kalvero {

namespace {

// Asks the service each time: it is made on first use and freed at the unit's end, so no reference to it is
// kept here. Nobody counts as signed in while there is no service.
class TLoginCrashReport final : public ICrashReportLogin {
public:
  bool LoggedIn() override {
    TLoginSMX* S = LoginSMX::LoginAssigned();
    return S != nullptr && S->SignedIn();
  }
  std::string HotelName() override { return THotelSMX::HotelName(Service().HotelNumber(), true); }
  std::string UserName() override { return Service().UserName(); }
  std::string FullName() override { return Service().FullName(); }
  std::string Terminal() override { return Service().Terminal(); }

private:
  static TLoginSMX& Service() { return LoginSMX::Login(); }
};

TLoginCrashReport& Instance() {
  static TLoginCrashReport Login;
  return Login;
}

} // namespace

void LoginCrashReport::Register() {
  CrashReportLogin::Register(&Instance());
}

void LoginCrashReport::Unregister() {
  if (CrashReportLogin::Get() == &Instance()) CrashReportLogin::Register(nullptr);
}

} // namespace kalvero
