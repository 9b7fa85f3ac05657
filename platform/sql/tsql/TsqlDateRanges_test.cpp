// Each date type takes a text, a number or a date of another type by its own steps and its own range, on
// every path that makes a value of it.
#include "platform/rtl/DateUtils.h"
#include "platform/sql/tsql/TsqlDates.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTranslateCommon.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kalvero::sql::semantics_test {
namespace {

struct DateColumn {
  const char* Type;
  const char* Column;
  bool Converted; // CAST, CONVERT and a variable take the type (datetime2 is refused by name there)
};

const DateColumn Types[] = {{"date", "Da", true},
                            {"smalldatetime", "Sd", true},
                            {"datetime", "Dt", true},
                            {"datetime2(3)", "D2", false}};

class DateRanges : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.ExecuteNative(
        "CREATE TABLE R (Id int, Da date, Sd smalldatetime, Dt datetime, D2 datetime2(3), D0 datetime2(0))");
  }
  // What ASql gives with :p bound to AText: its rows or "#number", "#refused" for a refusal.
  std::string Run(const std::string& ASql, const char* AText = nullptr) {
    return AText ? Outcome(ASql, TParamList{{"p", Variant(std::string(AText))}}) : Outcome(ASql);
  }
};

// A text's value, as the type keeps it (CONVERT style 121) or the server's error, for date, smalldatetime,
// datetime and datetime2(3) in turn.
struct TextCase {
  const char* Text;
  const char* As[4];
};

// A text turned into a date type is read as written and rounded to that type's steps alone: a date keeps the
// day of an end-of-day text. Past the type's last value (once rounded) or before its first is the server's
// error. This holds whichever path makes the value.
TEST_F(DateRanges, ATextIsRoundedToItsOwnTypeAndCheckedAgainstItsRange) {
  const TextCase Cases[] = {
      {"2024-01-31 23:59:59.999",
       {"2024-01-31", "2024-02-01 00:00:00.000", "2024-02-01 00:00:00.000", "2024-01-31 23:59:59.999"}},
      {"2024-01-31 23:59:59.9999999", {"2024-01-31", "#295", "#241", "2024-02-01 00:00:00.000"}},
      {"2024-01-31 23:59:59.9994", {"2024-01-31", "#295", "#241", "2024-01-31 23:59:59.999"}},
      {"20240131 23:59:29.998",
       {"2024-01-31", "2024-01-31 23:59:00.000", "2024-01-31 23:59:29.997", "2024-01-31 23:59:29.998"}},
      // Each type's last value, and one step past it.
      {"9999-12-31 23:59:59.997",
       {"9999-12-31", "#242", "9999-12-31 23:59:59.997", "9999-12-31 23:59:59.997"}},
      {"9999-12-31 23:59:59.998",
       {"9999-12-31", "#242", "9999-12-31 23:59:59.997", "9999-12-31 23:59:59.998"}},
      {"9999-12-31 23:59:59.999", {"9999-12-31", "#242", "#242", "9999-12-31 23:59:59.999"}},
      {"9999-12-31 23:59:59.9999999", {"9999-12-31", "#295", "#241", "#refused"}},
      {"2079-06-06 23:59:29.998",
       {"2079-06-06", "2079-06-06 23:59:00.000", "2079-06-06 23:59:29.997", "2079-06-06 23:59:29.998"}},
      {"2079-06-06 23:59:29.999",
       {"2079-06-06", "#242", "2079-06-06 23:59:30.000", "2079-06-06 23:59:29.999"}},
      // Each type's first value, and the day before it.
      {"1900-01-01",
       {"1900-01-01", "1900-01-01 00:00:00.000", "1900-01-01 00:00:00.000", "1900-01-01 00:00:00.000"}},
      {"1899-12-31 23:59:29", {"1899-12-31", "#242", "1899-12-31 23:59:29.000", "1899-12-31 23:59:29.000"}},
      {"1753-01-01", {"1753-01-01", "#242", "1753-01-01 00:00:00.000", "1753-01-01 00:00:00.000"}},
      {"1752-12-31 23:59:59.997", {"1752-12-31", "#242", "#242", "1752-12-31 23:59:59.997"}},
      {"0001-01-01", {"0001-01-01", "#242", "#242", "0001-01-01 00:00:00.000"}},
      // A day that is none.
      {"2023-02-29", {"#241", "#242", "#242", "#241"}},
      // The forms a client types, read by us_english's rules (month, day, year).
      {"03/15/2024 11:59:59.999 PM",
       {"2024-03-15", "2024-03-16 00:00:00.000", "2024-03-16 00:00:00.000", "2024-03-15 23:59:59.999"}},
      {"Mar 15 2024 10:30PM",
       {"2024-03-15", "2024-03-15 22:30:00.000", "2024-03-15 22:30:00.000", "2024-03-15 22:30:00.000"}},
      {"15 March 2024",
       {"2024-03-15", "2024-03-15 00:00:00.000", "2024-03-15 00:00:00.000", "2024-03-15 00:00:00.000"}},
      {"2024.3.5",
       {"2024-03-05", "2024-03-05 00:00:00.000", "2024-03-05 00:00:00.000", "2024-03-05 00:00:00.000"}},
      {"10:30",
       {"1900-01-01", "1900-01-01 10:30:00.000", "1900-01-01 10:30:00.000", "1900-01-01 10:30:00.000"}},
      {"Jun 6 2079 11:59:30 PM",
       {"2079-06-06", "#242", "2079-06-06 23:59:30.000", "2079-06-06 23:59:30.000"}},
      {"15/03/2024", {"#241", "#242", "#242", "#241"}},
      {"Mar 15", {"#241", "#295", "#241", "#241"}}};
  const auto Text = [](const std::string& AValue) { return "CONVERT(varchar(30), " + AValue + ", 121)"; };
  for (const TextCase& X : Cases)
    for (std::size_t T = 0; T < std::size(Types); ++T) {
      const DateColumn& Ty = Types[T];
      const std::string Want = X.As[T], Col = Ty.Column, Lit = std::string("'") + X.Text + "'";
      const std::string Read = "SELECT " + Text(Col) + " FROM R WHERE Id = 1";
      // Each path, and whether it reads the text from :p.
      std::vector<std::pair<std::string, bool>> Paths = {
          {"INSERT INTO R (Id, " + Col + ") VALUES (1, " + Lit + ") " + Read, false},
          {"INSERT INTO R (Id) VALUES (1) UPDATE R SET " + Col + " = " + Lit + " " + Read, false},
          {"INSERT INTO R (Id, " + Col + ") SELECT 1, " + Lit + " " + Read, false},
          {"INSERT INTO R (Id, " + Col + ") VALUES (1, :p) " + Read, true},
          {"INSERT INTO R (Id) VALUES (1) UPDATE R SET " + Col + " = :p " + Read, true}};
      if (Ty.Converted) {
        const std::string Type = Ty.Type;
        Paths.push_back({"SELECT " + Text("CAST(" + Lit + " AS " + Type + ")"), false});
        Paths.push_back({"SELECT " + Text("CONVERT(" + Type + ", " + Lit + ")"), false});
        Paths.push_back({"SELECT " + Text("CAST(:p AS " + Type + ")"), true});
        Paths.push_back({"DECLARE @v " + Type + " = " + Lit + " SELECT " + Text("@v"), false});
        Paths.push_back({"DECLARE @v " + Type + " SET @v = :p SELECT " + Text("@v"), true});
      }
      for (const auto& [Sql, Bound] : Paths) {
        C.ExecuteNative("DELETE FROM R");
        EXPECT_EQ(Run(Sql, Bound ? X.Text : nullptr), Want) << Sql << (Bound ? " with :p" : "");
      }
      // A comparison reads the text as the column's type: it finds the value it stored, or gives its error.
      if (Want[0] == '#') {
        C.Execute("INSERT INTO R (Id) VALUES (1)");
        EXPECT_EQ(Run("SELECT Id FROM R WHERE " + Col + " = " + Lit), Want) << Ty.Type << " = " << Lit;
        if (Ty.Converted) { // a text parameter beside a datetime2 is refused by name
          EXPECT_EQ(Run("SELECT Id FROM R WHERE :p < " + Col, X.Text), Want) << ":p < " << Ty.Type;
          const std::string Var =
              "DECLARE @v " + std::string(Ty.Type) + " = GETDATE() SELECT 1 WHERE " + Lit + " > @v";
          EXPECT_EQ(Run(Var), Want) << Var;
        }
        continue;
      }
      C.ExecuteNative("DELETE FROM R");
      C.Execute("INSERT INTO R (Id, " + Col + ") VALUES (1, '" + Want + "') INSERT INTO R (Id, " + Col +
                ") VALUES (2, '" + Want.substr(0, 10) + "')");
      const std::string Found = Want.size() == 10 || Want.substr(11) == "00:00:00.000" ? "1;2" : "1";
      EXPECT_EQ(Run("SELECT Id FROM R WHERE " + Col + " = " + Lit + " ORDER BY Id"), Found)
          << Ty.Type << " = " << Lit;
      if (Ty.Converted) {
        EXPECT_EQ(Run("SELECT Id FROM R WHERE :p = " + Col + " ORDER BY Id", X.Text), Found)
            << ":p = " << Ty.Type << " " << X.Text;
        const std::string Var = "DECLARE @v " + std::string(Ty.Type) + " = (SELECT " + Col +
                                " FROM R WHERE Id = 1) SELECT COUNT(*) WHERE @v = " + Lit;
        EXPECT_EQ(Run(Var), "1") << Var;
      }
    }
}

// What CONVERT writes of a datetime in each style the server reads back gives that datetime again, to the
// style's precision: for every month and every hour, from the first year to the last.
TEST_F(DateRanges, ADatetimesTextReadsBackAsItself) {
  const int Years[] = {1753, 1900, 1999, 2024, 2049, 2050, 9999};
  const int Millis[] = {0, 3, 7, 10, 500, 997};
  struct Value {
    int Y, M, D, H, Mi, Se, Ms;
  };
  std::vector<Value> Values;
  for (int M = 1; M <= 12; ++M)
    for (int H = 0; H < 24; ++H) {
      const int K = static_cast<int>(Values.size());
      Values.push_back({Years[K % 7], M, (M * 7 + H) % 28 + 1, H, H * 7 % 60, K % 60, Millis[K % 6]});
    }
  const auto Form = [](const Value& V, bool ADay, bool AMinute, bool ASecond, bool AMs) {
    char Buf[32];
    std::snprintf(Buf, sizeof Buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", ADay ? V.Y : 1900, ADay ? V.M : 1,
                  ADay ? V.D : 1, AMinute ? V.H : 0, AMinute ? V.Mi : 0, ASecond ? V.Se : 0, AMs ? V.Ms : 0);
    return std::string(Buf);
  };
  for (std::size_t K = 0; K < Values.size(); ++K)
    C.ExecuteNative("INSERT INTO R (Id, Dt) VALUES (" + std::to_string(K) + ", '" +
                    Form(Values[K], true, true, true, true) + "')");
  // Each style, and which parts of the value its text keeps: the day, the minute, the second, the
  // millisecond. Style 108 is a time alone, which is on 1900-01-01.
  const struct {
    int Style;
    bool Day, Minute, Second, Ms;
  } Styles[] = {{0, true, true, false, false},   {100, true, true, false, false},
                {108, false, true, true, false}, {112, true, false, false, false},
                {120, true, true, true, false},  {121, true, true, true, true}};
  for (const auto& St : Styles) {
    std::string Want;
    for (const Value& V : Values)
      Want += (Want.empty() ? "" : ";") + Form(V, St.Day, St.Minute, St.Second, St.Ms);
    const std::string Text = "CONVERT(varchar(40), Dt, " + std::to_string(St.Style) + ")";
    EXPECT_EQ(Run("SELECT CONVERT(varchar(30), CONVERT(datetime, " + Text + "), 121) FROM R ORDER BY Id"),
              Want)
        << "style " << St.Style;
  }
}

// A datetime stored into a text column is its style-0 text, which reads back as a date wherever a date
// stands: stored into each date column, compared with one, converted.
TEST_F(DateRanges, ADatetimeStoredAsTextReadsBack) {
  C.ExecuteNative("CREATE TABLE T (Id int, Txt varchar(40))");
  C.Execute(
      "INSERT INTO R (Id, Dt) VALUES (1, '20240315 22:30') INSERT INTO T (Id, Txt) SELECT Id, Dt FROM R");
  C.Execute("UPDATE R SET Da = T.Txt, Sd = T.Txt, D2 = T.Txt FROM R JOIN T ON T.Id = R.Id");
  EXPECT_EQ(Stored("SELECT T.Txt, Da, Sd, D2 FROM T JOIN R ON R.Id = T.Id"),
            "Mar 15 2024 10:30PM|2024-03-15 00:00:00.000|2024-03-15 22:30:00.000|2024-03-15 22:30:00.000");
  EXPECT_EQ(Run("SELECT COUNT(*) FROM R JOIN T ON T.Txt = R.Dt WHERE R.Sd = T.Txt AND T.Txt = R.Da"), "1");
  EXPECT_EQ(Run("SELECT CONVERT(varchar(30), CAST(Txt AS datetime), 121) FROM T"), "2024-03-15 22:30:00.000");
}

// Each type's first and last value, as its column holds them (rows 1 and 2).
struct Edges {
  const char* First;
  const char* Last;
};
const Edges TypeEdges[] = {{"0001-01-01", "9999-12-31"},
                           {"1900-01-01 00:00:00.000", "2079-06-06 23:59:00.000"},
                           {"1753-01-01 00:00:00.000", "9999-12-31 23:59:59.997"},
                           {"0001-01-01 00:00:00.000", "9999-12-31 23:59:59.999"}};

// DATEADD keeps to its operand's type's range, and so does a value of one date type made into another: by
// CAST, CONVERT, a store or a variable. One step past the first or last value is the server's error.
TEST_F(DateRanges, EachDateTypeKeepsItsOwnRange) {
  // Written as the columns keep them, by SQLite itself.
  for (std::size_t T = 0; T < std::size(Types); ++T)
    for (int End = 0; End < 2; ++End)
      C.ExecuteNative("INSERT INTO R (Id, " + std::string(Types[T].Column) + ") VALUES (" +
                      std::to_string(T + 1) + std::to_string(End) + ", '" +
                      (End == 0 ? TypeEdges[T].First : TypeEdges[T].Last) + "')");
  const auto Text = [](const std::string& AValue) { return "CONVERT(varchar(30), " + AValue + ", 121)"; };
  // DATEADD by a day, a month and a year from each end, inward and outward, of a column and of a variable.
  for (std::size_t T = 0; T < std::size(Types); ++T) {
    const std::string Col = Types[T].Column;
    for (const char* Part : {"day", "month", "year"})
      for (int End = 0; End < 2; ++End) {
        const std::string Row = " FROM R WHERE Id = " + std::to_string(T + 1) + std::to_string(End);
        const std::string Out = End == 0 ? "-1" : "1", In = End == 0 ? "1" : "-1";
        const std::string Over = "DATEADD(" + std::string(Part) + ", " + Out + ", " + Col + ")";
        EXPECT_EQ(Run("SELECT " + Text(Over) + Row), "#517") << Over << Row;
        if (std::string(Part) != "month") { // a month back from the last day comes to the 30th
          EXPECT_EQ(Run("SELECT " +
                        Text("DATEADD(" + std::string(Part) + ", " + Out + ", DATEADD(" + Part + ", " + In +
                             ", " + Col + "))") +
                        Row),
                    End == 0 ? TypeEdges[T].First : TypeEdges[T].Last)
              << Part << " in and back" << Row;
        }
        if (Types[T].Converted) {
          const std::string Var = "DECLARE @v " + std::string(Types[T].Type) + " = (SELECT " + Col + Row +
                                  ") SELECT " + Text("DATEADD(" + std::string(Part) + ", " + Out + ", @v)");
          EXPECT_EQ(Run(Var), "#517") << Var;
        }
      }
  }
  // A value of each type at each end made into each other type. datetime2 takes every value of the others;
  // datetime's rounding carries datetime2's last value past its own.
  const char* Into[4][4][2] = {// from date: into date, smalldatetime, datetime, datetime2(3)
                               {{"0001-01-01", "9999-12-31"},
                                {"#242", "#242"},
                                {"#242", "9999-12-31 00:00:00.000"},
                                {"0001-01-01 00:00:00.000", "9999-12-31 00:00:00.000"}},
                               // from smalldatetime
                               {{"1900-01-01", "2079-06-06"},
                                {"1900-01-01 00:00:00.000", "2079-06-06 23:59:00.000"},
                                {"1900-01-01 00:00:00.000", "2079-06-06 23:59:00.000"},
                                {"1900-01-01 00:00:00.000", "2079-06-06 23:59:00.000"}},
                               // from datetime
                               {{"1753-01-01", "9999-12-31"},
                                {"#298", "#298"},
                                {"1753-01-01 00:00:00.000", "9999-12-31 23:59:59.997"},
                                {"1753-01-01 00:00:00.000", "9999-12-31 23:59:59.997"}},
                               // from datetime2(3)
                               {{"0001-01-01", "9999-12-31"},
                                {"#242", "#242"},
                                {"#242", "#242"},
                                {"0001-01-01 00:00:00.000", "9999-12-31 23:59:59.999"}}};
  for (std::size_t From = 0; From < std::size(Types); ++From)
    for (std::size_t To = 0; To < std::size(Types); ++To)
      for (int End = 0; End < 2; ++End) {
        if (From == To) continue;
        const std::string Want = Into[From][To][End], Src = Types[From].Column, Dst = Types[To].Column;
        const std::string Id = std::to_string(From + 1) + std::to_string(End);
        const std::string Row = " FROM R WHERE Id = " + Id;
        std::vector<std::string> Paths = {
            "UPDATE R SET " + Dst + " = " + Src + " WHERE Id = " + Id + " SELECT " + Text(Dst) + Row,
            "INSERT INTO R (Id, " + Dst + ") SELECT 99, " + Src + Row + " SELECT " + Text(Dst) +
                " FROM R WHERE Id = 99 DELETE FROM R WHERE Id = 99"};
        if (Types[To].Converted) {
          const std::string Type = Types[To].Type;
          Paths.push_back("SELECT " + Text("CAST(" + Src + " AS " + Type + ")") + Row);
          Paths.push_back("SELECT " + Text("CONVERT(" + Type + ", " + Src + ")") + Row);
          Paths.push_back("DECLARE @v " + Type + " = (SELECT " + Src + Row + ") SELECT " + Text("@v"));
        }
        for (const std::string& Sql : Paths) {
          EXPECT_EQ(Run(Sql), Want) << Sql;
          C.ExecuteNative("DELETE FROM R WHERE Id = 99");
          C.ExecuteNative("UPDATE R SET " + Dst + " = NULL WHERE Id = " + Id);
        }
      }
}

// A number used as a datetime or smalldatetime is days from 1900-01-01; beyond the type's days it is the
// server's error 8115 wherever it stands, whatever its size.
TEST_F(DateRanges, ANumberBeyondATypesDaysIsAnOverflow) {
  C.Execute("INSERT INTO R (Id, Sd, Dt) VALUES (1, '20240101', '20240101')");
  struct NumberCase {
    const char* Column;
    const char* Type;
    const char* Number;
    const char* Want; // the day it stands for, or the error
  };
  const NumberCase Cases[] = {
      {"Dt", "datetime", "2958463", "9999-12-31"}, {"Dt", "datetime", "2958464", "#8115"},
      {"Dt", "datetime", "99991231", "#8115"},     {"Dt", "datetime", "-53690", "1753-01-01"},
      {"Dt", "datetime", "-53691", "#8115"},       {"Sd", "smalldatetime", "65535", "2079-06-06"},
      {"Sd", "smalldatetime", "65536", "#8115"},   {"Sd", "smalldatetime", "2958464", "#8115"},
      {"Sd", "smalldatetime", "0", "1900-01-01"},  {"Sd", "smalldatetime", "-1", "#8115"}};
  for (const NumberCase& X : Cases) {
    const std::string Col = X.Column, N = X.Number, Type = X.Type, Want = X.Want;
    const bool Fits = Want[0] != '#', After = Fits && Want > "2024-01-01"; // row 1's day
    const std::string Day = "CONVERT(varchar(10), " + Col + ", 120)";
    // Where the number is stored, or compared: the stored day, or whether the comparison ran.
    const std::vector<std::pair<std::string, std::string>> Forms = {
        {"INSERT INTO R (Id, " + Col + ") VALUES (2, " + N + ") SELECT " + Day + " FROM R WHERE Id = 2",
         Want},
        {"UPDATE R SET " + Col + " = " + N + " WHERE Id = 2 SELECT " + Day + " FROM R WHERE Id = 2", Want},
        {"DECLARE @v " + Type + " = " + N + " SELECT CONVERT(varchar(10), @v, 120)", Want},
        {"SELECT CONVERT(varchar(10), CAST(" + N + " AS " + Type + "), 120)", Want},
        {"SELECT COUNT(*) FROM R WHERE " + Col + " = " + N, Fits ? "0" : Want},
        {"SELECT COUNT(*) FROM R WHERE " + N + " < " + Col, !Fits   ? Want
                                                            : After ? "0"
                                                                    : "1"},
        {"SELECT COUNT(*) FROM R WHERE " + Col + " IN (1, " + N + ")", Fits ? "0" : Want},
        {"SELECT COUNT(*) FROM R WHERE " + Col + " BETWEEN " + N + " AND " + N, Fits ? "0" : Want}};
    for (const auto& [Sql, Form] : Forms) {
      C.ExecuteNative("DELETE FROM R WHERE Id = 2");
      if (Sql.rfind("UPDATE", 0) == 0) C.ExecuteNative("INSERT INTO R (Id) VALUES (2)");
      EXPECT_EQ(Run(Sql), Form) << Sql;
    }
  }
}

// A datetime2(n) rounds to its own n decimals, also a text in the stored form that a datetime would keep as
// it stands, and a text ISNULL gives for it.
TEST_F(DateRanges, ADatetime2KeepsItsOwnDecimals) {
  const std::pair<const char*, const char*> Cases[] = {{"2024-01-31 23:59:59.500", "1|0"},
                                                       {"2024-01-31 23:59:59.499", "31|59"},
                                                       {"2024-01-31 23:59:59.4999999", "31|59"},
                                                       {"20240131 23:59:59.5", "1|0"}};
  const std::string Read = " SELECT DAY(D0), DATEPART(second, D0) FROM R WHERE Id = 1";
  for (const auto& [Text, Want] : Cases) {
    const std::string Lit = std::string("'") + Text + "'";
    for (const std::string& Sql :
         {"INSERT INTO R (Id, D0) VALUES (1, " + Lit + ")" + Read,
          "INSERT INTO R (Id, D0) SELECT 1, " + Lit + Read,
          "INSERT INTO R (Id) VALUES (1) UPDATE R SET D0 = " + Lit + Read,
          "INSERT INTO R (Id, D2) VALUES (1, " + Lit + ") UPDATE R SET D0 = D2" + Read}) {
      C.ExecuteNative("DELETE FROM R");
      // Through a datetime2(3) the seventh decimal is rounded twice.
      if (Sql.find("D0 = D2") != std::string::npos && std::string(Text).size() > 24) continue;
      EXPECT_EQ(Run(Sql), Want) << Sql;
    }
    C.ExecuteNative("DELETE FROM R");
    EXPECT_EQ(Run("INSERT INTO R (Id, D0) VALUES (1, :p)" + Read, Text), Want) << Text << " as :p";
    C.ExecuteNative("INSERT INTO R (Id) VALUES (2)");
    EXPECT_EQ(Run("SELECT DAY(ISNULL(D0, " + Lit + ")), DATEPART(second, ISNULL(D0, " + Lit +
                  ")) FROM R WHERE Id = 2"),
              Want)
        << "ISNULL of " << Text;
  }
}

// DATEPART and DATEDIFF read a text as a datetime2, to its seventh decimal, where a datetime would round an
// end-of-day text into the next day (or past the last one); DATEADD of a date adds no part of a day.
TEST_F(DateRanges, DateFunctionsReadATextAsWritten) {
  const Case Cases[] = {
      {"SELECT YEAR('9999-12-31 23:59:59.999'), DAY('2024-01-31 23:59:59.999'), DATEPART(ms, '2024-01-31 "
       "23:59:59.9999999')",
       "9999|31|999"},
      {"SELECT DATEDIFF(day, '2024-01-31 23:59:59.999', '2024-02-01'), DATEDIFF(day, '00010101', '00010102')",
       "1|1"},
      {"SELECT DATEADD(hour, 1, CAST('20240101' AS date))", "#9810"},
      {"SELECT DATEADD(minute, -1, CAST('20240101' AS date))", "#9810"}};
  for (const Case& X : Cases) EXPECT_EQ(Run(X.Sql), X.Rows) << X.Sql;
}

// A client's date is bound as a datetime: it is rounded as one first, so that 23:59:59.999 is the next day in
// every date type, where a text of the same form keeps its day in a date.
TEST_F(DateRanges, AClientDateIsADatetimeFirst) {
  TDateTime At = 0;
  ASSERT_TRUE(ParseSqlDateTime("2024-01-31 23:59:59.999", At));
  const Variant Date = Variant::FromDateTime(At);
  const auto Text = [](const std::string& AValue) { return "CONVERT(varchar(30), " + AValue + ", 121)"; };
  const char* Want[] = {"2024-02-01", "2024-02-01 00:00:00.000", "2024-02-01 00:00:00.000",
                        "2024-02-01 00:00:00.000"};
  for (std::size_t T = 0; T < std::size(Types); ++T) {
    const std::string Col = Types[T].Column, Type = Types[T].Type;
    std::vector<std::string> Paths = {
        "INSERT INTO R (Id, " + Col + ") VALUES (1, :p) SELECT " + Text(Col) + " FROM R",
        "INSERT INTO R (Id) VALUES (1) UPDATE R SET " + Col + " = :p SELECT " + Text(Col) + " FROM R"};
    if (Types[T].Converted) {
      Paths.push_back("SELECT " + Text("CAST(:p AS " + Type + ")"));
      Paths.push_back("DECLARE @v " + Type + " SET @v = :p SELECT " + Text("@v"));
    }
    for (const std::string& Sql : Paths) {
      C.ExecuteNative("DELETE FROM R");
      try {
        EXPECT_EQ(Rows(Sql, TParamList{{"p", Date}}), Want[T]) << Sql;
      } catch (const EDatabaseError& E) {
        ADD_FAILURE() << Sql << ": " << E.Message();
      }
    }
  }
}

// The rows of StoredRows, each a value.
std::vector<std::string> Split(const std::string& ARows) {
  std::vector<std::string> R;
  for (std::size_t B = 0;;) {
    const std::size_t E = ARows.find(';', B);
    R.push_back(ARows.substr(B, E - B));
    if (E == std::string::npos) return R;
    B = E + 1;
  }
}

// The server's datetime of a time of day's milliseconds: its last digit rounds to the nearest 1/300 s step
// (0, 1 to .000; 2 to 4 to .003; 5 to 8 to .007; 9 up to the next .000).
int ServerTick(int AMs) {
  static constexpr int Up[10] = {0, -1, 1, 0, -1, 2, 1, 0, -1, 1};
  return AMs + Up[AMs % 10];
}

// The stored form of the last second of a day as a datetime keeps its milliseconds AMs: the server's step,
// the next day's midnight for .999.
std::string LastSecondAsDatetime(int AYear, int AMonth, int ADay, int AMs) {
  TDateTime Next = 0;
  EXPECT_TRUE(TryEncodeDate(AYear, AMonth, ADay, Next));
  char Text[32];
  if (const int Tick = ServerTick(AMs); Tick < 1000) {
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d 23:59:59.%03d", AYear, AMonth, ADay, Tick);
    return Text;
  }
  int Y = 0, M = 0, D = 0;
  DecodeDate(Next + 1, Y, M, D);
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d 00:00:00.000", Y, M, D);
  return Text;
}

// The statements that store a client's date :p into the row :i.
const std::string ClientPaths[] = {"INSERT INTO R (Id, Dt) VALUES (:i, :p)",
                                   "INSERT INTO R (Id, Dt) SELECT :i, :p FROM Src",
                                   "INSERT INTO R (Id) VALUES (:i) UPDATE R SET Dt = :p WHERE Id = :i"};

// A client's date is bound as a datetime: whatever statement stores it, the row holds the value on datetime's
// steps, for every millisecond of the last second of a day, after 1899-12-30 and before it (where a TDateTime
// counts its days down), the last second carrying into the next day; the row is found by that day.
TEST_F(DateRanges, AClientDatetimeIsStoredOnItsSteps) {
  C.ExecuteNative("CREATE TABLE Src (Id int)");
  C.ExecuteNative("INSERT INTO Src VALUES (1)");
  const int Days[][3] = {{2024, 1, 31}, {1850, 6, 1}};
  C.BeginTransaction(); // one write of the file, not one for each row
  for (const std::string& Path : ClientPaths)
    for (const auto& Day : Days) {
      C.ExecuteNative("DELETE FROM R");
      for (int Ms = 0; Ms < 1000; ++Ms) {
        TDateTime At = 0;
        ASSERT_TRUE(TryEncodeDateTime(Day[0], Day[1], Day[2], 23, 59, 59, Ms, At));
        C.Execute(Path, TParamList{{"i", Variant(Ms)}, {"p", Variant::FromDateTime(At)}});
      }
      const std::vector<std::string> Values = Split(Stored("SELECT Dt FROM R ORDER BY Id"));
      ASSERT_EQ(Values.size(), 1000u) << Path;
      for (int Ms = 0; Ms < 1000; ++Ms)
        ASSERT_EQ(Values[Ms], LastSecondAsDatetime(Day[0], Day[1], Day[2], Ms)) << Path << " of ." << Ms;
      EXPECT_EQ(Rows("SELECT Id FROM R WHERE Dt = '" + Values[999].substr(0, 10) + "'"), "999") << Path;
    }
  C.Rollback();
}

// A client's date outside the datetime range once rounded is the server's error 242 on every path, and
// nothing of the batch runs: no row is stored, and a transaction around it goes on with what it holds.
TEST_F(DateRanges, AClientDatetimeOutsideItsRangeIsRefused) {
  C.ExecuteNative("CREATE TABLE Src (Id int)");
  C.ExecuteNative("INSERT INTO Src VALUES (1)");
  const auto At = [](int Y, int M, int D, int Ms = 0) {
    TDateTime V = 0;
    EXPECT_TRUE(Ms ? TryEncodeDateTime(Y, M, D, 23, 59, 59, Ms, V) : TryEncodeDate(Y, M, D, V));
    return V;
  };
  const std::pair<TDateTime, const char*> Cases[] = {{At(9999, 12, 31) + 1, "#242"}, // 10000-01-01
                                                     {At(9999, 12, 31, 999), "#242"},
                                                     {At(1752, 12, 30), "#242"},
                                                     {At(99, 12, 31), "#242"},
                                                     {At(1, 1, 1), "#242"},
                                                     {At(9999, 12, 31, 998), "9999-12-31 23:59:59.997"},
                                                     {At(1752, 12, 31, 999), "1753-01-01 00:00:00.000"},
                                                     {At(1753, 1, 1), "1753-01-01 00:00:00.000"}};
  for (const std::string& Path : ClientPaths)
    for (const auto& [Value, Want] : Cases) {
      C.ExecuteNative("DELETE FROM R");
      const std::string Ran = Outcome(Path + " SELECT COUNT(*) FROM R",
                                      TParamList{{"i", Variant(1)}, {"p", Variant::FromDateTime(Value)}});
      EXPECT_EQ(Want[0] == '#' ? Ran : Stored("SELECT Dt FROM R"), Want) << Path << " of " << Value;
      if (Want[0] == '#') {
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM R"), "0") << Path << " of " << Value;
      }
    }
  C.ExecuteNative("DELETE FROM R");
  C.BeginTransaction();
  C.Execute("INSERT INTO R (Id) VALUES (1)");
  EXPECT_EQ(
      Outcome(ClientPaths[0], TParamList{{"i", Variant(2)}, {"p", Variant::FromDateTime(Cases[0].first)}}),
      "#242");
  EXPECT_TRUE(C.InTransaction());
  C.Commit();
  EXPECT_EQ(Stored("SELECT Id, Dt FROM R"), "1|NULL");
}

// The server's clock is a datetime: SQLite's time rounded to datetime's steps for every millisecond of a
// second (the last of a day carrying into the next), in SQLite's own terms, so that a column's default keeps
// the rule also when another tool writes the row.
TEST_F(DateRanges, TheServersClockIsADatetime) {
  const int Days[][3] = {{2024, 1, 31}, {1850, 6, 1}};
  for (const auto& Day : Days)
    for (int Ms = 0; Ms < 1000; ++Ms) {
      char Time[32];
      std::snprintf(Time, sizeof Time, "'%04d-%02d-%02d 23:59:59.%03d'", Day[0], Day[1], Day[2], Ms);
      ASSERT_EQ(Stored("SELECT " + translate::SqliteTimeAsDateTime(Time)),
                LastSecondAsDatetime(Day[0], Day[1], Day[2], Ms))
          << Time;
    }
  C.Execute("CREATE TABLE Stamps (Id int, At datetime DEFAULT (getdate()))");
  for (int I = 0; I < 20; ++I)
    C.Execute(
        "INSERT INTO R (Id, Dt) VALUES (1, GETDATE()) INSERT INTO R (Id, Dt) VALUES (2, "
        "CURRENT_TIMESTAMP) INSERT INTO R (Id, Dt) SELECT 3, GETUTCDATE() INSERT INTO Stamps (Id) VALUES "
        "(4)");
  C.Close();
  sqlite3* Db = nullptr; // another tool: none of the layer's functions
  ASSERT_EQ(sqlite3_open(File.c_str(), &Db), SQLITE_OK);
  EXPECT_EQ(StoredRows(Db, "INSERT INTO Stamps (Id) VALUES (5)"), "");
  const std::string Read = StoredRows(Db, "SELECT Dt FROM R UNION ALL SELECT At FROM Stamps");
  sqlite3_close(Db);
  C.Open();
  const std::vector<std::string> Values = Split(Read);
  EXPECT_EQ(Values.size(), 20u * 4 + 1);
  for (const std::string& One : Values) {
    ASSERT_TRUE(LooksLikeStoredDate(One)) << One;
    const int Ms = std::atoi(One.c_str() + 20);
    EXPECT_EQ(ServerTick(Ms), Ms) << One;
  }
}

// A product function's date is a datetime, as the server's function returns one: rounded to its steps, and
// the server's error 242 outside its range.
TEST_F(DateRanges, AFunctionsDateIsADatetime) {
  RegisterEmulatedFunction({"MomentOf", 1, [](const TNativeQuery&, const std::vector<Variant>& A) {
                              TDateTime V = 0;
                              EXPECT_TRUE(A[0].AsInteger() == 0
                                              ? TryEncodeDateTime(2024, 1, 31, 23, 59, 59, 999, V)
                                              : TryEncodeDate(1700, 1, 1, V));
                              return Variant::FromDateTime(V);
                            }});
  C.Close();
  C.Open();
  EXPECT_EQ(Run("INSERT INTO R (Id, Dt) VALUES (1, dbo.MomentOf(0)) SELECT COUNT(*) FROM R"), "1");
  EXPECT_EQ(Run("INSERT INTO R (Id, Dt) VALUES (2, dbo.MomentOf(1))"), "#242");
  EXPECT_EQ(Stored("SELECT Id, Dt FROM R"), "1|2024-02-01 00:00:00.000");
}

} // namespace
} // namespace kalvero::sql::semantics_test
