// Money and decimal values are exact wherever they are computed: each operator, SUM, AVG, MIN and MAX, a
// variable, a comparison and a store give the server's exact value of the result's type, or an error.
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <sqlite3.h>

#include <charconv>

namespace kalvero::sql {
namespace {

using namespace semantics_test;

class Exact : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.Execute("CREATE TABLE Folio (Folio int, Amount money, Amt decimal(10, 2))\r\n"
              "CREATE TABLE Bal (Folio int, Total decimal(38, 2))\r\n"
              "CREATE TABLE Acc (Id int, A money, B money, T money, Bal money, Pay money)\r\n"
              "INSERT INTO Folio VALUES (1, 0.10, 0.10) INSERT INTO Folio VALUES (1, 0.20, 0.20)\r\n"
              "INSERT INTO Folio VALUES (1, -0.30, -0.30) INSERT INTO Folio VALUES (2, 5, 5)\r\n"
              "INSERT INTO Acc VALUES (1, 0.10, 0.20, 0.30, 0.10, 0.20)\r\n"
              // A product database's decimals, of no known scale.
              "INSERT INTO Lines VALUES (1, 1, 0.10) INSERT INTO Lines VALUES (2, 1, 0.20)\r\n"
              "INSERT INTO Lines VALUES (3, 1, -0.30) INSERT INTO Lines VALUES (4, 2, 5)\r\n"
              "INSERT INTO Lines VALUES (5, 3, 0.005) INSERT INTO Lines VALUES (6, 3, -0.001)\r\n"
              "INSERT INTO Lines VALUES (7, 3, 0.2)");
  }
};

TEST_F(Exact, BalancedFoliosSumToZero) {
  Check(
      {{"SELECT Folio FROM Folio GROUP BY Folio HAVING SUM(Amount) <> 0", "2"},
       {"SELECT Folio FROM Folio GROUP BY Folio HAVING SUM(Amt) <> 0", "2"},
       {"SELECT CASE WHEN SUM(Amt) = 0 THEN 'closed' ELSE 'open' END FROM Folio WHERE Folio = 1", "closed"},
       {"SELECT SUM(Amount), SUM(Amt) FROM Folio WHERE Folio = 1", "0|0"},
       {"INSERT INTO Bal SELECT Folio, SUM(Amt) FROM Folio GROUP BY Folio "
        "SELECT Folio FROM Bal WHERE Total = 0",
        "1"},
       {"SELECT Folio FROM Lines GROUP BY Folio HAVING SUM(Amount) <> 0", "2;3"},
       {"SELECT Folio, SUM(Amount), AVG(Amount) FROM Lines GROUP BY Folio", "1|0|0;2|5|5;3|0,204|0,068"},
       {"DELETE FROM Bal INSERT INTO Bal SELECT Folio, SUM(Amount) FROM Lines GROUP BY Folio "
        "SELECT Folio FROM Bal WHERE Total = 0",
        "1"},
       {"SELECT COUNT(*) FROM Lines A, Lines B, Lines C WHERE A.Id = 1 AND B.Id = 2 AND C.Id = 3 "
        "AND A.Amount + B.Amount + C.Amount = 0 AND A.Amount * 3 = -C.Amount AND C.Amount - A.Amount = -0.4",
        "1"}});
}

// A decimal of no known scale is carried within 38 digits: beyond them, or of a stored value not so
// written, the statement fails rather than give another value.
TEST_F(Exact, DecimalsOfNoKnownScaleBeyond38DigitsFail) {
  C.ExecuteNative("INSERT INTO Lines VALUES (10, 9, 1e-20), (11, 9, 1e20), (12, 8, 1e-39)");
  for (const Case& X : std::vector<Case>{
           {"SELECT SUM(Amount) FROM Lines WHERE Folio = 9", "#8115"},
           {"SELECT A.Amount * A.Amount FROM Lines A WHERE Id = 10", "#8115"},
           {"SELECT A.Amount + B.Amount FROM Lines A, Lines B WHERE A.Id = 10 AND B.Id = 11", "#8115"},
           {"SELECT SUM(Amount) FROM Lines WHERE Folio = 8", "#refused"},
           {"SELECT Amount + 1 FROM Lines WHERE Folio = 8", "#refused"}})
    EXPECT_EQ(Outcome(X.Sql), X.Rows) << X.Sql;
}

TEST_F(Exact, MoneyOperatorsAreExact) {
  Check(
      {{"SELECT Id FROM Acc WHERE A + B = T AND T - B = A AND A * 3 = T AND T - A - B = 0", "1"},
       {"UPDATE Acc SET Bal = Bal + Pay SELECT Id FROM Acc WHERE Bal = 0.30", "1"},
       {"DECLARE @a money, @b money SET @a = 0.10 SET @b = 0.20 "
        "SELECT CASE WHEN @a + @b = 0.30 THEN 1 ELSE 0 END",
        "1"},
       {"SELECT CASE WHEN CAST(0.10 AS money) + CAST(0.20 AS money) = CAST(0.30 AS money) THEN 1 ELSE 0 END",
        "1"},
       {"SELECT CAST(123456789012.3456 AS money) - 123456789012", "0,3456"},
       {"DECLARE @d decimal(10, 2) SET @d = 0.105 SELECT @d", "0,11"}});
}

// ---- every operator and aggregate over every pair of exact types, generated from the type table ----

// A value as whole units of 10^-Scale, and its text.
struct Units {
  __int128 N = 0;
  int Scale = 0;
};

std::string TextOf(Units A) {
  const bool Negative = A.N < 0;
  unsigned __int128 M = Negative ? -static_cast<unsigned __int128>(A.N) : A.N;
  std::string R;
  do {
    R.insert(R.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
    M /= 10;
  } while (M != 0);
  if (A.Scale > 0) {
    if (R.size() <= static_cast<std::size_t>(A.Scale)) R.insert(0, A.Scale + 1 - R.size(), '0');
    R.insert(R.size() - A.Scale, ".");
  }
  return Negative ? "-" + R : R;
}

__int128 Pow10(int N) {
  __int128 R = 1;
  while (N-- > 0) R *= 10;
  return R;
}

// A rounded half away from zero to AScale decimals (of StoredScale, A itself).
Units RoundTo(Units A, int AScale) {
  if (AScale == StoredScale) return A;
  if (AScale >= A.Scale) return {A.N * Pow10(AScale - A.Scale), AScale};
  const __int128 Step = Pow10(A.Scale - AScale), Q = A.N / Step, Rest = A.N % Step;
  return {Q + (Rest * 2 >= Step ? 1 : Rest * 2 <= -Step ? -1 : 0), AScale};
}

Units Parse(const std::string& AText) {
  Units R;
  bool Point = false;
  for (const char C : AText) {
    if (C == '.') {
      Point = true;
    } else if (C != '-') {
      R.N = R.N * 10 + (C - '0');
      R.Scale += Point;
    }
  }
  if (AText[0] == '-') R.N = -R.N;
  return R;
}

// The types of the table whose values are exact: each decimal row with a size and without (a product
// database's decimal, of no known scale), money, and the whole types beside them.
std::vector<TsqlType> ExactTypes() {
  std::vector<TsqlType> R;
  for (const TsqlTypeInfo& T : TsqlTypes()) {
    if (T.Family == TsqlFamily::Decimal) {
      R.push_back({&T, 0, T.Id == TsqlTypeId::Decimal ? 10 : 19, T.Id == TsqlTypeId::Decimal ? 2 : 6});
      R.push_back({&T});
    } else if (T.Family == TsqlFamily::Money || T.Family == TsqlFamily::Integer)
      R.push_back({&T});
  }
  return R;
}

// A type's scale; StoredScale for a decimal of no known scale, whose value has the scale it is written with.
int ScaleOf(const TsqlType& T) {
  return T.IsFamily(TsqlFamily::Money)                         ? 4
         : T.IsFamily(TsqlFamily::Decimal) && T.Precision == 0 ? StoredScale
         : T.IsFamily(TsqlFamily::Decimal)                     ? T.Scale
                                                               : 0;
}

// A value of the type: a tenth (0.1 or 0.2, whose REALs do not add up) or, large, as many digits as the type
// and a REAL both hold, one whole digit short of the type's range (of no known scale: eight decimals).
std::string ValueOf(const TsqlType& T, bool ALarge, bool ASecond) {
  const int Scale = ScaleOf(T) == StoredScale ? 8 : ScaleOf(T);
  if (!ALarge) return Scale == 0 ? (ASecond ? "2" : "1") : (ASecond ? "0.2" : "0.1");
  const int Digits = !T.IsFamily(TsqlFamily::Decimal) ? T.Info->Digits : T.Precision > 0 ? T.Precision : 38;
  const int Whole = std::min(Digits - Scale - 1, 15 - Scale);
  const std::string Pattern = ASecond ? "112358132134558" : "123456789012345";
  std::string R = Pattern.substr(0, Whole);
  if (Scale > 0) R += "." + Pattern.substr(Whole, Scale);
  return R;
}

// Whether a REAL gives the exact value back: the layer carries it (else it refuses it).
bool Carried(const std::string& AExact) {
  const double D = std::stod(AExact);
  char Buf[80];
  const auto R = std::to_chars(Buf, Buf + sizeof Buf, D, std::chars_format::fixed);
  const Units Back = Parse(std::string(Buf, R.ptr)), Want = Parse(AExact);
  const int Scale = std::max(Back.Scale, Want.Scale);
  return RoundTo(Back, Scale).N == RoundTo(Want, Scale).N;
}

class ExactTable : public Exact {
protected:
  sqlite3* Db = nullptr;
  void SetUp() override {
    Exact::SetUp();
    ASSERT_EQ(sqlite3_open(File.c_str(), &Db), SQLITE_OK);
  }
  void TearDown() override {
    sqlite3_close(Db);
    Exact::TearDown();
  }
  // The one value of a table's one column, read by SQLite itself.
  double Stored(const std::string& ATable) {
    double D = -1e300;
    EXPECT_EQ(EachStoredRow(Db, "SELECT V FROM " + ATable,
                            [&](sqlite3_stmt* St) { D = sqlite3_column_double(St, 0); }),
              "");
    return D;
  }

  // ASql's one value, stored into a column of AType and read back natively, is the exact AWant, or the
  // statement fails: where a REAL does not carry AWant or it is beyond AType's range.
  void ExpectExact(const std::string& AExpr, const TsqlType& AType, const Units& AWant, bool AInRange,
                   const std::string& AWhat) {
    const std::string Want = TextOf(AWant);
    // The layer stores a computed value into a decimal of no known scale (whose scale only the server's
    // schema knows) by no rule: such a value is kept in a float, as the REAL it travels as.
    C.Execute("CREATE TABLE R (V " + (ScaleOf(AType) == StoredScale ? "float" : TsqlDeclaration(AType)) +
              ")");
    std::string Error;
    const int Native = ErrorOf("INSERT INTO R SELECT " + AExpr + " FROM G", &Error);
    if (AInRange && Carried(Want)) {
      EXPECT_EQ(Native, 0) << AWhat << ": " << Error;
      if (Native == 0) {
        EXPECT_EQ(Stored("R"), std::stod(Want)) << AWhat << " = " << Want;
        EXPECT_EQ(Outcome("SELECT CASE WHEN " + AExpr + " = " + Want + " THEN 1 ELSE 0 END FROM G"), "1")
            << AWhat;
      }
    } else {
      EXPECT_NE(Native, 0) << AWhat << " gave a value where " << Want << " is not carried";
    }
    C.Execute("DROP TABLE R");
  }
};

TEST_F(ExactTable, EveryOperatorOfEveryPairOfExactTypesIsExact) {
  const std::vector<TsqlType> Types = ExactTypes();
  for (const TsqlType& A : Types)
    for (const TsqlType& B : Types) {
      if (A.IsFamily(TsqlFamily::Integer) && B.IsFamily(TsqlFamily::Integer)) continue;
      for (const bool Large : {false, true}) {
        const std::string X = ValueOf(A, Large, false), Y = ValueOf(B, Large, true);
        C.Execute("CREATE TABLE G (X " + TsqlDeclaration(A) + ", Y " + TsqlDeclaration(B) + ")");
        C.Execute("INSERT INTO G VALUES (" + X + ", " + Y + ")");
        for (const char* Op : {"+", "-", "*"}) {
          const TsqlRule Rule = TsqlArithmeticRule(Op, A, B);
          ASSERT_EQ(Rule.Outcome, TsqlRule::Kind::Result) << Op;
          const Units U = Parse(X), V = Parse(Y);
          const int Scale = std::max(U.Scale, V.Scale);
          const Units Exact =
              *Op == '*' ? Units{U.N * V.N, U.Scale + V.Scale}
                         : Units{RoundTo(U, Scale).N + (*Op == '+' ? 1 : -1) * RoundTo(V, Scale).N, Scale};
          const Units Want = RoundTo(Exact, ScaleOf(Rule.Type));
          const bool InRange = Rule.Type.IsFamily(TsqlFamily::Money)
                                   ? Want.N <= Rule.Type.Info->Max && Want.N >= Rule.Type.Info->Min
                                   : true;
          const std::string What =
              TsqlDeclaration(A) + " " + X + " " + Op + " " + TsqlDeclaration(B) + " " + Y;
          ExpectExact(std::string("X ") + Op + " Y", Rule.Type, Want, InRange, What);
        }
        C.Execute("DROP TABLE G");
      }
    }
}

// SUM, AVG, MIN and MAX of each exact type: a tenth twice and the third value that balances them (whose REALs
// do not sum to 0), and three large values; each result is the exact one of the server's type for it.
TEST_F(ExactTable, EveryAggregateOfEveryExactTypeIsExact) {
  for (const TsqlType& A : ExactTypes()) {
    if (A.IsFamily(TsqlFamily::Integer)) continue;
    for (const bool Large : {false, true}) {
      const Units X = Parse(ValueOf(A, Large, false)), Y = Parse(ValueOf(A, Large, true));
      const int Scale = ScaleOf(A) == StoredScale ? std::max(X.Scale, Y.Scale) : ScaleOf(A);
      // Small: 0.1, 0.2, -0.3 (sum 0); large: x, y, x - y.
      const Units Z = Large ? Units{RoundTo(X, Scale).N - RoundTo(Y, Scale).N, Scale}
                            : Units{-RoundTo(X, Scale).N - RoundTo(Y, Scale).N, Scale};
      C.Execute("CREATE TABLE G (X " + TsqlDeclaration(A) + ")");
      for (const Units& V : {X, Y, Z}) C.Execute("INSERT INTO G VALUES (" + TextOf(V) + ")");
      const Units Sum{RoundTo(X, Scale).N + RoundTo(Y, Scale).N + Z.N, Scale};
      const std::string What = TsqlDeclaration(A) + (Large ? " large" : " small");
      for (const char* Fn : {"SUM", "AVG", "MIN", "MAX"}) {
        const TsqlRule Rule = TsqlAggregateRule(Fn, A);
        ASSERT_EQ(Rule.Outcome, TsqlRule::Kind::Result) << Fn;
        const int To = ScaleOf(Rule.Type);
        Units Want = RoundTo(Sum, To);
        if (std::string(Fn) == "AVG") Want.N /= 3; // every average here divides evenly
        if (std::string(Fn) == "MIN" || std::string(Fn) == "MAX") {
          const bool Min = std::string(Fn) == "MIN";
          Want = X;
          for (const Units& V : {Y, Z})
            if (Min == (RoundTo(V, Scale).N < RoundTo(Want, Scale).N)) Want = V;
          Want = RoundTo(Want, To);
        }
        ExpectExact(std::string(Fn) + "(X)", Rule.Type, Want, true, What + " " + Fn);
      }
      C.Execute("DROP TABLE G");
    }
  }
}

} // namespace
} // namespace kalvero::sql
