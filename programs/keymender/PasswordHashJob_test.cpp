#include "programs/keymender/PasswordHashJob.h"

#include "business/database/ProductTables.h"
#include "core/StringCL.h"
#include "data/DataTestSupport.h"
#include "data/DbAdaptDBX.h"
#include "data/PoolableState.h"
#include "platform/rtl/Utf8.h"
#include "platform/sql/fake/FakeConnection.h"
#include "platform/sql/sqlite/ProductDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace kalvero {
namespace {

using namespace std::string_literals;

// Padded to 64 characters after a leading hex digit: the form of a hash, which the job writes as it is.
std::string HashForm(std::string AText) {
  AText.insert(AText.begin(), 'A');
  while (utf8::Count(AText) < 64) AText += 'F';
  return AText;
}

// One row of Personel as stored: each column's type and bytes.
using TStoredRow = std::vector<std::pair<int, std::string>>;

class PasswordHashJobTest : public testing::DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    Path = Dir.Str() + "Product.db";
    constexpr std::string_view Tables[] = {"Personel"};
    sql::CreateProductDatabase(Path, CatalogueProductTables(Tables));
    ASSERT_EQ(sqlite3_open(Path.c_str(), &Db), SQLITE_OK);
    Exec("ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(100)");
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=localhost\nDatabaseName=Product.db\nDriver=SQLite\n"));
  }
  void TearDown() override {
    sqlite3_close(Db);
    DataTest::TearDown();
  }
  void Exec(const std::string& ASql) {
    ASSERT_EQ(sqlite3_exec(Db, ASql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(Db);
  }
  // Bound through SQLite itself, so that the bytes are stored exactly as given (NUL and invalid UTF-8 too).
  void AddStaff(int ANumber, const std::string& APlain, const std::string& AHash, const std::string& AName) {
    sqlite3_stmt* S = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(Db,
                           "INSERT INTO Personel (UserIDNumber, Obsolete_Passwd, PasswordHash, UserIDCode, "
                           "FirstName, LastName) VALUES (?1, ?2, ?3, '''--/*' || ?1, ?4, ?4)",
                           -1, &S, nullptr),
        SQLITE_OK);
    sqlite3_bind_int(S, 1, ANumber);
    sqlite3_bind_text(S, 2, APlain.data(), static_cast<int>(APlain.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(S, 3, AHash.data(), static_cast<int>(AHash.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(S, 4, AName.data(), static_cast<int>(AName.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(S), SQLITE_DONE) << sqlite3_errmsg(Db);
    sqlite3_finalize(S);
  }
  std::map<int, TStoredRow> Stored() {
    std::map<int, TStoredRow> R;
    sqlite3_stmt* S = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(Db, "SELECT UserIDNumber, * FROM Personel", -1, &S, nullptr), SQLITE_OK);
    for (int I = 0; I < sqlite3_column_count(S); ++I)
      if (std::string(sqlite3_column_name(S, I)) == "PasswordHash") HashColumn = I;
    while (sqlite3_step(S) == SQLITE_ROW) {
      TStoredRow Row;
      for (int I = 0; I < sqlite3_column_count(S); ++I) {
        const auto* Bytes = static_cast<const char*>(sqlite3_column_blob(S, I));
        Row.emplace_back(sqlite3_column_type(S, I),
                         Bytes ? std::string(Bytes, static_cast<std::size_t>(sqlite3_column_bytes(S, I)))
                               : "");
      }
      R[sqlite3_column_int(S, 0)] = Row;
    }
    sqlite3_finalize(S);
    return R;
  }

  std::string Path;
  sqlite3* Db = nullptr;
  int HashColumn = -1;
};

TEST_F(PasswordHashJobTest, WithoutThePlainColumnTheUnitOfWorkIsRolledBackWithoutWaitingRowsItIsCommitted) {
  for (const bool HasColumn : {false, true}) {
    SCOPED_TRACE(HasColumn);
    Context::DestroyNexus(); // each case on a pool and connections of its own
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Fake\n"));
    std::vector<sql::FakeConnection*> Made;
    TPSQLConnection::SetConnectionFactory([&](std::string_view) -> std::unique_ptr<sql::Connection> {
      auto C = std::make_unique<sql::FakeConnection>();
      C->ScriptResult("SELECT @@trancount", testing::ScalarResult(0));
      C->ScriptResult("SELECT @@spid", testing::ScalarResult(51));
      if (HasColumn)
        C->ScriptResult("FROM SysObjects", testing::ResultOf({"Name"}, {{Variant("Obsolete_Passwd")}}));
      Made.push_back(C.get());
      return C;
    });
    EXPECT_EQ(UpdatePasswordHashes(), 0);
    // The transaction calls and the statements about the staff table, in the order sent.
    std::vector<std::string> Work;
    for (const sql::FakeConnection* C : Made)
      for (const std::string& S : testing::SentBy(*C))
        if (S.ends_with(" TRANSACTION"))
          Work.push_back(S.substr(0, S.find(' ')));
        else if (S.find("FROM SysObjects") != std::string::npos)
          Work.push_back("column test");
        else if (S.find("FROM dbo.Personel") != std::string::npos)
          Work.push_back("waiting rows");
    Context::DestroyNexus();
    const std::vector<std::string> Expected =
        HasColumn ? std::vector<std::string>{"BEGIN", "column test", "waiting rows", "COMMIT"}
                  : std::vector<std::string>{"BEGIN", "column test", "ROLLBACK"};
    EXPECT_EQ(Work, Expected);
  }
}

TEST_F(PasswordHashJobTest, HostilePasswordsAndNamesAreStoredByteForByteAndNothingElseChanges) {
  const std::string Invalid = "caf\xC3 \xFF\xFE"s;
  const std::string Plains[] = {
      "O'Neil",
      "x'; DROP TABLE Personel; --",
      "''''",
      "-- the rest is a comment",
      "/* an open comment",
      "a\0b"s,
      Invalid,
      std::string(64, '\''),                  // 64 characters, not a hash: hashed
      HashForm("'; DROP TABLE Personel; --"), // 64 characters in the form of a hash: written as they are
      HashForm("' WHERE 1=1 /*"),
      HashForm("'--"),
      HashForm("''''"),
      HashForm("'\0'; DELETE FROM Personel --"s), // NUL
      HashForm("\xFF'\xC3"s),                     // invalid UTF-8
  };
  const std::string Names[] = {"O'Neil", "'; DROP TABLE Personel; --", "/*", "--", "x\0y"s,
                               Invalid,  std::string(50, '\'')};
  int Number = 0;
  for (const std::string& Plain : Plains) {
    ++Number;
    AddStaff(Number, Plain, "", Names[Number % std::size(Names)]);
  }
  AddStaff(100, "kept", "'; DROP TABLE Personel; --", "kept"); // has a hash: not waiting
  const std::map<int, TStoredRow> Before = Stored();
  ASSERT_EQ(Before.size(), std::size(Plains) + 1);

  EXPECT_EQ(UpdatePasswordHashes(), 0);

  const std::map<int, TStoredRow> After = Stored();
  ASSERT_EQ(After.size(), Before.size()) << "no row came or went";
  for (const auto& [Id, Row] : Before) {
    SCOPED_TRACE(Id);
    const TStoredRow& Now = After.at(Id);
    for (std::size_t I = 0; I < Row.size(); ++I) {
      if (static_cast<int>(I) != HashColumn || Id == 100) {
        EXPECT_EQ(Now[I], Row[I]) << "column " << I;
      }
    }
    if (Id == 100) continue;
    const std::string& Plain = Plains[Id - 1];
    const std::string Hash = TString::MakePasswordHash(Plain);
    EXPECT_EQ(Now[HashColumn].first, SQLITE_TEXT);
    if (utf8::IsValid(Plain)) {
      EXPECT_EQ(Now[HashColumn].second, Hash);
    } else {
      // Invalid bytes are either kept or repaired to U+FFFD on their way in; nothing else differs.
      const std::string Repaired = utf8::FromCodePoints(utf8::ToCodePoints(Hash));
      EXPECT_TRUE(Now[HashColumn].second == Hash || Now[HashColumn].second == Repaired);
    }
  }
}

} // namespace
} // namespace kalvero
