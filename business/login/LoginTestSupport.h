// The sign-in road's fixture: a SQLite product database with a hotel, its automatic-charge department, the
// system user SYSTEM and the ordinary user ANNA, the business date, a fresh login service and notification
// bus per test, and a subscriber that records what the service announces.
#pragma once

#include "business/departments/CurrentModuleCL.h"
#include "business/login/LoginSMX.h"
#include "business/notify/NotificationSMX.h"
#include "business/querytools/ProductDbTest.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupMX.h"
#include "core/StringCL.h"
#include "platform/rtl/DateUtils.h"

#include <string>
#include <vector>

namespace kalvero::testing {

// Builds a small product database and the services around it before each test, and takes them down
// afterwards. SetUp first fixes what would differ between machines and runs, such as process id
// and computer name, then writes the rows and last subscribes the recorder to the bus. The helpers
// write rows straight to the tables, so a test can shape its data without going through the login
// service. The bus gets a bare pointer to a recorder the fixture owns, so TearDown finalizes the
// bus while that recorder still exists.
class TRecordingSubscriber : public TObject, public INotifySubscriber {
public:
  TNotificationSet GetNotifyEvents() override { return FEvents; }
  void SetNotifyEvents(TNotificationSet AEvents) override { FEvents = AEvents; }
  void NotifyHandler(TObject*, TNotificationType NotifyEvent, void*,
                     TNotificationResult& ProcessResult) override {
    // Recorded before the throw, so a call that fails still shows in Got. With both flags set the
    // throw wins and ProcessResult stays as it was passed in.
    Got.push_back(NotifyEvent);
    if (Raise) throw Exception("subscriber failed");
    if (Process) ProcessResult = TNotificationResult::nrProcessed;
  }
  std::vector<TNotificationType> Got;
  bool Process = false;
  bool Raise = false;

private:
  TNotificationSet FEvents;
};

// Walks the ordinals from 0 to TNotificationTypeCount - 1, which covers the whole enum as long as
// its values run without gaps.
inline TNotificationSet AllNotifications() {
  TNotificationSet S;
  for (std::size_t I = 0; I < TNotificationTypeCount; ++I) S.Include(static_cast<TNotificationType>(I));
  return S;
}

class LoginRoadTest : public ProductDbTest {
protected:
  void SetUp() override {
    ProductDbTest::SetUp();
    HotelSetupKL::Initialization();
    // Setting changes rows directly in the table, which a cached value would not reflect.
    THotelSetupMX::SetCacheActive(false);
    NotificationSMX::Initialization();
    LoginSMX::Initialization();
    // A fixed id and name let tests compare exact rows; the apostrophe would end an SQL literal
    // early if a statement did not escape it.
    TLoginSMX::SetProcessIdentity(TLoginSMX::TProcessIdentity{4242, "WS'01"});
    TCurrentModuleCL::SetProgramPart(TProgramPart::ppSelector);
    Add("Customer", {{"CustomerNumber", Variant(1001)},
                     {"CustomerTypeNumber", Variant(7)},
                     {"HotelNumber", Variant(1)},
                     {"LocalHotel", Variant(1)},
                     {"LASTNAME", Variant("Hotel One")},
                     {"CountryNumber", Variant(45)},
                     {"MARKASDELETED", Variant(0)}});
    Add("Departments", {{"PK_Department", Variant(5)},
                        {"DepartmentNumber", Variant("1")},
                        {"Name", Variant("Reception")},
                        {"HotelNumber", Variant(1)},
                        {"Autocharge", Variant(1)},
                        {"MarkAsDeleted", Variant(0)}});
    AddUser(2, "SYSTEM", "sys-pw", 2, 2);
    AddUser(12, "ANNA", "anna-pw", 1, 4);
    Link(2, 5);
    Link(12, 5);
    Setting("CentralBookingType", "0");
    Setting("CountryCode", "45");
    Add("System", {{"Number", Variant(1)}, {"SystemDate", Variant("20240601")}});
    Subscriber = std::make_unique<TRecordingSubscriber>();
    NotificationSMX::Notifier().Add(Subscriber.get(), AllNotifications());
  }
  // The services end first and the database last. The identity, program part and cache switch are
  // process-wide, so left alone they would leak into the next test.
  void TearDown() override {
    LoginSMX::Finalization();
    NotificationSMX::Finalization();
    TLoginSMX::SetProcessIdentity(std::nullopt);
    TCurrentModuleCL::SetProgramPart(std::nullopt);
    THotelSetupMX::SetCacheActive(true);
    ProductDbTest::TearDown();
  }
  // The password goes in as a hash in PasswordHash, not as text. The names derive from the code,
  // so ANNA becomes FirstANNA LastANNA.
  void AddUser(int AId, const std::string& ACode, const std::string& APassword, int AType, int AGroup) {
    Add("Personel", {{"UserIDNumber", Variant(AId)},
                     {"UserIDCode", Variant(ACode)},
                     {"PasswordHash", Variant(TString::MakePasswordHash(APassword))},
                     {"PASSWD", Variant("")},
                     {"UserTypeNumber", Variant(AType)},
                     {"UserGroup", Variant(AGroup)},
                     {"ActivePerson", Variant(1)},
                     {"MarkAsDeleted", Variant(0)},
                     {"FirstName", Variant("First" + ACode)},
                     {"LastName", Variant("Last" + ACode)},
                     {"LanguageIDPrefered", Variant(9)},
                     {"DateOfPassword", Variant::FromDateTime(EncodeDate(2024, 3, 1))},
                     {"PasswordExpireAfter", Variant(0)}});
  }
  // ADepartment is the key PK_Department (5 above), not the DepartmentNumber ("1").
  void Link(int AUser, int ADepartment) {
    Add("PersonelDepartmentsXtab",
        {{"UserIDNumber", Variant(AUser)}, {"FK_Department", Variant(ADepartment)}});
  }
  // The old row goes first, so a key set twice in one test still has one row holding the latest
  // value.
  void Setting(const std::string& AKey, const std::string& AValue) {
    Db.ExecuteNative("DELETE FROM HotelSetup WHERE SearchKey = '" + AKey + "'");
    Add("HotelSetup", {{"SearchKey", Variant(AKey)}, {"KeyValue", Variant(AValue)}});
  }
  void Configure(const std::string& ALines) {
    WriteText(Dir.Path() / "kalvero.conf", "[Installation]\n" + ALines);
  }
  // Reads the first column of the first row, so the query must return at least one row, as SELECT
  // COUNT(*) does.
  int Count(const std::string& ASql) { return Rows(ASql).front().front().AsInteger(); }

  TLoginSMX& Service() { return LoginSMX::Login(); }
  std::unique_ptr<TRecordingSubscriber> Subscriber;
};

} // namespace kalvero::testing
