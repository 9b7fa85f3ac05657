#include "platform/sql/sqlite/SqliteFunctions.h"

#include "platform/sql/sqlite/ProductDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kalvero::sql {
namespace {

namespace fs = std::filesystem;

// A product database with a money column, made as the product's own tables are.
class MoneyOnSqlite : public ::testing::Test {
protected:
  fs::path Dir = fs::temp_directory_path() / ("kalvero_money_" + std::to_string(std::random_device{}()));
  SqliteConnection C;

  void SetUp() override {
    fs::create_directories(Dir);
    const std::string File = (Dir / "Product.db").string();
    CreateProductDatabase(
        File, {{"Payments",
                {{"PaymentNumber", TFieldType::ftInteger, 0, true}, {"Amount", TFieldType::ftCurrency}}}});
    C.SetParam("Database", File);
    C.Open();
  }
  void TearDown() override {
    C.Close();
    std::error_code Ec;
    fs::remove_all(Dir, Ec);
  }

  // The server's error number of a statement, 0 when it runs.
  int ErrorOf(std::string_view ASql, const TParamList& AParams = {}) {
    try {
      C.Execute(ASql, AParams);
      return 0;
    } catch (const EDatabaseError& E) {
      return E.NativeCode();
    }
  }
};

// Money is four exact decimals: an amount stored and read back is the amount given, and as text it is rounded
// half away from zero to two decimals, as the server's money to varchar does (a double would give 0.12 and
// 2.67), up to the ends of the range.
TEST_F(MoneyOnSqlite, AmountsStayExactAndTurnToTextRoundedHalfAwayFromZero) {
  struct Case {
    const char* Literal;
    std::int64_t Scaled;
    const char* Text;
  };
  const Case Cases[] = {{"0.125", 1250, "0.13"},
                        {"2.675", 26750, "2.68"},
                        {"-0.125", -1250, "-0.13"},
                        {"0.005", 50, "0.01"},
                        {"-0.0049", -49, "0.00"},
                        {"922337203685477.5807", INT64_MAX, "922337203685477.58"},
                        {"-922337203685477.5808", INT64_MIN, "-922337203685477.58"}};
  int Number = 0;
  for (const Case& X : Cases) {
    SCOPED_TRACE(X.Literal);
    C.Execute("INSERT INTO Payments (PaymentNumber, Amount) VALUES (:N, :A)",
              {{"N", Variant(++Number)}, {"A", Variant(Currency::FromScaled(X.Scaled))}});
    const TResultSet R =
        C.Query("SELECT Amount, CONVERT(varchar(30), Amount) FROM Payments WHERE PaymentNumber = :N",
                {{"N", Variant(Number)}});
    EXPECT_EQ(R.Rows.at(0).at(0).AsCurrency().Scaled, X.Scaled);
    EXPECT_EQ(R.Rows.at(0).at(1).AsString(), X.Text);
    const std::string Literal = std::string("CAST(") + X.Literal + " AS MONEY)";
    EXPECT_EQ(C.Query("SELECT CONVERT(varchar(30), " + Literal + ")").Rows.at(0).at(0).AsString(), X.Text);
  }
}

// An amount beyond the range is the server's arithmetic overflow (8115), whether converted, stored, or found
// in a table that another tool wrote, instead of a cut text or a wrapped amount.
TEST_F(MoneyOnSqlite, AmountsBeyondTheRangeAreRefused) {
  EXPECT_EQ(ErrorOf("SELECT CONVERT(money, 922337203685478)"), 8115);
  EXPECT_EQ(ErrorOf("SELECT CONVERT(money, '-922337203685477.5809')"), 8115);
  EXPECT_EQ(ErrorOf("SELECT CONVERT(varchar(30), CAST(1e300 AS MONEY))"), 8115);
  EXPECT_EQ(ErrorOf("INSERT INTO Payments (PaymentNumber, Amount) VALUES (1, :A)", {{"A", Variant(1e16)}}),
            8115);
  EXPECT_EQ(ErrorOf("INSERT INTO Payments (PaymentNumber, Amount) VALUES (2, 1000000000000000)"), 8115);
  EXPECT_EQ(C.Query("SELECT COUNT(*) FROM Payments").Rows.at(0).at(0).AsInteger(), 0);

  C.ExecuteNative("CREATE TABLE OldPayments (Amount money)");
  C.ExecuteNative("INSERT INTO OldPayments VALUES (1e300)");
  EXPECT_EQ(ErrorOf("SELECT Amount FROM OldPayments"), 8115);
  EXPECT_EQ(ErrorOf("SELECT CONVERT(varchar(30), Amount) FROM OldPayments"), 8115);
  EXPECT_EQ(C.Query("SELECT COUNT(*) FROM OldPayments").Rows.at(0).at(0).AsInteger(), 1)
      << "the connection goes on after the refusal";
}

// The decimal a REAL stands for, found another way: printf's text of AReal to K decimals is the nearest one,
// which reads back as AReal where any of K decimals does; the least such K up to 39 gives it. The digits and
// decimals of that text, or nothing where it has more than 38 of either (or there is none).
struct Decimal {
  __int128 Units = 0;
  int Scale = 0;
  bool operator==(const Decimal&) const = default;
};
std::optional<Decimal> PrintedDecimal(double AReal) {
  char Buf[512];
  if (!std::isfinite(AReal)) return std::nullopt;
  for (int K = 0; K <= 39; ++K) {
    std::snprintf(Buf, sizeof Buf, "%.*f", K, AReal);
    if (std::strtod(Buf, nullptr) != AReal) continue;
    Decimal R{0, K};
    int Digits = 0;
    for (const char* P = Buf; *P; ++P)
      if (*P >= '0' && *P <= '9') {
        Digits += R.Units != 0 || *P != '0';
        if (Digits > 38) return std::nullopt;
        R.Units = R.Units * 10 + (*P - '0');
      }
    if (Buf[0] == '-') R.Units = -R.Units;
    return K <= 38 ? std::optional<Decimal>(R) : std::nullopt;
  }
  return std::nullopt;
}

double Read(const std::string& AText) {
  return std::strtod(AText.c_str(), nullptr);
}

// REALs of every shape: k * 10^-s for k of up to 19 digits, any bit pattern, powers of ten and their
// neighbours, units of a scale from 2^50 to 2^52 and around 2^53 (where REALs of one scale stop being a unit
// apart and a product's rounding may miss the units by one), and
// the ends: zeros of both signs, subnormals, the largest REAL, what is no number.
std::vector<double> RealsOfEveryShape() {
  std::mt19937_64 Random(20240611);
  std::vector<double> R;
  for (int I = 0; I < 20000; ++I) {
    std::uint64_t Below = 10; // 10^digits, of 1 to 19 digits
    for (auto Digits = Random() % 19; Digits > 0; --Digits) Below *= 10;
    const std::uint64_t K = Random() % Below;
    R.push_back(Read((Random() % 2 ? "-" : "") + std::to_string(K) + "e-" + std::to_string(Random() % 31)));
  }
  for (int I = 0; I < 20000; ++I) {
    const std::uint64_t Bits = Random();
    double D = 0;
    std::memcpy(&D, &Bits, sizeof D);
    R.push_back(D);
  }
  for (int E = -45; E <= 45; ++E) {
    const double D = Read("1e" + std::to_string(E));
    for (const double X : {D, std::nextafter(D, 0.0), std::nextafter(D, HUGE_VAL)}) {
      R.push_back(X);
      R.push_back(-X);
    }
  }
  for (int I = 0; I < 20000; ++I) {
    const std::uint64_t Units = (1ULL << 50) + Random() % (3ULL << 50);
    R.push_back(Read(std::to_string(Units) + "e-" + std::to_string(1 + Random() % 22)));
  }
  for (const std::uint64_t Edge : {1ULL << 52, 1ULL << 53})
    for (int J = -4; J <= 4; ++J)
      for (int S = 0; S <= 23; ++S) {
        const double D = Read(std::to_string(Edge + J) + "e-" + std::to_string(S));
        for (const double X : {D, std::nextafter(D, 0.0), std::nextafter(D, HUGE_VAL)}) R.push_back(X);
      }
  for (const double X : {0.0, -0.0, 1e-7, 0.1 + 0.2, 1e20, 123456789012345680000.0, DBL_MIN, DBL_TRUE_MIN,
                         -DBL_TRUE_MIN, DBL_MAX, -DBL_MAX, HUGE_VAL, -HUGE_VAL, std::nan("")})
    R.push_back(X);
  return R;
}

TEST(DecimalOfReal, IsTheDecimalOfFewestDecimalsThatReadsBackAsTheReal) {
  int Mismatches = 0;
  for (const double D : RealsOfEveryShape()) {
    const std::optional<Decimal> Want = PrintedDecimal(D);
    Decimal Got;
    const bool Found = DecimalOfReal(D, Got.Scale, Got.Units);
    if (Found == Want.has_value() && (!Found || Got == *Want)) continue;
    char Text[40];
    std::snprintf(Text, sizeof Text, "%.17g", D);
    ADD_FAILURE() << Text << ": " << (Found ? "scale " + std::to_string(Got.Scale) : std::string("none"))
                  << ", want " << (Want ? "scale " + std::to_string(Want->Scale) : std::string("none"));
    if (++Mismatches == 10) break;
  }
}

// A column's declared type is the one SQLite finds for its key in the tables named: the first column whose
// name SQLite's lower() makes equal to the key's (ASCII letters only), or whose "#" and position is the key;
// for several tables, their type where they agree and empty where they differ. Every key of the schema's
// tables and names, each asked twice, gives that type, also after tables are altered, and with the cache's
// room too small to keep a table or a long key: a statement's tables are kept past it while it runs, each
// read once, and the heap is within the bound when the next starts.
TEST(SqliteSchemaTypes, EachKeyGivesTheTypeSqliteFindsForIt) {
  const auto AsciiCase = [](std::string AText, bool AUpper) {
    for (char& C : AText)
      if (AUpper ? C >= 'a' && C <= 'z' : C >= 'A' && C <= 'Z') C = static_cast<char>(C ^ 0x20);
    return AText;
  };
  const std::vector<std::vector<std::string>> TableLists = {
      {"a"},      {"A"},      {"b"},      {"c"},           {"s"},      {"zz"},
      {"a", "b"}, {"b", "a"}, {"a", "c"}, {"b", "c", "a"}, {"s", "b"}, {"a", "zz"}};
  for (const std::size_t Bound : {SqliteSchemaMaxBytes, std::size_t{600}}) {
    SCOPED_TRACE(Bound);
    sqlite3* Raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &Raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> Db(Raw, sqlite3_close);
    const auto Exec = [&](const std::string& ASql) {
      EXPECT_EQ(sqlite3_exec(Raw, ASql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << ASql;
    };
    const std::string Long(700, 'q');
    Exec("CREATE TABLE a (\"#2\" money, \"Name\" varchar(20), \"\u00c4\" int, \"\u00e4\" datetime, MiXeD "
         "float, x)");
    Exec("CREATE TABLE b (name varchar(20), \"#1\" int, mixed float, \"\" bit, " + Long + " text)");
    Exec("CREATE TABLE c (NAME varchar(30))");
    Exec("CREATE TABLE s (k int)");
    Exec("CREATE TEMP TABLE s (k money, Name varchar(20))");
    // What SQLite's query of a table's columns finds.
    const auto Found = [&](const std::string& ATable, const std::string& AColumn, std::string& AType) {
      sqlite3_stmt* St = nullptr;
      sqlite3_prepare_v2(
          Raw, "SELECT type FROM pragma_table_info(?1) WHERE lower(name) = lower(?2) OR '#' || cid = ?2", -1,
          &St, nullptr);
      sqlite3_bind_text(St, 1, ATable.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(St, 2, AColumn.data(), static_cast<int>(AColumn.size()), SQLITE_TRANSIENT);
      const bool Row = sqlite3_step(St) == SQLITE_ROW;
      if (Row) AType = reinterpret_cast<const char*>(sqlite3_column_text(St, 0));
      sqlite3_finalize(St);
      return Row;
    };
    SqliteSchema Schema(Raw, Bound);
    for (const std::string Change :
         {"", "ALTER TABLE a ADD COLUMN Extra smallint", "ALTER TABLE b RENAME COLUMN mixed TO Name2"}) {
      if (!Change.empty()) {
        Exec(Change);
        Schema.Forget();
      }
      std::vector<std::string> Columns = {"#0", "#1", "#2", "#3", "#6", "#01", "#-1", "nope", ""};
      for (const char* Table : {"a", "b", "c", "s"}) {
        sqlite3_stmt* St = nullptr;
        sqlite3_prepare_v2(Raw, "SELECT name FROM pragma_table_info(?1)", -1, &St, nullptr);
        sqlite3_bind_text(St, 1, Table, -1, SQLITE_STATIC);
        while (sqlite3_step(St) == SQLITE_ROW) {
          const std::string Name = reinterpret_cast<const char*>(sqlite3_column_text(St, 0));
          for (const std::string& N : {Name, AsciiCase(Name, false), AsciiCase(Name, true)})
            Columns.push_back(N);
        }
        sqlite3_finalize(St);
      }
      // Each key in a statement of its own, then all in one statement: its tables are kept past the bound
      // (each read at most once: a, b, c and s), and the next statement finds the cache within it.
      for (int Pass = 0; Pass < 2; ++Pass) {
        Schema.StatementStarts();
        const std::uint64_t ReadBefore = Schema.TablesRead();
        for (const auto& Tables : TableLists)
          for (const std::string& Column : Columns) {
            if (Pass == 0) {
              Schema.StatementStarts();
              EXPECT_LE(Schema.Bytes(), Bound);
            }
            std::string Key, Want, Type;
            bool Seen = false, Differ = false;
            for (const std::string& T : Tables) {
              Key += (Key.empty() ? "" : ",") + T;
              if (!Found(T, Column, Type)) continue;
              Differ = Differ || (Seen && Type != Want);
              Want = Type;
              Seen = true;
            }
            Key += "|" + Column;
            EXPECT_EQ(Schema.DeclaredType(Key), Differ ? "" : Want) << Key << " after " << Change;
          }
        if (Pass == 1) {
          EXPECT_LE(Schema.TablesRead() - ReadBefore, 4u) << Change;
        }
      }
      Schema.StatementStarts();
      EXPECT_LE(Schema.Bytes(), Bound);
      // A key without a table is a declared type.
      for (const std::string& Declared : {std::string("varchar(20)"), "decimal(" + Long + ")"})
        EXPECT_EQ(Schema.DeclaredType(Declared), Declared);
    }
  }
}

} // namespace
} // namespace kalvero::sql
