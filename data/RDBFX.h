// Unit RDBFX: the SQL Server schema-maintenance component. It writes DDL from datasets that describe tables,
// columns and constraints, runs it on a writable state inside the caller's transaction, checks after every
// statement that the server has not rolled that transaction back, and lets the caller decide through a
// dialog event what happens when a statement fails. It also runs script files batch by batch, keeps the list
// of scripts that ran once, switches database options and reads server facts.
//
// Every name these operations put into a statement is escaped: inside brackets "]" is doubled, inside a
// string literal "'" is doubled, and a name that would stand bare is written as a bracketed identifier
// (schema-qualified names part by part). Default values and computed-column expressions are SQL written by
// the caller and go in unchanged.
//
// The statements are SQL Server's own and are sent as they are.
#pragma once

#include "core/SystemTL.h"
#include "core/Win32CL.h"
#include "data/DataComponents.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Units.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kalvero {

// The caller's answer to a failed statement, in ModalResult.
using TDialogEvent = std::function<void(int& ModalResult, const std::string& QuestMsg,
                                        const std::string& Description, int AStatusCode)>;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrAll = 8;

enum class TConstraintType : std::uint8_t {
  ctFKey = 0,
  ctPKey = 1,
  ctDefault = 2,
  ctIndex = 3,
  ctUnique = 4
};

class TMSSQLRDBFX : public TExtQuery {
public:
  explicit TMSSQLRDBFX(TComponent* AOwner, TDbState* AState = nullptr);

  static constexpr const char* StaticClassName() { return "TMSSQLRDBFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // --- Names ------------------------------------------------------------------------------------------
  // One identifier in brackets, "]" doubled.
  static std::string BracketName(std::string_view AName);
  // A possibly schema-qualified name, bracketed part by part; a part already in valid brackets is kept.
  static std::string QuoteName(std::string_view AName);
  // The text for inside a string literal: "'" doubled.
  static std::string QuoteLiteral(std::string_view AText);

  // --- Column types -----------------------------------------------------------------------------------
  static constexpr int TypeCount = 29;
  static std::string_view TypeName(int ACode);
  // Whether the type is written with " (" length ")".
  static bool TypeHasLength(int ACode);
  // The index of the type name (without regard to case), 23 "None" when unknown; Varchar and NVarchar of
  // length -1 become their MAX forms.
  static int TypeCode(std::string_view AType, int ALength);

  // --- Tables and columns -----------------------------------------------------------------------------
  // A decimal or numeric column needs APrecision (and AScale); without it the text is refused.
  static std::string AddColumnSQL(std::string_view ANameTable, std::string_view AName, std::string_view AType,
                                  std::string_view ADefaultValue, int ALength, int ALengthDefault,
                                  bool AllowNulls, bool Tmp, bool IsIdentity, bool IsComputed,
                                  std::string_view AText, int APrecision = -1, int AScale = -1);
  // Adds the CREATE TABLE lines; consumes the rows of ADConstraint whose default it used. Column rows may
  // carry Precision and Scale (needed for decimal and numeric columns).
  static void AddTableSQL(TStrings& SQL, std::string_view ANameTable, TDataSet& AColumn,
                          TDataSet* ADConstraint);
  static bool CreateTable(const TDialogEvent& ADialogEvent, TDbState* AState, TDataSet& TableDS,
                          TDataSet& ColumnDS, TDataSet* ADConstraint);
  static std::string DeleteColumnSQL(std::string_view ANameTable, std::string_view AName);
  static bool DeleteColumn(const TDialogEvent& ADialogEvent, TDbState* AState, std::string_view ANameTable,
                           std::string_view AName);
  static bool DeleteTable(const TDialogEvent& ADialogEvent, TDbState* AState, std::string_view AName);
  // The object to rename is OldName under ANameTable (a column or index), or without a table OldName itself
  // (possibly schema-qualified); it goes into the literal quoted part by part. NewName is the bare new name.
  static std::string RenameObjectSQL(std::string_view OldName, std::string_view NewName,
                                     std::string_view ANameTable, std::string_view ObjectType);
  static std::string DeleteSPObjectSQL(std::string_view ANameObject);
  static std::string DeleteUDFObjectSQL(std::string_view ANameObject);
  static std::string DeleteViewObjectSQL(std::string_view ANameObject);
  // Changes one column of ANameTable to the current row of AColumnDS: in place through a temporary column,
  // or by rebuilding the table into a copy (once one column needed that, AllColumnsUseTmpTable keeps the
  // rest of the table's columns on that path).
  static bool UpdateColumn(const TDialogEvent& ADialogEvent, TDbState* AState, std::string_view ANameTable,
                           TDataSet& AColumnDS, TDataSet& OldColumnDS, TDataSet* ADConstraintDS, bool Add,
                           bool& AllColumnsUseTmpTable);
  // Copies the current column description of AColumnDS into the current row of ColumnDS and posts it.
  static void UpdateColumn(TDataSet& ColumnDS, TDataSet& AColumnDS);

  // --- The transaction check --------------------------------------------------------------------------
  // The marker row WebupdateInTransaction of HotelSetup still reads 1; true while the check is off.
  static bool IsTransactionStateInSync(TDbState* AState);
  static void UpdateInTransaction(TDbState* AState, bool Value);
  static bool TransactionCheckOn() noexcept;
  static bool IgnoreAll() noexcept;
  // Starts the unit state again: ignore-all off, the check on, the cached queries freed.
  static void ResetUnitState();

  // --- Constraints, indexes and triggers --------------------------------------------------------------
  // AHelperColumnIndex: the ColumnIndex rows (Name, Descending) of ANestedHelper's index.
  static std::string AddConstraintSQL(TConstraintType AType, std::string_view ANameTable,
                                      TDataSet& AConstraintDS, TDataSet& ANestedDS, TDataSet* ANestedHelper,
                                      TDataSet* AHelperColumnIndex = nullptr);
  static bool AddConstraint(const TDialogEvent& ADialogEvent, TDbState* AState, std::string_view ANameTable,
                            std::string_view AName, std::string_view ASQL);
  static bool DeleteConstraint(const TDialogEvent& ADialogEvent, TDbState* AState,
                               std::string_view ANameTable, std::string_view AName, TConstraintType AType);
  // The statement DeleteConstraint sends.
  static std::string DeleteConstraintText(std::string_view ANameTable, std::string_view AName,
                                          TConstraintType AType);
  // The select counting a constraint by name (:Name) and type (:ConstraintType, the ordinal).
  void DeleteConstraintSQL();
  static bool GetConstraintIsDisabled(std::string_view AName, TDbState* AState);
  // The server reports whether a constraint is NOT for replication; an unknown one reads as true.
  static bool GetConstraintIsForReplication(std::string_view AName, TDbState* AState);
  // The process-wide cached queries, bound to the state of the first call, reopened for the name.
  static TMSSQLRDBFX* GetPrimaryKey(std::string_view ATableName, TDbState* AState);
  static TMSSQLRDBFX* GetForeignKey(std::string_view ATableName, TDbState* AState);
  static TMSSQLRDBFX* GetDefaultConstraint(std::string_view ATableName, TDbState* AState);
  // The index statistics, read once per process into the query's client.
  static TMSSQLRDBFX* IndexStatistic(TDbState* AState);
  void SelectPkey();
  void SelectPkey(std::string_view ATableName);
  void SelectFkey();
  void SelectFkey(std::string_view ATableName);
  void SelectDefaultConstraint();
  void SelectDefaultConstraint(std::string_view ATableName);
  void SelectConstraintIsDisabled();
  void SelectConstraintIsDisabled(std::string_view AName);
  void SelectConstraintIsForReplication();
  void SelectConstraintIsForReplication(std::string_view AName);
  void SelectIndexColumnList();
  void SelectIndexColumnStatisticList();
  void SelectTriggers();
  static std::string EnableAllTriggersSQL(bool Enabled);
  // False when the statement failed, whatever the caller answered.
  static bool HandleTriggers(const TDialogEvent& ADialogEvent, TDbState* AState, bool Enabled);

  // --- Script files and scripts run once --------------------------------------------------------------
  // Runs the script batch by batch (batches end at lines that are only "GO"); true when a batch ran.
  static bool ExecFileScript(const TDialogEvent& ADialogEvent, TDbState* AState, const TStrings& Script,
                             std::string_view AFileName);
  // The names (upper case) of the scripts that ran once; the table is made, in a unit of work of its own,
  // when it is missing.
  static void MakeScriptList(TDbState* AState, TStrings& AStringList);
  // Records every line that begins with ":" (the name after it, as written).
  static void SaveScriptList(TDbState* AState, const TStrings& AStringList);
  // Records AFileName in upper case.
  static void SaveScriptDoneOnce(TDbState* AState, std::string_view AFileName);

  // --- Server and session control ---------------------------------------------------------------------
  static void UpdateSingleMode(TDbState* AState, bool Value);
  // Any failure reads as single-user mode.
  static bool GetSingleMode(TDbState* AState);
  // Kills every other session of ADatabaseName except SkipSpid; failures are logged and end the loop.
  static void DisconnectDbAllSessions(TDbState* AState, std::string_view ADatabaseName, int SkipSpid);
  static void UpdateCompatibilityMode(TDbState* AState);
  static void UpdateSetOptions(TDbState* AState);
  static bool GetContainment(TDbState* AState);
  static bool IsSQLJobExisting(std::string_view ASQLJobID, TDbState* AState);
  static bool IsSQLJobRunning(std::string_view AJobID, TDbState* AState);
  // The 7 characters after "SQL Server " in @@version (the product year and more), else the whole text.
  static std::string GetMSSQLVersion(TDbState* AState);
  static TVersionNumber GetMSSQLVersionNew(TDbState* AState);
  void SelectMode();
  void SelectVersion();
  void SelectVersionNew();
  void SelectObjectText();
  void SelectTableList();
  void SelectTableColumnList();
  void SelectContainment(std::string_view ADbName);
  void SelectObjects(TDbObjectTypeSet ADbObjectTypeSet);

  // The batches the operations send, for the callers that show or log them.
  static std::string UpdateInTransactionSQL(bool Value);
  static std::string UpdateCompatibilityModeSQL(std::string_view ADatabaseName);
  static std::string MakeScriptTableSQL();

private:
  void SetSelect(std::initializer_list<std::string_view> ALines);
  void SetWhere(std::initializer_list<std::string_view> ALines);
};

// Unit start and end: the unit state starts afresh, and the cached queries go before the state pool does.
extern const TUnit RDBFXUnit;

} // namespace kalvero
