// The fixture of the business-object tests on the SQLite product database: every catalogue table, made once
// per test process and copied for each test, reached through a logon file as the programs reach it.
#pragma once

#include "business/database/ProductTables.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kalvero::testing {

class ProductDbTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    const std::string Path = Dir.Str() + "kalvero.db";
    std::filesystem::copy_file(Template(), Path);
    Db.SetParam("Database", Path);
    Db.Open();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
  }
  void TearDown() override {
    Db.Close();
    DataTest::TearDown();
  }
  // Inserts one row; its identity value (0 for a table without one).
  int Add(const std::string& ATable, const sql::TParamList& AValues) {
    return static_cast<int>(sql::AddProductRow(Db, ATable, AValues).value_or(0));
  }
  std::vector<std::vector<Variant>> Rows(const std::string& ASql) {
    return Db.ExecuteNative(ASql).Result.Rows;
  }

  sql::SqliteConnection Db;

private:
  // The empty product database of this test process, removed when the process ends.
  static const std::string& Template() {
    struct TFile {
      std::string Path = std::filesystem::temp_directory_path().string() + "/kalvero_business_" +
                         std::to_string(::getpid()) + ".db";
      TFile() {
        std::filesystem::remove(Path);
        sql::CreateProductDatabase(Path, CatalogueProductTables());
      }
      ~TFile() {
        std::error_code Ec;
        std::filesystem::remove(Path, Ec);
      }
    };
    static const TFile File;
    return File.Path;
  }
};

// Statements on the recording driver: what the business objects send, without the state's own probes.
class RecordedTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nDriver=Recording\n"));
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> R;
    for (RecordingConnection* C : Connections)
      for (const std::string& S : C->Sent())
        if (S != "OPEN" && S != "CLOSE" && S.find("*/SET ") == std::string::npos && S.find("SET ") != 0 &&
            S.find("@@") == std::string::npos)
          R.push_back(S);
    return R;
  }
};

} // namespace kalvero::testing
