#include "platform/sql/sqlite/ProductDatabase.h"

#include "platform/rtl/StrUtils.h"
#include "platform/sql/tsql/TsqlDates.h"
#include "platform/sql/tsql/TsqlTypes.h"

#include <filesystem>

namespace kalvero::sql {

namespace {

std::string Quote(const std::string& AName) {
  std::string R = "\"";
  for (char C : AName) {
    R += C;
    if (C == '"') R += '"';
  }
  return R + '"';
}

// A type's name as the tables declare it.
std::string Name(TsqlTypeId AId) {
  std::string R(TsqlTypeRow(AId).Name);
  for (char& C : R) C = static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
  return R;
}

std::string Text(TsqlTypeId AType, int ASize) {
  return Name(AType) + (ASize > 0 ? "(" + std::to_string(ASize) + ")" : std::string()) + " COLLATE NOCASE";
}

// The server type each field type is stored as; the SQLite driver reads values back by these names.
std::string ColumnType(const TProductTable& ATable, const TProductColumn& C) {
  switch (C.DataType) {
  case TFieldType::ftString:
  case TFieldType::ftFixedChar:
  case TFieldType::ftWideString:
  case TFieldType::ftFixedWideChar:
    return Text(TsqlTypeId::VarChar, C.Size);
  case TFieldType::ftGuid:
    return Text(TsqlTypeId::VarChar, 38);
  case TFieldType::ftMemo:
  case TFieldType::ftWideMemo:
  case TFieldType::ftFmtMemo:
    return Text(TsqlTypeId::Text, 0);
  case TFieldType::ftShortint:
  case TFieldType::ftByte:
  case TFieldType::ftSmallint:
    return Name(TsqlTypeId::SmallInt);
  case TFieldType::ftWord:
  case TFieldType::ftInteger:
  case TFieldType::ftLongWord:
    return Name(TsqlTypeId::Int);
  case TFieldType::ftLargeint:
    return Name(TsqlTypeId::BigInt);
  case TFieldType::ftBoolean:
    return Name(TsqlTypeId::Bit);
  case TFieldType::ftFloat:
  case TFieldType::ftExtended:
    return Name(TsqlTypeId::Float);
  case TFieldType::ftCurrency:
    return Name(TsqlTypeId::Money);
  case TFieldType::ftBCD:
  case TFieldType::ftFMTBcd:
    return Name(TsqlTypeId::Decimal);
  case TFieldType::ftDate:
    return Name(TsqlTypeId::Date);
  case TFieldType::ftTime:
    return Name(TsqlTypeId::Time);
  case TFieldType::ftDateTime:
  case TFieldType::ftTimeStamp:
    return Name(TsqlTypeId::DateTime);
  case TFieldType::ftBytes:
  case TFieldType::ftVarBytes:
  case TFieldType::ftBlob:
  case TFieldType::ftGraphic:
  case TFieldType::ftTypedBinary:
    return Name(TsqlTypeId::Image);
  case TFieldType::ftAutoInc:
    return "INTEGER PRIMARY KEY AUTOINCREMENT";
  default:
    throw EDatabaseError("Column " + ATable.Name + "." + C.Name + " has a type (" +
                             std::to_string(static_cast<int>(C.DataType)) + ") that cannot be stored",
                         0, "HY000", "SQLite");
  }
}

} // namespace

std::string ProductTableSql(const TProductTable& ATable) {
  std::string Sql = "CREATE TABLE " + Quote(ATable.Name) + " (";
  std::vector<std::string> Keys;
  const TProductColumn* Identity = nullptr;
  bool First = true;
  for (const TProductColumn& C : ATable.Columns) {
    if (C.DataType == TFieldType::ftUnknown) continue;
    if (C.DataType == TFieldType::ftAutoInc) {
      if (Identity)
        throw EDatabaseError("Table " + ATable.Name + " has two identity columns", 0, "HY000", "SQLite");
      Identity = &C;
    }
    Sql += (First ? "" : ", ") + Quote(C.Name) + " " + ColumnType(ATable, C);
    if (C.Size > 0 && ColumnType(ATable, C).find("COLLATE") != std::string::npos)
      // The server refuses text longer than its column (8152); length() is SQLite's own, so outside tools
      // can still write the table.
      Sql += TsqlLengthCheck(C.Name, C.Size);
    if (C.DataType == TFieldType::ftCurrency) Sql += TsqlMoneyCheck(C.Name);
    if (C.Key && C.DataType != TFieldType::ftAutoInc) Sql += " NOT NULL";
    if (C.Key) Keys.push_back(Quote(C.Name));
    First = false;
  }
  if (First) throw EDatabaseError("Table " + ATable.Name + " has no columns", 0, "HY000", "SQLite");
  const bool KeyIsIdentity = Identity && Keys.size() == 1 && Keys[0] == Quote(Identity->Name);
  if (!Keys.empty() && !KeyIsIdentity) {
    // With an identity column the row id is that column; the declared key stays unique.
    Sql += Identity ? ", UNIQUE (" : ", PRIMARY KEY (";
    for (std::size_t I = 0; I < Keys.size(); ++I) Sql += (I ? ", " : "") + Keys[I];
    Sql += ")";
  }
  return Sql + ")";
}

void CreateProductDatabase(const std::string& APath, const std::vector<TProductTable>& ATables) {
  SqliteConnection::CreateDatabase(APath);
  try {
    SqliteConnection C;
    C.SetParam("Database", APath);
    C.Open();
    C.BeginTransaction();
    for (const TProductTable& T : ATables) C.ExecuteNative(ProductTableSql(T));
    C.Commit();
  } catch (...) {
    // Half a product database is worse than none.
    std::error_code Ec;
    std::filesystem::remove(APath, Ec);
    std::filesystem::remove(APath + "-wal", Ec);
    std::filesystem::remove(APath + "-shm", Ec);
    throw;
  }
}

std::optional<std::int64_t> AddProductRow(SqliteConnection& AConnection, const std::string& ATable,
                                          const TParamList& AValues) {
  std::string Names, Marks;
  std::vector<Variant> Values;
  std::vector<std::vector<Variant>> Columns; // name and declared type, read once a number may be a date
  for (const TParam& P : AValues.Items()) {
    Names += (Values.empty() ? "" : ", ") + Quote(P.Name);
    Marks += (Values.empty() ? "?" : ", ?") + std::to_string(Values.size() + 1);
    Values.push_back(P.Value);
    if (P.Value.Kind() != TVarKind::Double) continue;
    // A TDateTime is a number: bound as one, a date column would keep a number that no date reads as.
    if (Columns.empty())
      Columns = AConnection.ExecuteNative("SELECT name, type FROM pragma_table_info(?1)", {Variant(ATable)})
                    .Result.Rows;
    for (const auto& C : Columns)
      if (SameText(C[0].AsString(), P.Name) && IsDateTypeName(C[1].AsString()))
        Values.back() = Variant::FromDateTime(P.Value.Get<double>());
  }
  const std::string Sql = Values.empty()
                              ? "INSERT INTO " + Quote(ATable) + " DEFAULT VALUES"
                              : "INSERT INTO " + Quote(ATable) + " (" + Names + ") VALUES (" + Marks + ")";
  AConnection.ExecuteNative(Sql, Values);
  return AConnection.LastIdentity();
}

} // namespace kalvero::sql
