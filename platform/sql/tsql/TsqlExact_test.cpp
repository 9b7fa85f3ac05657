// Money and decimal values are exact wherever they are computed: each operator, SUM, AVG, MIN and MAX, a
// variable, a comparison and a store give the server's exact value of the result's type, or an error.
#include "platform/sql/tsql/TsqlDialect.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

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

// The expected values are worked out on digit strings, column by column as on paper, and a REAL's decimal by
// what printf writes: no routine of the layer's is restated here.

// A decimal: the digits of its units of 10^-Scale (no leading zeros; "0" for zero) and its sign.
struct Dec {
  std::string Digits = "0";
  int Scale = 0;
  bool Negative = false;
};

Dec Parse(std::string_view AText) {
  Dec R;
  R.Negative = !AText.empty() && AText[0] == '-';
  if (R.Negative) AText.remove_prefix(1);
  const std::size_t Point = AText.find('.');
  R.Scale = Point == std::string_view::npos ? 0 : static_cast<int>(AText.size() - Point - 1);
  R.Digits.clear();
  for (const char C : AText)
    if (C != '.' && (C != '0' || !R.Digits.empty())) R.Digits += C;
  if (R.Digits.empty()) R.Digits = "0";
  R.Negative = R.Negative && R.Digits != "0";
  return R;
}

std::string TextOf(const Dec& A) {
  std::string R = A.Digits;
  if (A.Scale > 0) {
    if (R.size() <= static_cast<std::size_t>(A.Scale)) R.insert(0, A.Scale + 1 - R.size(), '0');
    R.insert(R.size() - A.Scale, ".");
  }
  return A.Negative ? "-" + R : R;
}

// Digit strings of magnitudes: compared, added, and the smaller taken from the larger.
int CompareDigits(const std::string& A, const std::string& B) {
  return A.size() != B.size() ? (A.size() < B.size() ? -1 : 1) : A.compare(B) < 0 ? -1 : A == B ? 0 : 1;
}
std::string Trimmed(std::string A) {
  A.erase(0, std::min(A.find_first_not_of('0'), A.size() - 1));
  return A;
}
std::string AddDigits(const std::string& A, const std::string& B) {
  std::string R;
  int Carry = 0;
  for (std::size_t I = 0; I < std::max(A.size(), B.size()) || Carry; ++I) {
    const int Sum = Carry + (I < A.size() ? A[A.size() - 1 - I] - '0' : 0) +
                    (I < B.size() ? B[B.size() - 1 - I] - '0' : 0);
    R.insert(R.begin(), static_cast<char>('0' + Sum % 10));
    Carry = Sum / 10;
  }
  return Trimmed(R);
}
std::string SubtractDigits(const std::string& ALarger, const std::string& B) {
  std::string R;
  int Borrow = 0;
  for (std::size_t I = 0; I < ALarger.size(); ++I) {
    int D = ALarger[ALarger.size() - 1 - I] - '0' - Borrow - (I < B.size() ? B[B.size() - 1 - I] - '0' : 0);
    Borrow = D < 0;
    R.insert(R.begin(), static_cast<char>('0' + D + 10 * Borrow));
  }
  return Trimmed(R);
}

// A with AScale decimals: zeros added, or rounded half away from zero (of StoredScale, A itself).
Dec RoundTo(Dec A, int AScale) {
  if (AScale == StoredScale) return A;
  if (AScale >= A.Scale) {
    if (A.Digits != "0") A.Digits.append(AScale - A.Scale, '0');
    A.Scale = AScale;
    return A;
  }
  const std::size_t Cut = A.Scale - AScale;
  const bool Up = A.Digits.size() >= Cut && A.Digits[A.Digits.size() - Cut] >= '5';
  A.Digits = A.Digits.size() > Cut ? A.Digits.substr(0, A.Digits.size() - Cut) : "0";
  if (Up) A.Digits = AddDigits(A.Digits, "1");
  A.Scale = AScale;
  A.Negative = A.Negative && A.Digits != "0";
  return A;
}

int Compare(const Dec& A, const Dec& B) {
  const int Scale = std::max(A.Scale, B.Scale);
  const Dec X = RoundTo(A, Scale), Y = RoundTo(B, Scale);
  if (X.Negative != Y.Negative) return X.Negative ? -1 : 1;
  return X.Negative ? -CompareDigits(X.Digits, Y.Digits) : CompareDigits(X.Digits, Y.Digits);
}

Dec Negated(Dec A) {
  A.Negative = !A.Negative && A.Digits != "0";
  return A;
}

Dec Sum(const Dec& A, const Dec& B) {
  const int Scale = std::max(A.Scale, B.Scale);
  const Dec X = RoundTo(A, Scale), Y = RoundTo(B, Scale);
  Dec R;
  R.Scale = Scale;
  if (X.Negative == Y.Negative) {
    R.Digits = AddDigits(X.Digits, Y.Digits);
    R.Negative = X.Negative;
  } else {
    const bool XLarger = CompareDigits(X.Digits, Y.Digits) >= 0;
    R.Digits = XLarger ? SubtractDigits(X.Digits, Y.Digits) : SubtractDigits(Y.Digits, X.Digits);
    R.Negative = (XLarger ? X.Negative : Y.Negative) && R.Digits != "0";
  }
  return R;
}

Dec Product(const Dec& A, const Dec& B) {
  std::vector<int> Columns(A.Digits.size() + B.Digits.size(), 0);
  for (std::size_t I = 0; I < A.Digits.size(); ++I)
    for (std::size_t J = 0; J < B.Digits.size(); ++J)
      Columns[I + J + 1] += (A.Digits[I] - '0') * (B.Digits[J] - '0');
  for (std::size_t I = Columns.size() - 1; I > 0; --I) {
    Columns[I - 1] += Columns[I] / 10;
    Columns[I] %= 10;
  }
  Dec R;
  R.Digits.clear();
  for (const int C : Columns) R.Digits += static_cast<char>('0' + C);
  R.Digits = Trimmed(R.Digits);
  R.Scale = A.Scale + B.Scale;
  R.Negative = A.Negative != B.Negative && R.Digits != "0";
  return R;
}

// A divided by a small whole number, cut toward zero.
Dec Quotient(Dec A, int ADivisor) {
  std::string R;
  int Rest = 0;
  for (const char C : A.Digits) {
    Rest = Rest * 10 + (C - '0');
    R += static_cast<char>('0' + Rest / ADivisor);
    Rest %= ADivisor;
  }
  A.Digits = Trimmed(R);
  A.Negative = A.Negative && A.Digits != "0";
  return A;
}

// Whether the REAL nearest the exact value gives it back: printf writes that REAL to the value's decimals
// as the value, and to one decimal fewer as a text that reads back as another REAL.
bool Carried(const Dec& AExact) {
  Dec Exact = AExact;
  while (Exact.Scale > 0 && Exact.Digits.back() == '0') Exact = RoundTo(Exact, Exact.Scale - 1);
  const std::string Text = TextOf(Exact);
  const double D = std::strtod(Text.c_str(), nullptr);
  char Buf[400];
  std::snprintf(Buf, sizeof Buf, "%.*f", Exact.Scale, D);
  if (Compare(Parse(Buf), Exact) != 0) return false;
  if (Exact.Scale == 0) return true;
  std::snprintf(Buf, sizeof Buf, "%.*f", Exact.Scale - 1, D);
  return std::strtod(Buf, nullptr) != D;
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

// A value of the type: a tenth (0.1 or 0.2, whose REALs do not add up); large, as many digits as the type
// and a REAL both hold, one whole digit short of the type's range (of no known scale: eight decimals); or
// halves: five of the type's last decimal and a half (a product of them is a half of the last decimal).
enum class Shape { Small, Large, Halves };
std::string ValueOf(const TsqlType& T, Shape AShape, bool ASecond) {
  const int Scale = ScaleOf(T) == StoredScale ? 8 : ScaleOf(T);
  if (AShape == Shape::Small) return Scale == 0 ? (ASecond ? "2" : "1") : (ASecond ? "0.2" : "0.1");
  if (AShape == Shape::Halves)
    return ASecond      ? (Scale == 0 ? "1" : "-0.5")
           : Scale == 0 ? "5"
                        : "0." + std::string(Scale - 1, '0') + "5";
  const int Digits = !T.IsFamily(TsqlFamily::Decimal) ? T.Info->Digits : T.Precision > 0 ? T.Precision : 38;
  const int Whole = std::min(Digits - Scale - 1, 15 - Scale);
  const std::string Pattern = ASecond ? "112358132134558" : "123456789012345";
  std::string R = Pattern.substr(0, Whole);
  if (Scale > 0) R += "." + Pattern.substr(Whole, Scale);
  return R;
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
  void ExpectExact(const std::string& AExpr, const TsqlType& AType, const Dec& AWant, bool AInRange,
                   const std::string& AWhat) {
    const std::string Want = TextOf(AWant);
    // The layer stores a computed value into a decimal of no known scale (whose scale only the server's
    // schema knows) by no rule: such a value is kept in a float, as the REAL it travels as.
    C.Execute("CREATE TABLE R (V " + (ScaleOf(AType) == StoredScale ? "float" : TsqlDeclaration(AType)) +
              ")");
    std::string Error;
    const int Native = ErrorOf("INSERT INTO R SELECT " + AExpr + " FROM G", &Error);
    if (AInRange && Carried(AWant)) {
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
      for (const Shape Kind : {Shape::Small, Shape::Large, Shape::Halves}) {
        const std::string X = ValueOf(A, Kind, false), Y = ValueOf(B, Kind, true);
        C.Execute("CREATE TABLE G (X " + TsqlDeclaration(A) + ", Y " + TsqlDeclaration(B) + ")");
        C.Execute("INSERT INTO G VALUES (" + X + ", " + Y + ")");
        for (const char* Op : {"+", "-", "*"}) {
          const TsqlRule Rule = TsqlArithmeticRule(Op, A, B);
          ASSERT_EQ(Rule.Outcome, TsqlRule::Kind::Result) << Op;
          const Dec U = Parse(X), V = Parse(Y);
          const Dec Exact = *Op == '*' ? Product(U, V) : Sum(U, *Op == '+' ? V : Negated(V));
          const Dec Want = RoundTo(Exact, ScaleOf(Rule.Type));
          const auto Money = [](std::int64_t AUnits) { // in units of 10^-4
            Dec M = Parse(std::to_string(AUnits));
            M.Scale = 4;
            return M;
          };
          const bool InRange =
              !Rule.Type.IsFamily(TsqlFamily::Money) || (Compare(Want, Money(Rule.Type.Info->Max)) <= 0 &&
                                                         Compare(Want, Money(Rule.Type.Info->Min)) >= 0);
          const std::string What =
              TsqlDeclaration(A) + " " + X + " " + Op + " " + TsqlDeclaration(B) + " " + Y;
          ExpectExact(std::string("X ") + Op + " Y", Rule.Type, Want, InRange, What);
        }
        C.Execute("DROP TABLE G");
      }
    }
}

// SUM, AVG, MIN and MAX of each exact type: a tenth twice and the third value that balances them (whose REALs
// do not sum to 0), the same of halves, and three large values; each result is the exact one of the server's
// type for it.
TEST_F(ExactTable, EveryAggregateOfEveryExactTypeIsExact) {
  for (const TsqlType& A : ExactTypes()) {
    if (A.IsFamily(TsqlFamily::Integer)) continue;
    for (const Shape Kind : {Shape::Small, Shape::Large, Shape::Halves}) {
      const bool Large = Kind == Shape::Large;
      const Dec X = Parse(ValueOf(A, Kind, false)), Y = Parse(ValueOf(A, Kind, true));
      const int Scale = ScaleOf(A) == StoredScale ? std::max(X.Scale, Y.Scale) : ScaleOf(A);
      // Small: 0.1, 0.2, -0.3 (sum 0); halves: h, -0.5, 0.5 - h (sum 0); large: x, y, x - y.
      const Dec Z = RoundTo(Large ? Sum(X, Negated(Y)) : Negated(Sum(X, Y)), Scale);
      C.Execute("CREATE TABLE G (X " + TsqlDeclaration(A) + ")");
      for (const Dec& V : {X, Y, Z}) C.Execute("INSERT INTO G VALUES (" + TextOf(V) + ")");
      const Dec Total = Sum(Sum(X, Y), Z);
      const std::string What = TsqlDeclaration(A) + (Large                   ? " large"
                                                     : Kind == Shape::Halves ? " halves"
                                                                             : " small");
      for (const char* Fn : {"SUM", "AVG", "MIN", "MAX"}) {
        const TsqlRule Rule = TsqlAggregateRule(Fn, A);
        ASSERT_EQ(Rule.Outcome, TsqlRule::Kind::Result) << Fn;
        const int To = ScaleOf(Rule.Type);
        Dec Want = RoundTo(Total, To);
        if (std::string(Fn) == "AVG") Want = Quotient(Want, 3); // every average here divides evenly
        if (std::string(Fn) == "MIN" || std::string(Fn) == "MAX") {
          const bool Min = std::string(Fn) == "MIN";
          Want = X;
          for (const Dec& V : {Y, Z})
            if (Min == (Compare(V, Want) < 0)) Want = V;
          Want = RoundTo(Want, To);
        }
        ExpectExact(std::string(Fn) + "(X)", Rule.Type, Want, true, What + " " + Fn);
      }
      C.Execute("DROP TABLE G");
    }
  }
}

// A REAL in a decimal column of a scale stands for the one value of that scale nearest it, also where the
// value has 2^50 to 2^52 units of the scale and a REAL's units, multiplied out, may miss them by one.
TEST_F(ExactTable, AmountsOfUpTo2To52UnitsOfTheirScaleAreCarried) {
  std::mt19937_64 Random(52);
  for (int Scale = 1; Scale <= 20; ++Scale) {
    const std::string Type = "decimal(38, " + std::to_string(Scale) + ")";
    C.Execute("CREATE TABLE G (Id int, X " + Type + ") CREATE TABLE R (Id int, X " + Type + ")");
    std::vector<double> Reals;
    sqlite3_stmt* St = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Db, "INSERT INTO G VALUES (?, ?)", -1, &St, nullptr), SQLITE_OK);
    for (int I = 0; I < 16; ++I) {
      Dec Value = Parse(std::to_string((1ULL << 50) + Random() % (3ULL << 50)));
      Value.Scale = Scale;
      Reals.push_back(std::strtod(TextOf(Value).c_str(), nullptr));
      sqlite3_bind_int(St, 1, I);
      sqlite3_bind_double(St, 2, Reals.back());
      EXPECT_EQ(sqlite3_step(St), SQLITE_DONE);
      sqlite3_reset(St);
    }
    sqlite3_finalize(St);
    std::string Error;
    EXPECT_EQ(ErrorOf("INSERT INTO R SELECT Id, SUM(X) FROM G GROUP BY Id", &Error), 0)
        << Type << ": " << Error;
    int Read = 0;
    EXPECT_EQ(EachStoredRow(Db, "SELECT Id, X FROM R ORDER BY Id",
                            [&](sqlite3_stmt* ARow) {
                              EXPECT_EQ(sqlite3_column_double(ARow, 1), Reals.at(sqlite3_column_int(ARow, 0)))
                                  << Type;
                              ++Read;
                            }),
              "")
        << Type;
    EXPECT_EQ(Read, 16) << Type;
    C.Execute("DROP TABLE G DROP TABLE R");
  }
}

} // namespace
} // namespace kalvero::sql
