#include "data/RDBFX.h"

#include "core/FileLog.h"
#include "core/IntegerCL.h"
#include "core/SystemClassComponent.h"
#include "data/DBProcess.h"
#include "data/ExtStoredProc.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace kalvero {

namespace {

// --- Unit state -------------------------------------------------------------------------------------------

std::atomic<bool> GIgnoreAll{false};
std::atomic<bool> GTransactionCheck{true};

struct TCachedQueries {
  std::unique_ptr<TMSSQLRDBFX> PrimaryKey, ForeignKey, DefaultConstraint, IsDisabled, IsForReplication,
      Statistic;
};
std::mutex GCacheLock;
TCachedQueries GCache;

const char* const CN = TMSSQLRDBFX::StaticClassName();

// --- Texts ------------------------------------------------------------------------------------------------

std::string Join(std::initializer_list<std::string_view> ALines, std::string_view ABreak) {
  std::string R;
  bool First = true;
  for (std::string_view L : ALines) {
    if (!First) R += ABreak;
    First = false;
    R += L;
  }
  return R;
}

std::string Join(const std::vector<std::string>& ALines, std::string_view ABreak) {
  std::string R;
  for (std::size_t I = 0; I < ALines.size(); ++I) {
    if (I > 0) R += ABreak;
    R += ALines[I];
  }
  return R;
}

constexpr std::array<std::string_view, TMSSQLRDBFX::TypeCount> TypeNames{
    "Binary",       "Bit",           "Char",
    "DateTime",     "Decimal",       "Float",
    "Image",        "Int",           "Money",
    "Nchar",        "NText",         "Numeric",
    "NVarchar",     "Real",          "SmallDateTime",
    "SmallInt",     "SmallMoney",    "Text",
    "TimeStamp",    "TinyInt",       "uniqueidentifier",
    "VarBinary",    "Varchar",       "None",
    "Varchar(MAX)", "Nvarchar(MAX)", "BigInt",
    "Date",         "Time"};
constexpr std::array<bool, TMSSQLRDBFX::TypeCount> TypeLengths{
    true,  false, true,  false, true,  false, false, false, false, true,  true,  true,  true,  false, false,
    false, false, false, true,  false, true,  true,  true,  true,  false, false, false, false, true};

enum : int {
  tcDecimal = 4,
  tcNchar = 9,
  tcNText = 10,
  tcNumeric = 11,
  tcNVarchar = 12,
  tcTimeStamp = 18,
  tcUniqueIdentifier = 20,
  tcVarBinary = 21,
  tcVarchar = 22,
  tcNone = 23,
  tcVarcharMax = 24,
  tcNVarcharMax = 25
};

// The type as written in a column definition. Lengths are the server's byte lengths: national types are
// halved into characters; decimals take precision and scale (a byte length would lose the decimals); the
// types the server sizes itself get no length.
std::string TypeText(int ACode, int ALength, int APrecision, int AScale) {
  const std::string Name(TMSSQLRDBFX::TypeName(ACode));
  if (ACode == tcDecimal || ACode == tcNumeric) {
    if (APrecision < 1)
      throw EKalveroException(CN, "AddColumnSQL",
                              Format("Column type %s needs its precision and scale", {Name}));
    return Name + " (" + std::to_string(APrecision) + ", " + std::to_string(AScale < 0 ? 0 : AScale) + ")";
  }
  if (ACode == tcVarBinary && ALength == -1) return Name + "(MAX)";
  if (ACode == tcNText || ACode == tcTimeStamp || ACode == tcUniqueIdentifier) return Name;
  if (!TMSSQLRDBFX::TypeHasLength(ACode)) return Name;
  std::string Length = std::to_string(ALength);
  if (ACode == tcNVarchar || ACode == tcNchar) {
    std::string Digits;
    for (char C : Length)
      if (C >= '0' && C <= '9') Digits += C;
    Length = std::to_string(TInteger::Round(StrToIntDef(Digits, 0) / 2.0));
  }
  return Name + " (" + Length + ")";
}

// --- Dataset fields ---------------------------------------------------------------------------------------

std::string Str(const TDataSet& D, std::string_view AField) {
  return D.FieldByName(AField).AsString();
}
int Int(const TDataSet& D, std::string_view AField) {
  return D.FieldByName(AField).AsInteger();
}
bool Bool(const TDataSet& D, std::string_view AField) {
  return D.FieldByName(AField).AsBoolean();
}
int IntOr(const TDataSet* D, std::string_view AField, int ADefault) {
  const TField* F = D != nullptr ? D->FindField(AField) : nullptr;
  return F != nullptr && !F->IsNull() ? F->AsInteger() : ADefault;
}
bool BoolOr(const TDataSet* D, std::string_view AField) {
  const TField* F = D != nullptr ? D->FindField(AField) : nullptr;
  return F != nullptr && F->AsBoolean();
}
int FirstInt(const TBaseQuery& Q) {
  if (Q.IsEmpty()) return 0;
  const Variant& V = Q.Fields(0);
  return VarIsNull(V) ? 0 : StrToIntDef(Trim(V.AsString()), 0);
}

// The default value of the column in the default-constraint rows, else empty.
std::string DefaultOf(TDataSet* ADConstraint, std::string_view AColumn) {
  if (ADConstraint == nullptr || !ADConstraint->Active()) return {};
  for (ADConstraint->First(); !ADConstraint->Eof(); ADConstraint->Next())
    if (SameText(Str(*ADConstraint, "NameColumn"), AColumn)) return Str(*ADConstraint, "Value");
  return {};
}

// --- Logging ----------------------------------------------------------------------------------------------

void LogValues(TLogEntryType AType, std::string_view AName, std::string_view ANames,
               const std::vector<std::string>& AValues) {
  if (!Log) return;
  const std::vector<TVarRec> V(AValues.begin(), AValues.end());
  Log->Add(AType, AName, "", ANames, std::span<const TVarRec>(V), TParamPrintStyle::ppsBasic);
}

// --- Transaction check and failure protocol ---------------------------------------------------------------

void Check(TDbState* AState, std::string_view AStep, std::string_view AStatement) {
  if (!TMSSQLRDBFX::IsTransactionStateInSync(AState))
    throw Exception(
        Format("%s: Transaction unexpecatbly rolled back by sql server performing following sql:\r%s",
               {AStep, AStatement}));
}

void Run(TDbState* AState, std::string_view AStep, const std::string& AStatement) {
  AState->Execute(AStatement);
  Check(AState, AStep, AStatement);
}

struct TProtocol {
  std::string Quest;
  std::string LogName;
  std::string LogNames; // the names of the failure log's values, the message's included
  std::vector<std::string> Values;
  std::string DescriptionSuffix;
  std::size_t MsgAt = std::string::npos; // where the message goes among the values; npos: last
};

enum class TAnswer { Done, Failed };

// Runs AWork; a failure (an Exception; anything else passes) is logged and, unless ignore-all is set or there
// is no dialog event, put to the caller: abort raises EAbort, retry runs AWork again, ignore and all (which
// also sets ignore-all) give up quietly, anything else raises the failure again.
TAnswer Protect(const TDialogEvent& ADialogEvent, TDbState* AState, const TProtocol& P,
                const std::function<void()>& AWork) {
  for (;;) {
    try {
      AWork();
      return TAnswer::Done;
    } catch (const Exception& E) {
      const std::string Msg = E.Message();
      std::vector<std::string> Values = P.Values;
      Values.insert(Values.begin() + static_cast<std::ptrdiff_t>(std::min(P.MsgAt, Values.size())), Msg);
      LogValues(TLogEntryType::letDebug, P.LogName, P.LogNames, Values);
      if (GIgnoreAll || !ADialogEvent) return TAnswer::Failed;
      int ModalResult = 0;
      ADialogEvent(ModalResult, P.Quest, Msg + P.DescriptionSuffix,
                   TMSSQLRDBFX::IsTransactionStateInSync(AState) ? 1 : 0);
      switch (ModalResult) {
      case mrAbort:
        throw EAbort(Msg);
      case mrRetry:
        continue;
      case mrIgnore:
        return TAnswer::Failed;
      case mrAll:
        GIgnoreAll = true;
        return TAnswer::Failed;
      default:
        throw;
      }
    }
  }
}

bool Protected(const TDialogEvent& ADialogEvent, TDbState* AState, const TProtocol& P,
               const std::function<void()>& AWork) {
  return Protect(ADialogEvent, AState, P, AWork) == TAnswer::Done;
}

// A cached query of the unit, made on the first call's state with its parameterised select.
TMSSQLRDBFX* Cached(std::unique_ptr<TMSSQLRDBFX>& ASlot, TDbState* AState, void (TMSSQLRDBFX::*ASelect)()) {
  if (!ASlot) {
    auto Q = std::make_unique<TMSSQLRDBFX>(nullptr, AState);
    (Q.get()->*ASelect)();
    Q->Prepare();
    ASlot = std::move(Q);
  }
  return ASlot.get();
}

TMSSQLRDBFX* Reopen(std::unique_ptr<TMSSQLRDBFX>& ASlot, TDbState* AState, void (TMSSQLRDBFX::*ASelect)(),
                    std::string_view AParam, std::string_view AValue) {
  TMSSQLRDBFX* Q = Cached(ASlot, AState, ASelect);
  Q->Close();
  Q->ParamByName(AParam) = std::string(AValue);
  Q->Open();
  return Q;
}

std::string Today() {
  return FormatDateTime("yyyymmdd", Date());
}

std::string ScriptInsert(std::string_view AName) {
  return "insert into  ScriptsOnce(FileName, Done) Values('" + TMSSQLRDBFX::QuoteLiteral(AName) + "', '" +
         Today() + "')";
}

std::string FieldText(const TBaseQuery& Q, std::string_view AName) {
  const Variant& V = Q.FieldByName(AName);
  return VarIsNull(V) ? std::string() : V.AsString();
}

// A job id as the driver gives it (braced or not) in the braced form the system compares with.
std::string BracedId(std::string AId) {
  if (!AId.empty() && AId.front() != '{') AId = "{" + AId + "}";
  return AId;
}

// --- Names -----------------------------------------------------------------------------------------------

// The parts of a possibly schema-qualified name, without their brackets.
std::vector<std::string> NameParts(std::string_view AName) {
  // Split at the dots outside brackets. A part may come already bracketed, but only as one complete
  // bracketed identifier ("]" inside doubled, nothing after its closing bracket); anything else, such as
  // "[x] DROP TABLE Y --]", is not a name of parts, and the whole text is one name.
  std::vector<std::string> Parts(1);
  std::vector<bool> Bracketed(1, false);
  std::size_t I = 0;
  while (I < AName.size()) {
    const char C = AName[I];
    if (C == '.') {
      Parts.emplace_back();
      Bracketed.push_back(false);
      ++I;
    } else if (C == '[' && Parts.back().empty() && !Bracketed.back()) {
      std::size_t J = I + 1;
      std::string Inner;
      for (; J < AName.size(); ++J) {
        if (AName[J] != ']') {
          Inner += AName[J];
        } else if (J + 1 < AName.size() && AName[J + 1] == ']') {
          Inner += ']';
          ++J;
        } else {
          break;
        }
      }
      const bool Closed = J < AName.size();
      if (!Closed || Inner.empty() || (J + 1 < AName.size() && AName[J + 1] != '.'))
        return {std::string(AName)};
      Parts.back() = Inner;
      Bracketed.back() = true;
      I = J + 1;
    } else {
      Parts.back() += C;
      ++I;
    }
  }
  return Parts;
}

// The parts bracketed, joined by dots.
std::string QuoteParts(const std::vector<std::string>& AParts) {
  std::string R;
  for (std::size_t P = 0; P < AParts.size(); ++P) {
    if (P > 0) R += '.';
    R += TMSSQLRDBFX::BracketName(AParts[P]);
  }
  return R;
}

// The CREATE TABLE lines for the table named AQualified (written as the statement takes it).
void TableSQL(TStrings& SQL, const std::string& AQualified, TDataSet& AColumn, TDataSet* ADConstraint) {
  SQL.Add("CREATE TABLE " + AQualified + " (");
  AColumn.First();
  while (!AColumn.Eof()) {
    const std::string Name = Str(AColumn, "Name");
    std::string Line = TMSSQLRDBFX::BracketName(Name) + " ";
    if (Bool(AColumn, "IsComputed")) {
      Line += " AS " + Str(AColumn, "Text");
    } else {
      const int Length = StrToIntDef(Trim(Str(AColumn, "Length")), 0);
      Line += TypeText(TMSSQLRDBFX::TypeCode(Str(AColumn, "Type"), Length), Length,
                       IntOr(&AColumn, "Precision", -1), IntOr(&AColumn, "Scale", -1));
      if (Bool(AColumn, "IsIdentity")) Line += " IDENTITY (1, 1)";
      Line += Bool(AColumn, "AllowNull") ? " NULL" : " NOT NULL";
      if (ADConstraint != nullptr && ADConstraint->Active() &&
          ADConstraint->Locate("NameColumn", Variant(Name), loCaseInsensitive)) {
        Line += " DEFAULT " + Str(*ADConstraint, "Value");
        ADConstraint->Delete();
      }
    }
    AColumn.Next();
    Line += AColumn.Eof() ? ") ON [Primary]" : ",";
    SQL.Add(Line);
  }
}

} // namespace

// --- Construction and names ------------------------------------------------------------------------------

TMSSQLRDBFX::TMSSQLRDBFX(TComponent* AOwner, TDbState* AState)
    : TExtQuery(AOwner, AState, StaticClassName()) {}

std::string TMSSQLRDBFX::BracketName(std::string_view AName) {
  std::string R = "[";
  for (char C : AName) {
    if (C == ']') R += ']';
    R += C;
  }
  return R + "]";
}

std::string TMSSQLRDBFX::QuoteName(std::string_view AName) {
  return QuoteParts(NameParts(AName));
}

std::string TMSSQLRDBFX::QuoteLiteral(std::string_view AText) {
  std::string R;
  for (char C : AText) {
    if (C == '\'') R += '\'';
    R += C;
  }
  return R;
}

void TMSSQLRDBFX::SetSelect(std::initializer_list<std::string_view> ALines) {
  SelectSQL().Clear();
  for (std::string_view L : ALines) SelectSQL().Add(std::string(L));
}

void TMSSQLRDBFX::SetWhere(std::initializer_list<std::string_view> ALines) {
  WhereSQL().Clear();
  for (std::string_view L : ALines) WhereSQL().Add(std::string(L));
}

// --- Column types ----------------------------------------------------------------------------------------

std::string_view TMSSQLRDBFX::TypeName(int ACode) {
  return ACode >= 0 && ACode < TypeCount ? TypeNames[static_cast<std::size_t>(ACode)] : TypeNames[tcNone];
}

bool TMSSQLRDBFX::TypeHasLength(int ACode) {
  return ACode >= 0 && ACode < TypeCount && TypeLengths[static_cast<std::size_t>(ACode)];
}

int TMSSQLRDBFX::TypeCode(std::string_view AType, int ALength) {
  int Code = tcNone;
  for (int I = 0; I < TypeCount; ++I)
    if (SameText(TypeNames[static_cast<std::size_t>(I)], AType)) {
      Code = I;
      break;
    }
  if (ALength == -1 && Code == tcNVarchar) Code = tcNVarcharMax;
  if (ALength == -1 && Code == tcVarchar) Code = tcVarcharMax;
  return Code;
}

// --- Tables and columns ----------------------------------------------------------------------------------

std::string TMSSQLRDBFX::AddColumnSQL(std::string_view ANameTable, std::string_view AName,
                                      std::string_view AType, std::string_view ADefaultValue, int ALength,
                                      int /*ALengthDefault*/, bool AllowNulls, bool Tmp, bool IsIdentity,
                                      bool IsComputed, std::string_view AText, int APrecision, int AScale) {
  const std::string Column = Tmp ? "Tmp_" + std::string(AName) : std::string(AName);
  std::string R = "ALTER TABLE " + QuoteName(ANameTable) + " ADD " + BracketName(Column) + " ";
  if (IsComputed) return R + " AS " + std::string(AText);
  R += TypeText(TypeCode(AType, ALength), ALength, APrecision, AScale);
  if (IsIdentity) R += " IDENTITY (1, 1)";
  R += AllowNulls ? " NULL" : " NOT NULL";
  if (!ADefaultValue.empty()) R += " DEFAULT (" + std::string(ADefaultValue) + ") WITH VALUES ";
  return R;
}

void TMSSQLRDBFX::AddTableSQL(TStrings& SQL, std::string_view ANameTable, TDataSet& AColumn,
                              TDataSet* ADConstraint) {
  TableSQL(SQL, "dbo." + BracketName(ANameTable), AColumn, ADConstraint);
}

bool TMSSQLRDBFX::CreateTable(const TDialogEvent& ADialogEvent, TDbState* AState, TDataSet& TableDS,
                              TDataSet& ColumnDS, TDataSet* ADConstraint) {
  const std::string Table = Str(TableDS, "Name");
  std::optional<std::string> Statement;
  return Protected(ADialogEvent, AState,
                   {"Exception by Creating Table '" + Table + "'",
                    "TMSSQLRDBFX.CreateTable",
                    "NameTable;EMsg",
                    {Table},
                    {}},
                   [&] {
                     LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.CreateTable", "NameTable", {Table});
                     // Written once: the text consumes the default rows, and a retry must send the same.
                     if (!Statement) {
                       TStringList L;
                       AddTableSQL(L, Table, ColumnDS, ADConstraint);
                       Statement = L.Text();
                     }
                     Run(AState, "CreateTable", *Statement);
                   });
}

std::string TMSSQLRDBFX::DeleteColumnSQL(std::string_view ANameTable, std::string_view AName) {
  return "ALTER TABLE " + QuoteName(ANameTable) + " DROP COLUMN " + BracketName(AName);
}

bool TMSSQLRDBFX::DeleteColumn(const TDialogEvent& ADialogEvent, TDbState* AState,
                               std::string_view ANameTable, std::string_view AName) {
  const std::string Table(ANameTable), Column(AName);
  return Protected(
      ADialogEvent, AState,
      {"Exception by Deleting Column '" + Column + "' on Table '" + Table + "'",
       "TMSSQLRDBFX.DeleteColumn",
       "NameTable;Column;EMsg",
       {Table, Column},
       {}},
      [&] {
        LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.DeleteColumn", "NameTable;Column", {Table, Column});
        Run(AState, "DeleteColumn", DeleteColumnSQL(Table, Column));
      });
}

bool TMSSQLRDBFX::DeleteTable(const TDialogEvent& ADialogEvent, TDbState* AState, std::string_view AName) {
  const std::string Table(AName);
  return Protected(ADialogEvent, AState,
                   {"Exception by Deleting Table '" + Table + "'",
                    "TMSSQLRDBFX.DeleteTable",
                    "NameTable;EMsg",
                    {Table},
                    {}},
                   [&] {
                     LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.DeleteTable", "NameTable", {Table});
                     AState->Execute("DROP TABLE [dbo]." + BracketName(Table));
                     Check(AState, "DeleteTable", "Drop Table");
                   });
}

std::string TMSSQLRDBFX::RenameObjectSQL(std::string_view OldName, std::string_view NewName,
                                         std::string_view ANameTable, std::string_view ObjectType) {
  // The server parses the first text as a name of parts, so it is written quoted part by part (a column or
  // index under its table; without a table the object's own, possibly schema-qualified, name). The new
  // name is taken as it stands: brackets in it would become part of the name.
  const std::string Object =
      ANameTable.empty() ? QuoteName(OldName) : QuoteName(ANameTable) + "." + BracketName(OldName);
  const std::string Last = ObjectType.empty() ? "'" : "','" + QuoteLiteral(ObjectType) + "'";
  return "EXEC Sp_rename '" + QuoteLiteral(Object) + "','" + QuoteLiteral(NewName) + Last;
}

std::string TMSSQLRDBFX::DeleteSPObjectSQL(std::string_view ANameObject) {
  return "IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'" + QuoteLiteral(ANameObject) +
         "') and OBJECTPROPERTY(id, N'IsProcedure') = 1) DROP PROCEDURE [dbo]." + BracketName(ANameObject);
}

std::string TMSSQLRDBFX::DeleteUDFObjectSQL(std::string_view ANameObject) {
  return "IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'" + QuoteLiteral(ANameObject) +
         "') and xtype in (N'FN', N'IF', N'TF')) DROP FUNCTION [dbo]." + BracketName(ANameObject);
}

std::string TMSSQLRDBFX::DeleteViewObjectSQL(std::string_view ANameObject) {
  return "IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'" + QuoteLiteral(ANameObject) +
         "') and OBJECTPROPERTY(id, N'IsView') = 1) DROP VIEW [dbo]." + BracketName(ANameObject);
}

void TMSSQLRDBFX::UpdateColumn(TDataSet& ColumnDS, TDataSet& AColumnDS) {
  ColumnDS.FieldByName("Id").SetAsInteger(Int(AColumnDS, "Id"));
  ColumnDS.FieldByName("Name").SetAsString(Str(AColumnDS, "Name"));
  ColumnDS.FieldByName("Type").SetAsString(Str(AColumnDS, "Type"));
  ColumnDS.FieldByName("Length").SetAsInteger(Int(AColumnDS, "Length"));
  ColumnDS.FieldByName("LengthDefault").SetAsInteger(Int(AColumnDS, "LengthDefault"));
  ColumnDS.FieldByName("AllowNull").SetAsBoolean(Bool(AColumnDS, "AllowNull"));
  // Decimals keep their precision and scale, or a later rebuild could not write them.
  for (std::string_view Extra : {"Precision", "Scale"})
    if (TField* To = ColumnDS.FindField(Extra); To != nullptr && AColumnDS.FindField(Extra) != nullptr)
      To->SetValue(AColumnDS.FieldByName(Extra).Value());
  ColumnDS.FieldByName("IsIdentity").SetAsBoolean(false);
  ColumnDS.Post();
}

bool TMSSQLRDBFX::UpdateColumn(const TDialogEvent& ADialogEvent, TDbState* AState,
                               std::string_view ANameTable, TDataSet& AColumnDS, TDataSet& OldColumnDS,
                               TDataSet* ADConstraintDS, bool Add, bool& AllColumnsUseTmpTable) {
  const std::string Table(ANameTable);
  const std::string Column = Str(AColumnDS, "Name");

  // The table's own name, and the schema it was given in (none: the default schema; the copy of a rebuilt
  // table is made in dbo).
  std::vector<std::string> Qualifier = NameParts(Table);
  const std::string Object = Qualifier.back();
  Qualifier.pop_back();

  // Statistics on the column would block its change; a failure here is the caller's. The list names
  // tables without their schema.
  TMSSQLRDBFX* Stats = IndexStatistic(AState);
  if (Stats->HasClient()) {
    TBasicClient& S = Stats->GetClient();
    for (S.First(); !S.Eof(); S.Next())
      if (SameText(Str(S, "nameTable"), Object) && SameText(Str(S, "nameColumn"), Column)) {
        std::vector<std::string> Listed = Qualifier;
        Listed.push_back(Str(S, "nameTable"));
        AState->Execute("DROP STATISTICS " + QuoteParts(Listed) + "." + BracketName(Str(S, "name")));
        break;
      }
  }

  const std::vector<std::string> Values{Table,
                                        Column,
                                        Str(AColumnDS, "Type"),
                                        Str(AColumnDS, "Length"),
                                        Str(AColumnDS, "LengthDefault"),
                                        Bool(AColumnDS, "AllowNull") ? "True" : "False",
                                        Bool(AColumnDS, "IsIdentity") ? "True" : "False"};
  const TProtocol P{"Exception by Updating Column '" + Column + "' on Table '" + Table + "'",
                    "TMSSQLRDBFX.UpdateColumn",
                    "NameTable;Column;Type;Length;DefaultLength;AllowNull;IsIdentity;EMsg",
                    Values,
                    {}};
  return Protected(ADialogEvent, AState, P, [&] {
    const std::string Default = DefaultOf(ADConstraintDS, Column);
    const bool AllowNull = Bool(AColumnDS, "AllowNull");
    const bool IsIdentity = Bool(AColumnDS, "IsIdentity");
    const bool IsComputed = Bool(AColumnDS, "IsComputed");
    const bool HasOld = OldColumnDS.Active() && !OldColumnDS.IsEmpty();
    const std::string OldName = HasOld ? Str(OldColumnDS, "Name") : std::string();
    const int OldId = HasOld ? Int(OldColumnDS, "Id") : -1;
    auto AddSQL = [&](bool ATmp) {
      return AddColumnSQL(Table, Column, Str(AColumnDS, "Type"), Default, Int(AColumnDS, "Length"),
                          Int(AColumnDS, "LengthDefault"), AllowNull, ATmp, IsIdentity, IsComputed,
                          Str(AColumnDS, "Text"), IntOr(&AColumnDS, "Precision", -1),
                          IntOr(&AColumnDS, "Scale", -1));
    };
    std::vector<std::string> Last; // the statement of the final step, one line each

    const bool InPlace = (!Default.empty() || AllowNull || IsIdentity) &&
                         !(IsIdentity && SameText(Column, OldName)) &&
                         (!AllColumnsUseTmpTable || Add || Int(AColumnDS, "Id") == OldId);
    if (InPlace) {
      LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn (in temp column)", "NameTable;NameColumn",
                {Table, Column});
      if (IsComputed) {
        if (!Add) Last.push_back(DeleteColumnSQL(Table, Column));
        Last.push_back(AddSQL(false));
      } else if (Add) {
        Last.push_back(AddSQL(false));
      } else {
        Run(AState, "UpdateColumn6", AddSQL(true));
        Last.push_back("UPDATE " + QuoteName(Table) + " SET " + BracketName("Tmp_" + Column) + " = " +
                       BracketName(Column) + " WHERE " + BracketName(Column) + " IS NOT NULL ");
        Last.push_back(DeleteColumnSQL(Table, Column));
        Last.push_back(RenameObjectSQL("Tmp_" + Column, Column, Table, "COLUMN"));
      }
    } else {
      LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn (in temp table)", "NameTable;NameColumn",
                {Table, Column});
      if (!(IsIdentity && (!Default.empty() || AllowNull))) {
        TBaseQuery Count(nullptr, AState);
        Count.SQL().Add("SELECT COUNT(*) FROM " + QuoteName(Table) + "  WITH (NOLOCK) ");
        if (!Add) Count.SQL().Add("WHERE " + BracketName(Column) + " IS NULL");
        Count.Open();
        const int Rows = FirstInt(Count);
        if (Rows > 0 && Add)
          throw Exception(
              "Can not add column '" + Column + "', table '" + Table +
              "'; the new column does not allow nulls and do not have a specified default value. (" +
              std::to_string(Rows) + ") records exists.");
        if (Rows > 0 && !AllColumnsUseTmpTable)
          throw Exception("Can not update column '" + Column + "', table '" + Table +
                          "'; column does not allow nulls. (" + std::to_string(Rows) +
                          ") illegal records found.");
      }
      AllColumnsUseTmpTable = true;
      // The copy lies beside the table, in its schema, and every statement names it the same way.
      std::vector<std::string> TmpParts = Qualifier.empty() ? std::vector<std::string>{"dbo"} : Qualifier;
      TmpParts.push_back("Tmp_" + Object);
      const std::string TmpQualified = QuoteParts(TmpParts);
      std::string Create;
      {
        const int RecNo = AColumnDS.RecNo();
        TStringList L;
        TableSQL(L, TmpQualified, AColumnDS, ADConstraintDS);
        if (RecNo > 0) AColumnDS.SetRecNo(RecNo);
        Create = L.Text();
      }
      LogValues(TLogEntryType::letInfo,
                "TMSSQLRDBFX.UpdateColumn (Create temp table with the columns by xml)", "NameTable;SQL",
                {Table, Create});
      Run(AState, "UpdateColumn1", Create);
      bool IdentityOn = false;
      try {
        try {
          if (Create.find("IDENTITY") != std::string::npos) {
            LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn (SetIdentity ON)", "NameTable",
                      {Table});
            IdentityOn = true;
            Run(AState, "UpdateColumn2", "SET IDENTITY_INSERT " + TmpQualified + " ON");
          }
          std::vector<std::string> Names;
          const int OldRecNo = OldColumnDS.RecNo();
          for (OldColumnDS.First(); !OldColumnDS.Eof(); OldColumnDS.Next())
            if (!Bool(OldColumnDS, "IsComputed")) Names.push_back(BracketName(Str(OldColumnDS, "Name")));
          if (OldRecNo > 0) OldColumnDS.SetRecNo(OldRecNo);
          if (!Names.empty()) {
            const std::string List = Join(Names, ",");
            LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn (MoveData)", "NameTable;NameTableTmp",
                      {Table, TmpQualified});
            // The exclusive table lock keeps other sessions from writing rows that the copy would miss.
            Run(AState, "UpdateColumn3",
                "IF EXISTS(SELECT * FROM " + QuoteName(Table) + ")\r\nINSERT INTO " + TmpQualified + " (" +
                    List + ") SELECT " + List + " FROM " + QuoteName(Table) + " WITH (TABLOCKX)");
          }
        } catch (...) {
          if (IdentityOn) try {
              AState->Execute("SET IDENTITY_INSERT " + TmpQualified + " OFF");
            } catch (const std::exception&) {
            }
          IdentityOn = false;
          throw;
        }
        if (IdentityOn) {
          LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn (SetIdentity OFF)", "NameTable",
                    {Table});
          Run(AState, "UpdateColumn4", "SET IDENTITY_INSERT " + TmpQualified + " OFF");
        }
      } catch (...) {
        try {
          AState->Execute("DROP TABLE " + TmpQualified);
        } catch (const std::exception&) {
          // The first failure is the one to report.
        }
        throw;
      }
      LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn (Drop original table)", "NameTable",
                {Table});
      Run(AState, "UpdateColumn5", "DROP TABLE " + QuoteName(Table));
      // The copy, named as text with its schema, takes the table's own name; the schema stays.
      Last.push_back("EXEC sp_rename '" + QuoteLiteral(TmpQualified) + "', " + BracketName(Object));
      // The old form now lists the new columns too, so the table's next column copies them as well.
      const int RecNo = AColumnDS.RecNo();
      for (AColumnDS.First(); !AColumnDS.Eof(); AColumnDS.Next()) {
        const std::string Name = Str(AColumnDS, "Name");
        if (OldColumnDS.Locate("Name", Variant(Name), loCaseInsensitive)) continue;
        OldColumnDS.Append();
        UpdateColumn(OldColumnDS, AColumnDS);
      }
      if (RecNo > 0) AColumnDS.SetRecNo(RecNo);
    }
    LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.UpdateColumn",
              "NameTable;Column;Type;Length;DefaultLength;AllowNull;IsIdentity", Values);
    Run(AState, "UpdateColumn7", Join(Last, "\r\n"));
  });
}

// --- The transaction check -------------------------------------------------------------------------------

bool TMSSQLRDBFX::IsTransactionStateInSync(TDbState* AState) {
  if (!GTransactionCheck) return true;
  try {
    TBaseQuery Q(nullptr, AState);
    Q.SQL().Add(std::string("/*") + CN +
                ".IsTransactionStateInSync*/SELECT KeyValue FROM HotelSetup WITH (NOLOCK) WHERE SearchKey = "
                "'WebupdateInTransaction'");
    Q.Open();
    return FirstInt(Q) != 0;
  } catch (const std::exception&) {
    return false;
  }
}

std::string TMSSQLRDBFX::UpdateInTransactionSQL(bool Value) {
  return Join(
      {"DECLARE @Value BIT, @Varchar VARCHAR(1)", Value ? "SET @Value = 1" : "SET @Value = 0",
       "SET @Varchar = CONVERT (VARCHAR, @Value)",
       "IF NOT EXISTS (SELECT * FROM HotelSetup WITH (NOLOCK) WHERE SearchKey = 'WebupdateInTransaction')",
       "  INSERT INTO HotelSetup (SearchKey, LabelName, UserGroup, KeyValue, TextValue) VALUES",
       "    ('WebupdateInTransaction', 'WebupdateInTransaction', NULL, @Varchar, @Varchar)", "ELSE",
       "  UPDATE HotelSetup SET KeyValue = @Varchar, TextValue = @Varchar WHERE SearchKey = "
       "'WebupdateInTransaction'"},
      "\r");
}

void TMSSQLRDBFX::UpdateInTransaction(TDbState* AState, bool Value) {
  if (!Value || AState->InTransaction()) AState->Execute(UpdateInTransactionSQL(Value));
  GTransactionCheck = Value;
}

bool TMSSQLRDBFX::TransactionCheckOn() noexcept {
  return GTransactionCheck;
}

bool TMSSQLRDBFX::IgnoreAll() noexcept {
  return GIgnoreAll;
}

void TMSSQLRDBFX::ResetUnitState() {
  GIgnoreAll = false;
  GTransactionCheck = true;
  std::lock_guard<std::mutex> Guard(GCacheLock);
  GCache = TCachedQueries();
}

// --- Constraints, indexes and triggers -------------------------------------------------------------------

std::string TMSSQLRDBFX::AddConstraintSQL(TConstraintType AType, std::string_view ANameTable,
                                          TDataSet& AConstraintDS, TDataSet& ANestedDS,
                                          TDataSet* ANestedHelper, TDataSet* AHelperColumnIndex) {
  const std::string Name = Str(AConstraintDS, "Name");
  const std::string Table = QuoteName(ANameTable);
  // Each column followed by "," and the last by ")".
  auto Columns = [&](bool AFromFirst, const std::function<std::string()>& AColumn) {
    std::string R;
    if (AFromFirst) ANestedDS.First();
    while (!ANestedDS.Eof()) {
      R += AColumn();
      ANestedDS.Next();
      R += ANestedDS.Eof() ? ")" : ",";
    }
    return R;
  };
  auto FillFactor = [](int AValue) {
    return AValue > 0 ? " WITH FILLFACTOR = " + std::to_string(AValue) : std::string();
  };

  if (AType == TConstraintType::ctIndex) {
    std::string R = "CREATE";
    if (Bool(AConstraintDS, "IsUnique")) R += " UNIQUE";
    R += Bool(AConstraintDS, "Clustered") ? " CLUSTERED" : " NONCLUSTERED";
    R += " INDEX " + BracketName(Name) + " ON " + Table + " (";
    R += Columns(false, [&] {
      return BracketName(Str(ANestedDS, "Name")) + (Bool(ANestedDS, "Descending") ? " DESC" : "");
    });
    return R + FillFactor(Int(AConstraintDS, "FillFactor")) + " ON [Primary]";
  }
  std::string R = "ALTER TABLE " + Table + " WITH NOCHECK ADD CONSTRAINT " + BracketName(Name);
  switch (AType) {
  case TConstraintType::ctPKey:
  case TConstraintType::ctUnique: {
    R += AType == TConstraintType::ctPKey ? " PRIMARY KEY " : " UNIQUE ";
    R += BoolOr(ANestedHelper, "Clustered") ? " CLUSTERED" : " NONCLUSTERED";
    R += " (";
    R += Columns(true, [&] {
      const std::string Column = Str(ANestedDS, "Name");
      bool Descending = false;
      if (AHelperColumnIndex != nullptr && AHelperColumnIndex->Active())
        for (AHelperColumnIndex->First(); !AHelperColumnIndex->Eof(); AHelperColumnIndex->Next())
          if (SameText(Str(*AHelperColumnIndex, "Name"), Column)) {
            Descending = Bool(*AHelperColumnIndex, "Descending");
            break;
          }
      return BracketName(Column) + (Descending ? " DESC" : "");
    });
    R += FillFactor(IntOr(ANestedHelper, "FillFactor", 0));
    break;
  }
  case TConstraintType::ctDefault:
    R += " DEFAULT " + Str(AConstraintDS, "Value") + " FOR " + BracketName(Str(AConstraintDS, "NameColumn"));
    break;
  case TConstraintType::ctFKey:
    R += " FOREIGN KEY (" + Columns(false, [&] { return BracketName(Str(ANestedDS, "NameColumn")); });
    R += " REFERENCES " + QuoteName(Str(AConstraintDS, "NameTableRef")) + " (" +
         Columns(true, [&] { return BracketName(Str(ANestedDS, "NameColumnRef")); });
    if (Bool(AConstraintDS, "CascadeDelete")) R += " ON DELETE CASCADE";
    if (Bool(AConstraintDS, "CascadeUpdate")) R += " ON UPDATE CASCADE";
    if (!Bool(AConstraintDS, "Replication")) R += " NOT FOR REPLICATION";
    if (Bool(AConstraintDS, "Disabled"))
      R += " ALTER TABLE " + Table + " NOCHECK CONSTRAINT " + BracketName(Name);
    break;
  case TConstraintType::ctIndex:
    break;
  }
  return R;
}

bool TMSSQLRDBFX::AddConstraint(const TDialogEvent& ADialogEvent, TDbState* AState,
                                std::string_view ANameTable, std::string_view AName, std::string_view ASQL) {
  const std::string Table(ANameTable), Name(AName), Sql(ASQL);
  return Protected(
      ADialogEvent, AState,
      {"Exception by Adding Constraint '" + Name + "' ON Table '" + Table + "'",
       "TMSSQLRDBFX.AddConstraint",
       "Table;Constraint;SQL;EMsg",
       {Table, Name, Sql},
       "\r Please validate data: Ex. By creating foreign keys with check the data can be inconsistent."},
      [&] {
        LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.AddConstraint", "Table;Constraint", {Table, Name});
        Run(AState, "AddConstraint", Sql);
      });
}

std::string TMSSQLRDBFX::DeleteConstraintText(std::string_view ANameTable, std::string_view AName,
                                              TConstraintType AType) {
  const std::string N = QuoteLiteral(AName);
  const std::string Table = QuoteName(ANameTable);
  const std::string Drop = " ALTER TABLE " + Table + " DROP CONSTRAINT " + BracketName(AName);
  const std::string Index = " ELSE DROP INDEX " + Table + "." + BracketName(AName) + " ";
  const std::string IsConstraint = "IF OBJECTPROPERTY(object_id('" + N + "'), N'IsConstraint') = 1 ";
  if (AType == TConstraintType::ctFKey)
    return "IF EXISTS (select TOP 1 id from sysobjects  WITH (NOLOCK) where id = object_id('" + N +
           "'))BEGIN " + IsConstraint + Drop + " END" + Index;
  return IsConstraint + Drop + " " + Index;
}

bool TMSSQLRDBFX::DeleteConstraint(const TDialogEvent& ADialogEvent, TDbState* AState,
                                   std::string_view ANameTable, std::string_view AName,
                                   TConstraintType AType) {
  const std::string Table(ANameTable), Name(AName);
  const std::string Type = std::to_string(static_cast<int>(AType));
  return Protected(ADialogEvent, AState,
                   {"Exception by Deleting Constraint '" + Name + "' on Table '" + Table + "'",
                    "TMSSQLRDBFX.DeleteConstraint",
                    "NameTable;Constraint;Type;EMsg",
                    {Table, Name, Type},
                    {}},
                   [&] {
                     LogValues(TLogEntryType::letInfo, "TMSSQLRDBFX.DeleteConstraint",
                               "NameTable;Constraint;Type", {Table, Name, Type});
                     Run(AState, "DeleteConstraint", DeleteConstraintText(Table, Name, AType));
                   });
}

void TMSSQLRDBFX::DeleteConstraintSQL() {
  SetSelect({"SELECT COUNT(*) from sysobjects  WITH (NOLOCK) where id = object_id( :Name ) AND (",
             ":ConstraintType =1 and OBJECTPROPERTY(id, N'IsPrimaryKey') = 1",
             "OR :ConstraintType =0 and OBJECTPROPERTY(id, N'IsForeignKey') = 1",
             "OR :ConstraintType =2 and OBJECTPROPERTY(id, N'IsDefaultCnst') = 1", ")"});
}

void TMSSQLRDBFX::SelectPkey() {
  SetSelect({"exec sp_pkeys :TableName"});
  WhereSQL().Clear();
  SetOrderBySQL(TTrustedSql(""));
  CreateSQL();
}

void TMSSQLRDBFX::SelectPkey(std::string_view ATableName) {
  SetSelect({"exec sp_pkeys '" + QuoteLiteral(ATableName) + "'"});
  WhereSQL().Clear();
  SetOrderBySQL(TTrustedSql(""));
}

void TMSSQLRDBFX::SelectFkey() {
  SetSelect({"exec sp_fkeys @fktable_name = :TableName"});
  WhereSQL().Clear();
  SetOrderBySQL(TTrustedSql(""));
  CreateSQL();
}

void TMSSQLRDBFX::SelectFkey(std::string_view ATableName) {
  SetSelect({"exec sp_fkeys @fktable_name = '" + QuoteLiteral(ATableName) + "'"});
  WhereSQL().Clear();
  SetOrderBySQL(TTrustedSql(""));
}

namespace {
constexpr std::string_view DefaultConstraintLines[] = {
    "/*TMSSQLRDBFX.SelectDefaultConstraint*/ SELECT INFORMATION_SCHEMA.COLUMNS.column_default,",
    "INFORMATION_SCHEMA.COLUMNS.column_name,INFORMATION_SCHEMA.COLUMNS.Table_name,sysobjects.name as "
    "DefaultConstraintName",
    "FROM information_schema.columns inner join syscolumns  WITH (NOLOCK) on",
    "object_id(INFORMATION_SCHEMA.COLUMNS.table_name) =syscolumns.id",
    "INNER JOIN sysobjects  WITH (NOLOCK) on sysobjects.id=syscolumns.cdefault"};
constexpr std::string_view DefaultConstraintCondition =
    "AND column_default is not null and INFORMATION_SCHEMA.COLUMNS.column_name = syscolumns.name";
} // namespace

void TMSSQLRDBFX::SelectDefaultConstraint() {
  SelectSQL().Clear();
  for (std::string_view L : DefaultConstraintLines) SelectSQL().Add(std::string(L));
  SelectSQL().Add(std::string(DefaultConstraintCondition));
  SelectSQL().Add("AND INFORMATION_SCHEMA.COLUMNS.Table_name =:TableName");
  CreateSQL();
}

void TMSSQLRDBFX::SelectDefaultConstraint(std::string_view ATableName) {
  SelectSQL().Clear();
  for (std::string_view L : DefaultConstraintLines) SelectSQL().Add(std::string(L));
  SetWhere({DefaultConstraintCondition,
            "AND INFORMATION_SCHEMA.COLUMNS.Table_name = '" + QuoteLiteral(ATableName) + "'"});
  SetOrderBySQL(TTrustedSql(""));
}

void TMSSQLRDBFX::SelectConstraintIsDisabled() {
  SetSelect({"/*TMSSQLRDBFX.SelectConstraintIsDisabled*/ SELECT OBJECTPROPERTY(object_id(:Name), "
             "'CnstIsDisabled')"});
  CreateSQL();
}

void TMSSQLRDBFX::SelectConstraintIsDisabled(std::string_view AName) {
  SetSelect({"/*TMSSQLRDBFX.SelectConstraintIsDisabled*/ SELECT OBJECTPROPERTY(object_id('" +
             QuoteLiteral(AName) + "'), 'CnstIsDisabled')"});
}

void TMSSQLRDBFX::SelectConstraintIsForReplication() {
  SetSelect({"/*TMSSQLRDBFX.ConstraintIsForReplication*/ SELECT OBJECTPROPERTY(object_id(:Name), "
             "'CnstIsNotRepl')"});
  CreateSQL();
}

void TMSSQLRDBFX::SelectConstraintIsForReplication(std::string_view AName) {
  SetSelect({"/*TMSSQLRDBFX.ConstraintIsForReplication*/ SELECT OBJECTPROPERTY(object_id('" +
             QuoteLiteral(AName) + "'), 'CnstIsNotRepl')"});
}

void TMSSQLRDBFX::SelectIndexColumnList() {
  SetSelect(
      {"/*TRDBFX.SelectIndexColumnList*/ SELECT sysobjects.name AS nameTable, syscolumns.name AS nameColumn,",
       "sysindexes.name, indexkey_property(Sysindexes.id,SysIndexes.Indid,SysIndexKeys.Keyno,'IsDescending') "
       "as "
       "Descending,",
       "sysindexes.OrigFillFactor AS fillFactorIndex,",
       "(CASE WHEN sysindexes.indid = 1 THEN 1 ELSE 0 END) AS clusteredIndex,",
       "ISNULL(IndexPROPERTY(sysindexes.id,sysindexes.name,'IsUnique'), 0) AS IsUnique,",
       "(OBJECTPROPERTY(object_id(sysindexes.name), 'IsConstraint')) AS IsConstraint,", "sysindexkeys.*",
       "FROM sysindexkeys  WITH (NOLOCK)",
       "INNER JOIN sysindexes  WITH (NOLOCK) ON sysindexkeys.id = sysindexes.id and sysindexkeys.indid = "
       "sysindexes.indid",
       "INNER JOIN sysobjects  WITH (NOLOCK) ON sysobjects.id = sysindexkeys.id",
       "INNER JOIN syscolumns  WITH (NOLOCK) ON sysobjects.id = syscolumns.id AND syscolumns.colid = "
       "sysindexkeys.colid"});
  SetWhere({"AND (sysobjects.parent_obj = 0)", "AND OBJECTPROPERTY(sysobjects.id,'IsUserTable') = 1",
            "AND NOT sysindexes.name LIKE '_WA%'", "AND NOT sysobjects.name LIKE 'dtproperties'",
            "AND NOT sysobjects.name LIKE 'sysdiagrams'",
            "AND INDEXPROPERTY(sysobjects.id, sysindexes.Name,'IsStatistics') = 0"});
  SetOrderBySQL(TTrustedSql("ORDER BY sysobjects.name, sysindexkeys.keyno"));
}

void TMSSQLRDBFX::SelectIndexColumnStatisticList() {
  SetSelect(
      {"/*TRDBFX.SelectStatisticIndexColumnList*/ SELECT sysobjects.name AS nameTable",
       ", syscolumns.name AS nameColumn, sysindexes.name", "FROM sysindexkeys  WITH (NOLOCK)",
       "INNER JOIN  sysindexes  WITH (NOLOCK) ON sysindexkeys.id = sysindexes.id and sysindexkeys.indid = "
       "sysindexes.indid",
       "INNER JOIN sysobjects  WITH (NOLOCK) ON sysobjects.id = sysindexkeys.id",
       "INNER JOIN syscolumns  WITH (NOLOCK) ON sysobjects.id = syscolumns.id AND syscolumns.colid = "
       "sysindexkeys.colid",
       "WHERE (sysobjects.parent_obj = 0)", "AND OBJECTPROPERTY(sysobjects.id,'IsUserTable') = 1",
       "AND NOT sysindexes.name LIKE '_WA%'",
       "AND INDEXPROPERTY(sysobjects.id, sysindexes.Name,'IsStatistics') > 0",
       "ORDER BY sysobjects.name, sysindexkeys.keyno"});
}

void TMSSQLRDBFX::SelectTriggers() {
  SetSelect({"SELECT DISTINCT sysobjects.name FROM sysobjects WHERE sysobjects.type in ('TR')"});
}

TMSSQLRDBFX* TMSSQLRDBFX::GetPrimaryKey(std::string_view ATableName, TDbState* AState) {
  std::lock_guard<std::mutex> Guard(GCacheLock);
  return Reopen(GCache.PrimaryKey, AState, &TMSSQLRDBFX::SelectPkey, "TableName", ATableName);
}

TMSSQLRDBFX* TMSSQLRDBFX::GetForeignKey(std::string_view ATableName, TDbState* AState) {
  std::lock_guard<std::mutex> Guard(GCacheLock);
  return Reopen(GCache.ForeignKey, AState, &TMSSQLRDBFX::SelectFkey, "TableName", ATableName);
}

TMSSQLRDBFX* TMSSQLRDBFX::GetDefaultConstraint(std::string_view ATableName, TDbState* AState) {
  std::lock_guard<std::mutex> Guard(GCacheLock);
  return Reopen(GCache.DefaultConstraint, AState, &TMSSQLRDBFX::SelectDefaultConstraint, "TableName",
                ATableName);
}

bool TMSSQLRDBFX::GetConstraintIsDisabled(std::string_view AName, TDbState* AState) {
  std::lock_guard<std::mutex> Guard(GCacheLock);
  return FirstInt(*Reopen(GCache.IsDisabled, AState, &TMSSQLRDBFX::SelectConstraintIsDisabled, "Name",
                          AName)) != 0;
}

bool TMSSQLRDBFX::GetConstraintIsForReplication(std::string_view AName, TDbState* AState) {
  std::lock_guard<std::mutex> Guard(GCacheLock);
  return FirstInt(*Reopen(GCache.IsForReplication, AState, &TMSSQLRDBFX::SelectConstraintIsForReplication,
                          "Name", AName)) == 0;
}

TMSSQLRDBFX* TMSSQLRDBFX::IndexStatistic(TDbState* AState) {
  std::lock_guard<std::mutex> Guard(GCacheLock);
  if (!GCache.Statistic) {
    auto Q = std::make_unique<TMSSQLRDBFX>(nullptr, AState);
    Q->SelectIndexColumnStatisticList();
    Q->GetClient().Open();
    GCache.Statistic = std::move(Q);
  }
  return GCache.Statistic.get();
}

std::string TMSSQLRDBFX::EnableAllTriggersSQL(bool Enabled) {
  // The table name is quoted by the server, so a name that needs delimiting still works.
  return Join({"DECLARE @string VARCHAR(8000)", "DECLARE @tableName NVARCHAR(500)", "DECLARE cur CURSOR FOR",
               "  SELECT name", "  FROM sysobjects",
               "  WHERE id IN (SELECT parent_obj FROM sysobjects WHERE xtype='tr')", "OPEN cur",
               "FETCH NEXT FROM cur INTO @tableName", "WHILE @@fetch_status = 0", "BEGIN",
               Enabled ? "  SET @string ='Alter table '+ QUOTENAME(@tableName) + ' Enable trigger all'"
                       : "  SET @string ='Alter table '+ QUOTENAME(@tableName) + ' Disable trigger all'",
               "  EXEC (@string)", "  FETCH NEXT FROM cur INTO @tableName", "END", "CLOSE cur",
               "DEALLOCATE cur"},
              "\r\n");
}

bool TMSSQLRDBFX::HandleTriggers(const TDialogEvent& ADialogEvent, TDbState* AState, bool Enabled) {
  return Protected(ADialogEvent, AState,
                   {"Exception by Executing HandleTriggers",
                    std::string(CN) + ".HandleTriggers",
                    "Enabled;Msg",
                    {Enabled ? "True" : "False"},
                    {}},
                   [&] { Run(AState, "HandleTriggers", EnableAllTriggersSQL(Enabled)); });
}

// --- Script files and scripts run once -------------------------------------------------------------------

bool TMSSQLRDBFX::ExecFileScript(const TDialogEvent& ADialogEvent, TDbState* AState, const TStrings& Script,
                                 std::string_view AFileName) {
  if (Script.Count() == 0) return false;
  std::vector<std::string> Lines = Script.ToVector();
  const std::string FileName(AFileName);
  bool Result = false;
  for (;;) {
    std::size_t Go = 0;
    while (Go < Lines.size() && UpperCase(Trim(Lines[Go])) != "GO") ++Go;
    const bool Found = Go < Lines.size();
    std::vector<std::string> Batch(Lines.begin(), Lines.begin() + static_cast<std::ptrdiff_t>(Go));
    if (Found) {
      Lines.erase(Lines.begin(), Lines.begin() + static_cast<std::ptrdiff_t>(Go) + 1);
    } else {
      if (Trim(Join(Batch, "\r\n")).empty()) break;
      Lines.clear();
    }
    const std::string Text = Join(Batch, "\r\n");
    const bool InSync = IsTransactionStateInSync(AState);
    Protect(ADialogEvent, AState,
            {"Exception by Executing File Script '" + FileName + "'",
             std::string(CN) + ".ExecFileScript Exception",
             "xdResult;FileName;EMsg;SQL",
             {"0", FileName, Text},
             {},
             2},
            [&] { AState->Execute(Text); });
    Result = true;
    if (!IsTransactionStateInSync(AState))
      throw Exception(
          Format("%s.ExecFileScript: SQL Server rolled back Webupate transaction (%d)!\rLastSQL: %s",
                 {CN, InSync ? 1 : 0, Text}));
    if (!Found) break;
  }
  return Result;
}

std::string TMSSQLRDBFX::MakeScriptTableSQL() {
  return Join({"if not exists (select * from sysobjects where id = object_id(N'[ScriptsOnce]')) ", "begin",
               "  CREATE TABLE [ScriptsOnce] (",
               "\t\t[FileName] [varchar] (50) COLLATE SQL_Latin1_General_CP1_CI_AS NOT NULL ,",
               "\t\t[Done] [datetime] NOT NULL", "\t) ON [PRIMARY]", "end"},
              "\r\n");
}

void TMSSQLRDBFX::MakeScriptList(TDbState* AState, TStrings& AStringList) {
  TBaseQuery Q(nullptr, AState);
  Q.SQL().Add("  Select *  from ScriptsOnce  WITH (NOLOCK)");
  try {
    Q.Open();
  } catch (const Exception&) {
    // Made outside the caller's transaction, so the table stays when the caller rolls back.
    TUnitOfWork Once(std::string(CN) + ".MakeScriptList (Once)", false, false);
    Once.State()->Execute(MakeScriptTableSQL());
    Once.Rollback();
    Q.Open();
  }
  AStringList.Clear();
  for (Q.First(); !Q.Eof(); Q.Next()) AStringList.Add(AnsiUpperCase(FieldText(Q, "FileName")));
}

void TMSSQLRDBFX::SaveScriptList(TDbState* AState, const TStrings& AStringList) {
  for (int I = 0; I < AStringList.Count(); ++I) {
    const std::string Line = AStringList.Get(I);
    if (Line.empty() || Line[0] != ':') continue;
    const std::string Name = Line.substr(1);
    AState->Execute(ScriptInsert(Name));
    Check(AState, "SaveScriptList", Name);
  }
}

void TMSSQLRDBFX::SaveScriptDoneOnce(TDbState* AState, std::string_view AFileName) {
  AState->Execute(ScriptInsert(AnsiUpperCase(AFileName)));
  Check(AState, "SaveScriptDoneOnce", AFileName);
}

// --- Server and session control --------------------------------------------------------------------------

void TMSSQLRDBFX::UpdateSingleMode(TDbState* AState, bool Value) {
  // The name sits in brackets inside a string literal: both escapes, brackets first.
  const std::string Db = QuoteLiteral(BracketName(AState->GetDatabaseName()));
  if (Value) {
    AState->Execute("EXEC ('ALTER DATABASE " + Db + " SET AUTO_UPDATE_STATISTICS OFF;')");
    AState->Execute("EXEC ('ALTER DATABASE " + Db + " SET SINGLE_USER WITH ROLLBACK IMMEDIATE;')");
  } else {
    AState->Execute("EXEC ('ALTER DATABASE " + Db + " SET MULTI_USER')");
    AState->Execute("EXEC ('ALTER DATABASE " + Db + " SET AUTO_UPDATE_STATISTICS ON;')");
  }
}

void TMSSQLRDBFX::SelectMode() {
  SetSelect({"/*TMSSQLRDBFX.SelectMode*/DECLARE @InSingleUserMode BIT, @DbName VARCHAR(100)",
             "SELECT @DbName = DB_NAME()", "IF (DATABASEPROPERTYEX(@DbName,'UserAccess') = 'SINGLE_USER')",
             "\xC2\xA0 SET @InSingleUserMode = 1", "ELSE", "  SET @InSingleUserMode = 0",
             "SELECT @InSingleUserMode"});
}

bool TMSSQLRDBFX::GetSingleMode(TDbState* AState) {
  try {
    TMSSQLRDBFX Q(nullptr, AState);
    Q.SelectMode();
    Q.Open();
    if (Q.IsEmpty()) return false;
    return FirstInt(Q) != 0;
  } catch (const std::exception&) {
    // Not knowing is read as single-user: the safe side for the callers that then refuse to work.
    return true;
  }
}

void TMSSQLRDBFX::DisconnectDbAllSessions(TDbState* AState, std::string_view ADatabaseName, int SkipSpid) {
  TDbProcess P(nullptr, AState);
  const std::string Origin = std::string(P.ClassName()) + ".DisconnectDbAllSessions";
  try {
    P.SelectAllConnections(ADatabaseName);
    P.Open();
    for (P.First(); !P.Eof(); P.Next()) {
      const int Spid = P.FieldByName("spid").AsInteger();
      if (Spid == SkipSpid) continue;
      LogValues(TLogEntryType::letInfo, Origin + " Killing", "spid", {std::to_string(Spid)});
      AState->Execute("Kill " + std::to_string(Spid));
      LogValues(TLogEntryType::letInfo, Origin + " Killed", "spid", {std::to_string(Spid)});
    }
  } catch (const Exception& E) {
    LogValues(TLogEntryType::letError, Origin + " Exception", "Msg", {E.Message()});
  }
}

std::string TMSSQLRDBFX::UpdateCompatibilityModeSQL(std::string_view ADatabaseName) {
  const std::string SetDb = "SET @DbName = '" + QuoteLiteral(BracketName(ADatabaseName)) + "'";
  return Join(
      {"/*TMSSQLRDBFX.UpdateCompatibilityMode*/DECLARE @s VARCHAR(250), @DbName VARCHAR(50), @Major INT, "
       "@CbLevelCur INT, @CbLevelNew INT",
       SetDb,
       "SELECT @s = CONVERT(VARCHAR, SERVERPROPERTY('ProductVersion'))",
       "SELECT @Major = CAST(SUBSTRING(@s, 0, CHARINDEX('.', @s)) AS INT)",
       "IF @Major <= 8 --MSSQL2000",
       "SET @CbLevelNew = 80",
       "ELSE IF @Major = 9 --MSSQL2005",
       "SET @CbLevelNew = 90",
       "ELSE IF @Major = 10 --MSSQL2008 and newer",
       "SET @CbLevelNew = 100",
       "ELSE IF @Major = 11 --MSSQL2008 and newer",
       "SET @CbLevelNew = 110",
       "ELSE IF @Major = 12 --MSSQL2008 and newer",
       "SET @CbLevelNew = 120",
       "ELSE --MSSQL2012 and newer",
       "SET @CbLevelNew = 130",
       "SELECT @CbLevelCur = compatibility_level",
       "FROM master.sys.databases WITH (NOLOCK)",
       "WHERE name = SUBSTRING(@DbName, 2, LEN(@DbName) - 2)",
       "--PRINT @DbName",
       "--PRINT @CbLevelCur",
       "--PRINT @CbLevelNew",
       "IF @CbLevelCur < @CbLevelNew",
       "BEGIN",
       "SET @s = 'ALTER DATABASE '+@DbName+' SET COMPATIBILITY_LEVEL = '+CONVERT(VARCHAR, @CbLevelNew)",
       "EXEC(@s)",
       "--  PRINT @s",
       "END"},
      "\r");
}

void TMSSQLRDBFX::UpdateCompatibilityMode(TDbState* AState) {
  AState->Execute(UpdateCompatibilityModeSQL(AState->GetDatabaseName()));
}

void TMSSQLRDBFX::UpdateSetOptions(TDbState* AState) {
  AState->Execute("SET ANSI_NULLS ON SET ANSI_PADDING ON SET ANSI_WARNINGS ON SET ARITHABORT ON SET "
                  "CONCAT_NULL_YIELDS_NULL ON SET QUOTED_IDENTIFIER ON SET NUMERIC_ROUNDABORT OFF");
}

void TMSSQLRDBFX::SelectContainment(std::string_view /*ADbName: the batch asks for the current database*/) {
  SetSelect(
      {"/*TMSSQLRDBFX.SelectContainment*/ DECLARE @ver VARCHAR(100), @AContainment BIT, @DbName VARCHAR(100)",
       "SELECT @ver = CAST(SERVERPROPERTY('productversion') AS VARCHAR(100))",
       "IF CAST(SUBSTRING(@ver, 0, CHARINDEX('.', @ver)) AS INT) >= 13 -- SQL Server 2016 or newer", "BEGIN",
       "\xC2\xA0 SELECT @DbName = DB_NAME()",
       "\xC2\xA0 SELECT @AContainment = CAST(CAST(DATABASEPROPERTYEX(@DbName, 'containment') AS INT) AS BIT)",
       "END", "ELSE", "\xC2\xA0 SET @AContainment = 1", "SELECT @AContainment"});
}

bool TMSSQLRDBFX::GetContainment(TDbState* AState) {
  if (GetMSSQLVersionNew(TXState::GetDefaultState()).V1 < 13) return true;
  TMSSQLRDBFX Q(nullptr, AState);
  Q.SelectContainment(AState->GetDatabaseName());
  Q.Open();
  if (Q.IsEmpty()) return false;
  return FirstInt(Q) != 0;
}

namespace {

// The sp_help_job row of the job, or -1; ALog names the caller in the log.
int FindJob(std::string_view AJobID, TDbState* AState, const std::string& ALog) {
  const std::string Wanted = "{" + std::string(AJobID) + "}";
  LogValues(TLogEntryType::letInfo, ALog, "Msg", {"Searching for SQL jobid: " + Wanted});
  TExtStoredProc P(nullptr, "msdb.dbo.sp_help_job", AState, false);
  P.ExecProc();
  const sql::TResultSet& R = P.ResultSet();
  const int IdCol = R.FieldIndex("job_id");
  if (IdCol < 0) return -1;
  for (std::size_t I = 0; I < R.Rows.size(); ++I) {
    const Variant& V = R.Rows[I][static_cast<std::size_t>(IdCol)];
    const std::string Id = BracedId(VarIsNull(V) ? std::string() : V.AsString());
    LogValues(TLogEntryType::letInfo, ALog, "Msg", {"Compare with SQL jobid: " + Id});
    // Drivers differ in the letter case of a GUID's text.
    if (SameText(Id, Wanted)) {
      LogValues(TLogEntryType::letInfo, ALog, "Msg", {"Match Found SQL jobid: " + Id + " matches " + Wanted});
      return static_cast<int>(I);
    }
  }
  LogValues(TLogEntryType::letInfo, ALog, "Msg", {"NO MATCH found for SQL jobid: " + Wanted});
  return -1;
}

} // namespace

bool TMSSQLRDBFX::IsSQLJobExisting(std::string_view ASQLJobID, TDbState* AState) {
  return FindJob(ASQLJobID, AState, std::string(CN) + ".IsSQLJobExisting") >= 0;
}

bool TMSSQLRDBFX::IsSQLJobRunning(std::string_view AJobID, TDbState* AState) {
  try {
    TExtStoredProc P(nullptr, "msdb.dbo.sp_help_job", AState, false);
    P.ExecProc();
    const sql::TResultSet& R = P.ResultSet();
    const int IdCol = R.FieldIndex("job_id");
    const int StatusCol = R.FieldIndex("current_execution_status");
    if (IdCol < 0 || StatusCol < 0) return false;
    const std::string Wanted = "{" + std::string(AJobID) + "}";
    for (const std::vector<Variant>& Row : R.Rows) {
      const Variant& Id = Row[static_cast<std::size_t>(IdCol)];
      if (!SameText(BracedId(VarIsNull(Id) ? std::string() : Id.AsString()), Wanted)) continue;
      const Variant& Status = Row[static_cast<std::size_t>(StatusCol)];
      return (VarIsNull(Status) ? 0 : Status.AsInteger()) != 4;
    }
    return false;
  } catch (const Exception& E) {
    LogValues(TLogEntryType::letError, std::string(CN) + ".IsSQLJobRunning", "Msg", {E.Message()});
    return false;
  }
}

void TMSSQLRDBFX::SelectVersion() {
  SetSelect({"SELECT @@version"});
}

void TMSSQLRDBFX::SelectVersionNew() {
  SetSelect({"SELECT CAST(SERVERPROPERTY('productversion') AS VARCHAR(100))"});
}

std::string TMSSQLRDBFX::GetMSSQLVersion(TDbState* AState) {
  TMSSQLRDBFX Q(nullptr, AState);
  Q.SelectVersion();
  Q.Open();
  if (Q.IsEmpty()) return {};
  const std::string Text = VarIsNull(Q.Fields(0)) ? std::string() : Q.Fields(0).AsString();
  const int At = Pos("SQL Server ", Text);
  if (At == 0) return Text;
  return Copy(Text, At + 11, 7);
}

TVersionNumber TMSSQLRDBFX::GetMSSQLVersionNew(TDbState* AState) {
  TVersionNumber R;
  TMSSQLRDBFX Q(nullptr, AState);
  Q.SelectVersionNew();
  Q.Open();
  if (Q.IsEmpty()) return R;
  R.Comments = VarIsNull(Q.Fields(0)) ? std::string() : Q.Fields(0).AsString();
  std::uint16_t* Parts[] = {&R.V1, &R.V2, &R.V3, &R.V4};
  std::size_t Start = 0;
  for (std::uint16_t* Part : Parts) {
    if (Start > R.Comments.size()) break;
    std::size_t End = R.Comments.find('.', Start);
    if (End == std::string::npos) End = R.Comments.size();
    const int N = StrToIntDef(R.Comments.substr(Start, End - Start), 0);
    *Part = static_cast<std::uint16_t>(N < 0 ? 0 : (N > 65535 ? 65535 : N));
    Start = End + 1;
  }
  return R;
}

void TMSSQLRDBFX::SelectObjects(TDbObjectTypeSet ADbObjectTypeSet) {
  static constexpr std::pair<TDbObjectType, std::string_view> Codes[] = {
      {TDbObjectType::otFunction, "FN"}, {TDbObjectType::otFunction, "TF"}, {TDbObjectType::otFunction, "IF"},
      {TDbObjectType::otView, "V"},      {TDbObjectType::otProcedure, "P"}, {TDbObjectType::otTrigger, "TR"}};
  std::string Condition;
  for (const auto& [Type, Code] : Codes) {
    if (!ADbObjectTypeSet.Contains(Type)) continue;
    if (!Condition.empty()) Condition += " OR ";
    Condition += "SO.XType = '" + std::string(Code) + "'";
  }
  SetSelect({"SELECT (CASE WHEN SO.XTYPE = 'V' THEN 2  WHEN SO.XTYPE = 'FN' OR SO.XTYPE = 'TF' THEN 1  WHEN "
             "SO.XType "
             "= 'P' THEN 3  ELSE 4 END) AS MyXType, SO.XType, SO.Name FROM dbo.SysObjects SO WITH (NOLOCK) "
             "INNER JOIN "
             "dbo.SysUsers SU WITH (NOLOCK) on SO.uid = SU.uid and SU.name = 'dbo' WHERE SO.status>=0 and (" +
             Condition + ")  ORDER BY MyXType, SO.Name"});
}

void TMSSQLRDBFX::SelectObjectText() {
  SetSelect({"EXEC sp_helptext :Name"});
  CreateSQL();
}

void TMSSQLRDBFX::SelectTableList() {
  SetSelect({"/*TMSSQLRDBFX.SelectTableList*/ SELECT Sysobjects.name as Name,user_name(sysobjects.uid) as "
             "Tableowner FROM SysObjects WITH (NOLOCK)"});
  SetWhere({"AND OBJECTPROPERTY(sysobjects.id,'IsUserTable') = 1 and not Sysobjects.name LIKE 'dtproperties'",
            "  AND NOT Sysobjects.name LIKE 'zzz%' AND NOT Sysobjects.name = 'sysdiagrams'"});
  SetOrderBySQL(TTrustedSql("ORDER BY Name"));
}

void TMSSQLRDBFX::SelectTableColumnList() {
  const bool OldServer = GetMSSQLVersionNew(State()).V1 < 9;
  SetSelect(
      {std::string("/*") + ClassName() + ".SelectTableColumnList*/SELECT SO.name AS nameTable",
       ", SO.ID AS idTable, user_name(SO.uid) as ownerTable",
       ", ST.name AS Type, SC.colid AS Id, SC.name As Name",
       ", SC.length, ST.length AS lengthDefault, SC.isnullable AS AllowNull",
       // Decimals are rebuilt from precision and scale, not from their byte length.
       ", SC.xprec AS Precision, SC.xscale AS Scale", ", SC.IsComputed",
       ", COLUMNPROPERTY(SC.ID, SC.name,'IsIdentity') AS IsIdentity", ", SCM.text AS Text",
       ", XP.Value AS Description", "FROM syscolumns SC  WITH (NOLOCK)",
       "  INNER JOIN systypes ST  WITH (NOLOCK) ON SC.xtype = ST.xtype AND ST.Name <> 'sysname'",
       "  INNER JOIN sysobjects SO  WITH (NOLOCK) ON SC.id = SO.id",
       "  LEFT JOIN SysComments SCM  WITH (NOLOCK) ON SO.id = SCM.id AND SC.colid = SCM.number",
       OldServer
           ? "  LEFT JOIN sysProperties XP  WITH (NOLOCK) on XP.id = SC.id and XP.smallId = SC.colorder AND "
             "XP.Name = 'MS_Description'"
           : "  LEFT JOIN sys.extended_properties XP  WITH (NOLOCK) ON XP.major_id = SO.id and "
             "XP.minor_id = SC.colid AND XP.Name = 'MS_Description'"});
  SetWhere({"AND (SO.parent_obj = 0)", "AND OBJECTPROPERTY(SO.id,'IsUserTable') = 1",
            "AND NOT SO.name LIKE 'dtproperties'", "AND NOT SO.name LIKE 'sysdiagrams'"});
  SetOrderBySQL(TTrustedSql("ORDER BY nameTable"));
}

const TUnit RDBFXUnit{"RDBFX", &TMSSQLRDBFX::ResetUnitState, &TMSSQLRDBFX::ResetUnitState};

} // namespace kalvero
