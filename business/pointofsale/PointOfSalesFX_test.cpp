/*
 * Tests the point of sale queries in two ways. The first fixture fills real tables with five
 * points of sale and checks which numbers come back and in what order. The second runs on a
 * recording driver, where the tests script answers and compare the statements, parameters and
 * transaction calls that were sent. The expected lists depend on the seeded sort numbers and
 * deletion marks, so a change to the rows in SetUp changes the results of many tests.
 */
#include "business/departments/BusinessTestSupport.h"
#include "business/pointofsale/PointOfSalesFX.h"
#include "data/XState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvero {
namespace {

// Five points of sale with one NULL and one set deletion mark, linked to products 12 and 14 and to
// segment 7.
class PointOfSalesTest : public testing::TablesDbTest {
protected:
  void SetUp() override {
    TablesDbTest::SetUp();
    OpenProductDb({"PointOfSales", "ProductPOSXtab", "SegmentPointOfSaleXTab"});
    // Drops a shared query left by an earlier test; it would still hold that test's rows.
    PointOfSalesFX::Initialization();
    // Number, text, sort number, deletion mark.
    const std::tuple<int, const char*, int, Variant> Rows[] = {
        {1, "Bar", 30, Variant(0)},    {2, "Restaurant", 10, Null()}, {3, "Shop", 20, Variant(0)},
        {4, "Old bar", 5, Variant(1)}, {5, "Spa", 40, Variant(0)},
    };
    // The action value is ten times the number, so a value read from the wrong row or column shows
    // up.
    for (const auto& [Number, Text, Sort, Deleted] : Rows)
      Add("PointOfSales", {{"Number", Variant(Number)},
                           {"Text", Variant(Text)},
                           {"SortNumber", Variant(Sort)},
                           {"MarkAsDeleted", Deleted},
                           {"RogerKeyCardAddKeyAction", Variant(Number * 10)}});
    // Products 12 and 14 are sold at 1 and 3, 12 alone also at 4; segment 7 is served by 1, 4 and 5.
    for (const auto& [Pos, Product] : {std::pair{1, 12}, {1, 14}, {3, 12}, {3, 14}, {4, 12}, {5, 14}})
      Add("ProductPOSXtab", {{"PointOfSaleNumber", Variant(Pos)}, {"ProductNumber", Variant(Product)}});
    for (int Pos : {1, 4, 5})
      Add("SegmentPointOfSaleXTab", {{"PointOfSaleNumber", Variant(Pos)}, {"SegmentNumber", Variant(7)}});
  }
  void TearDown() override {
    // The shared query is freed before the base fixture takes the database down.
    PointOfSalesFX::Finalization();
    TablesDbTest::TearDown();
  }
  // Reads the numbers in the order of the loaded rows and leaves the query at its end, so a test
  // that needs a current row must position it afterwards.
  static std::vector<int> Numbers(TPointOfSalesFX& Q) {
    std::vector<int> R;
    TBasicClient& C = Q.GetClient();
    for (C.First(); !C.Eof(); C.Next()) R.push_back(C.FieldByName("Number").AsInteger());
    return R;
  }
};

TEST_F(PointOfSalesTest, DefaultSelectLeavesMarkedRowsOutInSortOrder) {
  TPointOfSalesFX Q(nullptr);
  Q.GetClient().Open();
  // Sort numbers 10, 20, 30 and 40 give 2, 3, 1, 5; row 4 is marked and stays out.
  EXPECT_EQ(Numbers(Q), (std::vector<int>{2, 3, 1, 5})) << "NULL counts as not deleted";
  TPointOfSalesFX& S = TPointOfSalesFX::Shared();
  EXPECT_EQ(&S, &TPointOfSalesFX::Shared());
  EXPECT_EQ(Numbers(S), (std::vector<int>{2, 3, 1, 5}));

  TPointOfSalesFX All(nullptr);
  All.SelectAll();
  All.GetClient().Open();
  // Row 4 comes first because its sort number, 5, is the lowest.
  EXPECT_EQ(Numbers(All), (std::vector<int>{4, 2, 3, 1, 5}));
  TPointOfSalesFX Active(nullptr);
  Active.SelectAll();
  Active.SelectOnlyActive();
  Active.GetClient().Open();
  EXPECT_EQ(Numbers(Active), (std::vector<int>{2, 3, 1, 5}));

  TPointOfSalesFX Setup(nullptr);
  Setup.SelectForSetup();
  Setup.GetClient().Open();
  EXPECT_EQ(Numbers(Setup), (std::vector<int>{4, 2, 3, 1, 5}));
  Setup.GetClient().Locate("Number", Variant(2));
  // Row 2 was stored with a NULL mark; the cast in SelectForSetup turns it into 0.
  EXPECT_EQ(Setup.GetClient().FieldByName("MarkAsDeleted").AsInteger(), 0);
  EXPECT_EQ(Setup.GetClient().FieldByName("RogerKeyCardAddKeyAction").AsInteger(), 20);
}

TEST_F(PointOfSalesTest, CountsAndLookups) {
  // Of the five rows only number 4 is marked; the NULL mark of number 2 counts as active.
  EXPECT_EQ(TPointOfSalesFX::RecordCount(false), 4);
  EXPECT_EQ(TPointOfSalesFX::RecordCount(true), 5);

  EXPECT_TRUE(TPointOfSalesFX::IsPOS(1));
  EXPECT_FALSE(TPointOfSalesFX::IsPOS(4)) << "marked";
  EXPECT_FALSE(TPointOfSalesFX::IsPOS(2)) << "a NULL mark is not equal to false";
  EXPECT_FALSE(TPointOfSalesFX::IsPOS(99));

  EXPECT_EQ(TPointOfSalesFX::PointOfSalesText(3), "Shop");
  // Found despite its NULL mark, because this lookup does not compare the mark with false.
  EXPECT_EQ(TPointOfSalesFX::PointOfSalesText(2), "Restaurant");
  EXPECT_EQ(TPointOfSalesFX::PointOfSalesText(4), "") << "marked";
  EXPECT_EQ(TPointOfSalesFX::PointOfSalesText(99), "");

  // The database's comparison ignores case and trailing blanks, so "SHOP " finds 3. "Old bar" is
  // marked and "Restaurant" has a NULL mark, so both give -1. The text with quotes is bound as a
  // value and matches no row.
  const std::pair<const char*, int> Texts[] = {{"Shop", 3},        {"SHOP ", 3},    {"Old bar", -1},
                                               {"Restaurant", -1}, {"Nowhere", -1}, {"x' OR '1'='1", -1}};
  for (const auto& [Text, Number] : Texts)
    EXPECT_EQ(TPointOfSalesFX::GetNumberFromText(Text), Number) << Text;
}

TEST_F(PointOfSalesTest, ReceptionDropDown) {
  struct TCase {
    const char* Products;
    int Segment;
    bool OnePos, OnSegment;
    std::vector<int> Expected;
  };
  // The expected numbers stand in sort order, 4, 2, 3, 1, 5, with the filtered ones left out. In
  // the last case product 14 is sold at 1, 3 and 5 and segment 7 has 1, 4 and 5, which leaves 1
  // and 5.
  const TCase Cases[] = {
      {"", 0, true, true, {4, 2, 3, 1, 5}},        // everything, marked rows too
      {"12,14", 0, true, false, {3, 1}},           // sold both
      {"12, 14", 0, true, false, {3, 1}},          //
      {"12", 0, true, false, {4, 3, 1}},           // the join form
      {"12,14", 0, false, false, {4, 2, 3, 1, 5}}, // products ignored
      {"", 7, true, true, {4, 1, 5}},              // the segment
      {"", 7, true, false, {4, 2, 3, 1, 5}},       // segment ignored
      {"14", 7, true, true, {1, 5}},               // both
  };
  for (const TCase& C : Cases) {
    TPointOfSalesFX Q(nullptr);
    Q.SelectForReceptionDropDown(C.Products, C.Segment, C.OnePos, C.OnSegment);
    Q.GetClient().Open();
    EXPECT_EQ(Numbers(Q), C.Expected) << C.Products << " segment " << C.Segment;
  }
  TPointOfSalesFX Bad(nullptr);
  // The second item is not an integer, so the call raises while the list is parsed; the count
  // below confirms that the table is untouched.
  EXPECT_THROW(Bad.SelectForReceptionDropDown("12,1;DROP TABLE PointOfSales", 0, true, false), Exception);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PointOfSales").AsInteger(), 5);
}

TEST_F(PointOfSalesTest, ExistsKeepsTheCurrentRow) {
  TPointOfSalesFX Q(nullptr);
  EXPECT_FALSE(Q.Exists(1)) << "nothing loaded";
  Q.GetClient().Open();
  // The third loaded row is number 1, so looking up number 2 would show any move of the cursor.
  Q.GetClient().SetRecNo(3);
  EXPECT_TRUE(Q.Exists(2));
  EXPECT_EQ(Q.GetClient().RecNo(), 3);
  // Number 4 is in the table, but the default select did not load it; Exists looks only at loaded
  // rows.
  EXPECT_FALSE(Q.Exists(4));
  EXPECT_EQ(Q.GetClient().RecNo(), 3);
}

TEST_F(PointOfSalesTest, InactivateWithoutTheProcedureDoesNothing) {
  TPointOfSalesFX::Inactivate(nullptr, 1, 3);
  // The one marked row is the seeded number 4; number 1 has not been touched.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PointOfSales WHERE MarkAsDeleted = 1").AsInteger(), 1);
  // A caller's unit of work is left to the caller.
  TDbState* S = TXState::Get("Caller", nullptr, true);
  TPointOfSalesFX::Inactivate(S, 1, 3);
  // Inactivate must neither commit nor roll back a state it was given.
  EXPECT_TRUE(S->InTransaction());
  TXState::Drop(S, false);
}

// The server's procedure, on the recording driver.
class PointOfSalesRecordedTest : public testing::DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Fake\n"));
  }
  // The pooled connection of the unit of work AName, made now so that it can be scripted.
  sql::FakeConnection& UnitConnection(const char* AName) {
    // The default state is made first, so that its connection is not counted as the new one below.
    TXState::GetDefaultState();
    const std::size_t Before = Fakes.size();
    TDbState* S = TXState::Get(AName, nullptr, false);
    // Dropping the state returns its connection to the pool, from where Inactivate picks it up
    // again under the same name.
    TXState::Drop(S, false);
    EXPECT_EQ(Fakes.size(), Before + 1);
    sql::FakeConnection& C = *Fakes.back();
    C.ClearCalls();
    return C;
  }
  static std::vector<std::string> Work(const sql::FakeConnection& C) {
    // Leaves out every statement containing "SET ", so session settings do not disturb the
    // comparisons.
    std::vector<std::string> R;
    for (const std::string& S : testing::SentBy(C))
      if (S.find("SET ") == std::string::npos) R.push_back(S);
    return R;
  }
};

TEST_F(PointOfSalesRecordedTest, InactivateRunsTheProcedureWithOldAndNewInThatOrder) {
  sql::FakeConnection& C = UnitConnection("TPointOfSalesFX.Inactivate");
  TPointOfSalesFX::Inactivate(nullptr, 4, 9);
  EXPECT_EQ(Work(C).back(), "ROLLBACK TRANSACTION") << "no procedure: nothing to keep";
  // Begin, the check for the procedure, and the rollback.
  EXPECT_EQ(Work(C).size(), 3u);

  C.ClearCalls();
  // Matched against the tag in the statement text; the 1 makes the procedure appear to exist.
  C.ScriptResult("StoredProcExists", testing::ScalarResult(1));
  TPointOfSalesFX::Inactivate(nullptr, 4, 9);
  const std::vector<std::string> Expected = {
      "BEGIN TRANSACTION",
      "/*TStoredProcCL.StoredProcExists*/SELECT COUNT(*) FROM SysObjects WITH (NOLOCK) WHERE Name = :Name "
      "AND Type = "
      "'p'",
      "/*TExtStoredProc.ExecProc*/EXEC dbo.InactivatePOS :OldPOS, :NewPOS", "COMMIT TRANSACTION"};
  // The check runs inside the same transaction as the procedure, and the commit comes last.
  EXPECT_EQ(Work(C), Expected);
  const auto Exec = std::find_if(C.Calls().begin(), C.Calls().end(), [](const sql::FakeCall& F) {
    return F.Sql.find("EXEC ") != std::string::npos;
  });
  // Stops the test here if no EXEC was sent, since the lines below read through the iterator.
  ASSERT_NE(Exec, C.Calls().end());
  ASSERT_EQ(Exec->Params.Items().size(), 2u);
  EXPECT_EQ(Exec->Params.Items()[0].Name, "OldPOS");
  EXPECT_EQ(Exec->Params.Items()[0].Value.AsInteger(), 4);
  EXPECT_EQ(Exec->Params.Items()[1].Name, "NewPOS");
  EXPECT_EQ(Exec->Params.Items()[1].Value.AsInteger(), 9);

  // A failing procedure rolls its own unit of work back and reaches the caller.
  C.ClearCalls();
  // The pattern fits only the EXEC statement. The existence check must still get its scripted 1
  // for the call to reach it.
  C.ScriptError("InactivatePOS :OldPOS", sql::EDatabaseError("procedure failed"), true);
  EXPECT_THROW(TPointOfSalesFX::Inactivate(nullptr, 4, 9), std::exception);
  EXPECT_EQ(Work(C).back(), "ROLLBACK TRANSACTION");
}

TEST_F(PointOfSalesRecordedTest, StatementTexts) {
  TXState::GetDefaultState();
  TPointOfSalesFX::RecordCount(false);
  TPointOfSalesFX::RecordCount(true);
  TPointOfSalesFX::GetNumberFromText("Bar");
  // The class operations run on the default state, whose connection is the first one made.
  const auto S = Work(*Fakes[0]);
  ASSERT_EQ(S.size(), 3u);
  // The leading AND of the first where line is sent as WHERE, and the blank order text ends the
  // statement in place of an ORDER BY.
  EXPECT_EQ(S[0], "SELECT COUNT(*) FROM PointOfSales WITH (NOLOCK) \nWHERE ISNUll(MarkAsDeleted, 0) = 0\n ");
  EXPECT_EQ(S[1], "SELECT COUNT(*) FROM PointOfSales WITH (NOLOCK) \n ");
  // The property conditions come before the base filter. Both test the mark, but only the equality
  // shuts out NULL.
  EXPECT_EQ(S[2], "/*TPointOfSalesFX.CreateSQL*/ SELECT * FROM dbo.PointOfSales WITH (NOLOCK) \n"
                  "WHERE dbo.PointOfSales.MarkAsDeleted=:MarkAsDeleted\n"
                  "AND dbo.PointOfSales.Text=:Text\n"
                  "AND IsNull(MarkAsDeleted,0)=0\n"
                  "ORDER BY dbo.PointOfSales.SortNumber");
  // The text travels as a parameter and does not appear in the statement.
  EXPECT_EQ(Fakes[0]->Calls().back().Params.Find("Text")->AsString(), "Bar");

  TPointOfSalesFX Setup(nullptr);
  Setup.SelectForSetup();
  Setup.CreateSQL();
  // No WHERE line: SelectForSetup has emptied the where list.
  EXPECT_EQ(Setup.SQLText(),
            "/*TPointOfSalesFX.SelectForSetup*/\n"
            "SELECT Number, Text, VATcode, Description, CAST(ISNULL(MarkAsDeleted, 0) AS BIT) AS "
            "MarkAsDeleted, SortNumber,\n"
            "RogerKeyCardAddKeyAction, RogerKeyCardCheckOutAction\n"
            "FROM PointOfSales WITH (NOLOCK) \n"
            "ORDER BY dbo.PointOfSales.SortNumber");
  TPointOfSalesFX Two(nullptr);
  Two.SelectForReceptionDropDown("12,14", 7, true, true);
  Two.CreateSQL();
  // With two products the segment join and the intersection stand together in one statement.
  EXPECT_EQ(Two.SQLText(), "SELECT * FROM PointOfSales pos (NOLOCK)\n"
                           "INNER JOIN SegmentPointOfSaleXTab spx ON pos.Number = spx.PointOfSaleNumber and "
                           "spx.SegmentNumber = 7\n"
                           "WHERE pos.Number IN (\n"
                           "SELECT PointOfSaleNumber FROM ProductPOSXtab\n"
                           "WHERE ProductNumber = 12\n"
                           "INTERSECT\n"
                           "SELECT PointOfSaleNumber FROM ProductPOSXtab\n"
                           "WHERE ProductNumber = 14\n"
                           ")\n"
                           "ORDER BY SortNumber");
  TPointOfSalesFX One(nullptr);
  One.SelectForReceptionDropDown("12", 0, true, true);
  One.CreateSQL();
  // Segment 0 adds no join although filtering is on, and a single product uses a join instead of a
  // WHERE.
  EXPECT_EQ(One.SQLText(),
            "SELECT * FROM PointOfSales pos (NOLOCK)\n"
            "INNER JOIN ProductPOSXtab posx (NOLOCK) ON pos.Number = posx.PointOfSaleNumber AND "
            "posx.ProductNumber = 12\n"
            "ORDER BY SortNumber");
}

} // namespace
} // namespace kalvero
