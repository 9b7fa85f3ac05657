#include "data/RDBFX.h"

#include "data/DBProcess.h"
#include "data/DataTestSupport.h"
#include "data/PoolableState.h"
#include "platform/rtl/DateUtils.h"
#include "platform/sql/tsql/TsqlSemanticsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::ResultOf;
using testing::ScalarResult;
using testing::SentBy;
using R = TMSSQLRDBFX;

// --- Datasets describing columns, defaults and constraints
// ---------------------------------------------------

struct TColumnRow {
  int Id = 0;
  std::string Name = {}, Type = {};
  int Length = 0;
  bool AllowNull = true, IsIdentity = false, IsComputed = false;
  std::string Text = {};
  int Precision = 0, Scale = 0;
};

std::unique_ptr<TClientDataSet> Columns(const std::vector<TColumnRow>& ARows) {
  auto D = std::make_unique<TClientDataSet>(nullptr);
  auto& F = D->FieldDefs();
  F.Add("Id", TFieldType::ftInteger);
  F.Add("Name", TFieldType::ftString, 128);
  F.Add("Type", TFieldType::ftString, 30);
  F.Add("Length", TFieldType::ftInteger);
  F.Add("LengthDefault", TFieldType::ftInteger);
  F.Add("AllowNull", TFieldType::ftBoolean);
  F.Add("IsIdentity", TFieldType::ftBoolean);
  F.Add("IsComputed", TFieldType::ftBoolean);
  F.Add("Text", TFieldType::ftString, 200);
  F.Add("Precision", TFieldType::ftInteger);
  F.Add("Scale", TFieldType::ftInteger);
  D->CreateDataSet();
  for (const TColumnRow& C : ARows) {
    D->Append();
    D->FieldByName("Id").SetAsInteger(C.Id);
    D->FieldByName("Name").SetAsString(C.Name);
    D->FieldByName("Type").SetAsString(C.Type);
    D->FieldByName("Length").SetAsInteger(C.Length);
    D->FieldByName("LengthDefault").SetAsInteger(C.Length);
    D->FieldByName("AllowNull").SetAsBoolean(C.AllowNull);
    D->FieldByName("IsIdentity").SetAsBoolean(C.IsIdentity);
    D->FieldByName("IsComputed").SetAsBoolean(C.IsComputed);
    D->FieldByName("Text").SetAsString(C.Text);
    if (C.Precision > 0) {
      D->FieldByName("Precision").SetAsInteger(C.Precision);
      D->FieldByName("Scale").SetAsInteger(C.Scale);
    }
    D->Post();
  }
  D->First();
  return D;
}

// Rows of string fields (and Boolean/integer fields given as "1"/"0"/numbers in the second list).
std::unique_ptr<TClientDataSet> Rows(const std::vector<std::pair<std::string, TFieldType>>& AFields,
                                     const std::vector<std::vector<std::string>>& ARows) {
  auto D = std::make_unique<TClientDataSet>(nullptr);
  for (const auto& [Name, Type] : AFields)
    D->FieldDefs().Add(Name, Type, Type == TFieldType::ftString ? 200 : 0);
  D->CreateDataSet();
  for (const auto& Row : ARows) {
    D->Append();
    for (std::size_t I = 0; I < Row.size(); ++I) {
      TField& F = D->Fields(static_cast<int>(I));
      if (F.DataType() == TFieldType::ftBoolean)
        F.SetAsBoolean(Row[I] == "1");
      else if (F.DataType() == TFieldType::ftInteger)
        F.SetAsInteger(std::stoi(Row[I]));
      else
        F.SetAsString(Row[I]);
    }
    D->Post();
  }
  D->First();
  return D;
}

std::unique_ptr<TClientDataSet> Defaults(const std::vector<std::vector<std::string>>& ARows) {
  return Rows(
      {{"Name", TFieldType::ftString}, {"NameColumn", TFieldType::ftString}, {"Value", TFieldType::ftString}},
      ARows);
}

// Foreign keys: Name, NameTableRef, then CascadeDelete, CascadeUpdate, Replication and Disabled as "1"/"0".
std::unique_ptr<TClientDataSet> ForeignKeys(const std::vector<std::vector<std::string>>& ARows) {
  return Rows({{"Name", TFieldType::ftString},
               {"NameTableRef", TFieldType::ftString},
               {"CascadeDelete", TFieldType::ftBoolean},
               {"CascadeUpdate", TFieldType::ftBoolean},
               {"Replication", TFieldType::ftBoolean},
               {"Disabled", TFieldType::ftBoolean}},
              ARows);
}

// --- Texts written without a server
// --------------------------------------------------------------------------

TEST(RDBFXText, NamesAreEscapedForBracketsAndLiterals) {
  const std::vector<std::pair<std::string, std::string>> Quoted{
      {"Customer", "[Customer]"},
      {"dbo.Customer", "[dbo].[Customer]"},
      {"[dbo].[Customer]", "[dbo].[Customer]"},
      {"a]b", "[a]]b]"},
      {"[a]]b].c", "[a]]b].[c]"},
      {"x'y", "[x'y]"},
      {"[open", "[[open]"},
      {"dbo.[T.1]", "[dbo].[T.1]"},
      {"[a]]b]", "[a]]b]"},
      {"[dbo].[T]", "[dbo].[T]"},
      // not one bracketed part: one name
      {"[x] DROP TABLE Y --]", "[[x]] DROP TABLE Y --]]]"},
      {"[x]y.z", "[[x]]y.z]"},
      {"[a]b]", "[[a]]b]]]"},
      {"[]", "[[]]]"},
      {"T; DROP TABLE X", "[T; DROP TABLE X]"}};
  for (const auto& [In, Out] : Quoted) EXPECT_EQ(R::QuoteName(In), Out) << In;
  EXPECT_EQ(R::BracketName("dbo.T"), "[dbo.T]");
  EXPECT_EQ(R::QuoteLiteral("O'Brien''s"), "O''Brien''''s");
}

TEST(RDBFXText, ColumnDefinitions) {
  struct TCase {
    std::string Type;
    int Length;
    bool AllowNull, Tmp, Identity;
    std::string Default;
    int Precision, Scale;
    std::string Expected;
  };
  const std::vector<TCase> Cases{
      {"NVarchar", 100, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] NVarchar (50) NULL"},
      {"nvarchar", 101, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] NVarchar (51) NULL"},
      {"Nchar", 20, false, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] Nchar (10) NOT NULL"},
      {"Varchar", -1, false, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] Varchar(MAX) NOT NULL"},
      {"NVarchar", -1, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] Nvarchar(MAX) NULL"},
      {"VarBinary", -1, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] VarBinary(MAX) NULL"},
      {"Geography", 10, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] None (10) NULL"},
      {"Int", 4, false, true, true, "", -1, -1, "ALTER TABLE [T] ADD [Tmp_C] Int IDENTITY (1, 1) NOT NULL"},
      {"Int", 4, false, false, false, "0", -1, -1,
       "ALTER TABLE [T] ADD [C] Int NOT NULL DEFAULT (0) WITH VALUES "},
      {"Decimal", 9, true, false, false, "", 18, 4, "ALTER TABLE [T] ADD [C] Decimal (18, 4) NULL"},
      {"numeric", 5, true, false, false, "", 9, 0, "ALTER TABLE [T] ADD [C] Numeric (9, 0) NULL"},
      {"NText", 16, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] NText NULL"},
      {"TimeStamp", 8, false, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] TimeStamp NOT NULL"},
      {"uniqueidentifier", 16, true, false, false, "", -1, -1,
       "ALTER TABLE [T] ADD [C] uniqueidentifier NULL"},
      {"Char", 3, true, false, false, "", -1, -1, "ALTER TABLE [T] ADD [C] Char (3) NULL"},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(R::AddColumnSQL("T", "C", C.Type, C.Default, C.Length, 0, C.AllowNull, C.Tmp, C.Identity, false,
                              "", C.Precision, C.Scale),
              C.Expected)
        << C.Type << " " << C.Length;
  EXPECT_EQ(R::AddColumnSQL("dbo.T", "C]x", "Int", "", 4, 4, true, false, false, true, "A + B"),
            "ALTER TABLE [dbo].[T] ADD [C]]x]  AS A + B");
  // A decimal written from its byte length would lose its decimals.
  EXPECT_THROW(R::AddColumnSQL("T", "C", "Decimal", "", 9, 9, true, false, false, false, ""),
               EKalveroException);
}

TEST(RDBFXText, TableDefinitionConsumesTheDefaultsItUses) {
  auto Cols = Columns({{1, "Id", "Int", 4, false, true},
                       {2, "Name", "NVarchar", 100},
                       {3, "Amount", "Decimal", 9, false, false, false, "", 18, 4},
                       {4, "Total", "Int", 4, true, false, true, "([Amount]*2)"}});
  auto Defs = Defaults({{"DF_Name", "name", "('x')"}, {"DF_Other", "Other", "(1)"}});
  TStringList L;
  R::AddTableSQL(L, "My]Table", *Cols, Defs.get());
  EXPECT_EQ(L.Text(), "CREATE TABLE dbo.[My]]Table] (\r\n"
                      "[Id] Int IDENTITY (1, 1) NOT NULL,\r\n"
                      "[Name] NVarchar (50) NULL DEFAULT ('x'),\r\n"
                      "[Amount] Decimal (18, 4) NOT NULL,\r\n"
                      "[Total]  AS ([Amount]*2)) ON [Primary]\r\n");
  ASSERT_EQ(Defs->RecordCount(), 1);
  Defs->First();
  EXPECT_EQ(Defs->FieldByName("NameColumn").AsString(), "Other");
}

TEST(RDBFXText, RenameAndDropTexts) {
  // The object is a text the server splits at dots: quoted part by part, and the quotes doubled. The new
  // name is taken literally, so it stays bare.
  struct TRename {
    std::string Old, New, Table, Type, Expected;
  };
  const std::vector<TRename> Renames{
      {"Old", "New", "", "", "EXEC Sp_rename '[Old]','New'"},
      {"dbo.Old", "New", "", "", "EXEC Sp_rename '[dbo].[Old]','New'"},
      {"Tmp_C", "C", "T", "COLUMN", "EXEC Sp_rename '[T].[Tmp_C]','C','COLUMN'"},
      {"Tmp_C", "C", "dbo.T", "COLUMN", "EXEC Sp_rename '[dbo].[T].[Tmp_C]','C','COLUMN'"},
      {"Tmp_C", "C", "[dbo].[T]", "COLUMN", "EXEC Sp_rename '[dbo].[T].[Tmp_C]','C','COLUMN'"},
      {"Tmp_C", "C", "a]b", "COLUMN", "EXEC Sp_rename '[a]]b].[Tmp_C]','C','COLUMN'"},
      {"Tmp_C", "C", "x'y", "COLUMN", "EXEC Sp_rename '[x''y].[Tmp_C]','C','COLUMN'"},
      {"Tmp_C.x]", "C.x]", "T", "COLUMN", "EXEC Sp_rename '[T].[Tmp_C.x]]]','C.x]','COLUMN'"},
      {"a'b", "c'd", "T'", "", "EXEC Sp_rename '[T''].[a''b]','c''d'"}};
  for (const TRename& C : Renames)
    EXPECT_EQ(R::RenameObjectSQL(C.Old, C.New, C.Table, C.Type), C.Expected) << C.Table << " " << C.Old;
  EXPECT_EQ(R::DeleteColumnSQL("T", "C"), "ALTER TABLE [T] DROP COLUMN [C]");
  EXPECT_EQ(R::DeleteSPObjectSQL("P'1]"),
            "IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'P''1]') and OBJECTPROPERTY(id, "
            "N'IsProcedure') = 1) DROP PROCEDURE [dbo].[P'1]]]");
  EXPECT_EQ(R::DeleteUDFObjectSQL("F"),
            "IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'F') and "
            "xtype in (N'FN', N'IF', N'TF')) DROP FUNCTION [dbo].[F]");
  EXPECT_EQ(R::DeleteViewObjectSQL("V"),
            "IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'V') and "
            "OBJECTPROPERTY(id, N'IsView') = 1) DROP VIEW [dbo].[V]");
}

TEST(RDBFXText, ConstraintTexts) {
  auto Index = Rows({{"Name", TFieldType::ftString},
                     {"IsUnique", TFieldType::ftBoolean},
                     {"Clustered", TFieldType::ftBoolean},
                     {"FillFactor", TFieldType::ftInteger}},
                    {{"IX_T", "0", "0", "0"}});
  auto IndexCols =
      Rows({{"Name", TFieldType::ftString}, {"Descending", TFieldType::ftBoolean}}, {{"a", "0"}, {"b", "1"}});
  EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctIndex, "T", *Index, *IndexCols, nullptr),
            "CREATE NONCLUSTERED INDEX [IX_T] ON [T] ([a],[b] DESC) ON [Primary]");
  auto Unique = Rows({{"Name", TFieldType::ftString},
                      {"IsUnique", TFieldType::ftBoolean},
                      {"Clustered", TFieldType::ftBoolean},
                      {"FillFactor", TFieldType::ftInteger}},
                     {{"UX", "1", "1", "90"}});
  IndexCols->First();
  IndexCols->Next(); // an index starts at the current column
  EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctIndex, "dbo.T", *Unique, *IndexCols, nullptr),
            "CREATE UNIQUE CLUSTERED INDEX [UX] ON [dbo].[T] ([b] DESC) WITH FILLFACTOR = 90 ON [Primary]");

  auto Key = Rows({{"Name", TFieldType::ftString}}, {{"PK_T"}});
  auto KeyCols = Rows({{"Name", TFieldType::ftString}}, {{"A"}, {"B"}});
  auto Helper =
      Rows({{"Clustered", TFieldType::ftBoolean}, {"FillFactor", TFieldType::ftInteger}}, {{"1", "80"}});
  auto HelperCols =
      Rows({{"Name", TFieldType::ftString}, {"Descending", TFieldType::ftBoolean}}, {{"b", "1"}});
  KeyCols->Last(); // keys start from the first column whatever the position
  EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctPKey, "T", *Key, *KeyCols, Helper.get(), HelperCols.get()),
            "ALTER TABLE [T] WITH NOCHECK ADD CONSTRAINT [PK_T] PRIMARY KEY  CLUSTERED ([A],[B] DESC) WITH "
            "FILLFACTOR = 80");
  EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctUnique, "T", *Key, *KeyCols, nullptr),
            "ALTER TABLE [T] WITH NOCHECK ADD CONSTRAINT [PK_T] UNIQUE  NONCLUSTERED ([A],[B])");

  auto Default = Rows(
      {{"Name", TFieldType::ftString}, {"Value", TFieldType::ftString}, {"NameColumn", TFieldType::ftString}},
      {{"DF_T_C", "(getdate())", "C"}});
  EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctDefault, "T", *Default, *KeyCols, nullptr),
            "ALTER TABLE [T] WITH NOCHECK ADD CONSTRAINT [DF_T_C] DEFAULT (getdate()) FOR [C]");

  auto Foreign = ForeignKeys({{"FK_T_U", "U", "0", "0", "0", "0"}, {"FK_T_V", "dbo.V", "1", "1", "1", "1"}});
  auto FkCols = Rows({{"NameColumn", TFieldType::ftString}, {"NameColumnRef", TFieldType::ftString}},
                     {{"UId", "Id"}, {"UNo", "No"}});
  EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctFKey, "T", *Foreign, *FkCols, nullptr),
            "ALTER TABLE [T] WITH NOCHECK ADD CONSTRAINT [FK_T_U] FOREIGN KEY ([UId],[UNo]) REFERENCES [U] "
            "([Id],[No]) NOT FOR REPLICATION");
  Foreign->Next();
  FkCols->First();
  EXPECT_EQ(
      R::AddConstraintSQL(TConstraintType::ctFKey, "T", *Foreign, *FkCols, nullptr),
      "ALTER TABLE [T] WITH NOCHECK ADD CONSTRAINT [FK_T_V] FOREIGN KEY ([UId],[UNo]) REFERENCES [dbo].[V] "
      "([Id],[No]) ON DELETE CASCADE ON UPDATE CASCADE ALTER TABLE [T] NOCHECK CONSTRAINT [FK_T_V]");

  EXPECT_EQ(
      R::DeleteConstraintText("T", "FK'1", TConstraintType::ctFKey),
      "IF EXISTS (select TOP 1 id from sysobjects  WITH (NOLOCK) where id = object_id('FK''1'))BEGIN IF "
      "OBJECTPROPERTY(object_id('FK''1'), N'IsConstraint') = 1  ALTER TABLE [T] DROP CONSTRAINT [FK'1] END "
      "ELSE DROP INDEX [T].[FK'1] ");
  EXPECT_EQ(
      R::DeleteConstraintText("T", "PK", TConstraintType::ctPKey),
      "IF OBJECTPROPERTY(object_id('PK'), N'IsConstraint') = 1  ALTER TABLE [T] DROP CONSTRAINT [PK]  ELSE "
      "DROP INDEX [T].[PK] ");
}

// Every statement of an operation names the table exactly as given, and the same way each time.
TEST(RDBFXText, EveryStatementNamesTheGivenTable) {
  const std::vector<std::pair<std::string, std::string>> Tables{
      {"a]b", "[a]]b]"},
      {"x'y", "[x'y]"},
      {"[dbo].[T]", "[dbo].[T]"},
      {"dbo.T", "[dbo].[T]"},
      {"T; DROP TABLE X", "[T; DROP TABLE X]"},
      {"[x] DROP TABLE Y --]", "[[x]] DROP TABLE Y --]]]"},
      {"[a]]b]", "[a]]b]"}};
  auto Foreign = ForeignKeys({{"FK", "U", "0", "0", "1", "1"}});
  for (const auto& [Table, Named] : Tables) {
    EXPECT_EQ(R::AddColumnSQL(Table, "C", "Int", "", 4, 0, true, false, false, false, ""),
              "ALTER TABLE " + Named + " ADD [C] Int NULL");
    EXPECT_EQ(R::DeleteColumnSQL(Table, "C"), "ALTER TABLE " + Named + " DROP COLUMN [C]");
    EXPECT_EQ(R::DeleteConstraintText(Table, "N", TConstraintType::ctPKey),
              "IF OBJECTPROPERTY(object_id('N'), N'IsConstraint') = 1  ALTER TABLE " + Named +
                  " DROP CONSTRAINT [N]  ELSE DROP INDEX " + Named + ".[N] ");
    auto Cols = Rows({{"NameColumn", TFieldType::ftString}, {"NameColumnRef", TFieldType::ftString}},
                     {{"UId", "Id"}});
    Foreign->First();
    EXPECT_EQ(R::AddConstraintSQL(TConstraintType::ctFKey, Table, *Foreign, *Cols, nullptr),
              "ALTER TABLE " + Named +
                  " WITH NOCHECK ADD CONSTRAINT [FK] FOREIGN KEY ([UId]) REFERENCES [U] " +
                  "([Id]) ALTER TABLE " + Named + " NOCHECK CONSTRAINT [FK]");
  }
}

TEST(RDBFXText, BatchTexts) {
  EXPECT_EQ(
      R::UpdateInTransactionSQL(true),
      "DECLARE @Value BIT, @Varchar VARCHAR(1)\rSET @Value = 1\rSET @Varchar = CONVERT (VARCHAR, @Value)\r"
      "IF NOT EXISTS (SELECT * FROM HotelSetup WITH (NOLOCK) WHERE SearchKey = 'WebupdateInTransaction')\r"
      "  INSERT INTO HotelSetup (SearchKey, LabelName, UserGroup, KeyValue, TextValue) VALUES\r"
      "    ('WebupdateInTransaction', 'WebupdateInTransaction', NULL, @Varchar, @Varchar)\rELSE\r"
      "  UPDATE HotelSetup SET KeyValue = @Varchar, TextValue = @Varchar WHERE SearchKey = "
      "'WebupdateInTransaction'");
  const std::string Compat = R::UpdateCompatibilityModeSQL("Ho]tel'1");
  EXPECT_NE(Compat.find("\rSET @DbName = '[Ho]]tel''1]'\r"), std::string::npos) << Compat;
  EXPECT_TRUE(
      Compat.ends_with("\rIF @CbLevelCur < @CbLevelNew\rBEGIN\rSET @s = 'ALTER DATABASE '+@DbName+' SET "
                       "COMPATIBILITY_LEVEL = '+CONVERT(VARCHAR, @CbLevelNew)\rEXEC(@s)\r--  PRINT @s\rEND"));
  const std::string Triggers = R::EnableAllTriggersSQL(false);
  EXPECT_NE(
      Triggers.find("\r\n  SET @string ='Alter table '+ QUOTENAME(@tableName) + ' Disable trigger all'\r\n"),
      std::string::npos);
  EXPECT_TRUE(Triggers.starts_with("DECLARE @string VARCHAR(8000)\r\nDECLARE @tableName NVARCHAR(500)\r\n"));
  EXPECT_TRUE(Triggers.ends_with("END\r\nCLOSE cur\r\nDEALLOCATE cur"));
  EXPECT_EQ(
      R::MakeScriptTableSQL(),
      "if not exists (select * from sysobjects where id = object_id(N'[ScriptsOnce]')) \r\nbegin\r\n  CREATE "
      "TABLE [ScriptsOnce] (\r\n\t\t[FileName] [varchar] (50) COLLATE SQL_Latin1_General_CP1_CI_AS NOT NULL "
      ",\r\n\t\t[Done] [datetime] NOT NULL\r\n\t) ON [PRIMARY]\r\nend");
}

// --- Operations on the recording driver
// ----------------------------------------------------------------------

class RDBFXTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    R::ResetUnitState();
    TDbProcess::Sleep = [this](int AMs) { Sleeps.push_back(AMs); };
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=Hotel'1\nDriver=Fake\n"));
    Use(1);
  }
  void TearDown() override {
    R::ResetUnitState();
    TDbProcess::Sleep = [](int AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); };
    for (TDbState* H : Held) TXState::Drop(H, false);
    DataTest::TearDown();
  }
  // Works on a new unit of work (a connection of its own, so earlier scripts do not answer) whose marker row
  // for the transaction check reads AMarker (none: not scripted).
  void Use(std::optional<int> AMarker) {
    S = TXState::Get("TMSSQLRDBFXTest" + std::to_string(Held.size()));
    Held.push_back(S);
    F = Fakes.back();
    if (AMarker) InSync(*AMarker);
    F->ClearCalls();
  }
  void InSync(int AValue, bool AOnce = false) {
    F->ScriptResult("IsTransactionStateInSync", ResultOf({"KeyValue"}, {{std::to_string(AValue)}}), AOnce);
  }
  // The statements sent, without the transaction checks.
  std::vector<std::string> Work(const sql::FakeConnection* C = nullptr) const {
    std::vector<std::string> Out;
    for (const std::string& T : SentBy(C ? *C : *F))
      if (T.find("IsTransactionStateInSync") == std::string::npos) Out.push_back(T);
    return Out;
  }
  TDialogEvent Answer(std::vector<int> AAnswers) {
    return [this, AAnswers](int& AModalResult, const std::string& AQuest, const std::string& ADescription,
                            int AStatus) mutable {
      Asked.push_back(AQuest + "|" + ADescription + "|" + std::to_string(AStatus));
      AModalResult = AAnswers.empty() ? 0 : AAnswers.front();
      if (!AAnswers.empty()) AAnswers.erase(AAnswers.begin());
    };
  }
  TDbState* S = nullptr;
  sql::FakeConnection* F = nullptr;
  std::vector<TDbState*> Held;
  std::vector<std::string> Asked;
  std::vector<int> Sleeps;
};

TEST_F(RDBFXTest, TransactionCheckReadsTheMarkerRow) {
  EXPECT_TRUE(R::IsTransactionStateInSync(S));
  EXPECT_EQ(SentBy(*F),
            (std::vector<std::string>{
                "/*TMSSQLRDBFX.IsTransactionStateInSync*/SELECT KeyValue FROM HotelSetup WITH (NOLOCK) "
                "WHERE SearchKey = 'WebupdateInTransaction'"}));
  const std::vector<std::pair<std::vector<std::vector<Variant>>, bool>> Cases{
      {{{"12"}}, true}, {{{"0"}}, false}, {{{"x"}}, false}, {{}, false}, {{{Variant()}}, false}};
  for (const auto& [Rows, Expected] : Cases) {
    Use(std::nullopt);
    F->ScriptResult("IsTransactionStateInSync", ResultOf({"KeyValue"}, Rows));
    EXPECT_EQ(R::IsTransactionStateInSync(S), Expected) << Rows.size();
  }
  Use(std::nullopt);
  F->ScriptError("IsTransactionStateInSync", sql::EDatabaseError("Invalid object name 'HotelSetup'."));
  EXPECT_FALSE(R::IsTransactionStateInSync(S));

  // Off: true without asking. The marker is written off always, on only inside a transaction.
  Use(1);
  R::UpdateInTransaction(S, false);
  EXPECT_FALSE(R::TransactionCheckOn());
  EXPECT_TRUE(R::IsTransactionStateInSync(S));
  R::UpdateInTransaction(S, true);
  EXPECT_TRUE(R::TransactionCheckOn());
  S->RollBack();
  R::UpdateInTransaction(S, true);
  EXPECT_EQ(SentBy(*F), (std::vector<std::string>{R::UpdateInTransactionSQL(false),
                                                  R::UpdateInTransactionSQL(true), "ROLLBACK TRANSACTION"}));
}

TEST_F(RDBFXTest, FailureProtocolAnswers) {
  F->ScriptError("DROP TABLE", sql::EDatabaseError("Cannot drop the table 'X'"), true);
  // Retry sends the same statement again and succeeds.
  EXPECT_TRUE(R::DeleteTable(Answer({mrRetry}), S, "X"));
  EXPECT_EQ(Work(), (std::vector<std::string>{"DROP TABLE [dbo].[X]", "DROP TABLE [dbo].[X]"}));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], "Exception by Deleting Table 'X'|Cannot drop the table 'X'|1");

  // Abort raises EAbort with the server's message.
  F->ScriptError("DROP TABLE", sql::EDatabaseError("Cannot drop the table 'Y'"), true);
  try {
    R::DeleteTable(Answer({mrAbort}), S, "Y");
    FAIL() << "no abort";
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message(), "Cannot drop the table 'Y'");
  }
  // Ignore: false; another answer raises the failure again.
  F->ScriptError("DROP COLUMN", sql::EDatabaseError("no column"), true);
  EXPECT_FALSE(R::DeleteColumn(Answer({mrIgnore}), S, "T", "C"));
  F->ScriptError("DROP COLUMN", sql::EDatabaseError("no column"), true);
  EXPECT_THROW(R::DeleteColumn(Answer({1}), S, "T", "C"), sql::EDatabaseError);
  // Without an event the failure is swallowed.
  F->ScriptError("DROP COLUMN", sql::EDatabaseError("no column"), true);
  EXPECT_FALSE(R::DeleteColumn({}, S, "T", "C"));

  // "All" sets ignore-all: the next failure is not put to the caller.
  Asked.clear();
  F->ScriptError("DROP TABLE", sql::EDatabaseError("locked"));
  EXPECT_FALSE(R::DeleteTable(Answer({mrAll}), S, "Z"));
  EXPECT_TRUE(R::IgnoreAll());
  EXPECT_FALSE(R::DeleteTable(Answer({mrRetry}), S, "Z"));
  EXPECT_EQ(Asked.size(), 1u);
}

TEST_F(RDBFXTest, ARolledBackTransactionIsReportedWithTheStatement) {
  Use(0);
  try {
    R::DeleteColumn(Answer({0}), S, "T", "C");
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(),
              "DeleteColumn: Transaction unexpecatbly rolled back by sql server performing following "
              "sql:\rALTER TABLE [T] DROP COLUMN [C]");
  }
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_TRUE(Asked[0].ends_with("|0")) << Asked[0];
  // HandleTriggers reports its failure as failure.
  EXPECT_FALSE(R::HandleTriggers({}, S, true));
}

TEST_F(RDBFXTest, CreateTableRunsTheDefinitionAndRetriesTheSameText) {
  auto Table = Rows({{"Name", TFieldType::ftString}}, {{"New"}});
  auto Cols = Columns({{1, "Id", "Int", 4, false, true}, {2, "Name", "Varchar", 20}});
  auto Defs = Defaults({{"DF", "Name", "('')"}});
  F->ScriptError("CREATE TABLE", sql::EDatabaseError("There is already an object named 'New'"), true);
  EXPECT_TRUE(R::CreateTable(Answer({mrRetry}), S, *Table, *Cols, Defs.get()));
  const std::string Create =
      "CREATE TABLE dbo.[New] (\r\n[Id] Int IDENTITY (1, 1) NOT NULL,\r\n[Name] Varchar (20) "
      "NULL DEFAULT ('')) ON [Primary]\r\n";
  EXPECT_EQ(Work(), (std::vector<std::string>{Create, Create}));
}

// Both ways of changing a column name the given table, and the copy a rebuild makes, the same way in every
// statement: the copy lies in the table's schema (dbo when none is given) and is renamed back to the table's
// bare name, so the table keeps its name and schema.
TEST_F(RDBFXTest, UpdateColumnNamesTheGivenTableInEveryStatement) {
  struct TCase {
    std::string Table, Named, Copy, Rename, ColumnRename, Statistics;
  };
  const std::vector<TCase> Cases{
      {"T", "[T]", "[dbo].[Tmp_T]", "'[dbo].[Tmp_T]', [T]", "'[T].[Tmp_Name]'", "[T].[ST_T]"},
      {"dbo.T", "[dbo].[T]", "[dbo].[Tmp_T]", "'[dbo].[Tmp_T]', [T]", "'[dbo].[T].[Tmp_Name]'",
       "[dbo].[T].[ST_T]"},
      {"[dbo].[T]", "[dbo].[T]", "[dbo].[Tmp_T]", "'[dbo].[Tmp_T]', [T]", "'[dbo].[T].[Tmp_Name]'",
       "[dbo].[T].[ST_T]"},
      {"sales.T", "[sales].[T]", "[sales].[Tmp_T]", "'[sales].[Tmp_T]', [T]", "'[sales].[T].[Tmp_Name]'",
       "[sales].[T].[ST_T]"},
      {"a]b", "[a]]b]", "[dbo].[Tmp_a]]b]", "'[dbo].[Tmp_a]]b]', [a]]b]", "'[a]]b].[Tmp_Name]'",
       "[a]]b].[ST_ab]"},
      {"x'y", "[x'y]", "[dbo].[Tmp_x'y]", "'[dbo].[Tmp_x''y]', [x'y]", "'[x''y].[Tmp_Name]'",
       "[x'y].[ST_xy]"},
      {"[x] DROP TABLE Y --]", "[[x]] DROP TABLE Y --]]]", "[dbo].[Tmp_[x]] DROP TABLE Y --]]]",
       "'[dbo].[Tmp_[x]] DROP TABLE Y --]]]', [[x]] DROP TABLE Y --]]]",
       "'[[x]] DROP TABLE Y --]]].[Tmp_Name]'", ""}};
  // The statistics list names tables without their schema.
  F->ScriptResult("SelectStatisticIndexColumnList",
                  ResultOf({"nameTable", "nameColumn", "name"},
                           {{"T", "Name", "ST_T"}, {"a]b", "name", "ST_ab"}, {"x'y", "Name", "ST_xy"}}));
  F->ScriptResult("SELECT COUNT(*)", ScalarResult(0));
  R::IndexStatistic(S);
  for (const TCase& C : Cases) {
    std::vector<std::string> Expected;
    if (!C.Statistics.empty()) Expected.push_back("DROP STATISTICS " + C.Statistics);

    // In place: a nullable column goes through a temporary column.
    auto New = Columns({{1, "Id", "Int", 4, false, true}, {2, "Name", "NVarchar", 200}});
    auto Old = Columns({{1, "Id", "Int", 4, false, true}, {2, "Name", "NVarchar", 100}});
    New->Last();
    Old->Last();
    bool AllTmp = false;
    F->ClearCalls();
    EXPECT_TRUE(R::UpdateColumn({}, S, C.Table, *New, *Old, nullptr, false, AllTmp));
    EXPECT_FALSE(AllTmp);
    std::vector<std::string> InPlace = Expected;
    InPlace.push_back("ALTER TABLE " + C.Named + " ADD [Tmp_Name] NVarchar (100) NULL");
    InPlace.push_back("UPDATE " + C.Named +
                      " SET [Tmp_Name] = [Name] WHERE [Name] IS NOT NULL \r\nALTER TABLE " + C.Named +
                      " DROP COLUMN [Name]\r\nEXEC Sp_rename " + C.ColumnRename + ",'Name','COLUMN'");
    EXPECT_EQ(Work(), InPlace) << C.Table;

    // Rebuilt: a column that allows no NULL goes through a copy of the table.
    New = Columns({{1, "Id", "Int", 4, false, true}, {2, "Name", "Varchar", 10, false}});
    Old = Columns({{1, "Id", "Int", 4, false, true}, {2, "Name", "Varchar", 5, true}});
    New->Last();
    Old->Last();
    F->ClearCalls();
    EXPECT_TRUE(R::UpdateColumn({}, S, C.Table, *New, *Old, nullptr, false, AllTmp));
    EXPECT_TRUE(AllTmp);
    std::vector<std::string> Rebuilt = Expected;
    Rebuilt.insert(
        Rebuilt.end(),
        {"SELECT COUNT(*) FROM " + C.Named + "  WITH (NOLOCK) \nWHERE [Name] IS NULL",
         "CREATE TABLE " + C.Copy +
             " (\r\n[Id] Int IDENTITY (1, 1) NOT NULL,\r\n[Name] Varchar (10) NOT NULL) ON [Primary]\r\n",
         "SET IDENTITY_INSERT " + C.Copy + " ON",
         "IF EXISTS(SELECT * FROM " + C.Named + ")\r\nINSERT INTO " + C.Copy +
             " ([Id],[Name]) SELECT [Id],[Name] FROM " + C.Named + " WITH (TABLOCKX)",
         "SET IDENTITY_INSERT " + C.Copy + " OFF", "DROP TABLE " + C.Named, "EXEC sp_rename " + C.Rename});
    EXPECT_EQ(Work(), Rebuilt) << C.Table;
  }
}

TEST_F(RDBFXTest, UpdateColumnRebuildsTheTableUnderAnExclusiveLock) {
  F->ScriptResult(
      "SelectStatisticIndexColumnList",
      ResultOf({"nameTable", "nameColumn", "name"}, {{"t", "CODE", "ST_Code"}, {"T", "Other", "ST_O"}}));
  F->ScriptResult("SELECT COUNT(*)", ScalarResult(0));
  auto New =
      Columns({{1, "Id", "Int", 4, false, true}, {2, "Code", "Varchar", 10, false}, {3, "Added", "Int", 4}});
  auto Old = Columns({{1, "Id", "Int", 4, false, true},
                      {2, "Code", "Varchar", 5, true},
                      {3, "Calc", "Int", 4, true, false, true, "(1)"}});
  New->Locate("Name", Variant("Code"));
  Old->Locate("Name", Variant("Code"));
  // Each logged line with the number of statements sent before it.
  struct TLogWithWork : testing::CaptureLog {
    using CaptureLog::Add;
    void Add(TLogEntryType AType, std::string_view AMethodName, std::string_view AString,
             std::string_view AParamNames, std::span<const TVarRec> AConstArray,
             TParamPrintStyle AStyle) override {
      CaptureLog::Add(AType, AMethodName, AString, AParamNames, AConstArray, AStyle);
      Lines.back() += " @" + std::to_string(Sent());
    }
    std::function<std::size_t()> Sent;
  };
  auto* Capture = new TLogWithWork; // handed to the process-wide logger
  Capture->Sent = [this] { return Work().size(); };
  Log.reset(Capture);
  bool AllTmp = false;
  EXPECT_TRUE(R::UpdateColumn({}, S, "T", *New, *Old, nullptr, false, AllTmp));
  const std::vector<std::string> Lines = Capture->Lines;
  Log.reset();
  EXPECT_TRUE(AllTmp);
  const std::vector<std::string> W = Work();
  ASSERT_EQ(W.size(), 9u) << ::testing::PrintToString(W);
  // The operation's line with all its values, written before its statement (the rename, the ninth) runs.
  ASSERT_FALSE(Lines.empty());
  EXPECT_EQ(Lines.back(), "TMSSQLRDBFX.UpdateColumn||NameTable=T; Column=Code; Type=Varchar; Length=10; "
                          "DefaultLength=10; AllowNull=False; IsIdentity=False @8");
  EXPECT_EQ(W[1], "DROP STATISTICS [t].[ST_Code]");
  EXPECT_EQ(W[2], "SELECT COUNT(*) FROM [T]  WITH (NOLOCK) \nWHERE [Code] IS NULL");
  EXPECT_EQ(W[3],
            "CREATE TABLE [dbo].[Tmp_T] (\r\n[Id] Int IDENTITY (1, 1) NOT NULL,\r\n[Code] Varchar (10) NOT "
            "NULL,\r\n[Added] Int NULL) ON [Primary]\r\n");
  EXPECT_EQ(W[4], "SET IDENTITY_INSERT [dbo].[Tmp_T] ON");
  EXPECT_EQ(W[5],
            "IF EXISTS(SELECT * FROM [T])\r\nINSERT INTO [dbo].[Tmp_T] ([Id],[Code]) SELECT [Id],[Code] FROM "
            "[T] WITH (TABLOCKX)");
  EXPECT_EQ(W[6], "SET IDENTITY_INSERT [dbo].[Tmp_T] OFF");
  EXPECT_EQ(W[7], "DROP TABLE [T]");
  EXPECT_EQ(W[8], "EXEC sp_rename '[dbo].[Tmp_T]', [T]");
  // The old form now knows the added column; the caller's positions are kept.
  EXPECT_TRUE(Old->Locate("Name", Variant("Added")));
  EXPECT_EQ(New->FieldByName("Name").AsString(), "Code");
}

TEST_F(RDBFXTest, UpdateColumnRefusesRowsWithoutValueAndDropsAFailedCopy) {
  F->ScriptResult("SELECT COUNT(*)", ScalarResult(3), true);
  auto New = Columns({{1, "Id", "Int", 4, false}, {2, "Must", "Int", 4, false}});
  auto Old = Columns({{1, "Id", "Int", 4, false}});
  New->Last();
  bool AllTmp = false;
  try {
    R::UpdateColumn(Answer({0}), S, "T", *New, *Old, nullptr, true, AllTmp);
    FAIL() << "no refusal";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(),
              "Can not add column 'Must', table 'T'; the new column does not allow nulls and do not "
              "have a specified default value. (3) records exists.");
  }
  F->ClearCalls();
  F->ScriptError("INSERT INTO [dbo].[Tmp_T]", sql::EDatabaseError("copy failed"), true);
  EXPECT_FALSE(R::UpdateColumn({}, S, "T", *New, *Old, nullptr, true, AllTmp));
  const std::vector<std::string> W = Work();
  ASSERT_FALSE(W.empty());
  EXPECT_EQ(W.back(), "DROP TABLE [dbo].[Tmp_T]") << "named as it was made";
}

TEST_F(RDBFXTest, ConstraintOperationsAndCachedQueries) {
  F->ScriptError("DROP CONSTRAINT", sql::EDatabaseError("not a constraint"), true);
  EXPECT_FALSE(R::DeleteConstraint(Answer({mrIgnore}), S, "T", "X", TConstraintType::ctPKey));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], "Exception by Deleting Constraint 'X' on Table 'T'|not a constraint|1");
  Asked.clear();
  F->ScriptError("ADD CONSTRAINT", sql::EDatabaseError("conflict"), true);
  EXPECT_FALSE(
      R::AddConstraint(Answer({mrIgnore}), S, "T", "FK", "ALTER TABLE [T] WITH NOCHECK ADD CONSTRAINT [FK]"));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0],
            "Exception by Adding Constraint 'FK' ON Table 'T'|conflict\r Please validate data: Ex. By "
            "creating foreign keys with check the data can be inconsistent.|1");

  F->ClearCalls();
  TMSSQLRDBFX* First = R::GetPrimaryKey("Customer", S);
  TMSSQLRDBFX* Second = R::GetPrimaryKey("Hotel", S);
  EXPECT_EQ(First, Second);
  const auto& Calls = F->Calls();
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[1].Sql, "exec sp_pkeys :TableName");
  ASSERT_NE(Calls[1].Params.Find("TableName"), nullptr);
  EXPECT_EQ(Calls[1].Params.Find("TableName")->AsString(), "Hotel");

  F->ScriptResult("CnstIsNotRepl", ScalarResult(Variant()), true);
  EXPECT_TRUE(R::GetConstraintIsForReplication("Unknown", S));
  F->ScriptResult("CnstIsNotRepl", ScalarResult(1), true);
  EXPECT_FALSE(R::GetConstraintIsForReplication("FK", S));
  F->ScriptResult("CnstIsDisabled", ScalarResult(1), true);
  EXPECT_TRUE(R::GetConstraintIsDisabled("FK", S));
}

TEST_F(RDBFXTest, ScriptFilesRunBatchByBatch) {
  struct TCase {
    std::vector<std::string> Lines;
    std::vector<std::string> Batches;
  };
  const std::vector<TCase> Cases{
      {{"SELECT 1", "SELECT 2"}, {"SELECT 1\r\nSELECT 2"}},
      {{"A", "  go  ", "B", "GO 5", "C"}, {"A", "B\r\nGO 5\r\nC"}},
      {{"GO", "Go", "gO"}, {"", "", ""}},
      {{"A", "GO", "   ", ""}, {"A"}},
  };
  for (const TCase& C : Cases) {
    F->ClearCalls();
    TStringList Script;
    for (const std::string& L : C.Lines) Script.Add(L);
    EXPECT_TRUE(R::ExecFileScript({}, S, Script, "x.sql"));
    EXPECT_EQ(Work(), C.Batches) << C.Lines.front();
  }
  TStringList Empty;
  EXPECT_FALSE(R::ExecFileScript({}, S, Empty, "x.sql"));

  // A failed batch: ignore goes on with the next one.
  F->ClearCalls();
  F->ScriptError("BAD", sql::EDatabaseError("Incorrect syntax"), true);
  TStringList Script;
  Script.AddStrings({"BAD", "GO", "GOOD"});
  EXPECT_TRUE(R::ExecFileScript(Answer({mrIgnore}), S, Script, "x.sql"));
  EXPECT_EQ(Work(), (std::vector<std::string>{"BAD", "GOOD"}));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_TRUE(Asked[0].starts_with("Exception by Executing File Script 'x.sql'|Incorrect syntax"))
      << Asked[0];
}

TEST_F(RDBFXTest, AScriptStopsWhenTheServerRolledTheTransactionBack) {
  Use(std::nullopt);
  InSync(1, true);
  InSync(0);
  TStringList Script;
  Script.AddStrings({"UPDATE X SET A = 1", "GO", "SELECT 2"});
  try {
    R::ExecFileScript({}, S, Script, "x.sql");
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "TMSSQLRDBFX.ExecFileScript: SQL Server rolled back Webupate transaction "
                           "(1)!\rLastSQL: UPDATE X SET A = 1");
  }
}

TEST_F(RDBFXTest, ScriptsRunOnceAreRecorded) {
  F->ScriptError("from ScriptsOnce", sql::EDatabaseError("Invalid object name 'ScriptsOnce'."), true);
  F->ScriptResult("from ScriptsOnce",
                  ResultOf({"FileName", "Done"}, {{"a.sql", "20240101"}, {"B.SQL", "20240102"}}));
  TStringList List;
  List.Add("stale");
  R::MakeScriptList(S, List);
  EXPECT_EQ(List.ToVector(), (std::vector<std::string>{"A.SQL", "B.SQL"}));
  // The table was made on a unit of work of its own, never committed into the caller's transaction.
  ASSERT_GE(Fakes.size(), 2u);
  const std::vector<std::string> Own = SentBy(*Fakes.back());
  EXPECT_NE(std::find(Own.begin(), Own.end(), R::MakeScriptTableSQL()), Own.end());
  EXPECT_EQ(std::find(Own.begin(), Own.end(), "COMMIT TRANSACTION"), Own.end());

  F->ClearCalls();
  TStringList Names;
  Names.AddStrings({":a.sql", "", "b.sql", ":O'k.sql"});
  R::SaveScriptList(S, Names);
  R::SaveScriptDoneOnce(S, "x.sql");
  const std::string Today = FormatDateTime("yyyymmdd", Date());
  EXPECT_EQ(Work(), (std::vector<std::string>{
                        "insert into  ScriptsOnce(FileName, Done) Values('a.sql', '" + Today + "')",
                        "insert into  ScriptsOnce(FileName, Done) Values('O''k.sql', '" + Today + "')",
                        "insert into  ScriptsOnce(FileName, Done) Values('X.SQL', '" + Today + "')"}));
}

TEST_F(RDBFXTest, ServerAndSessionControl) {
  R::UpdateSingleMode(S, true);
  R::UpdateSingleMode(S, false);
  R::UpdateSetOptions(S);
  EXPECT_EQ(Work(), (std::vector<std::string>{
                        "EXEC ('ALTER DATABASE [Hotel''1] SET AUTO_UPDATE_STATISTICS OFF;')",
                        "EXEC ('ALTER DATABASE [Hotel''1] SET SINGLE_USER WITH ROLLBACK IMMEDIATE;')",
                        "EXEC ('ALTER DATABASE [Hotel''1] SET MULTI_USER')",
                        "EXEC ('ALTER DATABASE [Hotel''1] SET AUTO_UPDATE_STATISTICS ON;')",
                        "SET ANSI_NULLS ON SET ANSI_PADDING ON SET ANSI_WARNINGS ON SET ARITHABORT ON SET "
                        "CONCAT_NULL_YIELDS_NULL ON SET QUOTED_IDENTIFIER ON SET NUMERIC_ROUNDABORT OFF"}));

  // Single-user mode: a failure reads as single-user.
  F->ScriptResult("SelectMode", ScalarResult(0), true);
  EXPECT_FALSE(R::GetSingleMode(S));
  F->ScriptError("SelectMode", sql::EDatabaseError("DATABASEPROPERTYEX failed"), true);
  EXPECT_TRUE(R::GetSingleMode(S));

  // Every listed session but the skipped one is killed; the own session is left out by the select.
  F->ClearCalls();
  F->ScriptResult("SelectKalveroConnections",
                  ResultOf({"spid", "program_name", "name"},
                           {{60, "Front", "Hotel"}, {61, "Back", "Hotel"}, {62, "X", "Hotel"}}));
  R::DisconnectDbAllSessions(S, "Hotel", 61);
  const std::vector<std::string> W = Work();
  ASSERT_EQ(W.size(), 3u);
  EXPECT_TRUE(W[0].ends_with("\nWHERE spid <> 51")) << W[0];
  EXPECT_EQ(W[1], "Kill 60");
  EXPECT_EQ(W[2], "Kill 62");
}

TEST_F(RDBFXTest, VersionsAndContainment) {
  F->ScriptResult("SELECT @@version",
                  ScalarResult("Microsoft SQL Server 2016 (SP2) (KB4052908) - 13.0.5026.0 (X64)"), true);
  EXPECT_EQ(R::GetMSSQLVersion(S), "2016 (S");
  F->ScriptResult("SELECT @@version", ScalarResult("SQLite 3.40.1"), true);
  EXPECT_EQ(R::GetMSSQLVersion(S), "SQLite 3.40.1");
  F->ScriptResult("SERVERPROPERTY('productversion')", ScalarResult("13.0.5026.0"), true);
  const TVersionNumber V = R::GetMSSQLVersionNew(S);
  EXPECT_EQ(std::vector<int>({V.V1, V.V2, V.V3, V.V4}), std::vector<int>({13, 0, 5026, 0}));
  EXPECT_EQ(V.Comments, "13.0.5026.0");
  F->ScriptResult("SERVERPROPERTY('productversion')", ScalarResult("11.0"), true);
  const TVersionNumber W = R::GetMSSQLVersionNew(S);
  EXPECT_EQ(std::vector<int>({W.V1, W.V2, W.V3, W.V4}), std::vector<int>({11, 0, 0, 0}));

  // An older server is contained without asking the database.
  TDbState* D = TXState::GetDefaultState();
  sql::FakeConnection* DF = Fakes.back();
  ASSERT_NE(D, S);
  DF->ScriptResult("SERVERPROPERTY('productversion')", ScalarResult("12.0.2000.8"), true);
  F->ClearCalls();
  EXPECT_TRUE(R::GetContainment(S));
  EXPECT_TRUE(Work().empty());
  DF->ScriptResult("SERVERPROPERTY('productversion')", ScalarResult("15.0.2000.5"), true);
  F->ScriptResult("SelectContainment", ScalarResult(0), true);
  EXPECT_FALSE(R::GetContainment(S));
}

TEST_F(RDBFXTest, AgentJobsAreFoundByTheirIdInAnyCase) {
  F->ScriptResult("sp_help_job", ResultOf({"job_id", "name", "current_execution_status"},
                                          {{"0a1b2c3d-0000-0000-0000-00000000000a", "Night", 4},
                                           {"{0A1B2C3D-0000-0000-0000-00000000000B}", "Day", 1}}));
  EXPECT_TRUE(R::IsSQLJobExisting("0A1B2C3D-0000-0000-0000-00000000000A", S));
  EXPECT_FALSE(R::IsSQLJobExisting("0A1B2C3D-0000-0000-0000-00000000000C", S));
  EXPECT_FALSE(R::IsSQLJobRunning("0a1b2c3d-0000-0000-0000-00000000000a", S));
  EXPECT_TRUE(R::IsSQLJobRunning("0a1b2c3d-0000-0000-0000-00000000000b", S));
  const std::vector<std::string> W = Work();
  ASSERT_FALSE(W.empty());
  EXPECT_NE(W[0].find("EXEC msdb.dbo.sp_help_job"), std::string::npos) << W[0];
  Use(1);
  F->ScriptError("sp_help_job", sql::EDatabaseError("SQLServerAgent is not currently running"));
  EXPECT_FALSE(R::IsSQLJobRunning("0a1b2c3d-0000-0000-0000-00000000000b", S));
}

TEST_F(RDBFXTest, SelectTexts) {
  TMSSQLRDBFX Q(nullptr, S);
  Q.SelectObjects({TDbObjectType::otView, TDbObjectType::otFunction});
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(),
            "SELECT (CASE WHEN SO.XTYPE = 'V' THEN 2  WHEN SO.XTYPE = 'FN' OR SO.XTYPE = 'TF' THEN 1  "
            "WHEN SO.XType = 'P' THEN 3  ELSE 4 END) AS MyXType, SO.XType, SO.Name FROM dbo.SysObjects SO "
            "WITH (NOLOCK) INNER JOIN dbo.SysUsers SU WITH (NOLOCK) on SO.uid = SU.uid and SU.name = 'dbo' "
            "WHERE SO.status>=0 and (SO.XType = 'FN' OR SO.XType = 'TF' OR SO.XType = 'IF' OR SO.XType = "
            "'V')  ORDER BY MyXType, SO.Name");
  Q.ClearSQL(false);
  Q.SelectTableList();
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(),
            "/*TMSSQLRDBFX.SelectTableList*/ SELECT Sysobjects.name as Name,user_name(sysobjects.uid) as "
            "Tableowner FROM SysObjects WITH (NOLOCK)\nWHERE OBJECTPROPERTY(sysobjects.id,'IsUserTable') = "
            "1 and not Sysobjects.name LIKE 'dtproperties'\n  AND NOT Sysobjects.name LIKE 'zzz%' AND NOT "
            "Sysobjects.name = 'sysdiagrams'\nORDER BY Name");
  Q.ClearSQL(false);
  Q.SelectMode();
  Q.CreateSQL();
  EXPECT_NE(Q.SQLText().find("\n\xC2\xA0 SET @InSingleUserMode = 1\nELSE\n"), std::string::npos);
  Q.ClearSQL(false);
  Q.SelectObjectText();
  Q.ParamByName("Name") = "dbo.GetNextNumber";
  EXPECT_EQ(Q.SQLText(), "EXEC sp_helptext :Name");
  Q.ClearSQL(false);
  Q.SelectFkey("O'T");
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(), "exec sp_fkeys @fktable_name = 'O''T'");
  Q.ClearSQL(false);
  Q.DeleteConstraintSQL();
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(),
            "SELECT COUNT(*) from sysobjects  WITH (NOLOCK) where id = object_id( :Name ) AND (\n"
            ":ConstraintType =1 and OBJECTPROPERTY(id, N'IsPrimaryKey') = 1\n"
            "OR :ConstraintType =0 and OBJECTPROPERTY(id, N'IsForeignKey') = 1\n"
            "OR :ConstraintType =2 and OBJECTPROPERTY(id, N'IsDefaultCnst') = 1\n)");
  F->ScriptResult("productversion", ScalarResult("8.0.2039"), true);
  Q.ClearSQL(false);
  Q.SelectTableColumnList();
  Q.CreateSQL();
  const std::string Columns = Q.SQLText();
  EXPECT_NE(Columns.find("\n, SC.xprec AS Precision, SC.xscale AS Scale\n"), std::string::npos);
  EXPECT_NE(Columns.find("LEFT JOIN sysProperties XP"), std::string::npos);
  EXPECT_TRUE(Columns.ends_with(
      "\nWHERE (SO.parent_obj = 0)\nAND OBJECTPROPERTY(SO.id,'IsUserTable') = 1\nAND NOT "
      "SO.name LIKE 'dtproperties'\nAND NOT SO.name LIKE 'sysdiagrams'\nORDER BY nameTable"));
}

// --- What also runs on the embedded database
// -----------------------------------------------------------------

class RDBFXSqliteTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    R::ResetUnitState();
    // No ScriptsOnce: the tests that need it make it.
    MakeDatabase("kalvero.db", "CREATE TABLE HotelSetup (SearchKey varchar(50), KeyValue varchar(50));"
                               "INSERT INTO HotelSetup VALUES ('WebupdateInTransaction', '1');"
                               "CREATE TABLE T (A INTEGER)");
    PoolableState::StatePool()->SetDbUserFilePath(
        WriteLogon("[Database]\nServerName=srv\nDatabaseName=kalvero.db\nDriver=SQLite\n"));
    S = TXState::Get("TMSSQLRDBFXSqliteTest");
  }
  void TearDown() override {
    R::ResetUnitState();
    Log.reset();
    if (S) TXState::Drop(S, false);
    DataTest::TearDown();
  }
  // Whether a table of that name is there, for the caller's state (inside its transaction) or for anyone.
  bool TableExists(const std::string& AName) {
    TBaseQuery Q(nullptr, S);
    Q.SQL().Add("SELECT COUNT(*) FROM SysObjects WHERE Name = :Name AND XType = 'U'");
    Q.ParamByName("Name") = AName;
    Q.Open();
    sql::SqliteConnection C;
    C.SetParam("Database", Dir.Str() + "kalvero.db");
    C.Open();
    const sql::TExecResult Committed = C.ExecuteNative(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {Variant(AName)});
    return Q.Fields(0).AsInteger() > 0 || Committed.Result.Rows.at(0).at(0).AsInteger() > 0;
  }
  TDbState* S = nullptr;
};

TEST_F(RDBFXSqliteTest, ScriptsRunAndAreRecorded) {
  S->Execute("CREATE TABLE ScriptsOnce (FileName varchar(50) NOT NULL, Done datetime NOT NULL)");
  TStringList Script;
  Script.AddStrings({"INSERT INTO T (A) VALUES (1)", " go ", "INSERT INTO T (A) VALUES (2)",
                     "INSERT INTO T (A) VALUES (3)"});
  EXPECT_TRUE(R::ExecFileScript({}, S, Script, "t.sql"));
  TStringList Names;
  Names.AddStrings({":a.sql", "", "b.sql"});
  R::SaveScriptList(S, Names);
  R::SaveScriptDoneOnce(S, "x.sql");
  TStringList Done;
  R::MakeScriptList(S, Done);
  EXPECT_EQ(Done.ToVector(), (std::vector<std::string>{"A.SQL", "X.SQL"}));
  TBaseQuery Q(nullptr, S);
  Q.SQL().Add("SELECT COUNT(*), SUM(A) FROM T");
  Q.Open();
  EXPECT_EQ(Q.Fields(0).AsInteger(), 3);
  EXPECT_EQ(Q.Fields(1).AsInteger(), 6);
  Q.Close();
  Q.SQL().Clear();
  Q.SQL().Add("SELECT FileName FROM ScriptsOnce WHERE FileName = 'a.sql'");
  Q.Open();
  ASSERT_FALSE(Q.IsEmpty());
  EXPECT_EQ(Q.Fields(0).AsString(), "a.sql") << "the list keeps the name as written";
}

// SQL Server's own DDL never runs half on the embedded database: each operation gets an error naming the
// construct, through the dialog event where the operation has one, and leaves no table behind.
TEST_F(RDBFXSqliteTest, ServerOnlyDdlIsRefusedByName) {
  struct TCase {
    std::string Operation, Construct, NoTable;
    std::function<std::string()> Run; // the message the caller gets
  };
  auto Refusal = [](const std::function<void()>& AWork) {
    try {
      AWork();
    } catch (const Exception& E) {
      return E.Message();
    }
    return std::string("(no error)");
  };
  // A dialog event that ignores the failure and keeps what it was told.
  auto Ignoring = [](std::string& ADescription) -> TDialogEvent {
    return [&ADescription](int& AModalResult, const std::string&, const std::string& ADesc, int) {
      ADescription += ADesc;
      AModalResult = mrIgnore;
    };
  };
  const std::vector<TCase> Cases{
      {"CreateTable", "ON [PRIMARY]", "New",
       [&] {
         auto Table = Rows({{"Name", TFieldType::ftString}}, {{"New"}});
         auto Cols = Columns({{1, "Id", "Int", 4, false, true}, {2, "Name", "Varchar", 20}});
         auto Defs = Defaults({{"DF", "Name", "('')"}});
         std::string Told;
         EXPECT_FALSE(R::CreateTable(Ignoring(Told), S, *Table, *Cols, Defs.get()));
         return Told;
       }},
      {"ExecFileScript", "ALTER DATABASE", "",
       [&] {
         TStringList Script;
         Script.AddStrings(
             {"ALTER DATABASE [kalvero.db] SET RECOVERY SIMPLE", "GO", "INSERT INTO T (A) VALUES (7)"});
         std::string Told;
         EXPECT_TRUE(R::ExecFileScript(Ignoring(Told), S, Script, "db.sql"));
         return Told;
       }},
      // The statement is sent as the server takes it, wrapped in EXEC.
      {"UpdateSingleMode", "EXEC", "", [&] { return Refusal([&] { R::UpdateSingleMode(S, true); }); }},
      {"MakeScriptList", "OBJECT_ID", "ScriptsOnce",
       [&] {
         TStringList List;
         return Refusal([&] { R::MakeScriptList(S, List); });
       }},
  };
  for (const TCase& C : Cases) {
    const std::string Message = C.Run();
    EXPECT_TRUE(Message.starts_with("T-SQL construct not supported on SQLite: "))
        << C.Operation << ": " << Message;
    EXPECT_NE(Message.find(C.Construct), std::string::npos) << C.Operation << ": " << Message;
    if (!C.NoTable.empty()) {
      EXPECT_FALSE(TableExists(C.NoTable)) << C.Operation;
    }
  }
  // The script went on after the refused batch.
  TBaseQuery Q(nullptr, S);
  Q.SQL().Add("SELECT COUNT(*) FROM T WHERE A = 7");
  Q.Open();
  EXPECT_EQ(Q.Fields(0).AsInteger(), 1);
}

TEST_F(RDBFXSqliteTest, SessionControlAnswersWithoutAServer) {
  // The mode cannot be read here, and not knowing reads as single-user.
  TMSSQLRDBFX Mode(nullptr, S);
  Mode.SelectMode();
  try {
    Mode.Open();
    FAIL() << "the mode was read";
  } catch (const sql::EDatabaseError& E) {
    EXPECT_TRUE(E.Message().starts_with("T-SQL construct not supported on SQLite: ")) << E.Message();
  }
  EXPECT_TRUE(R::GetSingleMode(S));

  // The process list is empty: nothing to kill, and nothing failed on the way.
  auto Capture = std::make_unique<testing::CaptureLog>();
  const std::vector<std::string>& Lines = Capture->Lines;
  Log = std::move(Capture);
  R::DisconnectDbAllSessions(S, "kalvero.db", 0);
  EXPECT_TRUE(Lines.empty()) << ::testing::PrintToString(Lines);
}

// Every statement this unit writes for columns and constraints, sent to the embedded database: its effect,
// read back with SQLite's own API, or a refusal by name (never SQLite's own syntax error).
TEST_F(RDBFXSqliteTest, ColumnAndConstraintStatementsRunOrAreRefusedByName) {
  // Each statement committed as it runs, so that another connection reads what it did.
  TDbState* Own = TXState::Get("RDBFXColumns", nullptr, false);
  Own->Execute("INSERT INTO T (A) VALUES (1)");
  const std::string File = Dir.Str() + "kalvero.db";
  const auto Stored = [&](const std::string& ASql) {
    sqlite3* Db = nullptr;
    sqlite3_open_v2(File.c_str(), &Db, SQLITE_OPEN_READONLY, nullptr);
    const std::string R = sql::semantics_test::StoredRows(Db, ASql);
    sqlite3_close(Db);
    return R;
  };
  const auto Outcome = [&](const std::string& ASql) -> std::string {
    try {
      Own->Execute(ASql);
    } catch (const sql::EDatabaseError& E) {
      return E.NativeCode() == sql::NativeNotSupported ? E.Message() : "#" + std::to_string(E.NativeCode());
    }
    return "";
  };
  const std::string Columns = "SELECT group_concat(name) FROM pragma_table_info('T')";
  struct TCase {
    std::string Sql, Expected, Check, Rows;
  };
  auto Key = Rows({{"Name", TFieldType::ftString}}, {{"PK_T"}});
  auto KeyCols = Rows({{"Name", TFieldType::ftString}}, {{"A"}});
  auto Index = Rows({{"Name", TFieldType::ftString},
                     {"IsUnique", TFieldType::ftBoolean},
                     {"Clustered", TFieldType::ftBoolean},
                     {"FillFactor", TFieldType::ftInteger}},
                    {{"IX_T", "0", "0", "0"}});
  auto Default = Rows(
      {{"Name", TFieldType::ftString}, {"Value", TFieldType::ftString}, {"NameColumn", TFieldType::ftString}},
      {{"DF_T_A", "(0)", "A"}});
  auto Foreign = ForeignKeys({{"FK_T_U", "U", "1", "0", "0", "1"}});
  auto FkCols =
      Rows({{"NameColumn", TFieldType::ftString}, {"NameColumnRef", TFieldType::ftString}}, {{"A", "Id"}});
  const std::string InThisForm = "T-SQL construct not supported on SQLite: ALTER statement in this form";
  const std::vector<TCase> Cases{
      // WITH VALUES: the row there is takes the default, as a new one does.
      {R::AddColumnSQL("T", "D", "Varchar", "'n'", 5, 0, true, false, false, false, ""), "",
       "SELECT A, D FROM T", "1|n"},
      {R::AddColumnSQL("T", "N", "NVarchar", "", 20, 0, true, false, false, false, ""), "",
       "SELECT N, typeof(N) FROM T", "NULL|null"},
      {R::AddColumnSQL("T", "Z", "Int", "0", 4, 0, false, false, false, false, ""), "", "SELECT Z FROM T",
       "0"},
      {R::DeleteColumnSQL("T", "N"), "", Columns, "A,D,Z"},
      // The server gives the rows there are the time it ran; SQLite adds no column of such a default.
      {R::AddColumnSQL("T", "W", "DateTime", "getdate()", 8, 0, true, false, false, false, ""),
       "T-SQL construct not supported on SQLite: ALTER TABLE ... ADD of a column whose DEFAULT is not a "
       "constant",
       Columns, "A,D,Z"},
      // A column with a default is the default constraint's, as on the server.
      {R::DeleteColumnSQL("T", "D"), "#5074", Columns, "A,D,Z"},
      {R::DeleteColumnSQL("T", "Gone"), "#4924", Columns, "A,D,Z"},
      {R::AddColumnSQL("T", "C", "Int", "", 4, 0, false, true, true, false, ""),
       "T-SQL construct not supported on SQLite: IDENTITY column in DDL", Columns, "A,D,Z"},
      {R::AddColumnSQL("T", "C", "Int", "", 4, 0, true, false, false, true, "A + 1"), InThisForm, Columns,
       "A,D,Z"},
      {R::AddConstraintSQL(TConstraintType::ctPKey, "T", *Key, *KeyCols, nullptr),
       "T-SQL construct not supported on SQLite: ALTER ... NONCLUSTERED", "", ""},
      {R::AddConstraintSQL(TConstraintType::ctUnique, "T", *Key, *KeyCols, nullptr),
       "T-SQL construct not supported on SQLite: ALTER ... NONCLUSTERED", "", ""},
      {R::AddConstraintSQL(TConstraintType::ctDefault, "T", *Default, *KeyCols, nullptr), InThisForm, "", ""},
      {R::AddConstraintSQL(TConstraintType::ctFKey, "T", *Foreign, *FkCols, nullptr), InThisForm, "", ""},
      {R::AddConstraintSQL(TConstraintType::ctIndex, "T", *Index, *KeyCols, nullptr),
       "T-SQL construct not supported on SQLite: CREATE ... NONCLUSTERED", "", ""},
      // The constraint is asked about first, by a function the layer does not have.
      {R::DeleteConstraintText("T", "PK_T", TConstraintType::ctPKey),
       "T-SQL construct not supported on SQLite: OBJECTPROPERTY()", "", ""},
      {R::DeleteConstraintText("T", "FK_T_U", TConstraintType::ctFKey),
       "T-SQL construct not supported on SQLite: OBJECT_ID() of other than 'tempdb..#name'", "", ""},
      // As the server reads it without the IF around it.
      {"ALTER TABLE [T] DROP CONSTRAINT [PK_T]",
       "T-SQL construct not supported on SQLite: ALTER TABLE ... DROP CONSTRAINT", "", ""},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(Outcome(C.Sql), C.Expected) << C.Sql;
    if (!C.Check.empty()) {
      EXPECT_EQ(Stored(C.Check), C.Rows) << C.Sql;
    }
  }
  // Declared as CREATE TABLE declares it.
  Own->Execute("CREATE TABLE Twin ([D] Varchar (5) NULL DEFAULT ('n'))");
  const std::string Declared = "SELECT type, \"notnull\", dflt_value FROM pragma_table_info";
  EXPECT_EQ(Stored(Declared + "('T') WHERE name = 'D'"), Stored(Declared + "('Twin')"));
  TXState::Drop(Own, true);
}

} // namespace
} // namespace kalvero
