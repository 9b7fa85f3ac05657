// The product database the server-semantics tests run on, and the helpers that read a statement's outcome.
#pragma once

#include "platform/rtl/Variant.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/sqlite/SqliteFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kalvero::sql::semantics_test {

namespace fs = std::filesystem;
using FT = TFieldType;

inline const std::vector<TProductTable> Tables = {
    {"Staff",
     {{"Number", FT::ftInteger, 0, true},
      {"Name", FT::ftString, 10},
      {"Code", FT::ftString, 5},
      {"Hired", FT::ftDateTime},
      {"Rank", FT::ftInteger},
      {"Active", FT::ftBoolean}}},
    {"Dept", {{"DeptNumber", FT::ftInteger, 0, true}, {"Name", FT::ftString, 20}}},
    {"Kinds",
     {{"Id", FT::ftInteger, 0, true},
      {"Small", FT::ftSmallint},
      {"Amount", FT::ftFloat},
      {"Flag", FT::ftBoolean}}},
    {"Prices", {{"Id", FT::ftInteger, 0, true}, {"Price", FT::ftBCD}}},
    {"Tills", {{"Id", FT::ftInteger, 0, true}, {"Amount", FT::ftCurrency}}},
    {"Lines", {{"Id", FT::ftInteger, 0, true}, {"Folio", FT::ftInteger}, {"Amount", FT::ftFMTBcd}}}};

// Runs ASql on ADb with SQLite's own API, none of the layer's conversions, handing each row to AEachRow (the
// statement, stepped to the row): "" when it ran to its end, else "#" and SQLite's message.
template <class F> std::string EachStoredRow(sqlite3* ADb, const std::string& ASql, F&& AEachRow) {
  sqlite3_stmt* Prepared = nullptr;
  if (sqlite3_prepare_v2(ADb, ASql.c_str(), -1, &Prepared, nullptr) != SQLITE_OK)
    return std::string("#") + sqlite3_errmsg(ADb);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> St(Prepared, sqlite3_finalize);
  if (!St) return ""; // no statement in the text
  int Rc = SQLITE_ROW;
  while ((Rc = sqlite3_step(St.get())) == SQLITE_ROW) AEachRow(St.get());
  return Rc == SQLITE_DONE ? "" : std::string("#") + sqlite3_errmsg(ADb);
}

// The rows of ASql as SQLite itself gives them: "a|b;c|d", each value SQLite's own text of it, NULL as
// "NULL"; "#" and SQLite's message where it fails.
inline std::string StoredRows(sqlite3* ADb, const std::string& ASql) {
  std::string Out;
  const std::string Error = EachStoredRow(ADb, ASql, [&](sqlite3_stmt* St) {
    if (!Out.empty()) Out += ';';
    for (int I = 0; I < sqlite3_column_count(St); ++I) {
      const auto* Text = reinterpret_cast<const char*>(sqlite3_column_text(St, I));
      Out += (I ? "|" : "") + std::string(Text ? Text : "NULL");
    }
  });
  return Error.empty() ? Out : Error;
}

struct Case {
  const char* Sql;
  const char* Rows; // the server's result
};

class Semantics : public ::testing::Test {
protected:
  fs::path Dir = fs::temp_directory_path() / ("kalvero_semantics_" + std::to_string(std::random_device{}()));
  std::string File = (Dir / "Product.db").string();
  SqliteConnection C;

  void SetUp() override {
    fs::create_directories(Dir);
    CreateProductDatabase(File, Tables);
    C.SetParam("Database", File);
    C.Open();
    C.ExecuteNative("CREATE TABLE Child (Id int, DeptNumber int REFERENCES Dept (DeptNumber))");
    C.Execute("CREATE UNIQUE INDEX IxDeptName ON Dept (Name)");
    // Dates as the system writes them: "yyyymmdd hh:mi:ss:mmm", ISO forms, "yyyymmdd".
    C.Execute(
        "INSERT INTO Staff VALUES (1, 'Åse', 'A1', '20240315 10:30', 5, 1)\r\n"
        "INSERT INTO Staff VALUES (2, 'Bo  ', 'B2', NULL, NULL, 0)\r\n"
        "INSERT INTO Staff (Number, Name, Code, Hired, Rank) VALUES (3, 'Ase', 'a1', '2024-01-01', 7)\r\n"
        "INSERT INTO Staff (Number, Name, Hired, Rank, Active) VALUES (4, 'Zoe', '20231231 23:59:59:997', 2, "
        "1)\r\n"
        "INSERT INTO Staff (Number, Name, Code) VALUES (5, 'Æble', 'Ø')\r\n"
        "INSERT INTO Dept VALUES (1, 'Sales') INSERT INTO Dept VALUES (2, 'A1')");
  }
  void TearDown() override {
    C.Close();
    std::error_code Ec;
    fs::remove_all(Dir, Ec);
  }

  // Rows as "a|b;c|d", NULL as "NULL".
  std::string Rows(const std::string& ASql, const TParamList& AParams = {}) {
    const TResultSet R = C.Query(ASql, AParams);
    std::string Out;
    for (const auto& Row : R.Rows) {
      if (!Out.empty()) Out += ';';
      for (std::size_t I = 0; I < Row.size(); ++I)
        Out += (I ? "|" : "") + (VarIsNull(Row[I]) ? "NULL" : VarToStr(Row[I]));
    }
    return Out;
  }

  void Check(const std::vector<Case>& ACases, const TParamList& AParams = {}) {
    for (const Case& X : ACases) {
      try {
        EXPECT_EQ(Rows(X.Sql, AParams), X.Rows) << X.Sql;
      } catch (const EDatabaseError& E) {
        ADD_FAILURE() << X.Sql << ": " << E.Message();
      }
    }
  }

  // StoredRows of ASql on the connection's database.
  std::string Stored(const std::string& ASql) { return StoredRows(C.Handle(), ASql); }

  // The native error number of running ASql, 0 when it ran.
  int ErrorOf(const std::string& ASql, std::string* AMessage = nullptr) {
    try {
      C.Execute(ASql);
    } catch (const EDatabaseError& E) {
      if (AMessage) *AMessage = E.Message();
      return E.NativeCode();
    }
    return 0;
  }

  // What running ASql (with AParams) gives: its rows, "#number" for the server's error, "#refused" for a
  // refusal.
  std::string Outcome(const std::string& ASql, const TParamList& AParams = {}) {
    try {
      return Rows(ASql, AParams);
    } catch (const EDatabaseError& E) {
      return E.NativeCode() == NativeNotSupported ? "#refused" : "#" + std::to_string(E.NativeCode());
    }
  }
};

} // namespace kalvero::sql::semantics_test
