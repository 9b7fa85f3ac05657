// Fixtures of the department, cash-box, country and number-series tests: a SQLite product database made
// from the catalogue with the tables a test names, and a recording connection for statements that only
// the server runs.
#pragma once

#include "business/database/ProductTables.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::testing {

class TablesDbTest : public DataTest {
protected:
  void OpenProductDb(std::initializer_list<std::string_view> ATables) {
    const std::string Path = Dir.Str() + "kalvero.db";
    const std::vector<std::string_view> Names(ATables);
    sql::CreateProductDatabase(Path, CatalogueProductTables(Names));
    Db.SetParam("Database", Path);
    Db.Open();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  }
  void TearDown() override {
    Db.Close();
    DataTest::TearDown();
  }
  std::int64_t Add(const std::string& ATable, const sql::TParamList& AValues) {
    return sql::AddProductRow(Db, ATable, AValues).value_or(0);
  }
  std::vector<std::vector<Variant>> Rows(const std::string& ASql) {
    return Db.ExecuteNative(ASql).Result.Rows;
  }
  Variant Scalar(const std::string& ASql) {
    const auto R = Rows(ASql);
    return R.empty() || R.front().empty() ? Null() : R.front().front();
  }

  sql::SqliteConnection Db;
};

class RecordedSqlTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Recording\n"));
  }
  // What the connections were sent, without the states' own session and probe statements.
  std::vector<std::string> Statements() {
    std::vector<std::string> R;
    for (RecordingConnection* C : Connections)
      for (const std::string& S : C->Sent())
        if (S != "OPEN" && S != "CLOSE" && !S.starts_with("SET ") && S.find("@@") == std::string::npos)
          R.push_back(S);
    return R;
  }
  bool WasSent(const std::string& AText) {
    const auto S = Statements();
    return std::find(S.begin(), S.end(), AText) != S.end();
  }
};

} // namespace kalvero::testing
