// An apply inside the caller's transaction runs in a savepoint, so the statement journal keeps a copy of
// every page it changes until the transaction ends: a long apply takes the journal past what SQLite keeps of
// it in memory, and the journal moves to a temporary file as a batch's does.
#include "platform/dataset/DataSet.h"

#include "platform/sql/sqlite/ProductDatabase.h"
#include "platform/sql/sqlite/SqliteEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

using FT = TFieldType;

// Rows of 3,000 bytes lie one to a page, so each updated row adds a page's copy to the journal.
TEST(ClientDataSetLongApply, AnApplyWhoseJournalPassesWhatIsKeptInMemoryWritesEveryRow) {
  const int Rows = sql::StatementJournalInMemory / 4096 + 100;
  kalvero::testing::TTempDir Dir{"kalvero_cds_journal_"};
  const std::string File = (Dir / "Product.db").string();
  sql::CreateProductDatabase(
      File,
      {{"Wide", {{"Id", FT::ftInteger, 0, true}, {"Stamp", FT::ftInteger}, {"Filler", FT::ftString, 3000}}}});
  sql::SqliteConnection Conn;
  Conn.SetParam("Database", File);
  Conn.Open();
  Conn.ExecuteNative("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?1) "
                     "INSERT INTO Wide SELECT I, 0, printf('%.3000c', 'x') FROM N",
                     {Variant(Rows)});

  TDataSetProvider Provider(nullptr);
  Provider.TableName = "Wide";
  Provider.Connection = &Conn;
  Provider.OnGetData = [&] { return Conn.Query("SELECT Id, Stamp, Filler FROM dbo.Wide ORDER BY Id"); };
  Provider.OnGetFieldDefs = [](TFieldDefs& Defs) {
    for (int I = 0; I < Defs.Count(); ++I)
      Defs[I].ProviderFlags = Defs[I].Name == "Id" ? (pfInWhere | pfInKey) : pfInUpdate;
  };
  TClientDataSet Client(nullptr);
  Client.SetProvider(&Provider);
  Client.Open();
  ASSERT_EQ(Client.RecordCount(), Rows);
  for (Client.First(); !Client.Eof(); Client.Next()) {
    Client.Edit();
    Client.FieldByName("Stamp").SetAsInteger(Client.FieldByName("Id").AsInteger());
    Client.Post();
  }
  std::string Failed;
  Client.OnReconcileError = [&](TClientDataSet&, const EDatabaseError& E, TUpdateKind) {
    Failed = E.Message();
    return TReconcileAction::raAbort;
  };

  Conn.BeginTransaction();
  Conn.Execute("INSERT INTO dbo.Wide (Id, Stamp, Filler) VALUES (0, -1, 'mine')");
  EXPECT_EQ(Client.ApplyUpdates(0), 0) << Failed;
  EXPECT_EQ(Client.ChangeCount(), 0);
  Conn.Commit();
  EXPECT_EQ(Conn.Query("SELECT COUNT(*) FROM dbo.Wide WHERE Stamp = Id").Rows.at(0).at(0).AsInteger(), Rows);
  EXPECT_EQ(Conn.Query("SELECT Stamp FROM dbo.Wide WHERE Id = 0").Rows.at(0).at(0).AsInteger(), -1);
  Client.Close();
  Conn.Close();
}

} // namespace
} // namespace kalvero
