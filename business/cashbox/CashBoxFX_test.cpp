/*
 * Checks the cash box, journal and terminal classes in two ways. Tests on CashBoxTest write rows
 * into a table database, call the class under test and read the tables back. Tests on
 * RecordedSqlTest compare the SQL text that was built or sent, which suits the journal because it
 * needs functions of the SQL Server. Writing tests take a unit of work from TXState, pass it to
 * the calls and drop it before they check the stored result. Two small helpers split a statement
 * into lines and count equal lines, so the expected counts follow from the branches of the
 * journal.
 */
#include "business/cashbox/CashBoxFX.h"
#include "business/departments/BusinessTestSupport.h"
#include "business/settings/HotelSetupKL.h"
#include "business/settings/HotelSetupTX.h"
#include "business/terminals/TerminalFX.h"
#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using testing::RecordedSqlTest;
using testing::TablesDbTest;

class CashBoxTest : public TablesDbTest {
protected:
  // The order matters: the base fixture comes first because the tables are opened on its database,
  // and the System row must exist before SystemDateReload, which gives the tests the business date
  // 2018-06-12. Finalization runs before and after each test so that cash box lookups kept by one
  // test do not answer in the next.
  void SetUp() override {
    TablesDbTest::SetUp();
    HotelSetupKL::Initialization();
    CashBoxFX::Finalization();
    OpenProductDb(
        {"CashBox", "CashBoxPersonelXTab", "CashBoxTerminalXTab", "Terminals", "Customer", "System"});
    Add("System", {{"Number", Variant(1)}, {"SystemDate", Variant("20180612")}});
    THotelSetupTX::SystemDateReload();
  }
  void TearDown() override {
    CashBoxFX::Finalization();
    TablesDbTest::TearDown();
  }
  // Adds a cash box with an amount of 10 and returns its key. OpenCount and MarkAsDeleted are left
  // unset, so a new box counts as active and has never been opened.
  int Box(const char* AName, const Variant& AMarking, int AHotel = 1001, int ADepartment = 1) {
    return static_cast<int>(Add("CashBox", {{"Name", Variant(AName)},
                                            {"CashRegisterMarking", AMarking},
                                            {"FK_CustomerHotel", Variant(AHotel)},
                                            {"FK_Department", Variant(ADepartment)},
                                            {"Amount", Variant(Currency::FromInt(10))}}));
  }
};

TEST_F(CashBoxTest, SharedLookupsAndTheSystemCashBox) {
  const int Till = Box("Till 1", Variant("M-1"));
  EXPECT_EQ(TCashBoxFX::GetIdByMarking("M-1"), Till);
  // An unknown marking is no error: the key lookup answers 0 and the name lookup an empty text.
  EXPECT_EQ(TCashBoxFX::GetIdByMarking("none"), 0);
  EXPECT_EQ(TCashBoxFX::GetNameByMarking("M-1"), "Till 1");
  EXPECT_EQ(TCashBoxFX::GetNameByMarking("none"), "");
  // The marking "System" is answered with its own text even though no such row exists at this
  // point.
  EXPECT_EQ(TCashBoxFX::GetNameByMarking("System"), "System");
  // Valid has to know the key of the system cash box to tell it apart, so without that row it
  // throws even for an existing till. ADD_FAILURE is reached only if the call returns.
  try {
    TCashBoxFX::Valid(Till);
    ADD_FAILURE() << "no exception";
  } catch (const EKalveroException& E) {
    EXPECT_EQ(E.Message(), "TCashBoxFX.GetSystemId: There is no cash box named \"System\"");
  }
  // The lookups have already been used without a system box, so they are reset before the row is
  // added; the next call then finds it.
  CashBoxFX::Finalization();
  const int System = Box("System", Null());
  EXPECT_EQ(TCashBoxFX::GetSystemId(), System);
  EXPECT_TRUE(TCashBoxFX::Valid(Till));
  // The system box exists but is not a valid till, and keys of zero or below are refused as well.
  EXPECT_FALSE(TCashBoxFX::Valid(System));
  EXPECT_FALSE(TCashBoxFX::Valid(0));
  EXPECT_FALSE(TCashBoxFX::Valid(-3));
}

TEST_F(CashBoxTest, WritesInTheCallersUnitOfWork) {
  const int Till = Box("Till 1", Variant("M-1"));
  // Runs before the second box is added, so only the first gets the count 4 and the second keeps
  // NULL. The test thereby covers both starting points: 4 becomes 5 and NULL becomes 1.
  Db.ExecuteNative("UPDATE CashBox SET OpenCount = 4");
  const int Fresh = Box("Till 2", Variant("M-2")); // OpenCount NULL
  Add("CashBoxPersonelXTab", {{"FK_CashBox", Variant(Till)}, {"FK_Personel", Variant(12)}});
  Add("CashBoxPersonelXTab", {{"FK_CashBox", Variant(Fresh)}, {"FK_Personel", Variant(13)}});
  TDbState* S = TXState::Get("CashBoxTest");
  EXPECT_TRUE(TCashBoxFX::LogOpenTray(S, Till));
  EXPECT_TRUE(TCashBoxFX::LogOpenTray(S, Fresh));
  // A key without a row changes nothing, and the call reports that as false rather than by an
  // exception.
  EXPECT_FALSE(TCashBoxFX::LogOpenTray(S, 999));
  // The scaled value has four decimals: 2505000 / 10000 = 250.5, the amount read back below.
  EXPECT_TRUE(TCashBoxFX::UpdatePettyCash(S, Till, Currency::FromScaled(2505000)));
  EXPECT_FALSE(TCashBoxFX::UpdatePettyCash(S, 999, Currency::FromInt(1)));
  // Staff number 0 is accepted with true but removes no link. After the call for 12, the row of 13
  // is the one left, hence the final count of 1.
  EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(S, 0));
  EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(S, 12));
  // The unit of work is closed with true before the tables are read, so the checks see what was
  // stored and not what is pending.
  TXState::Drop(S, true);
  EXPECT_EQ(Scalar("SELECT OpenCount FROM CashBox WHERE PK_CashBox = " + std::to_string(Till)).AsInteger(),
            5);
  EXPECT_EQ(Scalar("SELECT OpenCount FROM CashBox WHERE PK_CashBox = " + std::to_string(Fresh)).AsInteger(),
            1);
  EXPECT_DOUBLE_EQ(Scalar("SELECT Amount FROM CashBox WHERE PK_CashBox = " + std::to_string(Till)).AsDouble(),
                   250.5);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CashBoxPersonelXTab").AsInteger(), 1);
}

TEST_F(CashBoxTest, DeleteMarksTheRowWithTheBusinessDate) {
  const int Till = Box("Till 1", Variant("M-1"));
  Box("Till 2", Variant("M-2"));
  TDbState* S = TXState::Get("CashBoxTest");
  TCashBoxFX Q(nullptr, S);
  Q.GetClient().Open();
  ASSERT_TRUE(Q.FindById(Till));
  // Delete works on the current record, which is why FindById must succeed first, and it reaches
  // the table only with ExtApplyUpdates.
  Q.Delete();
  ASSERT_TRUE(Q.GetClient().ExtApplyUpdates());
  TXState::Drop(S, true);
  // Both rows are still there: deleting a cash box sets a mark and keeps the row for older
  // bookings that refer to it by key.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CashBox").AsInteger(), 2);
  TCashBoxFX Active(nullptr);
  Active.SelectOnlyActive();
  Active.GetClient().Open();
  EXPECT_EQ(Active.GetClient().RecordCount(), 1);
  EXPECT_FALSE(Active.FindById(Till));
  TCashBoxFX All(nullptr);
  All.GetClient().Open();
  ASSERT_TRUE(All.FindById(Till));
  // DateOf cuts off any time of day, so only the day is compared. It must be the date of the
  // System row from SetUp, not the date of the computer.
  EXPECT_EQ(DateOf(All.Properties().GetMarkAsDeleted()), EncodeDate(2018, 6, 12));
}

// A and the deleted box are in department 1 and B is in department 2. All three are linked to
// staff member 12 and terminal 3, so a smaller result can come only from the filters.
TEST_F(CashBoxTest, CashBoxesOfAStaffMemberAndOfATerminal) {
  const int A = Box("A", Variant("M-1"), 1001, 1);
  const int B = Box("B", Variant("M-2"), 1001, 2);
  const int Gone = Box("C", Variant("M-3"), 1001, 1);
  Db.ExecuteNative("UPDATE CashBox SET MarkAsDeleted = '2018-06-01 00:00:00.000' WHERE PK_CashBox = " +
                   std::to_string(Gone));
  // The loop variable hides the helper Box inside the loop, so new boxes have to be added before
  // it.
  for (int Box : {A, B, Gone}) {
    Add("CashBoxPersonelXTab", {{"FK_CashBox", Variant(Box)}, {"FK_Personel", Variant(12)}});
    Add("CashBoxTerminalXTab", {{"FkCashBox", Variant(Box)}, {"FkTerminal", Variant(3)}});
  }
  TCashBoxPersonelXTabFX Staff(nullptr);
  Staff.SelectWithCashboxInfo();
  Staff.SetAsInteger("FK_Personel", 12);
  Staff.SetAsInteger("FK_Department", 2);
  Staff.GetClient().Open();
  ASSERT_EQ(Staff.GetClient().RecordCount(), 1) << Staff.SQLText();
  EXPECT_EQ(Staff.GetClient().FieldByName("PK_CashBox").AsInteger(), B);

  TCashboxTerminalXTabFX Terminal(nullptr);
  Terminal.SelectWithCashboxInfo();
  Terminal.ParamByName("FkTerminal") = Variant(3);
  Terminal.ParamByName("FK_CustomerHotel") = Variant(1001);
  Terminal.GetClient().Open();
  EXPECT_EQ(Terminal.GetClient().RecordCount(), 2) << "the deleted cash box is left out";
}

TEST(CashBoxEvents, CodesAndTexts) {
  EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(1), 13999);
  EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(2), 13012);
  // Number 11 is a known event without a code of its own, while 15 and -1 lie outside the table;
  // all of them answer 13999.
  EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(11), 13999);
  EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(12), 13014);
  EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(15), 13999);
  EXPECT_EQ(TCashBoxFX::Cbe2EventCodes(-1), 13999);
  // The range starts one below the first event and ends one past the last, so both edges are
  // covered along with every valid number.
  for (int N = -1; N <= 15; ++N) {
    EXPECT_EQ(TCashBoxFX::IsCashTransaction(N), N == 2 || N == 3) << N;
    EXPECT_EQ(TCashBoxFX::IsEvent(N), (N >= 4 && N <= 10) || N == 12) << N;
  }
  EXPECT_EQ(TCashBoxFX::PaymentTypeCodes(TPaymentType::ptCash), 12001);
  EXPECT_EQ(TCashBoxFX::PaymentTypeCodes(TPaymentType::ptVoucher), 12004);
  EXPECT_EQ(TCashBoxFX::PaymentTypeCodes(TPaymentType::ptGiftCertificateIssue), 12005);
  for (TPaymentType P : {TPaymentType::ptTransfer, TPaymentType::ptOther, TPaymentType::ptBonus})
    EXPECT_EQ(TCashBoxFX::PaymentTypeCodes(P), 12999);
  EXPECT_EQ(TCashBoxFX::GetCashBoxEventAbb("8"), "ZRP");
  EXPECT_EQ(TCashBoxFX::GetCashBoxEventAbb("x"), "x");
  EXPECT_EQ(TCashBoxFX::GetCashBoxEventAbb("15"), "15") << "past the table the text stays";
  const std::string List = TCashBoxFX::GetCashBoxEventListAbbTextCR_FMT();
  // There are 15 events but 12 lines, because equal lines are listed once. Each line ends with a
  // line feed, so counting those counts the lines.
  EXPECT_EQ(std::count(List.begin(), List.end(), '\n'), 12);
  EXPECT_TRUE(List.starts_with("CIS - Cash Incomplete Sales\r\nCRS - Cash Receipt Sales\r\nCDO"));
  EXPECT_TRUE(List.ends_with("PRO - Cash Proforma\r\nOS - Other Sales\r\n"));
}

// Cuts at each line feed and keeps empty pieces, so "a\n\nb" gives "a", "" and "b". A text ending
// in a line feed yields an empty last piece, and indexes therefore match the lines of the
// statement.
std::vector<std::string> Lines(const std::string& AText) {
  std::vector<std::string> R;
  std::size_t Start = 0;
  while (true) {
    const std::size_t End = AText.find('\n', Start);
    R.push_back(AText.substr(Start, End == std::string::npos ? End : End - Start));
    if (End == std::string::npos) return R;
    Start = End + 1;
  }
}

// Compares whole lines including leading spaces. The same condition is indented differently in
// different journal branches, and the counts below use this to tell them apart.
std::size_t CountOf(const std::vector<std::string>& ALines, std::string_view AText) {
  return static_cast<std::size_t>(std::count(ALines.begin(), ALines.end(), AText));
}

TEST_F(RecordedSqlTest, JournalStatementGoesToTheServerAsWritten) {
  EconomyKL::Initialization();
  TCashBoxFX Q(nullptr);
  Q.SelectForJournalReport(EncodeDate(2018, 6, 1) + EncodeTime(13, 0, 0, 0), EncodeDate(2018, 6, 2), "", "",
                           "", "", "", TReportGroupType::rgtNone, true);
  auto L = Lines(Q.SQLText());
  ASSERT_GE(L.size(), 4u);
  EXPECT_EQ(L[0], "/*TCashBoxFX.SelectForJournalReport*/DECLARE @DateStart DATETIME, @DateEnd DATETIME");
  EXPECT_EQ(L[1], "SET @DateStart = :DateStart SET @DateEnd = :DateEnd");
  EXPECT_EQ(L[2], "/*Cash Receipt Sales*/SELECT 2 AS CBE") << "the journal file starts with branch 2";
  EXPECT_EQ(L.back(), "ORDER BY LineDate, FolioNumber, OrderByField, Waregroup, TextOverwrite, CRM_OrderBy");
  // The journal file has twelve branches, so eleven separators stand between them.
  EXPECT_EQ(CountOf(L, "UNION"), 11u);
  std::size_t In = 0;
  // Adds one for each line that holds the text at least once. The three fixed ones are the folio
  // and invoice sub-selects of branch 2 and the transaction sub-select of branch 5; with empty
  // lists no other IN may appear.
  for (const std::string& Line : L) In += Line.find(" IN (") != std::string::npos;
  EXPECT_EQ(CountOf(L, "    AND T.Payment IN (2,3,4,6,15)") + CountOf(L, "  AND T.Payment IN (2,3,4,6,15)"),
            3u);
  // Besides the payment lists only the fixed sub-selects use IN.
  EXPECT_EQ(In, 3u + 3u) << Q.SQLText();
  // The start was given as 13:00 and must come back as midnight, while the end is moved to the
  // last moment of its day.
  EXPECT_EQ(Q.ParamByName("DateStart").AsDateTime(), EncodeDate(2018, 6, 1));
  EXPECT_EQ(Q.ParamByName("DateEnd").AsDateTime(), EncodeDate(2018, 6, 2) + EncodeTime(23, 59, 59, 997));
  Q.Open();
  EXPECT_TRUE(WasSent(Q.SQLText()));

  // Reuses the same query, so the old text must be gone. The entry "x" is not a number and turns
  // into -1, giving the list 1001,-1.
  Q.SelectForJournalReport(EncodeDate(2018, 6, 1), EncodeDate(2018, 6, 1), "1001,x", "4", "12", "7", "99",
                           TReportGroupType::rgtCashBox, false);
  L = Lines(Q.SQLText());
  EXPECT_EQ(L[2], "/*Cash Incomplete Sales*/SELECT 0 AS CBE");
  EXPECT_EQ(CountOf(L, "UNION"), 14u);
  EXPECT_EQ(L.back(), "ORDER BY CRM_OrderBy, LineDate, FolioNumber, OrderByField, Waregroup, TextOverwrite");
  EXPECT_EQ(CountOf(L, "  AND C.CustomerNumber IN (1001,-1)"), 3u + 3u)
      << "sales branches and branches 8 to 10";
  EXPECT_EQ(CountOf(L, "  AND WG.WareGroupNumber IN (7)"), 3u) << "article groups restrict the sales only";
  EXPECT_EQ(CountOf(L, "  AND T.FK_DepartmentNumber IN (4)"), 3u);
  // These are the invoice branches 2, 3 and 13, which take the department from the invoice and not
  // from the transaction.
  EXPECT_EQ(CountOf(L, "AND I.FkDepartment IN (4)"), 3u);
  EXPECT_EQ(CountOf(L, "    AND W.WareNumber IN (99)"), 1u);
  // The series of the printed report is used twice: by branch 8 itself and by branch 10, which
  // leads from a copy back to its original.
  EXPECT_EQ(CountOf(L, "  AND d.Key1 = 'CASHBOXREPORTPRINTIDENTITY'"), 2u);
  EXPECT_EQ(CountOf(L, "  AND d.Key1 = 'CASHBOXXREPORTPRINTIDENTITY'"), 1u);
  // This odd closing line ends the hotel sub-select of branch 6 and is written only when a hotel
  // list is given.
  EXPECT_EQ(CountOf(L, " \t )"), 1u);
  // Branch 12, the last, has no hotel restriction.
  const auto Last = std::find(L.rbegin(), L.rend(), "/*Cash Receipt Copy*/SELECT 12 AS CBE");
  ASSERT_NE(Last, L.rend());
  // Searching backwards gives the header of the last branch, so this loop walks from the end of
  // the statement up to that header.
  for (auto It = L.rbegin(); It != Last; ++It) EXPECT_EQ(It->find("1001"), std::string::npos) << *It;
}

TEST_F(RecordedSqlTest, CashBoxSelectTexts) {
  TCashBoxFX Q(nullptr);
  // The three select calls build on each other: the first sets the joins and the order, and the
  // other two add conditions that must end up before ORDER BY.
  Q.SelectWithHotelName();
  Q.SelectSelectable();
  Q.SelectForDepartment("3,x");
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(),
            "/*TCashBoxFX.SelectWithHotelName*/SELECT CB.*, H.LastName FROM Cashbox CB  WITH (NOLOCK) \n"
            "  INNER JOIN Customer H WITH (NOLOCK) ON H.CustomerNumber = CB.Fk_CustomerHotel\n"
            "WHERE CB.Name <> 'System' AND NOT CB.CashRegisterMarking IS NULL AND CB.MArkAsDeleted IS "
            "NULL\nAND FK_Department IN (3,-1)\nORDER BY H.HotelNumber, CB.Name");
  TDbState* S = TXState::Get("Recorded");
  TCashBoxPersonelXTabFX::DeleteForPersonel(S, 12);
  TXState::Drop(S, false);
  EXPECT_TRUE(WasSent(
      "/*TCashBoxPersonelXTabFX.DeleteForPersonel*/DELETE CashBoxPersonelXTab WHERE FK_Personel = 12"));
}

// --- Terminals ---------------------------------------------------------------------------------------------

TEST_F(CashBoxTest, TerminalFlagsAndOptions) {
  Add("Terminals",
      {{"Name", Variant("DESK1")}, {"IsTablet", Variant(true)}, {"CalendarVisible", Variant(false)}});
  Add("Terminals", {{"Name", Variant("DESK2")}, {"PaymentBarVisible", Variant(false)}});
  TTerminalFX& T = TTerminalFX::Shared();
  EXPECT_TRUE(T.IsTablet("desk1"));
  // An unknown terminal gets the defaults: it is no tablet, but calendar and payment bar are
  // shown. Only an explicit false hides them.
  EXPECT_FALSE(T.IsTablet("NOWHERE"));
  EXPECT_TRUE(T.IsCalendarVisible("NOWHERE"));
  EXPECT_TRUE(T.IsPaymentBarVisible("NOWHERE"));
  EXPECT_FALSE(T.IsCalendarVisible("DESK1"));
  EXPECT_TRUE(T.IsCalendarVisible("DESK2")) << "NULL counts as shown";
  EXPECT_FALSE(T.IsPaymentBarVisible("DESK2"));

  TDbState* S = TXState::Get("TerminalTest");
  EXPECT_FALSE(TTerminalFX::IsNightAuditRunning(S));
  EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(S, "DESK3", true)) << "a missing terminal is added";
  EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(S, "DESK1", true));
  EXPECT_TRUE(TTerminalFX::IsNightAuditRunning(S));
  TXState::Drop(S, true);
  // The two rows are DESK3, added by the call, and DESK1, which existed before. Both must also
  // have TerminateOnce at 0.
  EXPECT_EQ(
      Scalar("SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning = 1 AND TerminateOnce = 0").AsInteger(),
      2);
  S = TXState::Get("TerminalTest");
  // Switching off does not look at the name: the flag is cleared on both terminals that had it.
  EXPECT_TRUE(TTerminalFX::SetNightAuditRunning(S, "ignored", false));
  TXState::Drop(S, true);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Terminals WHERE NightAuditRunning = 1").AsInteger(), 0);
  EXPECT_FALSE(TTerminalFX::GetTerminateAll(nullptr));
  Db.ExecuteNative("UPDATE Terminals SET TerminateAll = 1 WHERE Name = 'DESK2'");
  EXPECT_TRUE(TTerminalFX::GetTerminateAll(nullptr));
  EXPECT_TRUE(TTerminalFX::GetTerminateAll(&Db));

  Db.ExecuteNative("DELETE FROM Terminals");
  S = TXState::Get("TerminalTest");
  EXPECT_FALSE(TTerminalFX::SetNightAuditRunning(S, "x", false)) << "no row changed";
  TXState::Drop(S, true);
}

TEST_F(CashBoxTest, AFailedNightAuditCheckAnswersNotRunningAndLeavesATrace) {
  struct TLines : TLogBase {
    using TLogBase::Add;
    // Joins method and text with a bar so that one string shows both where the entry came from and
    // what it says. The using line above keeps the other Add overloads visible, which this
    // override would hide.
    void Add(TLogEntryType AType, std::string_view AMethod, std::string_view AText) override {
      Lines.push_back({AType, std::string(AMethod) + "|" + std::string(AText)});
    }
    std::vector<std::pair<TLogEntryType, std::string>> Lines;
  };
  auto* Capture = new TLines; // handed to the process-wide logger
  Log.reset(Capture);
  // Without the table the query must fail, which forces the error path of the check.
  Db.ExecuteNative("DROP TABLE Terminals");
  TDbState* S = TXState::Get("TerminalTest");
  EXPECT_FALSE(TTerminalFX::IsNightAuditRunning(S));
  TXState::Drop(S, true);
  ASSERT_EQ(Capture->Lines.size(), 1u);
  EXPECT_EQ(Capture->Lines[0].first, TLogEntryType::letError);
  EXPECT_TRUE(Capture->Lines[0].second.starts_with("TTerminalFX.IsNightAuditRunning|"))
      << Capture->Lines[0].second;
  EXPECT_NE(Capture->Lines[0].second.find("Terminals"), std::string::npos) << "the server's reason";
  // Ends the life of the capture object, so nothing may read Capture after this call.
  Log.reset();
}

TEST_F(RecordedSqlTest, TerminalStatements) {
  TDbState* S = TXState::Get("Recorded");
  // The first expected text has no WHERE line, in keeping with switching off for all terminals
  // whatever name is passed.
  TTerminalFX::SetNightAuditRunning(S, "DESK1", false);
  TTerminalFX Q(nullptr, S);
  Q.UpdateTerminalProperties("DESK1", true, true, false, false, true, true);
  Q.Properties().SetKeyPuncherNumber("7"); // the options did not change: only this column is set
  Q.ExecSQL();
  TXState::Drop(S, false);
  EXPECT_TRUE(WasSent("/*TTerminalFX.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.Terminals SET "
                      "NightAuditRunning=:NightAuditRunning\n,TerminateOnce=:TerminateOnce"))
      << ::testing::PrintToString(Statements());
  EXPECT_TRUE(WasSent("/*TTerminalFX.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.Terminals SET "
                      "KeyPuncherNumber=:KeyPuncherNumber\nWHERE dbo.Terminals.Name=:Name"));
}

} // namespace
} // namespace kalvero
