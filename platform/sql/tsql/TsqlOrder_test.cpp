// The order of a text is the locale's wherever it is ordered, and a value of any other type orders by its
// value, so that an index on it serves the order: each rule in every shape of ORDER BY (items before and
// after it, column numbers, aliases, expressions, CASE, DISTINCT, TOP, UNION, derived tables and
// subqueries), ASC and DESC, for every column type.
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>

namespace kalvero::sql::semantics_test {
namespace {

// Each row's place in its column's order (0: NULL), by Id 1 to 5: every column below holds its values in
// this order, so that one list of Ids is each column's order.
constexpr int Ranks[] = {3, 1, 0, 4, 2};

class Order : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.ExecuteNative("CREATE TABLE K (Id INTEGER PRIMARY KEY, I int, Bi bigint, De decimal(9, 2), Mo money, "
                    "Da date, Dt datetime, Bt bit, Vb varbinary(8), Vc varchar(10) COLLATE NOCASE, Nv "
                    "nvarchar(10) COLLATE NOCASE, Ch char(6) COLLATE NOCASE)");
    for (const char* Column : {"I", "Bi", "De", "Mo", "Da", "Dt", "Bt", "Vb", "Vc", "Nv", "Ch"})
      C.ExecuteNative(std::string("CREATE INDEX IxK") + Column + " ON K (" + Column + ")");
    // The values by rank. The texts' order by the locale (Danish: æ ø å after z) is not their code points'
    // (å before æ), nor a number's order its text's, nor a binary value's its length's.
    const char* Values[4][11] = {{"-5", "-5000000000", "-1.5", "-1.5", "'1999-12-31 00:00:00.000'",
                                  "'1999-12-31 23:59:00.000'", "0", "X'00FF'", "'bo'", "'bo'", "'bo    '"},
                                 {"2", "2", "2.25", "2.25", "'2000-01-01 00:00:00.000'",
                                  "'2000-01-01 00:00:00.000'", "0", "X'01'", "'Zoe'", "'Zoe'", "'Zoe   '"},
                                 {"10", "10", "10", "10", "'2024-03-15 00:00:00.000'",
                                  "'2024-03-15 10:30:00.000'", "1", "X'0A00'", "'Æble'", "'Æble'",
                                  "'Æble  '"},
                                 {"300", "5000000000", "300.75", "300.75", "'2099-12-31 00:00:00.000'",
                                  "'2024-03-15 10:31:00.000'", "1", "X'FF'", "'Åse'", "'Åse'", "'Åse   '"}};
    for (int Id = 1; Id <= 5; ++Id) {
      std::string Row = "INSERT INTO K VALUES (" + std::to_string(Id);
      for (int Col = 0; Col < 11; ++Col)
        Row += std::string(", ") + (Ranks[Id - 1] ? Values[Ranks[Id - 1] - 1][Col] : "NULL");
      C.ExecuteNative(Row + ")");
    }
  }

  // The Ids in a column's order, ties (bit's) by Id in the same direction; NULL first ascending and last
  // descending, as on the server.
  static std::vector<int> IdsInOrder(bool ADesc) {
    std::vector<int> Ids = {1, 2, 3, 4, 5};
    std::sort(Ids.begin(), Ids.end(), [&](int A, int B) {
      return ADesc ? Ranks[B - 1] < Ranks[A - 1] : Ranks[A - 1] < Ranks[B - 1];
    });
    return Ids;
  }
  static std::string Joined(const std::vector<int>& AIds, std::size_t ACount = SIZE_MAX) {
    std::string Out;
    for (std::size_t K = 0; K < AIds.size() && K < ACount; ++K)
      Out += (K ? ";" : "") + std::to_string(AIds[K]);
    return Out;
  }

  // The first column of each row, as "a;b".
  std::string FirstColumn(const std::string& ASql) {
    try {
      const TResultSet R = C.Query(ASql);
      std::string Out;
      for (const auto& Row : R.Rows) Out += (Out.empty() ? "" : ";") + VarToStr(Row[0]);
      return Out;
    } catch (const EDatabaseError& E) {
      return "#" + std::to_string(E.NativeCode()) + " " + E.Message();
    }
  }

  // SQLite's plan of the statement as the layer writes it, its lines joined by " / ".
  std::string Plan(const std::string& ASql) {
    SqliteSchema Schema(C.Handle());
    TsqlTarget Target;
    Target.ColumnType = [&](std::string_view AColumn) { return Schema.DeclaredType(AColumn); };
    const std::string Sql = "EXPLAIN QUERY PLAN " + RewriteTsqlStatement(ASql, Target);
    std::string Out;
    const std::string Error = EachStoredRow(C.Handle(), Sql, [&](sqlite3_stmt* St) {
      Out +=
          (Out.empty() ? "" : " / ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(St, 3)));
    });
    return Error.empty() ? Out : Error + ": " + Sql;
  }
};

// A text orders by the locale in every ORDER BY, whatever stands before it in the list: after a CASE, as a
// column number, an alias, an expression or a CASE of its own, ASC or DESC, in a plain SELECT, with TOP or
// DISTINCT, in a UNION, a derived table or a subquery; also where an index on the column has another order.
TEST_F(Order, TextOrdersByTheLocaleWhateverStandsBeforeIt) {
  struct Shape {
    const char* Select; // {c}: the column
    const char* List;   // {c}, and {d}: ASC or DESC
    bool Listed;        // every item is in the select list (DISTINCT takes only such)
    bool OneColumn;     // the list names no select-list item: a subquery of one column takes it
  };
  const Shape Shapes[] = {
      {"Id, {c}", "CASE WHEN {c} IS NULL THEN 0 ELSE 1 END, {c} {d}", true, true},
      {"Id, {c}", "CASE WHEN {c} IS NULL THEN 0 ELSE 1 END ASC, 2 {d}", true, false},
      {"Id, {c} AS V", "CASE WHEN {c} IS NULL THEN 0 ELSE 1 END, V {d}", true, false},
      {"Id, {c}", "CASE WHEN {c} IS NULL THEN 0 ELSE 1 END, UPPER({c}) {d}", false, true},
      {"Id, {c}", "CASE WHEN {c} IS NULL THEN 0 ELSE 1 END, CASE WHEN Id > 0 THEN {c} END {d}, Id", false,
       true},
      {"Id, {c}", "CASE WHEN Id < 0 THEN 1 END, CASE WHEN {c} IS NOT NULL THEN 0 ELSE 1 END DESC, {c} {d}",
       false, true},
  };
  const auto Fill = [](std::string AText, const std::string& AColumn, const std::string& ADir) {
    for (std::size_t At; (At = AText.find("{c}")) != std::string::npos;) AText.replace(At, 3, AColumn);
    for (std::size_t At; (At = AText.find("{d}")) != std::string::npos;) AText.replace(At, 3, ADir);
    return AText;
  };
  for (const char* Column : {"Vc", "Nv", "Ch"})
    for (const bool Desc : {false, true}) {
      // The CASE puts the NULL first, then the texts in their order.
      std::vector<int> Ids = IdsInOrder(Desc);
      std::stable_partition(Ids.begin(), Ids.end(), [](int Id) { return Ranks[Id - 1] == 0; });
      // Past 'zz' are the two texts whose order by code point is the other way round: a subquery's TOP 1 of
      // them tells the orders apart in either direction.
      const std::string Last = std::to_string(Desc ? 4 : 1);
      const std::string Dir = Desc ? "DESC" : "ASC";
      for (const Shape& Sh : Shapes) {
        const std::string Select = Fill(Sh.Select, Column, Dir), List = Fill(Sh.List, Column, Dir);
        const std::string Flag = Fill("CASE WHEN {c} IS NULL THEN 0 ELSE 1 END", Column, Dir);
        std::vector<std::pair<std::string, std::string>> Forms = {
            {"SELECT " + Select + " FROM K ORDER BY " + List, Joined(Ids)},
            {"SELECT TOP 4 " + Select + " FROM K ORDER BY " + List, Joined(Ids, 4)},
            {"SELECT Id FROM (SELECT TOP 1 " + Select + " FROM K WHERE " + Column + " > 'zz' ORDER BY " +
                 List + ") D",
             Last}};
        if (Sh.Listed) {
          Forms.push_back(
              {"SELECT DISTINCT " + Select + ", " + Flag + " FROM K ORDER BY " + List, Joined(Ids)});
          Forms.push_back({"SELECT " + Select + " FROM (SELECT Id, " + Column +
                               " FROM K WHERE Id < 3 UNION SELECT Id, " + Column +
                               " FROM K WHERE Id >= 3) U ORDER BY " + List,
                           Joined(Ids)});
        }
        if (Sh.OneColumn)
          Forms.push_back({std::string("SELECT (SELECT TOP 1 Id FROM K WHERE ") + Column +
                               " > 'zz' ORDER BY " + List + ")",
                           Last});
        for (const auto& [Sql, Expected] : Forms) {
          EXPECT_EQ(FirstColumn(Sql), Expected) << Sql;
        }
      }
    }
}

// A GROUP BY list is read item by item the same way: a text expression after a CASE groups in the server's
// collation ('A1' and 'a1' are one group), as it does alone.
TEST_F(Order, TextGroupsInTheServersCollationWhateverStandsBeforeIt) {
  for (const char* Before :
       {"CASE WHEN Number > 0 THEN 1 END", "CASE Rank WHEN 5 THEN 'x' ELSE 'x' END, Number * 0"})
    for (const char* Text : {"Code + ''", "LTRIM(Code)", "SUBSTRING(Code, 1, 5)", "ISNULL(Code, '')"}) {
      const std::string Sql =
          std::string("SELECT COUNT(*) FROM (SELECT MIN(Number) AS N FROM Staff GROUP BY ") + Before + ", " +
          Text + ") D";
      EXPECT_EQ(Rows(Sql), "4") << Sql;
    }
}

// A number, a date, a bit or a binary value orders by its value: an index on it serves the order (SQLite
// reads the index instead of sorting every row first), and the rows come in the server's order, NULL first
// ascending.
TEST_F(Order, AnyOtherTypeOrdersByValueAndItsIndexServesTheOrder) {
  for (const char* Column : {"I", "Bi", "De", "Mo", "Da", "Dt", "Bt", "Vb"})
    for (const bool Desc : {false, true}) {
      const std::string C = Column, D = Desc ? " DESC" : " ASC";
      const std::vector<int> Ids = IdsInOrder(Desc);
      const std::vector<std::pair<std::string, std::string>> Forms = {
          {"SELECT Id FROM K ORDER BY " + C + D + ", Id" + D, Joined(Ids)},
          {"SELECT TOP 2 Id FROM K ORDER BY " + C + D + ", Id" + D, Joined(Ids, 2)},
          {"SELECT Id, " + C + " FROM K ORDER BY 2" + D + ", 1" + D, Joined(Ids)},
          {"SELECT Id AS N, " + C + " AS V FROM K ORDER BY V" + D + ", N" + D, Joined(Ids)},
          {"SELECT DISTINCT Id, " + C + " FROM K ORDER BY " + C + D + ", Id" + D, Joined(Ids)},
          {"SELECT Id FROM K WHERE Id IN (SELECT TOP 2 Id FROM K ORDER BY " + C + D + ", Id" + D +
               ") ORDER BY Id",
           Desc ? "1;4" : "2;3"},
          {"SELECT Id, " + C + " FROM K WHERE Id < 3 UNION ALL SELECT Id, " + C +
               " FROM K WHERE Id >= 3 ORDER BY " + C + D + ", Id" + D,
           Joined(Ids)},

      };
      for (const auto& [Sql, Expected] : Forms) {
        const std::string P = Plan(Sql);
        EXPECT_TRUE(P.find("INDEX IxK" + C) != std::string::npos &&
                    P.find("USE TEMP B-TREE") == std::string::npos)
            << Sql << ": " << P;
        EXPECT_EQ(FirstColumn(Sql), Expected) << Sql;
      }
    }
  // The same of <, >, <=, >= and BETWEEN where both sides are of such types: SQLite reads the index's range.
  for (const char* Column : {"I", "Bi", "De", "Mo", "Da", "Dt", "Bt", "Vb"}) {
    const std::string C = Column;
    const auto Key = [&](int AId) { return C == "Bt" ? Ranks[AId - 1] >= 3 : Ranks[AId - 1]; };
    const auto Where = [&](const std::function<bool(int)>& AHolds) {
      int Count = 0;
      for (int Id = 1; Id <= 5; ++Id) Count += Ranks[Id - 1] != 0 && AHolds(Key(Id));
      return std::to_string(Count);
    };
    const std::string Of4 = "(SELECT " + C + " FROM K WHERE Id = 4)",
                      Of5 = "(SELECT " + C + " FROM K WHERE Id = 5)",
                      Of1 = "(SELECT " + C + " FROM K WHERE Id = 1)";
    const std::vector<std::pair<std::string, std::string>> Forms = {
        {C + " >= " + Of4, Where([&](int K) { return K >= Key(4); })},
        {C + " < " + Of1, Where([&](int K) { return K < Key(1); })},
        {Of5 + " < " + C, Where([&](int K) { return K > Key(5); })},
        {C + " BETWEEN " + Of5 + " AND " + Of1, Where([&](int K) { return K >= Key(5) && K <= Key(1); })},
    };
    for (const auto& [Condition, Expected] : Forms) {
      const std::string Sql = "SELECT COUNT(*) FROM K WHERE " + Condition;
      const std::string P = Plan(Sql);
      EXPECT_NE(P.find("SEARCH K USING COVERING INDEX IxK" + C + " ("), std::string::npos)
          << Sql << ": " << P;
      EXPECT_EQ(FirstColumn(Sql), Expected) << Sql;
    }
  }
}

} // namespace
} // namespace kalvero::sql::semantics_test
