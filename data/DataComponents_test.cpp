/*
 * Drives TExtQuery and the client dataset behind GetClient, and compares exact SQL texts, error
 * messages and stored rows. The fixtures share one order of set-up: a database (except where the
 * Recording driver is used), then a logon file that names it, then the state pool is pointed at
 * that file, and only then is a state or query made. A query collects values, modes and operators
 * against its copy of a table definition, and CreateSQL, Open or ExecSQL turns them into a
 * statement. A client holds the opened rows in memory and sends its changes back through
 * ApplyUpdates or ExtApplyUpdates. The later fixtures nest clients and relations on top of that,
 * so that one query follows the current row of another.
 */
#include "data/DataComponents.h"

#include "core/SystemClassComponent.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/sqlite/SqliteEngine.h"
#include "schema/KalveroFX.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::RecordingConnection;
using O = TOperatorInWhere;
using N = TNullInWhere;
using Lines = std::vector<std::string>;

// First line of most expected statements. The texts are compared line by line as whole strings, so
// the blank at the end counts, and a condition always starts a line of its own.
const std::string Select = "/*TExtQuery.CreateSQL*/ SELECT * FROM dbo.T WITH (NOLOCK) ";

// T: K key, A integer, B text, C float, Rel a relation entry.
struct TDefT : TTableDef {
  TDefT() { Fill(*this); }
  static void Fill(TTableDef& D);
};

void TDefT::Fill(TTableDef& D) {
  D.SetTableName("T");
  D.Add("K", TFieldType::ftInteger, 0, true, true, true, 0, 0, "", "", "", "");
  D.Add("A", TFieldType::ftInteger, 0, false, true, false, 0, 0, "", "", "", "");
  D.Add("B", TFieldType::ftString, 20, false, true, false, 0, 0, "", "", "", "");
  D.Add("C", TFieldType::ftFloat, 0, false, true, false, 0, 0, "", "", "", "");
  // Rel joins column A to column X of a table "Other" and has no column in the database. It is
  // here to prove that a value put on such an entry never becomes a condition.
  D.Add("Rel", TFieldType::ftUnknown, 0, false, false, false, 0, 0, "A", "X", "Other", "");
}

// Gives each test a new database with three rows. The queries get a pointer to Def but must work
// on a copy of it, because the read cases share one Def and would otherwise leave values and sort
// numbers behind for the next case.
class ExtQueryTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // The keys come out as 1, 2 and 3, so the first row a test inserts gets key 4. Row 3 has NULL
    // in B, which the NOT NULL reads rely on to drop it.
    MakeDatabase("kalvero.db",
                 "CREATE TABLE T (K INTEGER PRIMARY KEY AUTOINCREMENT, A INTEGER, "
                 "B TEXT COLLATE NOCASE, C FLOAT);"
                 "INSERT INTO T (A, B, C) VALUES (1, 'one', 1.5), (2, 'two', 2.5), (3, NULL, 3.5);");
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  }
  void TearDown() override {
    // Sleep is a static member, so a function put there outlives the test that set it. An empty
    // one goes back in so that later tests do not wait and do not call into a finished test.
    TExtQuery::Sleep = [](int) {};
    DataTest::TearDown();
  }
  TDefT Def;
};

// One row of the read table: Setup prepares a new query, Expected is the complete statement by
// lines, and Bound names parameters that must exist. Bound values are compared as text, so 5 and
// "5" count as equal, and an empty Bound makes no statement about the parameters.
struct ReadCase {
  const char* Name;
  std::function<void(TExtQuery&)> Setup;
  Lines Expected;
  std::vector<std::pair<std::string, Variant>> Bound;
};

TEST_F(ExtQueryTest, WritesTheSelectFromPendingValuesModesOperatorsAndSort) {
  const std::vector<ReadCase> Cases = {
      {"whole table", [](TExtQuery&) {}, {Select}, {}},
      {"one value", [](TExtQuery& Q) { Q.SetAsInteger("A", 5); }, {Select, "WHERE dbo.T.A=:A"}, {{"A", 5}}},
      {"two values",
       [](TExtQuery& Q) {
         Q.SetAsInteger("K", 1);
         Q.SetAsString("B", "x");
       },
       {Select, "WHERE dbo.T.K=:K", "AND dbo.T.B=:B"},
       {{"K", 1}, {"B", "x"}}},
      {"smNone wins over everything",
       [](TExtQuery& Q) {
         // A pending value, a where line, a sort number and an option are all set first, to show
         // that smNone drops every one of them and leaves only the condition that is never true.
         Q.SetAsInteger("A", 5);
         Q.WhereSQL().Add("AND B = 2");
         Q.TableDef()->GetItem("A").SortNumber = 1;
         Q.SetOptionFast(10);
         Q.SetSelectMode({TSelectMode::smNone});
       },
       {Select, "WHERE 1=2"},
       {}},
      {"where lines alone",
       [](TExtQuery& Q) {
         // With no generated condition before it, the first where line loses its AND and gets
         // WHERE in its place, while the second keeps its AND. Callers can therefore write each
         // line with AND and need not know which one comes first.
         Q.WhereSQL().Add("AND A = 1");
         Q.WhereSQL().Add("AND B = 2");
       },
       {Select, "WHERE A = 1", "AND B = 2"},
       {}},
      {"where lines after a condition",
       [](TExtQuery& Q) {
         // The same line as in the case before now follows a generated condition, so its AND stays
         // as written.
         Q.SetAsInteger("K", 1);
         Q.WhereSQL().Add("AND A = 1");
       },
       {Select, "WHERE dbo.T.K=:K", "AND A = 1"},
       {{"K", 1}}},
      {"where line without AND",
       [](TExtQuery& Q) { Q.WhereSQL().Add("Active >= 1"); },
       {Select, "WHERE Active >= 1"},
       {}},
      {"AND inside a name stays",
       [](TExtQuery& Q) { Q.WhereSQL().Add("Standard = 1 AND x = 2"); },
       {Select, "WHERE Standard = 1 AND x = 2"},
       {}},
      {"leading blanks and lower case",
       [](TExtQuery& Q) { Q.WhereSQL().Add("  and x = 1"); },
       {Select, "  WHERE x = 1"},
       {}},
      {"greater or equal",
       [](TExtQuery& Q) {
         // The members of the set are joined into one operator: greater than plus equals gives
         // ">=". SetOperator comes after the value because setting a value puts the operator back
         // to equals.
         Q.SetAsInteger("A", 5);
         Q.SetOperator("A", {O::oiwGreaterThan, O::oiwEquals});
       },
       {Select, "WHERE dbo.T.A>=:A"},
       {{"A", 5}}},
      {"less than",
       [](TExtQuery& Q) {
         Q.SetAsInteger("A", 5);
         Q.SetOperator("A", {O::oiwLessThan});
       },
       {Select, "WHERE dbo.T.A<:A"},
       {{"A", 5}}},
      {"not equals",
       [](TExtQuery& Q) {
         // Not-equals takes the place of the equals that is also in the set, so the text is "<>"
         // and not a join of both signs.
         Q.SetAsInteger("A", 5);
         Q.SetOperator("A", {O::oiwNotEquals, O::oiwEquals});
       },
       {Select, "WHERE dbo.T.A <> :A"},
       {{"A", 5}}},
      {"not in",
       [](TExtQuery& Q) {
         // NOT IN is written around a single parameter, so it compares with one value here. Lists
         // of values take the other path, where the numbers stand in the text itself.
         Q.SetAsInteger("A", 5);
         Q.SetOperator("A", {O::oiwNotIN});
       },
       {Select, "WHERE dbo.T.A NOT IN (:A)"},
       {{"A", 5}}},
      {"LIKE set after the text",
       [](TExtQuery& Q) {
         // The order matters: the text first, then LIKE. The next case turns the two calls round
         // and gets a plain "=".
         Q.SetAsString("B", "A%");
         Q.SetOperator("B", {O::oiwLIKE});
       },
       {Select, "WHERE dbo.T.B LIKE :B"},
       {{"B", "A%"}}},
      {"LIKE set before the text is reset",
       [](TExtQuery& Q) {
         // SetAsString resets the operator to equals, so the LIKE set before it is lost and "A%"
         // is compared as ordinary text.
         Q.SetOperator("B", {O::oiwLIKE});
         Q.SetAsString("B", "A%");
       },
       {Select, "WHERE dbo.T.B=:B"},
       {{"B", "A%"}}},
      {"empty operator set",
       [](TExtQuery& Q) {
         Q.SetAsInteger("A", 5);
         Q.SetOperator("A", {});
       },
       {Select, "WHERE dbo.T.A:A"},
       {{"A", 5}}},
      {"value or NULL",
       [](TExtQuery& Q) {
         // A NULL column takes the parameter's own value and so counts as a match: with 5, a NULL
         // row compares 5 = 5. One condition covers "equal or NULL" without a second OR term.
         Q.SetAsInteger("A", 5);
         Q.SetAsNULL("A", N::niwOR);
       },
       {Select, "WHERE IsNull(dbo.T.A, :A) = :A"},
       {{"A", 5}}},
      {"not NULL and different",
       [](TExtQuery& Q) {
         // The same replacement with "<>" drops the NULL rows: with 5, a NULL row compares 5 <> 5,
         // which is false, while a row holding 7 stays.
         Q.SetAsInteger("A", 5);
         Q.SetAsNULL("A", N::niwNOR);
       },
       {Select, "WHERE IsNull(dbo.T.A, :A) <> :A"},
       {{"A", 5}}},
      {"niwAND with a value keeps the condition",
       [](TExtQuery& Q) {
         Q.SetAsInteger("A", 5);
         Q.SetAsNULL("A", N::niwAND);
       },
       {Select, "WHERE dbo.T.A=:A"},
       {{"A", 5}}},
      {"IS NOT NULL first",
       [](TExtQuery& Q) { Q.SetAsNULL("A", N::niwNAND); },
       {Select, "WHERE  NOT dbo.T.A IS NULL"},
       {}},
      {"IS NULL modes further",
       [](TExtQuery& Q) {
         // Once a condition stands before them, each NULL mode brings its own connecting word: AND
         // NOT for niwNAND, OR for niwOR, AND for niwAND. Written first, as in the cases around
         // this one, the word is left out and WHERE takes its place. The conditions here come in
         // the order of the columns in the definition.
         Q.SetAsInteger("K", 1);
         Q.SetAsNULL("A", N::niwNAND);
         Q.SetAsNULL("B", N::niwOR);
         Q.SetAsNULL("C", N::niwAND);
       },
       {Select, "WHERE dbo.T.K=:K", " AND NOT dbo.T.A IS NULL", " OR dbo.T.B IS NULL",
        " AND dbo.T.C IS NULL"},
       {{"K", 1}}},
      {"IS NULL first",
       [](TExtQuery& Q) { Q.SetAsNULL("B", N::niwOR); },
       {Select, "WHERE dbo.T.B IS NULL"},
       {}},
      {"niwAND NULL first",
       [](TExtQuery& Q) { Q.SetAsNULL("B", N::niwAND); },
       {Select, "WHERE  dbo.T.B IS NULL"},
       {}},
      {"a mode that writes nothing leaves no dangling AND",
       [](TExtQuery& Q) {
         // Without a value niwNOR has nothing to compare and writes no text. The next condition
         // must then still be treated as the first one and get WHERE, and the where line after it
         // keeps its AND.
         Q.SetAsNULL("A", N::niwNOR);
         Q.SetAsInteger("B", 2);
         Q.WhereSQL().Add("AND X = 1");
       },
       {Select, "WHERE dbo.T.B=:B", "AND X = 1"},
       {{"B", 2}}},
      {"sort numbers",
       [](TExtQuery& Q) {
         // The sign gives the direction and the number the place: -1 puts B first with DESC, then
         // come A with 2 and C with 3. K keeps 0 and takes no part in the order.
         Q.TableDef()->GetItem("A").SortNumber = 2;
         Q.TableDef()->GetItem("B").SortNumber = -1;
         Q.TableDef()->GetItem("C").SortNumber = 3;
       },
       {Select, "ORDER BY dbo.T.B DESC,dbo.T.A,dbo.T.C"},
       {}},
      {"custom order, having and option",
       [](TExtQuery& Q) {
         // The sort number on A is set only to show that a hand-written ORDER BY replaces the one
         // made from sort numbers. The extra texts then follow in a fixed order, whatever the
         // order of the calls.
         Q.TableDef()->GetItem("A").SortNumber = 2;
         Q.SetOrderBySQL(TTrustedSql("ORDER BY B"));
         Q.SetHavingSQL(TTrustedSql("HAVING COUNT(*) > 1"));
         Q.SetOptionSQL(TTrustedSql("OPTION (RECOMPILE)"));
       },
       {Select, "ORDER BY B", "HAVING COUNT(*) > 1", "OPTION (RECOMPILE)"},
       {}},
      {"option fast",
       [](TExtQuery& Q) {
         // The later SetOptionFast replaces the option text set before it, so one OPTION clause is
         // written and not two.
         Q.SetOptionSQL(TTrustedSql("OPTION (RECOMPILE)"));
         Q.SetOptionFast(10);
       },
       {Select, "OPTION (FAST 10)"},
       {}},
      {"prefix",
       [](TExtQuery& Q) {
         // The prefix stands in for "dbo.T" before the column name. The parameter is still named
         // after the column alone, so the value is bound as before.
         Q.TableDef()->GetItem("A").FieldNamePrefix = "x";
         Q.SetAsInteger("A", 5);
       },
       {Select, "WHERE x.A=:A"},
       {{"A", 5}}},
      {"values list",
       [](TExtQuery& Q) {
         // The integers of the list are written and its names "a" and "b" are not. L is gone when
         // Setup returns, while CreateSQL runs later, so the definition must have its own hold on
         // the values by then.
         TStringList L;
         L.AddInt("a", 1);
         L.AddInt("b", 22);
         Q.TableDef()->Add("A", L);
       },
       {Select, "WHERE dbo.T.A in (1,22)"},
       {}},
      {"comma list",
       [](TExtQuery& Q) { Q.SetAsCSV("A", "1, 2,+3"); },
       {Select, "WHERE dbo.T.A in (1,2,3)"},
       {}},
      {"relation entries never write",
       [](TExtQuery& Q) { Q.TableDef()->GetItem("Rel").FieldValue = 4; },
       {Select},
       {}},
      {"hand-written select that uses the parameter",
       [](TExtQuery& Q) {
         // The hand-written select already uses :A, so no condition is generated for A and the
         // value is only bound. The class and method names given to Add become the comment in
         // front of the text.
         Q.SelectSQL().Add("TFoo", "Sel", "SELECT * FROM T WHERE A > :A");
         Q.SetAsInteger("A", 5);
       },
       {"/*TFoo.Sel*/SELECT * FROM T WHERE A > :A"},
       {{"A", 5}}},
      {"a longer parameter name is another parameter",
       [](TExtQuery& Q) {
         // Parameter names are matched whole: :AB is not :A. The query therefore takes A as unused
         // in the select and still writes the condition for it.
         Q.SelectSQL().Add("SELECT * FROM T WHERE B = :AB");
         Q.SetAsInteger("A", 5);
       },
       {"SELECT * FROM T WHERE B = :AB", "WHERE dbo.T.A=:A"},
       {{"A", 5}}},
      {"parameter list",
       [](TExtQuery& Q) { Q.CreateParams(TTrustedSql("A; ?"), "P1;P2"); },
       {Select, "WHERE A = :P1", "AND -1 <> :P2"},
       {}},
  };
  // Each case gets a query of its own, so no value or mode carries over. SetTableDef must come
  // before Setup, since the setup steps look up columns by name.
  for (const ReadCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TExtQuery Q(nullptr);
    Q.SetTableDef(&Def);
    C.Setup(Q);
    Q.CreateSQL();
    EXPECT_EQ(Q.SQL().ToVector(), C.Expected);
    for (const auto& [Name, Value] : C.Bound) {
      // The lookup has to succeed before the next line reads through the pointer. ASSERT leaves
      // the whole test, so the cases after a missing parameter do not run.
      ASSERT_NE(Q.Params().Find(Name), nullptr) << Name;
      EXPECT_EQ(Q.Params().Find(Name)->AsString(), Value.AsString()) << Name;
    }
  }
  // The definition given is never changed through a query's copy.
  EXPECT_EQ(Def.GetItem("A").SortNumber, 0);
  EXPECT_NE(Def.GetItem("A").FieldValue.Kind(), TVarKind::Integer);
}

// Pins how a set of hints becomes text. An empty set, sthNone and sthReadPast alone all fall back
// to NOLOCK. A row lock brings UPDLOCK with it and pushes NOLOCK out, and together with
// READCOMMITTED it also adds READPAST. One query is used for all sets, so each call must replace
// the set before it.
TEST_F(ExtQueryTest, HintSets) {
  using H = TSQLTableHint;
  const std::vector<std::pair<TSQLTableHintSet, std::string>> Cases = {
      {{}, " WITH (NOLOCK) "},
      {{H::sthReadPast}, " WITH (NOLOCK) "},
      {{H::sthNone}, " WITH (NOLOCK) "},
      {{H::sthReadCommitted}, " WITH (READCOMMITTED) "},
      {{H::sthNoLock, H::sthReadCommitted, H::sthRowLock}, " WITH (READPAST,READCOMMITTED,UPDLOCK,ROWLOCK) "},
      {{H::sthNoLock, H::sthRowLock}, " WITH (UPDLOCK,ROWLOCK) "},
  };
  TExtQuery Q(nullptr);
  for (const auto& [Set, Text] : Cases) {
    Q.SetTableHintset(Set);
    EXPECT_EQ(Q.LockSQL(), Text);
  }
}

TEST_F(ExtQueryTest, CommaListRefusesANonInteger) {
  TExtQuery Q(nullptr);
  Q.SetTableDef(&Def);
  // The numbers of a comma list go into the statement as text, so each part has to be a whole
  // number. This one splits at the comma into "1" and "2) OR (1=1", and the second part would
  // close the bracket early. SetAsCSV takes the text without complaint; the error comes from
  // CreateSQL and names the column.
  Q.SetAsCSV("A", "1,2) OR (1=1");
  try {
    Q.CreateSQL();
    FAIL() << "no error";
  } catch (const EKalveroException& E) {
    EXPECT_NE(std::string(E.what()).find("column A is not an integer"), std::string::npos) << E.what();
  }
}

TEST_F(ExtQueryTest, BindsByColumnType) {
  TExtQuery Q(nullptr);
  // The parameter exists only because the statement names it; the last check of this test asks for
  // a name that is not in the text and gets an error.
  Q.SQL().Add("SELECT :P");
  Q.ParamByNameVariant("P", TFieldType::ftFloat, 1.23456);
  // A float column is bound as currency with four decimals: 1.23456 is rounded to 1.2346 and held
  // as 12346.
  EXPECT_EQ(Q.ParamByName("P").AsCurrency().Scaled, 12346);
  Q.ParamByNameVariant("P", TFieldType::ftInteger, "12"); // text stays text
  EXPECT_EQ(Q.ParamByName("P").Kind(), TVarKind::String);
  // The other direction does convert: a number for a string column is bound as text, and below a
  // 7.0 for an integer column is bound as an integer.
  Q.ParamByNameVariant("P", TFieldType::ftString, 7);
  EXPECT_EQ(Q.ParamByName("P").Kind(), TVarKind::String);
  Q.ParamByNameVariant("P", TFieldType::ftInteger, 7.0);
  EXPECT_EQ(Q.ParamByName("P").Kind(), TVarKind::Integer);
  Q.ParamByNameVariant("P", TFieldType::ftInteger, Null()); // binds nothing
  // The 7 bound two lines above is still there, because a NULL leaves the parameter as it was.
  // Code that reuses a query cannot clear a parameter this way.
  EXPECT_EQ(Q.ParamByName("P").AsInteger(), 7);
  try {
    // An integer fits no blob column and is refused. The message gives the parameter, the type of
    // the value and the type of the column.
    Q.ParamByNameVariant("P", TFieldType::ftBlob, 7);
    FAIL() << "no error";
  } catch (const EKalveroException& E) {
    EXPECT_STREQ(E.what(),
                 "TExtQuery.CreateParamSQL: : Variant Field \"P\" Value of type \"Integer\" does not "
                 "match the original Field DataType \"ftBlob\"");
  }
  EXPECT_THROW(Q.ParamByNameVariant("Nope", TFieldType::ftInteger, 1), sql::EDatabaseError);
}

TEST_F(ExtQueryTest, TypedAccessOnAClosedQueryUsesThePendingValues) {
  TExtQuery Q(nullptr);
  Q.SetTableDef(&Def);
  // Without a pending value the getters answer with a neutral default instead of an error: an
  // empty text, 0, "is null", and -1 for the largest number.
  EXPECT_EQ(Q.GetAsString("B"), "");
  EXPECT_EQ(Q.GetAsInteger("A"), 0);
  EXPECT_TRUE(Q.GetIsNull("A"));
  EXPECT_EQ(Q.GetMaxInt("A"), -1);
  Q.SetAsInteger("A", 2);
  EXPECT_EQ(Q.GetAsInteger("A"), 2);
  EXPECT_FALSE(Q.GetIsNull("A"));
  EXPECT_EQ(Q.GetAsString("A"), "2");
  EXPECT_THROW(Q.SetAsInteger("Nope", 1), Exception);
  EXPECT_THROW(Q.SetValues("Nope", 1), Exception);
  try {
    // The checks above only prove the type of the error. The call is repeated here to compare its
    // text, which carries both the unknown name and the value that was to be stored.
    Q.SetValues("Nope", 1);
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "TExtQuery.SetValues: Attribute 'Nope' doesn't exist! (Value = 1)");
  }

  // Open: the same getters read the current row; NULL modes and operators are refused.
  Q.Open();
  ASSERT_TRUE(Q.Active());
  // The pending A = 2 became the condition of the statement, so only the row with 'two' comes
  // back, and the checks below read from that row.
  EXPECT_EQ(Q.RecordCount(), 1);
  EXPECT_EQ(Q.GetAsString("B"), "two");
  EXPECT_DOUBLE_EQ(Q.GetAsFloat("C"), 2.5);
  EXPECT_EQ(Q.GetMaxInt("K"), 2);
  // GetDSFieldCSV adds to the text it is given: "x" plus the single value 2 in brackets gives
  // "x(2)". A caller can thus build a condition from a column name in front of the list.
  std::string Csv = "x";
  EXPECT_TRUE(Q.GetDSFieldCSV("A", Csv));
  EXPECT_EQ(Csv, "x(2)");
  EXPECT_EQ(Q.GetOperator("A"), TOperatorInWhereSet{O::oiwEquals});
  EXPECT_EQ(Q.GetAsNULL("A"), N::niwNone);
  try {
    Q.SetAsNULL("A", N::niwOR);
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "TExtQuery.SetAsNULL (T table, A field does not exist.");
  }
  EXPECT_THROW(Q.GetAsString("Nope"), sql::EDatabaseError);
}

// The AND of a where line is replaced only in the statement that is written, not in WhereSQL
// itself. The first open writes "WHERE A >= 2"; after K = 3 is set, the same line follows a
// condition and must show up as "AND A >= 2" again.
TEST_F(ExtQueryTest, WhereLinesStayUsableForTheNextStatement) {
  TExtQuery Q(nullptr);
  Q.SetTableDef(&Def);
  Q.WhereSQL().Add("AND A >= 2");
  Q.Open();
  EXPECT_EQ(Q.RecordCount(), 2);
  EXPECT_EQ(Q.SQL().ToVector(), (Lines{Select, "WHERE A >= 2"}));
  Q.Close();
  Q.SetAsInteger("K", 3);
  Q.Open();
  EXPECT_EQ(Q.SQL().ToVector(), (Lines{Select, "WHERE dbo.T.K=:K", "AND A >= 2"}));
  EXPECT_EQ(Q.RecordCount(), 1);
}

TEST_F(ExtQueryTest, ReadsOnSQLiteAndCountsWithoutOrderBy) {
  TExtQuery Q(nullptr);
  Q.SetTableDef(&Def);
  Q.TableDef()->GetItem("A").SortNumber = -1;
  Q.SetAsNULL("B", N::niwNAND);
  Q.Open();
  std::vector<int> Seen;
  for (; !Q.Eof(); Q.Next()) Seen.push_back(Q.GetAsInteger("A"));
  // Row 3 falls out because its B is NULL, and the sort number -1 turns the other two round, so A
  // reads 2 and then 1.
  EXPECT_EQ(Seen, (std::vector<int>{2, 1}));

  TExtQuery Count(nullptr);
  Count.SetTableDef(&Def);
  // The sort number is set to show that GetCount leaves it out of its statement: a count has no
  // rows to put in order.
  Count.TableDef()->GetItem("A").SortNumber = 1;
  EXPECT_EQ(Count.GetCount(), 3);
  EXPECT_EQ(Count.SQL().ToVector(), Lines{"/*TExtQuery.SelectCount*/ SELECT COUNT(*) FROM T WITH (NOLOCK) "});

  TExtQuery Csv(nullptr);
  Csv.SetTableDef(&Def);
  // The list selects keys 1 and 3 on a real database, which shows that the generated "in" text is
  // also valid there and not only equal to an expected string.
  Csv.SetAsCSV("K", "1,3");
  Csv.Open();
  EXPECT_EQ(Csv.RecordCount(), 2);
}

TEST_F(ExtQueryTest, NamesItselfAfterItsClassUniqueUpTheOwnerChain) {
  TComponent Owner(nullptr);
  TExtQuery* A = new TExtQuery(&Owner); // owned by Owner
  TExtQuery* B = new TExtQuery(&Owner);
  // C belongs to B and not to Owner, yet it may take neither "ExtQuery" nor "ExtQuery1". The
  // search for a free number goes up through the owners and does not stop at the direct one.
  TExtQuery* C = new TExtQuery(B);
  EXPECT_EQ(A->Name(), "ExtQuery");
  EXPECT_EQ(B->Name(), "ExtQuery1");
  EXPECT_EQ(C->Name(), "ExtQuery2");
}

TEST_F(ExtQueryTest, TextListsAndFieldNames) {
  TExtQuery Q(nullptr);
  Q.SelectSQL().Add("SELECT A, fromDate");
  Q.SelectSQL().Add("FROM T");
  // The new field goes in front of the word FROM, together with its comma. The "fromDate" in the
  // first line only begins with that word and must not be taken for it.
  Q.SelectSQL().InsertField("B");
  EXPECT_EQ(Q.SelectSQL().ToVector(), (Lines{"SELECT A, fromDate", ",B FROM T"}));

  // Blanks around the names are cut off and the empty part between the two semicolons counts as a
  // name, which gives four. Lookup ignores case, so "B" finds the "b" at index 1.
  const TFieldNames F(" A ; b;;C");
  ASSERT_EQ(F.Count(), 4);
  EXPECT_EQ(F.GetNames(), "A;b;;C");
  EXPECT_EQ(F.IndexOf("B"), 1);
  EXPECT_EQ(F.IndexOf("x"), -1);
  EXPECT_EQ(TFieldNames("").Count(), 0);
}

TEST_F(ExtQueryTest, AuxiliarySelectTexts) {
  TExtQuery Q(nullptr);
  Q.SetTableDef(&Def);
  Q.SelectHandleDuplicateKey(TTrustedSql("A = 1"));
  Q.CreateSQL();
  EXPECT_EQ(Q.SQL().ToVector(),
            Lines{"/*TExtQuery.HandleDuplicateKey*/SELECT * FROM dbo.T (NOLOCK) WHERE A = 1"});
  // This replaces the select text set by the call before it, so nothing of the duplicate-key
  // statement or its condition remains.
  Q.AddMappingFieldStr();
  Q.CreateSQL();
  EXPECT_EQ(Q.SQL().ToVector(), Lines{"/*TExtQuery.AddMappingFieldStr*/ SELECT *,SPACE(4095) AS "
                                      "TABLE_MAPPING FROM dbo.T WITH (NOLOCK) "});
  // Here the finished statement is in SQL at once, without a CreateSQL, and its two parameters are
  // already filled from the arguments.
  Q.SelectFieldExist("T", "A");
  EXPECT_EQ(
      Q.SQL().ToVector(),
      Lines{"/*TExtQuery.SelectFieldExist*/SELECT DISTINCT SysColumns.Name FROM SysColumns WITH (NOLOCK) "
            "INNER JOIN SysObjects WITH (NOLOCK) ON SysColumns.ID = SysObjects.ID WHERE SysObjects.Name = "
            ":TableName AND SysColumns.Name = :FieldName"});
  EXPECT_EQ(Q.ParamByName("TableName").AsString(), "T");

  // The list names the columns that stay. A and C go, B and Rel remain, and K also remains
  // although it is not listed, because it is the key.
  Q.DeleteAttributes("B;Rel");
  Lines Names;
  for (const TAttribute* A : *Q.TableDef()) Names.push_back(A->FieldName);
  EXPECT_EQ(Names, (Lines{"K", "B", "Rel"}));
}

// --- Writes ----------------------------------------------------------------------------------------------

class ExtQueryWriteTest : public ExtQueryTest {
protected:
  void SetUp() override {
    ExtQueryTest::SetUp();
    S = TXState::Get("TExtQueryTest.Write");
  }
  void TearDown() override {
    if (S) TXState::Drop(S, true);
    ExtQueryTest::TearDown();
  }
  // Counts through the same state S as the query under test, so it sees rows that were written but
  // not yet committed.
  int Rows(const std::string& AWhere = "1=1") {
    TBaseQuery R(nullptr, S);
    R.SQL().Add("SELECT COUNT(*) FROM T WHERE " + AWhere);
    R.Open();
    return R.Fields(0).AsInteger();
  }
  TDbState* S = nullptr;
};

TEST_F(ExtQueryWriteTest, InsertUpdateAndDeleteByKey) {
  TExtQuery Q(nullptr, S);
  Q.SetTableDef(&Def);
  Q.TableDef()->GetItem("A").SortNumber = 1; // a read order never reaches a write
  Q.Insert();
  Q.SetAsInteger("A", 7);
  Q.SetAsString("B", "x");
  Q.SetAsFloat("C", 1.23456);
  // With these arguments ExecSQL leaves the statement and its parameters in place, so the text can
  // be compared afterwards and Reset has to be called by hand. The plain ExecSQL() at the end of
  // this test resets by itself.
  EXPECT_EQ(Q.ExecSQL(false, false), 1);
  // Only columns with a value are listed, here in the reverse order of the definition. K has none,
  // so the database gives the key, and GetIdentity returns it.
  EXPECT_EQ(Q.SQL().ToVector(), Lines{"/*TExtQuery.ExecSQLBuild.SQLInsertBuild*/ INSERT INTO dbo.T /* WITH "
                                      "(ROWLOCK) */ (C,B,A) VALUES (:C,:B,:A)"});
  EXPECT_EQ(Q.ExecSQLMode(), TExecSQLMode::esqlNone);
  int Id = 0;
  ASSERT_TRUE(Q.GetIdentity(Id));
  EXPECT_EQ(Id, 4);
  // C was set to 1.23456 but is stored as 1.2346, since a float column is written with four
  // decimals.
  EXPECT_EQ(Rows("K = 4 AND A = 7 AND B = 'x' AND C = 1.2346"), 1);
  Q.Reset();

  // The place of Edit between the calls decides what a value means. K is set before it and becomes
  // the condition; A and B are set after it and become the SET list. Moving Edit up would turn the
  // key into a column to change.
  Q.SetAsInteger("K", 4);
  Q.Edit();
  Q.SetAsInteger("A", 8);
  Q.SetAsString("B", "y");
  EXPECT_EQ(Q.ExecSQL(false, false), 1);
  EXPECT_EQ(Q.SQL().ToVector(), (Lines{"/*TExtQuery.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.T SET A=:A",
                                       ",B=:B", "WHERE dbo.T.K=:K"}));
  EXPECT_EQ(Q.ParamByName("K").AsInteger(), 4);
  EXPECT_EQ(Rows("K = 4 AND A = 8 AND B = 'y'"), 1);
  Q.Reset();

  // A new value for the key column itself: the condition keeps the old key. The key is an identity column,
  // which the server lets no UPDATE change (its error 8102).
  Q.SetAsInteger("K", 4);
  Q.Edit();
  // The new key is bound as K_New, so that :K can go on holding the old value for the condition.
  // With one shared name the statement would look for the new key.
  Q.SetAsInteger("K", 40);
  try {
    Q.ExecSQL(false, false);
    ADD_FAILURE() << "an identity column updated";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("Cannot update identity column 'K'."), std::string::npos)
        << E.what();
  }
  EXPECT_EQ(Q.SQL().ToVector(), (Lines{"/*TExtQuery.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.T SET K=:K_New",
                                       "WHERE dbo.T.K=:K"}));
  EXPECT_EQ(Rows("K = 4"), 1);
  Q.Reset();

  Q.SetAsInteger("K", 4);
  Q.Delete();
  EXPECT_EQ(Q.ExecSQL(), 1);
  EXPECT_EQ(Rows(), 3);
  EXPECT_TRUE(Q.SQL().IsEmpty()); // reset for the next write
}

TEST_F(ExtQueryWriteTest, DeleteWithoutConditionIsRefusedUpdateChangesEveryRow) {
  TExtQuery Q(nullptr, S);
  Q.SetTableDef(&Def);
  Q.Delete();
  try {
    Q.ExecSQL();
    FAIL() << "no error";
  } catch (const EKalveroException& E) {
    EXPECT_STREQ(E.what(), "TExtQuery.ExecSQL: DELETE without condition refused");
  }
  // The mode is cleared even though ExecSQL failed. Otherwise the query would still stand in
  // delete mode when the next write begins.
  EXPECT_EQ(Q.ExecSQLMode(), TExecSQLMode::esqlNone);
  EXPECT_EQ(Rows(), 3);

  // A hand-written where line is a condition.
  Q.Edit();
  Q.WhereSQL().Add("AND A = 3");
  Q.SetAsInteger("A", 30);
  EXPECT_EQ(Q.ExecSQL(), 1);
  EXPECT_EQ(Rows("A = 30"), 1);

  // An Edit without key values writes an UPDATE without WHERE: every row changes.
  Q.Edit();
  Q.SetAsInteger("A", 0);
  EXPECT_EQ(Q.ExecSQL(false, false), 3);
  EXPECT_EQ(Q.SQL().ToVector(), (Lines{"/*TExtQuery.ExecSQLBuild.SQLUpdateBuild*/ UPDATE dbo.T SET A=:A"}));
  EXPECT_EQ(Rows("A = 0"), 3);
}

TEST_F(ExtQueryWriteTest, ReadOnlyStateRefusesWrites) {
  // A query made without a state uses the read-only default one. The delete has a proper condition
  // on K, so the refusal comes from the state and not from the check for a missing condition.
  TExtQuery Q(nullptr);
  Q.SetTableDef(&Def);
  Q.SetAsInteger("K", 1);
  Q.Delete();
  try {
    Q.ExecSQL();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "TExtQuery.ExecSQL: Do not use ReadOnly connection!");
  }
  EXPECT_EQ(Q.ExecSQLMode(), TExecSQLMode::esqlNone);
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(Q.GetPrimaryKey(0), "K");
  EXPECT_EQ(Q.GetPrimaryKey(1), "");
}

// --- Open recovery ---------------------------------------------------------------------------------------

class ExtQueryRecoveryTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Recording\n"));
    Q = std::make_unique<TExtQuery>(nullptr);
    Q->SetTableDef(&Def);
    Conn = dynamic_cast<RecordingConnection*>(Q->State()->GetSQLConnection());
    ASSERT_NE(Conn, nullptr);
  }
  void TearDown() override {
    // The query goes before the base fixture is taken down. As a member it would otherwise live
    // until after TearDown and still hold its state then.
    Q.reset();
    // One test puts in a function that refers to its own local variable, which no longer exists at
    // this point.
    TExtQuery::Sleep = [](int) {};
    DataTest::TearDown();
  }
  TDefT Def;
  std::unique_ptr<TExtQuery> Q;
  RecordingConnection* Conn = nullptr;
};

TEST_F(ExtQueryRecoveryTest, LockTimeOutDropsTheRowLockAndOpensAgain) {
  using H = TSQLTableHint;
  // The recovery is chosen by a phrase in the error. The failing connection's error repeats the
  // statement, so the phrase is placed in an SQL comment inside the where line to get it into the
  // message.
  Q->WhereSQL().Add("AND 1=1 /*Lock request time out period exceeded*/");
  Conn->FailOn = "UPDLOCK";
  // The first attempt writes "WITH (UPDLOCK,ROWLOCK)", meets the FailOn text and fails. The row
  // lock is then taken out of the set, the hint becomes NOLOCK, and the second attempt passes.
  // Open returns false although the query is open, which tells the caller that the rows are not
  // locked.
  EXPECT_FALSE(Q->Open({H::sthNoLock, H::sthRowLock}));
  EXPECT_TRUE(Q->Active());
  EXPECT_EQ(Q->TableHintSet(), TSQLTableHintSet{H::sthNoLock});
  EXPECT_EQ(Conn->Sent().back(), "/*TExtQuery.CreateSQL*/ SELECT * FROM dbo.T WITH (NOLOCK) \nWHERE 1=1 "
                                 "/*Lock request time out period exceeded*/");
}

TEST_F(ExtQueryRecoveryTest, ASecondFailureReportsTheRecoveryAttempt) {
  int Waited = 0;
  // The function runs between the two attempts. It sets FailOn once more so that the second
  // attempt fails too, and adds up the waiting time for the check at the end of the test.
  TExtQuery::Sleep = [&](int AMs) {
    Waited += AMs;
    Conn->FailOn = "SELECT";
  };
  Q->WhereSQL().Add("AND 1=1 /*is already open and can only have one user at a time*/");
  Q->SetAsString("B", "secret");
  Conn->FailOn = "SELECT";
  try {
    Q->Open();
    FAIL() << "no error";
  } catch (const EKalveroException& E) {
    const std::string M = E.what();
    // The message marks the failure as one after a recovery attempt, names the table and lists the
    // pending values, so what is set on a query appears in its error text.
    EXPECT_TRUE(M.starts_with("TExtQuery.SetActive: (After recovery attempt)\rParams: T params: B=secret"));
    EXPECT_NE(M.find("\rOriginal SQL Error (code=924): Statement failed: "), std::string::npos) << M;
  }
  EXPECT_EQ(Waited, 2000);
}

TEST_F(ExtQueryRecoveryTest, LostConnectionReconnectsOnceWhenAllowed) {
  Conn->Die();
  Q->Open();
  EXPECT_TRUE(Q->Active());

  Q->Close();
  // Conn is used again after the first reconnect, so the reconnect must revive the same connection
  // object and not put another in its place.
  Conn->Die();
  // With the switch off, the same lost connection is not repaired and the database error reaches
  // the caller.
  Q->ReconnectEnabled = false;
  EXPECT_THROW(Q->Open(), sql::EDatabaseError);
}

} // namespace
} // namespace kalvero

// --- Client dataset --------------------------------------------------------------------------------------

namespace kalvero {
namespace {

// The product table of a catalogue table.
sql::TProductTable ProductTable(const TTableDef& ADef) {
  sql::TProductTable T{ADef.TableName(), {}};
  // Attributes that are not Original, such as the lookups made by AddLookup, have no column in the
  // table and are left out. A size is passed on for strings only; the other types get 0.
  for (const TAttribute* A : ADef)
    if (A->Original)
      T.Columns.push_back(
          {A->FieldName, A->DataType, A->DataType == TFieldType::ftString ? A->FieldSize : 0, A->KeyField});
  return T;
}

// Starts each test with an empty Templates table and a unit of work on it. Tests that drop S
// themselves set it to null afterwards, so that TearDown does not drop it a second time.
class ExtClientTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sql::CreateProductDatabase(Dir.Str() + "kalvero.db", {ProductTable(*Kalvero->Templates)});
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
    S = TXState::Get("TExtClientTest");
  }
  void TearDown() override {
    if (S) TXState::Drop(S, true);
    DataTest::TearDown();
  }
  TDbState* S = nullptr;
};

std::vector<std::uint8_t> BigBlob() {
  std::vector<std::uint8_t> B(3 * 1024 * 1024 + 17);
  // A fixed start value gives the same bytes in every run, so a difference can be reproduced. The
  // multiplication wraps, which is well defined for unsigned numbers. The size is 3,145,745 bytes,
  // 17 more than 3 MiB, so that the last piece is not a round one.
  std::uint32_t X = 12345;
  for (std::uint8_t& C : B) {
    X = X * 1103515245u + 12345u;
    C = static_cast<std::uint8_t>(X >> 16);
  }
  B[10] = 0; // bytes, not text
  return B;
}

TEST_F(ExtClientTest, RoundTripWithTemporaryKeysAndABigBlob) {
  TExtQuery Q(nullptr, S);
  Q.SetTableDef(Kalvero->Templates);
  TBasicClient& C = Q.GetClient();
  EXPECT_EQ(&Q.GetClient(), &C);
  std::vector<int> Messages;
  auto Watch =
      C.EventSubject().CreateAttached([&](TzuObserver*, int Msg, TObject*) { Messages.push_back(Msg); });
  C.Open();
  EXPECT_TRUE(Q.GetActive());
  const std::vector<std::uint8_t> Blob = BigBlob();
  for (const char* Name : {"one", "two", "three"}) {
    C.Append();
    Q.SetAsString("Name", Name);
    Q.SetAsBoolean("Active", true);
    if (std::string(Name) == "two") C.FieldByName("Blob").SetAsBytes(Blob);
    C.Post();
  }
  // New rows carry temporary negative keys, counted down from -1, until they are applied. Only the
  // reopened dataset below shows the keys the database gave.
  EXPECT_EQ(Q.GetFieldValueAsCSV("TemplateNumber"), "-1,-2,-3");
  EXPECT_NE(std::find(Messages.begin(), Messages.end(), 20), Messages.end()) << "new-record message";
  EXPECT_TRUE(Q.GetModified());
  int Count = -1;
  EXPECT_TRUE(C.ExtApplyUpdates(Count));
  EXPECT_EQ(Count, 3);
  EXPECT_FALSE(Q.GetModified());

  // Re-read: real keys, the blob byte for byte.
  C.Close();
  C.Open();
  ASSERT_EQ(C.RecordCount(), 3);
  ASSERT_TRUE(C.Locate("Name", Variant("two")));
  EXPECT_GT(Q.GetAsInteger("TemplateNumber"), 0);
  EXPECT_TRUE(C.FieldByName("Blob").AsBytes() == Blob);
  EXPECT_EQ(Q.GetMaxInt("TemplateNumber"), 3);
  EXPECT_EQ(Q.GetAsString("Name"), "two") << "GetMaxInt keeps the position";
  // The key is kept now because the row is about to be renamed; it is used further down to find
  // the row again in another query.
  const int Two = Q.GetAsInteger("TemplateNumber");
  Q.Edit(); // on open data: the client's row
  Q.SetAsString("Name", "deux");
  Q.Post();
  ASSERT_TRUE(C.Locate("Name", Variant("three")));
  C.Delete();
  EXPECT_TRUE(C.ExtApplyUpdates());

  TExtQuery R(nullptr, S);
  R.SetTableDef(Kalvero->Templates);
  // The sort fixes the row order, which the joined list of names below depends on. It reads
  // "one,deux" because "three" was deleted and the rename kept its key.
  R.TableDef()->GetItem("TemplateNumber").SortNumber = 1;
  R.GetClient().Open();
  EXPECT_EQ(R.GetFieldValueAsCSV("Name"), "one,deux");
  EXPECT_EQ(R.GetValues("Name").AsString(), "one");
  // Reloads the rows and goes to the one with the given key. The call below passes 0, which is no
  // row's key, and ends on the first row.
  R.ReloadDataset(Two, -1, false);
  EXPECT_EQ(R.GetAsString("Name"), "deux");
  R.ReloadDataset(0, -1, false);
  EXPECT_EQ(R.GetAsString("Name"), "one");
}

// A unit of work whose transaction the database could not keep (a batch whose journal could not be written
// in the temporary folder rolled it back) takes no more work: the client's apply and the commit fail, and
// nothing of it is stored.
TEST_F(ExtClientTest, UnitOfWorkWhoseTransactionWasLostWritesNothing) {
  // Rows of 3,000 bytes, one to a page, so that a batch over them passes what SQLite keeps of its journal in
  // memory and writes the rest to a temporary file.
  const int Rows = sql::StatementJournalInMemory / 4096 + 100;
  // A second connection outside the state and the pool. It sees only what was really committed,
  // which is what the counts near the end have to show.
  sqlite3* Raw = nullptr;
  ASSERT_EQ(sqlite3_open((Dir.Str() + "kalvero.db").c_str(), &Raw), SQLITE_OK);
  const std::string Fill = "CREATE TABLE Wide (Id int PRIMARY KEY, Stamp int NOT NULL, Filler text NOT NULL);"
                           "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                           std::to_string(Rows) +
                           ") INSERT INTO Wide SELECT I, 0, printf('%.3000c', 'x') FROM N";
  ASSERT_EQ(sqlite3_exec(Raw, Fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  std::string Batch;
  for (int I = 1; I <= Rows; ++I)
    Batch += "UPDATE dbo.Wide SET Stamp = 1 WHERE Id = " + std::to_string(I) + "\r\n";

  TExtQuery Q(nullptr, S);
  Q.SetTableDef(Kalvero->Templates);
  TBasicClient& C = Q.GetClient();
  C.Open();
  const auto Add = [&](const char* AName) {
    C.Append();
    Q.SetAsString("Name", AName);
    C.Post();
  };
  // This row is applied before the failure, within the same unit of work. It must disappear along
  // with the batch, which is why the count of Templates is expected to be 0 later.
  Add("before");
  ASSERT_TRUE(C.ExtApplyUpdates());
  sql::FailTemporaryFileWrites(true);
  try {
    S->Execute(Batch);
    ADD_FAILURE() << "the batch ran";
  } catch (const sql::EDatabaseError& E) {
    EXPECT_NE(E.Message().find("The transaction was rolled back."), std::string::npos) << E.Message();
  }
  // Switched back at once, so that the errors that follow come from the lost transaction and not
  // from temporary files that still cannot be written.
  sql::FailTemporaryFileWrites(false);
  Add("after");
  EXPECT_ANY_THROW(C.ExtApplyUpdates()) << "an apply in the lost transaction";
  try {
    TDbState* Work = S;
    // Cleared before the drop because the drop is expected to throw. TearDown would otherwise find
    // the pointer still set and drop the state again.
    S = nullptr;
    TXState::Drop(Work, true);
    ADD_FAILURE() << "the lost unit of work committed";
  } catch (const sql::EDatabaseError& E) {
    EXPECT_EQ(E.NativeCode(), 3930) << E.Message();
  }
  const auto Count = [&](const char* ASql) {
    sqlite3_stmt* St = nullptr;
    sqlite3_prepare_v2(Raw, ASql, -1, &St, nullptr);
    // A result of -1 means that no row could be read, for example because the statement could not
    // be prepared. A missing table can thus not pass for a count of 0.
    const int N = sqlite3_step(St) == SQLITE_ROW ? sqlite3_column_int(St, 0) : -1;
    sqlite3_finalize(St);
    return N;
  };
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Templates"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Wide WHERE Stamp <> 0"), 0);
  sqlite3_close(Raw);
  // The state went back to the pool unharmed: the next unit of work stores.
  S = TXState::Get("TExtClientTest.Next");
  S->Execute("INSERT INTO dbo.Templates (Name) VALUES ('next')");
  TXState::Drop(S, true);
  S = nullptr;
  TExtQuery R(nullptr);
  R.SetTableDef(Kalvero->Templates);
  R.GetClient().Open();
  EXPECT_EQ(R.GetFieldValueAsCSV("Name"), "next");
}

TEST_F(ExtClientTest, ApplyRefusalsAndErrors) {
  {
    TExtQuery Q(nullptr); // the read-only default state
    Q.SetTableDef(Kalvero->Templates);
    Q.GetClient().Open();
    Q.GetClient().Append();
    Q.SetAsString("Name", "x");
    try {
      // The row can be appended in memory even on a read-only state; it is the apply that is
      // refused, before anything is written.
      Q.GetClient().ApplyUpdates(0);
      FAIL() << "no error";
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), "TExtQuery(TBasicClient).ApplyUpdates on ReadOnly state not permited!");
    }
  }
  TExtQuery Q(nullptr, S);
  Q.SetTableDef(Kalvero->Templates);
  TBasicClient& C = Q.GetClient();
  C.Open();
  C.Append();
  Q.SetAsString("Name", "kept");
  C.Post();
  TBaseQuery Drop(nullptr, S);
  // Removing the table through the same unit of work makes the coming insert fail for certain,
  // while the client still has its rows and its pending change.
  Drop.SQL().Add("DROP TABLE Templates");
  Drop.ExecSQL();
  try {
    // The argument is above 0, yet the failure still comes out as an exception. Its text joins the
    // method, the table with its parameters and the statement of the query.
    C.ApplyUpdates(5);
    FAIL() << "no error";
  } catch (const Exception& E) {
    const std::string M = E.what();
    EXPECT_TRUE(M.starts_with("TBasicClient.ApplyUpdates: ")) << M;
    EXPECT_NE(M.find("\rTemplates params: "), std::string::npos) << M;
    EXPECT_NE(
        M.find("\rTExtQuery.SQL (may be incorrect SQL): /*TExtQuery.CreateSQL*/ SELECT * FROM dbo.Templates"),
        std::string::npos)
        << M;
  }
  EXPECT_TRUE(C.UpdatesPending()) << "the failed row keeps its change";
}

// An apply on a state whose connection died logs the reconnect with the error's text, reconnects and applies
// again; an error of the framework's own (here: the apply's handler) gets the same text and lines as a
// database error. The provider's read-only option follows the query's state.
TEST_F(ExtClientTest, ApplyOnADeadStateLogsItsReconnectAndEveryErrorGetsTheText) {
  auto* Capture = new testing::CaptureLog; // handed to the process-wide logger
  // The logger takes over the object, so Capture is a borrowed pointer that may be used only until
  // the reset at the end of the test.
  Log.reset(Capture);
  TXState::Drop(S, true);
  S = nullptr;
  TExtQuery Q(nullptr); // the read-only default state
  Q.SetTableDef(Kalvero->Templates);
  TBasicClient& C = Q.GetClient();
  EXPECT_TRUE(Q.Provider()->Options & poReadOnly);
  // The last argument asks for a state without a transaction, as the logged "InTransaction=False"
  // confirms. A broken connection can be replaced here without losing earlier work of a
  // transaction.
  S = TXState::Get("TExtClientTest.Dead", nullptr, false);
  Q.SetState(S);
  EXPECT_FALSE(Q.Provider()->Options & poReadOnly);
  C.Open();
  C.Append();
  Q.SetAsString("Name", "after reconnect");
  C.Post();
  dynamic_cast<sql::SqliteConnection&>(*S->GetSQLConnection()).BreakConnection();
  // The return value counts errors, so 0 means that the second attempt after the reconnect stored
  // the row and the first failure is not passed on.
  EXPECT_EQ(C.ApplyUpdates(0), 0);
  std::string All;
  for (const std::string& L : Capture->Lines) All += L + "\n";
  EXPECT_NE(
      All.find("TBasicClient.ApplyUpdates reconnect||InTransaction=False; Msg=TBasicClient.ApplyUpdates: "),
      std::string::npos)
      << All;
  TBaseQuery Stored(nullptr, S);
  Stored.SQL().Add("SELECT COUNT(*) FROM Templates WHERE Name = 'after reconnect'");
  Stored.Open();
  EXPECT_EQ(Stored.Fields(0).AsInteger(), 1) << "applied after the reconnect";

  C.Append();
  Q.SetAsString("Name", "refused");
  C.Post();
  // Throws an error that is not a database error from within the apply, to show that it gets the
  // same prefix and the same SQL lines.
  Q.Provider()->BeforeUpdateRecord = [](TUpdateContext&) {
    throw EKalveroException("TTemplateRule", "Check", "no such template group");
  };
  try {
    C.ApplyUpdates(0);
    ADD_FAILURE() << "no error";
  } catch (const Exception& E) {
    const std::string M = E.what();
    EXPECT_TRUE(M.starts_with("TBasicClient.ApplyUpdates: TTemplateRule.Check: no such template group")) << M;
    EXPECT_NE(M.find("\rTExtQuery.SQL (may be incorrect SQL): "), std::string::npos) << M;
  }
  Log.reset();
}

TEST_F(ExtClientTest, FieldDefinitionsAndCopies) {
  TExtQuery Q(nullptr, S);
  Q.SetTableDef(Kalvero->Templates);
  TBasicClient& C = Q.GetClient();
  std::vector<int> Messages;
  auto Watch =
      C.EventSubject().CreateAttached([&](TzuObserver*, int Msg, TObject*) { Messages.push_back(Msg); });
  C.CreateFieldDefs(true);
  EXPECT_EQ(Messages, std::vector<int>{21});
  ASSERT_NE(C.FindField("TemplateNumber"), nullptr);
  EXPECT_EQ(C.FieldDefs().Find("TemplateNumber")->ProviderFlags, unsigned(pfInWhere | pfInKey))
      << "an auto-increment key is found by, never written";
  EXPECT_EQ(C.FieldDefs().Find("Name")->ProviderFlags, unsigned(pfInUpdate));
  C.Open();
  C.Append();
  Q.SetAsString("Name", "x");
  C.Post();
  // The copy is filled from the rows in memory: it also has the row that was never applied, with
  // its temporary key -1.
  TBasicClient Copy(nullptr);
  Copy.AssignClientDataset(C);
  EXPECT_EQ(Copy.GetValuesAsCSV("Name"), "x");
  EXPECT_EQ(Copy.GetValuesAsCSV("TemplateNumber"), "-1");
}

TEST_F(ExtClientTest, ASecondApplyAfterAReconnectThatSucceedsIsSuccess) {
  TDbState* W = TXState::Get("TExtClientTest.NoTransaction", nullptr, false);
  {
    TExtQuery Q(nullptr, W);
    Q.SetTableDef(Kalvero->Templates);
    TBasicClient& C = Q.GetClient();
    C.Open();
    C.Append();
    Q.SetAsString("Name", "again");
    C.Post();
    auto* Conn = dynamic_cast<sql::SqliteConnection*>(W->GetSQLConnection());
    ASSERT_NE(Conn, nullptr);
    Conn->BreakConnection();
    EXPECT_EQ(C.ApplyUpdates(0), 0);
    EXPECT_FALSE(C.UpdatesPending());
    TExtQuery R(nullptr, W);
    R.SetTableDef(Kalvero->Templates);
    R.SetAsString("Name", "again");
    // Counted in the database and not in the client: the row must be there exactly once, although
    // the apply ran twice.
    EXPECT_EQ(R.GetCount(), 1) << "written once";
  }
  TXState::Drop(W, true);
}

TEST_F(ExtClientTest, DestroyedClientIsNotMadeAgain) {
  TExtQuery Q(nullptr, S);
  Q.SetTableDef(Kalvero->Templates);
  TBasicClient* C = &Q.GetClient();
  // HasClient only asks, whereas GetClient creates the client on first use. After the client is
  // deleted, GetClient throws instead of making a new one, which would have none of the old rows
  // or settings.
  EXPECT_TRUE(Q.HasClient());
  delete C; // whoever frees it, the query forgets it
  EXPECT_FALSE(Q.HasClient());
  try {
    Q.GetClient();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "TExtQuery.GetClient: Destroyed has been called.(TableName = Templates; SQL = )");
  }
}

TEST(BasicClient, SortNumbersCsvAndRecordNumbers) {
  TBasicClient C(nullptr);
  C.FieldDefs().Add("N", TFieldType::ftInteger);
  C.CreateDataSet();
  for (int I = 1; I <= 4; ++I) {
    C.Append();
    C.FieldByName("N").SetAsInteger(I);
    C.Post();
  }
  // Accepts the four rows as unchanged. The apply that follows then has nothing to send and
  // reports success with a count of 0, even though this client has no query behind it.
  C.MergeChangeLog();
  int Count = -1;
  EXPECT_TRUE(C.ExtApplyUpdates(Count));
  EXPECT_EQ(Count, 0);
  C.SortNumberFieldName = "N";
  // Makes room at number 4: the row that holds 4 moves to 5 and the lower ones stay, which leaves
  // 1,2,3,5.
  C.UpdateSortNumber(4, 4);
  EXPECT_EQ(C.GetValuesAsCSV("N"), "1,2,3,5");
  // Record numbers start at 1, so record 2 is the row with N = 2. A number past the last row, such
  // as 9 here, is an error and not an empty result.
  EXPECT_TRUE(C.LocateByRecNo(2, "Test"));
  EXPECT_EQ(C.FieldByName("N").AsInteger(), 2);
  EXPECT_THROW(C.LocateByRecNo(9, "Test"), Exception);
  C.DeleteAll();
  EXPECT_TRUE(C.IsEmpty());
  EXPECT_FALSE(C.ControlsDisabled());
}

} // namespace
} // namespace kalvero

// --- Nested detail clients -------------------------------------------------------------------------------

namespace kalvero {
namespace {

// Allotments 1, 2 and 3 with their lines (key: allotment, date, room type): 1 has two, 2 one, 3 none. The
// detail query "Lines" reads the lines of the allotment its parameter names, and its client is nested in the
// allotments' client.
class NestedClientTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sql::CreateProductDatabase(Dir.Str() + "kalvero.db",
                               {ProductTable(*Kalvero->Allotments), ProductTable(*Kalvero->AllotmentLines),
                                ProductTable(*Kalvero->RoomTypes)});
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
    S = TXState::Get("NestedClientTest");
    Exec("INSERT INTO Allotments (AllotmentNumber, Name) VALUES (1, 'one'), (2, 'two'), (3, 'three')");
    Exec("INSERT INTO AllotmentLines (AllotmentNumber, DateStamp, RoomTypeNumber, InitialCount) VALUES "
         "(1, '20240101', 10, 5), (1, '20240102', 10, 6), (2, '20240101', 11, 7)");
    Master = std::make_unique<TExtQuery>(nullptr, S);
    Master->SetTableDef(Kalvero->Allotments);
    Master->TableDef()->GetItem("AllotmentNumber").SortNumber = 1;
    Detail = new TExtQuery(Master.get(), S); // owned by the master
    // The component name becomes the name of the dataset field in the master's client, so it has
    // to be set before the master makes its fields.
    Detail->SetName("Lines");
    Detail->SetTableDef(Kalvero->AllotmentLines);
    Detail->TableDef()->GetItem("DateStamp").SortNumber = 1;
    // The parameter has the name of a master column and gets its value from there, so a misspelt
    // name would leave the detail empty.
    Detail->WhereSQL().Add("AND dbo.AllotmentLines.AllotmentNumber = :AllotmentNumber");
  }
  void TearDown() override {
    // Frees the detail as well, since the master owns it. Both have to go before the state they
    // use is dropped.
    Master.reset();
    if (S) TXState::Drop(S, true);
    DataTest::TearDown();
  }
  void Exec(const std::string& ASql) {
    TBaseQuery Q(nullptr, S);
    Q.SQL().Add(ASql);
    Q.ExecSQL();
  }
  // Reads the stored value past both clients, so a test can tell a change in memory from one that
  // was written. A missing row gives "none", which no count can be mistaken for.
  std::string Stored(const std::string& AWhere) {
    TBaseQuery Q(nullptr, S);
    Q.SQL().Add("SELECT InitialCount FROM AllotmentLines WHERE " + AWhere);
    Q.Open();
    return Q.IsEmpty() ? "none" : Q.Fields(0).AsString();
  }
  // Nests the detail and opens both clients.
  TBasicClient& OpenBoth() {
    // The link has to exist before the master is opened, because the master makes the field for
    // its detail together with its other fields.
    Detail->GetClient().SetMasterFX(Master.get());
    Master->GetClient().Open();
    Detail->GetClient().Open();
    return Detail->GetClient();
  }
  TDbState* S = nullptr;
  std::unique_ptr<TExtQuery> Master;
  TExtQuery* Detail = nullptr;
};

TEST_F(NestedClientTest, TheDetailShowsTheLinesOfTheMastersCurrentRow) {
  TBasicClient& D = OpenBoth();
  TBasicClient& M = Master->GetClient();
  ASSERT_EQ(M.FieldByName("Lines").DataType(), TFieldType::ftDataSet);
  EXPECT_EQ(D.DataSetField(), M.FindField("Lines"));
  std::vector<int> Messages;
  auto Watch =
      D.EventSubject().CreateAttached([&](TzuObserver*, int Msg, TObject*) { Messages.push_back(Msg); });
  // The master stands on allotment 1, so only its two lines show. No detail statement is called
  // here or after the moves below; the nested rows change with the master's row.
  EXPECT_EQ(Detail->GetFieldValueAsCSV("InitialCount"), "5,6");
  M.Next();
  EXPECT_EQ(Detail->GetFieldValueAsCSV("InitialCount"), "7");
  EXPECT_NE(std::find(Messages.begin(), Messages.end(), 9), Messages.end()) << "the detail scrolls with it";
  M.Next();
  EXPECT_TRUE(D.IsEmpty());
  ASSERT_TRUE(M.Locate("AllotmentNumber", Variant(1)));
  EXPECT_EQ(Detail->GetAsInteger("InitialCount"), 5);
  M.Close();
  EXPECT_FALSE(D.Active()) << "closed with its master";
}

TEST_F(NestedClientTest, EditsAreTheMastersChangesAndApplyThroughIt) {
  TBasicClient& D = OpenBoth();
  TBasicClient& M = Master->GetClient();
  ASSERT_TRUE(D.Locate("DateStamp", Variant("20240102")));
  Detail->Edit();
  Detail->SetAsInteger("InitialCount", 60);
  // Two moves take the master from allotment 1 to 3. The detail row is still in edit at the first
  // one and is posted by it, so the 60 is not lost.
  M.Next(); // posts the detail's row first
  M.Next();
  D.Append(); // allotment 3 gets its first line
  // The test gives the new line its key itself, and the number must match the allotment the master
  // stands on.
  Detail->SetAsInteger("AllotmentNumber", 3);
  Detail->SetAsString("DateStamp", "20240301");
  Detail->SetAsInteger("RoomTypeNumber", 12);
  Detail->SetAsInteger("InitialCount", 9);
  M.First();
  EXPECT_EQ(Detail->GetFieldValueAsCSV("InitialCount"), "5,60") << "kept while the master moved";
  EXPECT_TRUE(Master->GetModified());
  EXPECT_EQ(Stored("AllotmentNumber = 1 AND DateStamp = '20240102'"), "6") << "nothing written yet";
  int Count = -1;
  EXPECT_TRUE(D.ExtApplyUpdates(Count));
  // Two lines are written, the changed one of allotment 1 and the new one of allotment 3. The
  // count is 1 because the master stands on allotment 1, where one line had changed.
  EXPECT_EQ(Count, 1) << "the detail's own rows";
  EXPECT_FALSE(Master->GetModified()) << "the master's rows went with it";
  EXPECT_EQ(Stored("AllotmentNumber = 1 AND DateStamp = '20240102'"), "60");
  EXPECT_EQ(Stored("AllotmentNumber = 3"), "9");

  ASSERT_TRUE(D.Locate("DateStamp", Variant("20240101")));
  D.Delete();
  EXPECT_TRUE(M.ExtApplyUpdates()) << "the master applies its detail's changes too";
  EXPECT_EQ(Stored("AllotmentNumber = 1 AND DateStamp = '20240101'"), "none");
  EXPECT_EQ(Stored("AllotmentNumber = 2"), "7");
}

TEST_F(NestedClientTest, ARefusedApplyWritesNothingAndKeepsTheChanges) {
  TBasicClient& D = OpenBoth();
  ASSERT_TRUE(D.Locate("DateStamp", Variant("20240101")));
  Detail->Edit();
  Detail->SetAsInteger("InitialCount", 50);
  Detail->Post();
  D.Last();
  Detail->Edit();
  // Both lines of allotment 1 would now have the same key, so this change must fail after the
  // valid one to 50. The row is left in edit on purpose: the apply posts it. The 50 must then be
  // taken back, and both changes must still be pending in the clients.
  Detail->SetAsString("DateStamp", "20240101"); // the key of the other line
  try {
    D.ApplyUpdates(0);
    FAIL() << "no error";
  } catch (const Exception& E) {
    const std::string Msg = E.what();
    EXPECT_TRUE(Msg.starts_with("TBasicClient.ApplyUpdates: ")) << Msg;
    EXPECT_NE(Msg.find("AllotmentLines"), std::string::npos) << Msg;
  }
  EXPECT_EQ(Stored("AllotmentNumber = 1 AND DateStamp = '20240101'"), "5") << "the first change rolled back";
  EXPECT_TRUE(D.UpdatesPending());
  EXPECT_TRUE(Master->GetModified());
}

TEST_F(NestedClientTest, TheDetailQueryTakesItsParameterFromTheMastersRow) {
  OpenBoth();
  Master->GetClient().Next();
  Detail->Open(); // the query itself, not its client
  EXPECT_EQ(Detail->RecordCount(), 1);
  const Variant* P = Detail->Params().Find("AllotmentNumber");
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(P->Kind(), TVarKind::Integer) << "typed as the master's column";
  EXPECT_EQ(P->AsInteger(), 2);
  Detail->Close();
  Master->GetClient().First();
  Detail->Open();
  EXPECT_EQ(Detail->RecordCount(), 2) << "follows the master again";
  Detail->Close();
  // The line is added to the one from SetUp and both stay in force. A comparison with NULL is
  // never true, so the detail opens with no rows instead of raising an error.
  Detail->WhereSQL().Add("AND dbo.AllotmentLines.RoomTypeNumber = :NoColumnOfTheMaster");
  Detail->Open();
  EXPECT_TRUE(Detail->IsEmpty()) << "a parameter the master does not give is NULL";
}

// A detail of a detail: the room type of each line, nested in the lines as they are in the allotments.
TEST_F(NestedClientTest, ADetailOfADetailNestsAndAppliesThroughTheTop) {
  // The room types numbered 10 and 11 by their identity column, which takes no value of a statement's.
  Exec("INSERT INTO RoomTypes (Text) VALUES ('1'), ('2'), ('3'), ('4'), ('5'), ('6'), ('7'), ('8'), ('9'), "
       "('ten'), ('eleven')");
  Exec("DELETE FROM RoomTypes WHERE RoomTypeNumber < 10");
  auto* Types = new TExtQuery(Detail, S); // owned by the detail
  Types->SetName("Types");
  Types->SetTableDef(Kalvero->RoomTypes);
  Types->WhereSQL().Add("AND dbo.RoomTypes.RoomTypeNumber = :RoomTypeNumber");
  // The links are made from the inside out before OpenBoth opens anything, so that each level has
  // its dataset field when the level above makes its fields.
  Types->GetClient().SetMasterFX(Detail);
  TBasicClient& D = OpenBoth();
  TBasicClient& T = Types->GetClient();
  T.Open();
  EXPECT_EQ(Types->GetFieldValueAsCSV("Text"), "ten");
  Master->GetClient().Next();
  EXPECT_EQ(Types->GetFieldValueAsCSV("Text"), "eleven") << "the type of the second allotment's line";
  Types->Edit();
  // Left in edit, like the master row in the next test. The apply has to post it first, then carry
  // the changes of both levels up to the top client and store them.
  Types->SetAsString("Text", "Eleven");
  Detail->Edit();
  Detail->SetAsInteger("InitialCount", 70);
  Detail->Post();
  EXPECT_TRUE(T.ExtApplyUpdates()) << "the innermost applies through the top";
  EXPECT_FALSE(D.UpdatesPending());
  EXPECT_EQ(Stored("AllotmentNumber = 2"), "70");
  TBaseQuery Q(nullptr, S);
  Q.SQL().Add("SELECT Text FROM RoomTypes WHERE RoomTypeNumber = 11");
  Q.Open();
  EXPECT_EQ(Q.Fields(0).AsString(), "Eleven");
}

// The detail's own rows hold no change; its master's do, and the detail applies them as its master would.
TEST_F(NestedClientTest, ADetailWithoutChangesOfItsOwnAppliesItsMasters) {
  const std::vector<std::pair<const char*, std::function<bool(TBasicClient&)>>> Applies{
      {"ApplyUpdates", [](TBasicClient& D) { return D.ApplyUpdates(0) == 0; }},
      {"ExtApplyUpdates with a count", [](TBasicClient& D) {
         int Count = -1;
         return D.ExtApplyUpdates(Count);
       }}};
  TBasicClient& D = OpenBoth();
  TBasicClient& M = Master->GetClient();
  for (const auto& [Name, Apply] : Applies) {
    SCOPED_TRACE(Name);
    M.Edit();
    // The name of the case is written as the new value, so the second pass makes a real change too
    // and its stored text shows which way of applying wrote it.
    M.FieldByName("Name").SetAsString(Name); // left in edit: the apply posts it
    EXPECT_TRUE(Apply(D));
    EXPECT_FALSE(Master->GetModified());
    TBaseQuery Q(nullptr, S);
    Q.SQL().Add("SELECT Name FROM Allotments WHERE AllotmentNumber = 1");
    Q.Open();
    EXPECT_EQ(Q.Fields(0).AsString(), Name);
  }
}

// Walks through three ways a detail can be set up wrongly, each with a message of its own: no
// component name, no field of that name in the master, and a field of that name which is not a
// dataset field. The detail stays closed in all three.
TEST_F(NestedClientTest, MisconfiguredDetailsAreReported) {
  TBasicClient& D = Detail->GetClient();
  D.SetMasterFX(Master.get());
  Detail->SetName("");
  try {
    D.Open();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "TDataSetFieldClient..SetActive: Client.Query doesn't have a component name.");
  }
  // The master's client made its fields before it had this detail.
  Master->GetClient().CreateFieldDefs(true);
  Detail->SetName("Lines");
  try {
    D.Open();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_TRUE(std::string(E.what()).ends_with(
        "\rExtQuery cannot field DataSetField Lines\rTDataSetFieldClient.SetActive(Value: Boolean)"))
        << E.what();
  }
  Detail->SetName("Name"); // a column of the master
  try {
    D.Open();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "TDataSetFieldClient..SetActive: Master Client doesn't have a TDataSetField.");
  }
  EXPECT_FALSE(D.Active());
}

TEST_F(NestedClientTest, EitherSideMayGoFirst) {
  OpenBoth();
  // Detail must not be used after this. The master drops it from its owned objects, so the reset
  // in TearDown does not free it again.
  delete Detail; // the query and its client: the master forgets them
  Master->GetClient().Close();
  Master->GetClient().Open();
  EXPECT_EQ(Master->GetClient().FindField("Lines"), nullptr);

  auto Other = std::make_unique<TExtQuery>(nullptr, S);
  Other->SetTableDef(Kalvero->Allotments);
  TExtQuery Free(nullptr, S);
  Free.SetName("Free");
  Free.SetTableDef(Kalvero->AllotmentLines);
  Free.WhereSQL().Add("AND dbo.AllotmentLines.AllotmentNumber = :AllotmentNumber");
  Free.GetClient().SetMasterFX(Other.get());
  Other->GetClient().Open();
  Free.GetClient().Open();
  EXPECT_EQ(Free.GetFieldValueAsCSV("InitialCount"), "5,6");
  // The detail here has no owner and outlives its master. It has to close itself and clear its
  // pointers to the master and to the field, as both would otherwise point at freed objects.
  Other.reset(); // the master goes first
  EXPECT_FALSE(Free.GetClient().Active());
  EXPECT_EQ(Free.GetClient().MasterFX(), nullptr);
  EXPECT_EQ(Free.GetClient().DataSetField(), nullptr);
}

} // namespace
} // namespace kalvero

// --- Relations and generated fields ----------------------------------------------------------------------

namespace kalvero {
namespace {

// Three relation entries for the relation tests: Details joins one column, Pair joins two by
// position (Id to MId, B to Txt), and Missing names a table that does not exist. The 1 on Id is
// its sort number, so the rows come in key order and the NULL key is first.
struct TMasterDef : TTableDef {
  TMasterDef() {
    SetTableName("M");
    Add("Id", TFieldType::ftInteger, 0, true, true, true, 1, 0, "", "", "", "");
    Add("B", TFieldType::ftInteger, 0, false, true, false, 0, 0, "", "", "", "");
    Add("Name", TFieldType::ftString, 20, false, true, false, 0, 0, "", "", "", "");
    Add("Details", TFieldType::ftUnknown, 0, false, false, false, 0, 0, "Id", "MId", "D", "");
    Add("Pair", TFieldType::ftUnknown, 0, false, false, false, 0, 0, "Id;B", "MId;Txt", "D", "");
    Add("Missing", TFieldType::ftUnknown, 0, false, false, false, 0, 0, "Id", "X", "NoSuchTable", "");
  }
};

struct TDetailDef : TTableDef {
  TDetailDef() {
    SetTableName("D");
    // An auto-increment column of size 4 becomes an integer field when fields are generated from
    // the definition, as the last test checks.
    Add("Id", TFieldType::ftAutoInc, 4, true, true, true, 1, 0, "", "", "", "");
    Add("MId", TFieldType::ftInteger, 0, false, true, false, 0, 0, "", "", "", "");
    Add("Txt", TFieldType::ftString, 20, false, true, false, 0, 0, "", "", "", "");
  }
};

class ExtRelationTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // One master row has a NULL key and no details. Key 1 has 'a' and 'b', key 2 has 'c', so each
    // master row can be told by its details.
    MakeDatabase("kalvero.db", "CREATE TABLE M (Id INTEGER, B INTEGER, Name TEXT);"
                               "CREATE TABLE D (Id INTEGER PRIMARY KEY AUTOINCREMENT, MId INTEGER, Txt TEXT);"
                               "INSERT INTO M VALUES (1, 0, 'one'), (2, 0, 'two'), (NULL, 0, 'none');"
                               "INSERT INTO D (MId, Txt) VALUES (1, 'a'), (1, 'b'), (2, 'c');");
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  }
  TMasterDef MDef;
  TDetailDef DDef;
};

TEST_F(ExtRelationTest, ClosedMasterCopiesItsPendingKeys) {
  TExtQuery M(nullptr);
  M.SetTableDef(&MDef);
  EXPECT_THROW(TExtQuery(nullptr).Relation("Details"), Exception);
  M.SetAsInteger("Id", 2);
  M.SetAsInteger("B", 7);
  TExtQuery* D = new TExtQuery(&M); // owned by the master
  D->SetTableDef(&DDef);
  // Uses the query that is given, returns it, and copies the master's pending values to the joined
  // columns: Id = 2 goes to MId and B = 7 to Txt. Without a given query, as with Missing below,
  // Relation supplies one itself.
  ASSERT_EQ(M.Relation("Pair", D), D);
  D->CreateSQL();
  const Lines Expected{"/*TExtQuery.CreateSQL*/ SELECT * FROM dbo.D WITH (NOLOCK) ", "WHERE dbo.D.MId=:MId",
                       "AND dbo.D.Txt=:Txt", "ORDER BY dbo.D.Id"};
  EXPECT_EQ(D->SQL().ToVector(), Expected);
  TExtQuery* Missing = M.Relation("Missing");
  ASSERT_NE(Missing, nullptr);
  EXPECT_TRUE(Missing->SelectMode().Contains(TSelectMode::smNone)) << "unknown table selects nothing";
}

TEST_F(ExtRelationTest, DetailFollowsTheMasterRow) {
  TExtQuery M(nullptr);
  M.SetTableDef(&MDef);
  TExtQuery* D = new TExtQuery(&M);
  D->SetTableDef(&DDef);
  TBasicClient& DC = D->GetClient();
  M.Relation("Details", D);
  TBasicClient& MC = M.GetClient();
  MC.Open();
  DC.Open();
  ASSERT_EQ(MC.RecordCount(), 3);
  // The NULL key sorts first: no detail rows.
  EXPECT_EQ(DC.RecordCount(), 0);
  // A NULL key must not lead to a detail without a condition, which would show every row. The
  // detail gets a condition that is never true.
  EXPECT_EQ(D->SQL().ToVector(),
            (Lines{"/*TExtQuery.CreateSQL*/ SELECT * FROM dbo.D WITH (NOLOCK) ", "WHERE 1=2"}));
  MC.Next();
  EXPECT_EQ(D->GetFieldValueAsCSV("Txt"), "a,b");
  MC.Next();
  EXPECT_EQ(D->GetFieldValueAsCSV("Txt"), "c");
  MC.First();
  EXPECT_EQ(DC.RecordCount(), 0);

  // In this mode the detail is loaded once for all master rows: the keys 0, 1 and 2 go into one
  // list and all three detail rows come back. The change takes effect only with the call to
  // Syncronize.
  M.SetSelectMode({TSelectMode::smParam, TSelectMode::smAllRelated});
  M.Syncronize(M.TableDef()->GetItem("Details"));
  EXPECT_EQ(D->SQL().ToVector()[1], "WHERE dbo.D.MId in (0,1,2)") << "a NULL key reads as 0";
  EXPECT_EQ(DC.RecordCount(), 3);
  EXPECT_EQ(M.GetLookupDataset("d"), D);
}

// A query opened itself, without a client: its relations follow its own scrolling (its detail's rows are the
// current master row's; AutoSync off marks them unsynchronised instead), its rows are a dataset its own
// Insert, Append, Edit, Delete and Post change in memory, and the typed and blob accessors read and write its
// current row. Nothing of it reaches the server.
TEST_F(ExtRelationTest, AQueryOpenedItselfIsADatasetWhoseScrollingItsRelationsFollow) {
  TExtQuery M(nullptr);
  M.SetTableDef(&MDef);
  M.TableDef()->GetItem("Id").SortNumber = 1;
  TExtQuery* D = new TExtQuery(&M);
  D->SetTableDef(&DDef);
  M.Relation("Details", D);
  M.SetAutoSync(true);
  int Scrolled = 0;
  M.AfterScroll = [&](TBaseQuery*) { ++Scrolled; };
  M.Open();
  ASSERT_FALSE(M.HasClient());
  // Joins the texts of all detail rows, so one comparison covers both their number and their
  // order. It moves the detail itself, which does not affect the master.
  const auto Details = [&] {
    std::string R;
    if (!D->Active()) return std::string("closed");
    for (D->First(); !D->Eof(); D->Next()) R += D->GetAsString("Txt");
    return R;
  };
  EXPECT_EQ(M.GetAsString("Name"), "none");
  D->Open();
  EXPECT_EQ(Details(), "") << "the NULL key selects nothing";
  M.Next();
  EXPECT_EQ(M.GetAsInteger("Id"), 1);
  EXPECT_EQ(Details(), "ab") << "the detail followed the master's Next";
  M.Next();
  EXPECT_EQ(Details(), "c");
  M.First();
  EXPECT_EQ(Details(), "");
  EXPECT_GE(Scrolled, 4) << "the handler in place runs after the sync";
  M.SetAutoSync(false);
  M.Next();
  EXPECT_EQ(Details(), "") << "AutoSync off: the detail stays";
  EXPECT_FALSE(M.TableDef()->GetItem("Details").Syncronized);
  M.SetAutoSync(true);

  // The query's own rows.
  M.First();
  M.Edit(); // the row whose key is NULL
  M.SetAsString("Name", "None");
  EXPECT_EQ(M.GetAsString("Name"), "None") << "the row being edited";
  M.Post();
  M.Append();
  M.SetAsInteger("Id", 3);
  M.SetAsString("Name", "three");
  // The bytes go into an integer column, which works because the row is only held in memory. The
  // zero in the middle shows that the value is not cut off as text would be.
  M.SetAsBlob("B", {1, 0, 2});
  EXPECT_EQ(M.GetAsBlob("B"), (std::vector<std::uint8_t>{1, 0, 2}));
  M.Post();
  EXPECT_EQ(M.RecordCount(), 4);
  EXPECT_EQ(M.GetAsString("Name"), "three") << "the appended row is the current one";
  EXPECT_EQ(M.GetAsBlob("B"), (std::vector<std::uint8_t>{1, 0, 2}));
  M.First();
  M.Delete();
  EXPECT_EQ(M.GetAsString("Name"), "one") << "the next row after the deleted one";
  EXPECT_EQ(Details(), "ab") << "the detail followed the delete";
  M.Insert();
  M.SetAsString("Name", "inserted");
  M.Cancel();
  EXPECT_EQ(M.GetAsString("Name"), "one");
  M.Edit();
  M.SetAsString("Name", "changed");
  M.Next(); // posts first
  M.First();
  EXPECT_EQ(M.GetAsString("Name"), "changed");
  std::string Names;
  for (M.First(); !M.Eof(); M.Next()) Names += M.GetAsString("Name") + ",";
  EXPECT_EQ(Names, "changed,two,three,");
  EXPECT_EQ(M.GetMaxInt("Id"), 3);
  try {
    M.First();
    // On a closed query the same call would store a pending value. On an open one it writes to the
    // current row, and so it needs Edit, Insert or Append first.
    M.SetAsString("Name", "x");
    ADD_FAILURE() << "a field set outside Edit";
  } catch (const sql::EDatabaseError& E) {
    EXPECT_EQ(E.Message(), "Dataset not in edit or insert mode");
  }
  EXPECT_EQ(M.ExecSQLMode(), TExecSQLMode::esqlNone) << "Edit took no statement path";

  // Nothing reached the server.
  M.Close();
  M.Open();
  Names.clear();
  for (M.First(); !M.Eof(); M.Next()) Names += M.GetAsString("Name") + ",";
  EXPECT_EQ(Names, "none,one,two,");

  // A forward-only query's rows cannot be changed.
  TExtQuery F(nullptr);
  F.SetTableDef(&MDef);
  F.SetForwardOnly(true);
  F.Open();
  EXPECT_THROW(F.Edit(), sql::EDatabaseError);
}

TEST_F(ExtRelationTest, GeneratedFieldsFromTheDefinition) {
  TClientDataSet C(nullptr);
  try {
    // The size of an auto-increment column picks the field type: 2 gives a small integer and 4 an
    // integer, while 8 has no match and is refused.
    CreateField(C, "X", TFieldType::ftAutoInc, 8, false);
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "DataComponents.CreateField: ftAutoInc. Unknown size (8!");
  }
  EXPECT_EQ(CreateField(C, "X", TFieldType::ftAutoInc, 2, true).DataType(), TFieldType::ftSmallint);
  EXPECT_EQ(&CreateField(C, "x", TFieldType::ftString, 5, false), &C.FieldByName("X")) << "used again";

  TExtQuery D(nullptr);
  D.SetTableDef(&DDef);
  D.TableDef()->Add("MName", TFieldType::ftString, -666, false, true, false, 0, 0, "MId", "Id", "M", "Name");
  TExtQuery* M = new TExtQuery(&D);
  M->SetTableDef(&MDef);
  M->GetClient().Open();
  // The dataset that serves the lookup has to be set before the client opens, because the field is
  // made then. Each detail row's MId is looked up in Id, so the rows with 1, 1 and 2 show
  // "one,one,two".
  D.TableDef()->GetItem("MName").BasicTab = M;
  D.SetSelectMode({TSelectMode::smParam, TSelectMode::smAuto});
  TBasicClient& DC = D.GetClient();
  DC.Open();
  ASSERT_NE(DC.FindField("MName"), nullptr);
  EXPECT_EQ(DC.FieldByName("MName").FieldKind(), TFieldKind::fkLookup);
  EXPECT_EQ(DC.FieldByName("Id").DataType(), TFieldType::ftInteger);
  EXPECT_EQ(DC.FindField("Details"), nullptr);
  EXPECT_EQ(D.GetFieldValueAsCSV("MName"), "one,one,two");

  // A lookup served by a dataset the caller gives.
  TExtQuery D2(nullptr);
  D2.SetTableDef(&DDef);
  // A result column that the dataset does not have is refused at once, and the check below makes
  // sure that no half-made entry "X" remains in the definition.
  EXPECT_THROW(D2.TableDef()->AddLookup("X", M->GetClient(), "MId", "Id", "Nope"), sql::EDatabaseError);
  EXPECT_EQ(D2.TableDef()->Exist("X"), -1);
  TAttribute& L = D2.TableDef()->AddLookup("MName2", M->GetClient(), "MId", "Id", "Name");
  EXPECT_EQ(L.FTableName, "virtuel");
  EXPECT_FALSE(L.Original);
  D2.SetSelectMode({TSelectMode::smParam, TSelectMode::smAuto});
  D2.GetClient().Open();
  D2.GetClient().Last();
  EXPECT_EQ(D2.GetAsString("MName2"), "two");
}

} // namespace
} // namespace kalvero
