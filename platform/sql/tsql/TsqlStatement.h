// A statement as the translation gives it to the driver (the SQL it runs, or the action it stands for), and
// what the translation is told of the connection it writes for.
#pragma once

#include "platform/rtl/Variant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvero::sql {

// Where a connection keeps the statement it prepared from an expression's Sql, left in the expression by
// that connection so that running it again needs no lookup by text: valid while Owner is the number the
// connection's cache of statements has (a new one whenever the cache loses a statement), which no other
// connection's cache ever has. Copies of the expression copy it with the text it was made from; an
// expression's Sql does not change once it ran. The runner keeps there what kind of statement the Sql is
// (Kind: 0 until it knows), and where the table an INSERT writes to stands in the Sql once one has written a
// row (read from the text alone; in place, as the hint is copied with every statement a script repeats), as
// that is all it reads of the text when the statement runs again; a connection that prepares the Sql anew
// fills in the hint anew, and the runner reads them again.
struct TsqlNativeHint {
  std::uint64_t Owner = 0;
  void* Statement = nullptr;
  std::uint8_t Kind = 0;
  bool TargetKnown = false;
  std::uint16_t TargetLength = 0;
  std::uint32_t TargetAt = 0; // TsqlInsertTarget of the Sql is its TargetLength bytes from here, once known
};

// A piece of SQL with the names bound to ?1..?n: ":name" for a client parameter, "@name" for a batch
// variable, both in lower case (the server matches them without regard to case), or "#n" for Literals[n]. The
// literals of plain INSERT, UPDATE and DELETE statements are bound as values, so that a script of many
// statements that differ only in their values is prepared once.
struct TsqlExpr {
  std::string Sql;
  std::vector<std::string> Binds;
  // Padded in place where Pads says, by the connection that runs it (padding a padded text changes nothing).
  mutable std::vector<Variant> Literals;
  // Text literals (their places in Literals) stored into char(n) or nchar(n) columns, and n: each is padded
  // with blanks to n once it is read, where SQLite would pad it row by row (the translation holds for texts
  // of n or fewer).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Pads;
  mutable TsqlNativeHint Native; // filled in by the connection that runs it (see TsqlNativeHint)
  // A query's result columns the server types as text, 't' each (' ' for another or unknown type), up to the
  // last such; empty for none. A driver reads their values as texts, never as the dates they may look like.
  std::string TextColumns;
};

enum class TsqlAction : std::uint8_t {
  Sql,                 // run Sql
  Nothing,             // a session option with no meaning on SQLite
  LockTimeout,         // SET LOCK_TIMEOUT Number
  BeginTran,           // BEGIN TRANSACTION
  Commit,              // COMMIT TRANSACTION
  Rollback,            // ROLLBACK TRANSACTION
  Savepoint,           // SAVE TRANSACTION Name
  RollbackToSavepoint, // ROLLBACK TRANSACTION Name
  Declare,             // DECLARE @a ..., @b ... (Vars: name and optional initial value)
  SetVariable,         // SET @Name = Expr
  ExecProc,            // EXEC Name arg, ... (Vars: the arguments; Name of the output variable in Var)
  Truncate,            // TRUNCATE TABLE Name: run Sql (it deletes the rows), then the identity starts again
  // SELECT ... INTO #name: run Name (it makes the connection's temporary table with the select list's types),
  // then Sql (it fills it). An empty Name: the types were not known when the batch was read (a schema change
  // before it had not run), and the statement is refused should it run so.
  SelectInto,
  // ALTER TABLE Name DROP COLUMN ...: the columns of Vars (each Var a column's name, Direct where IF EXISTS
  // was written) dropped in turn, each with the server's errors for a column that is not there or that
  // others depend on.
  DropColumns,
  // ALTER TABLE Name ADD of a nullable column with a default, without WITH VALUES: run Sql (which adds it),
  // then the column (Vars[0].Var) is set NULL in the rows there were, as the server leaves them.
  AddNullColumn,
  // ALTER TABLE Name ADD of a NOT NULL column without a default: the server's 4901 where the table has a row,
  // else run Sql (which adds it).
  AddNotNullColumn
};

struct TsqlVar {
  std::string Var; // "@name" in lower case; for a procedure argument, the OUTPUT variable or empty
  TsqlExpr Value;  // empty Sql: no value (a declared variable starts as NULL)
  // A DECLARE's literal that the variable's type holds as it stands: its value is Value.Literals[0], assigned
  // without running a statement.
  bool Direct = false;
};

struct TsqlStatement {
  TsqlAction Action = TsqlAction::Sql;
  TsqlExpr Expr;
  std::int64_t Number = 0;
  std::string Name;
  std::vector<TsqlVar> Vars;
  std::string_view Text; // the statement as written (a view into the translated batch), for error reports
};

// What the SQLite connection offers. A connection without the functions and collations of the native
// driver (the SQLite ODBC driver) gets SQLite's own operators and comparisons.
struct TsqlTarget {
  bool ServerFunctions = true;
  // The declared type of a column given as "table|column" (see FnColumnValue), empty when unknown. With it,
  // a text literal stored into or compared with a column that is known not to hold dates, or a datetime
  // column's literal already in the stored form that the column keeps, is bound as it stands instead of
  // going through FnColumnValue, which would give it back unchanged row by row.
  std::function<std::string(std::string_view AColumn)> ColumnType = {};
  // The kinds of the values bound to the client's parameters, each as its TsqlParamKind letter, the length of
  // the name in decimal digits, ':' and the name (as the client gave it, without the colon):
  // "i6:Numbert4:Name". The length keeps a name's characters (a comma, a digit) from reading as another
  // entry. A parameter is typed by its kind (names match without regard to case); one not listed is not
  // typed. The translation holds for these kinds only.
  std::string_view ParamKinds = {};
  // Whether a native statement compiles on the connection (prepared and dropped, never run). A scalar
  // subquery nested deeply in others is written once before the query of the outermost subquery around it,
  // as a common table expression, when it compiles alone: then it reads no column of the queries around it.
  // SQLite's parser takes about 18 levels of nested SELECTs, the server 32 levels of subqueries.
  std::function<bool(std::string_view ANativeSql)> Compiles = {};
  // The value of a constant native expression, run on the connection, as an SQLite literal (quote()'s text);
  // the expression's error is raised as a statement's (EDatabaseError). Empty where the driver cannot tell.
  std::function<std::string(std::string_view ANativeExpr)> ConstantValue = {};
};

} // namespace kalvero::sql
