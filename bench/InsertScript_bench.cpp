// Scripts of 100,000 statements separated by CR LF, run in one call through the SQL layer, against the same
// statements through the raw sqlite3 API with one prepared statement per shape (bind, step, reset), on the
// product's ErrorLog table (identity, date, text and number columns). Each way runs inside a transaction that
// is rolled back, so every round starts equal; the two run back to back in each round, in alternating order,
// and the median of the rounds' ratios is the figure (a shared machine moves single runs by 10-20%). Also
// checks that both left the same rows. Each case runs in a process of its own, on connections of its own.
//
// The scripts: one INSERT shape; INSERT and UPDATE alternating; INSERT, UPDATE and DELETE alternating; one
// INSERT shape whose literals change kind ('3', 3.0, 3, NULL, -3, N'...' in a cycle of six statements); the
// one shape inside the script's own BEGIN TRANSACTION ... COMMIT; the one shape with an e-mail address in its
// text (an '@' that names no variable); INSERTs alternating with UPDATEs of 500, 600, 1,500 or 3,000 shapes
// in turn, more than a cache that empties itself when full could hold (the raw side prepares each shape on
// first use and keeps it, as the layer may); INSERTs of a table of 100 columns in 450, 600 or 1,500 shapes in
// turn, more prepared statements than 8 MB hold; INSERTs alternating with UPDATEs each of a shape of its own
// (the raw side prepares, steps and finalizes each); a variable in every statement; one INSERT of 1,000
// VALUES rows, the most the server takes, of a shape not met before in each round (the raw side prepares its
// text, literals and all); a script of INSERTs of 1,000 VALUES rows (the raw side binds and steps one
// prepared 1,000-row INSERT); and INSERTs into char(12) columns against the same script into varchar(12)
// columns, both through the layer (each text padded once as it is read: padding it row by row cost 1.36x).
//
// Then the memory a script costs beyond its text, as its length grows tenfold: the peak resident memory
// while it runs, above where it was when it started, for the '@' script, for one that names a variable and
// for queries of 100 columns each of its own shape (200 of them, and 2,000: more than the caches keep).
//
// Usage: InsertScript_bench [rounds [case name]] (fewer rounds, or one case, for a profiler). Targets
// (Release build): the layer takes at most 1.3 times the prepared statements' time for one shape, at most 1.7
// times for the INSERTs of 100 columns in many shapes, at most 1.5 times for the others; INSERTs into
// char(12) columns take at most 1.05 times the same into varchar(12) columns; the memory does not grow with
// the script's length.
#include "bench/RawSqlite.h"
#include "business/database/ProductTables.h"
#include "platform/sql/sqlite/SqliteConnection.h"
#include "tests/support/StatementShapes.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kalvero;
using namespace kalvero::sql;

constexpr int Statements = 100000;
constexpr int DefaultRounds = 11;
constexpr const char* Date = "2024-06-01 10:00:00.000";

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long Faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

std::string Note(int AIndex) {
  return "Note " + std::to_string(AIndex);
}
std::string Mail(int AIndex) {
  return "guest" + std::to_string(AIndex) + "@example.com";
}

// The process's peak resident memory from here on starts at its present size (Linux's clear_refs).
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}
// VmHWM and VmRSS of /proc/self/status, in kB.
long StatusKb(const char* AField) {
  std::ifstream In("/proc/self/status");
  std::string Line;
  const std::string Prefix = std::string(AField) + ":";
  while (std::getline(In, Line))
    if (Line.rfind(Prefix, 0) == 0) return std::atol(Line.c_str() + Prefix.size());
  return 0;
}

// What the rows hold, for the comparison of the two ways.
// The columns of the wide table (besides its key), whose INSERTs are the largest statements a script holds.
constexpr int WideColumns = 100;

std::string Digest(sqlite3* ADb) {
  sqlite3_stmt* St = nullptr;
  sqlite3_prepare_v2(ADb,
                     "SELECT count(*), sum(length(Note)), sum(State), min(Date), max(Date), "
                     "max(ErrorLogNumber) - min(ErrorLogNumber), sum(ErrorLogNumber * State) FROM ErrorLog",
                     -1, &St, nullptr);
  std::string R;
  if (sqlite3_step(St) == SQLITE_ROW)
    for (int I = 0; I < sqlite3_column_count(St); ++I) {
      const unsigned char* T = sqlite3_column_text(St, I);
      R += T ? reinterpret_cast<const char*>(T) : "NULL";
      R += '|';
    }
  sqlite3_finalize(St);
  // The wide table's rows: every column's values, each weighed by its place.
  std::string Sum = "SELECT count(*)";
  for (int C = 1; C <= WideColumns; ++C)
    Sum += " + " + std::to_string(C) + " * total(C" + std::to_string(C) + ")";
  sqlite3_prepare_v2(ADb, (Sum + " FROM Wide").c_str(), -1, &St, nullptr);
  if (sqlite3_step(St) == SQLITE_ROW) R += std::to_string(sqlite3_column_double(St, 0));
  sqlite3_finalize(St);
  return R;
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

// The raw side's prepared statements, one per shape.
struct Prepared {
  int Round = 0; // the round being run (from 0)
  sqlite3* Db = nullptr;
  sqlite3_stmt* Insert = nullptr;
  sqlite3_stmt* Update = nullptr;
  sqlite3_stmt* Delete = nullptr;

  void Step(sqlite3_stmt* ASt) const {
    if (sqlite3_step(ASt) != SQLITE_DONE) std::fprintf(stderr, "statement failed: %s\n", sqlite3_errmsg(Db));
    sqlite3_reset(ASt);
  }
  void Insert3(const std::string& ANote, std::optional<int> AState) const {
    sqlite3_bind_text(Insert, 1, Date, -1, SQLITE_STATIC);
    sqlite3_bind_text(Insert, 2, ANote.data(), static_cast<int>(ANote.size()), SQLITE_STATIC);
    if (AState)
      sqlite3_bind_int(Insert, 3, *AState);
    else
      sqlite3_bind_null(Insert, 3);
    Step(Insert);
  }
  void Update2(int AState, int ARow) const {
    sqlite3_bind_int(Update, 1, AState);
    sqlite3_bind_int(Update, 2, ARow);
    Step(Update);
  }
  void Delete2(int ARow, int AState) const {
    sqlite3_bind_int(Delete, 1, ARow);
    sqlite3_bind_int(Delete, 2, AState);
    Step(Delete);
  }
};

std::string InsertText(int AIndex) {
  return "INSERT INTO dbo.ErrorLog (Date, Note, State) VALUES ('" + std::string(Date) + "', '" +
         Note(AIndex) + "', " + std::to_string(AIndex % 7) + ")\r\n";
}

// The literals' kinds in a cycle of six statements: the state as a text, a decimal number, a whole number,
// NULL and a negative number, and the note as Unicode text.
std::string MixedInsertText(int AIndex) {
  const std::string State = std::to_string(AIndex % 7);
  const int Kind = AIndex % 6;
  return "INSERT INTO dbo.ErrorLog (Date, Note, State) VALUES ('" + std::string(Date) + "', " +
         (Kind == 5 ? "N'" : "'") + Note(AIndex) + "', " +
         (Kind == 0   ? "'" + State + "'"
          : Kind == 1 ? State + ".0"
          : Kind == 3 ? std::string("NULL")
          : Kind == 4 ? "-" + State
                      : State) +
         ")\r\n";
}
std::optional<int> MixedState(int AIndex) {
  const int Kind = AIndex % 6;
  if (Kind == 3) return std::nullopt;
  return Kind == 4 ? -(AIndex % 7) : AIndex % 7;
}

std::string MailInsertText(int AIndex) {
  return "INSERT INTO dbo.ErrorLog (Date, Note, State) VALUES ('" + std::string(Date) + "', '" +
         Mail(AIndex) + "', " + std::to_string(AIndex % 7) + ")\r\n";
}

// A script that names a variable, in every statement.
std::string VariableScript(int AStatements) {
  std::string S = "DECLARE @State int\r\nSET @State = 3\r\n";
  for (int I = 1; I <= AStatements; ++I)
    S += "INSERT INTO dbo.ErrorLog (Date, Note, State) VALUES ('" + std::string(Date) + "', '" + Note(I) +
         "', @State)\r\n";
  return S;
}

// UPDATE shapes that differ in conditions that hold for every row: three for up to 729 shapes, more beyond.
int ShapePlaces(int AShapes) {
  int Places = 3;
  for (long Room = 729; Room < AShapes; Room *= 9) ++Places;
  return Places;
}
std::string ShapeConditions(int AShape, int APlaces = 3) {
  return kalvero::testing::ConditionsThatHold(static_cast<std::size_t>(AShape), APlaces, "State",
                                              "ErrorLogNumber");
}
std::string ShapeUpdateText(int AIndex, int AShape, int APlaces = 3) {
  return "UPDATE dbo.ErrorLog SET State = " + std::to_string(AIndex % 5) +
         " WHERE ErrorLogNumber = " + std::to_string(AIndex) + ShapeConditions(AShape, APlaces) + "\r\n";
}
std::string UpdateText(int AIndex) {
  return "UPDATE dbo.ErrorLog SET State = " + std::to_string(AIndex % 5) +
         " WHERE ErrorLogNumber = " + std::to_string(AIndex) + "\r\n";
}
std::string DeleteText(int AIndex) {
  return "DELETE FROM dbo.ErrorLog WHERE ErrorLogNumber = " + std::to_string(AIndex) + " AND State = 3\r\n";
}

// One script and what the raw side does for it. Statement I of a shape touches row I, the row the I-th
// INSERT made (identities start at 1 in an empty table).
struct Case {
  const char* Name;
  double Target;
  std::function<std::string()> Script; // made when the case runs, so that only its own text is in memory
  std::function<void(const Prepared&)> Raw;
  // In place of Script, where each round runs a text the layer has not met (of a shape of its own): made
  // for each round before the rounds run.
  std::function<std::string(int ARound)> ScriptOfRound = {};
  // In place of Raw: a script of the layer's to compare Script with, on the table ATable of its own (the
  // rows compared are their count and sum of N).
  std::function<std::string()> Against = {};
  const char* Table = nullptr;
  const char* AgainstTable = nullptr;
};

// INSERTs into text columns of a fixed length (char(12)), whose texts are padded as they are bound, against
// the same INSERTs into varchar(12) columns, which store them as they stand.
std::string TextColumnsScript(const char* ATable) {
  std::string S;
  for (int I = 1; I <= Statements; ++I)
    S += "INSERT INTO dbo." + std::string(ATable) + " (A, B, N) VALUES ('" + Note(I) + "', 'x" +
         std::to_string(I % 97) + "', " + std::to_string(I % 7) + ")\r\n";
  return S;
}
Case CharCase() {
  Case C{"char against varchar", 1.05, [] { return TextColumnsScript("Fixed"); }, {}};
  C.Against = [] { return TextColumnsScript("Varying"); };
  C.Table = "Fixed";
  C.AgainstTable = "Varying";
  return C;
}

// The raw side's UPDATE of each shape (by its places and number), prepared on first use and kept.
std::map<std::pair<int, int>, sqlite3_stmt*> ShapeStatements;

std::string RawShapeUpdateText(int AShape, int APlaces) {
  return "UPDATE ErrorLog SET State = ?1 WHERE ErrorLogNumber = ?2" + ShapeConditions(AShape, APlaces);
}
void BindShapeUpdate(const Prepared& P, sqlite3_stmt* St, int AIndex) {
  sqlite3_bind_int(St, 1, AIndex % 5);
  sqlite3_bind_int(St, 2, AIndex);
  P.Step(St);
}
void ShapeUpdate(const Prepared& P, int AIndex, int AShape, int APlaces = 3) {
  sqlite3_stmt*& St = ShapeStatements[{APlaces, AShape}];
  if (St == nullptr)
    sqlite3_prepare_v3(P.Db, RawShapeUpdateText(AShape, APlaces).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &St,
                       nullptr);
  BindShapeUpdate(P, St, AIndex);
}

// INSERTs alternating with UPDATEs of AShapes shapes in turn.
Case ShapesCase(const char* AName, int AShapes, const std::vector<std::string>& ANotes) {
  constexpr int Updates = 10000;
  const int Places = ShapePlaces(AShapes);
  Case C{AName, 1.5, {}, {}};
  C.Script = [AShapes, Places] {
    std::string S;
    for (int I = 1; I <= Updates; ++I) S += InsertText(I) + ShapeUpdateText(I, I % AShapes, Places);
    return S;
  };
  C.Raw = [&ANotes, AShapes, Places](const Prepared& P) {
    for (int I = 1; I <= Updates; ++I) {
      P.Insert3(ANotes[I], I % 7);
      ShapeUpdate(P, I, I % AShapes, Places);
    }
  };
  return C;
}

// INSERTs alternating with UPDATEs each of a shape of its own, against the raw side preparing, stepping and
// finalizing each UPDATE: every UPDATE is translated anew.
Case OwnShapesCase(const std::vector<std::string>& ANotes) {
  constexpr int Updates = 10000, Places = 6; // 9^6 shapes
  Case C{"every UPDATE its own shape", 1.5, {}, {}};
  C.Script = [] {
    std::string S;
    for (int I = 1; I <= Updates; ++I) S += InsertText(I) + ShapeUpdateText(I, I * 37, Places);
    return S;
  };
  C.Raw = [&ANotes](const Prepared& P) {
    for (int I = 1; I <= Updates; ++I) {
      P.Insert3(ANotes[I], I % 7);
      sqlite3_stmt* St = nullptr;
      sqlite3_prepare_v2(P.Db, RawShapeUpdateText(I * 37, Places).c_str(), -1, &St, nullptr);
      BindShapeUpdate(P, St, I);
      sqlite3_finalize(St);
    }
  };
  return C;
}

// INSERTs of all the wide table's columns in AShapes shapes in turn (its columns in another order, less one
// of them), against the raw side preparing each shape on first use and keeping it: as many statements of
// 100 columns as the layer must keep prepared to run them at the raw side's pace.
std::vector<int> WideOrder(int AShape) {
  std::vector<int> Columns;
  const int Left = AShape / WideColumns % WideColumns + 1; // the column left out
  for (int K = 0; K < WideColumns; ++K)
    if (const int C = (AShape + K) % WideColumns + 1; C != Left) Columns.push_back(C);
  return Columns;
}
Case WideShapesCase(const char* AName, int AShapes) {
  constexpr int Inserts = 10000;
  Case C{AName, 1.7, {}, {}};
  C.Script = [AShapes] {
    std::string S;
    for (int I = 1; I <= Inserts; ++I) {
      std::string Names, Values;
      for (const int Col : WideOrder(I % AShapes)) {
        Names += (Names.empty() ? "C" : ", C") + std::to_string(Col);
        Values += (Values.empty() ? "" : ", ") + std::to_string((I + Col) % 1000);
      }
      S += "INSERT INTO dbo.Wide (" + Names + ") VALUES (" + Values + ")\r\n";
    }
    return S;
  };
  C.Raw = [AShapes](const Prepared& P) {
    static std::map<int, sqlite3_stmt*> Shapes;
    for (int I = 1; I <= Inserts; ++I) {
      const std::vector<int> Columns = WideOrder(I % AShapes);
      sqlite3_stmt*& St = Shapes[I % AShapes];
      if (St == nullptr) {
        std::string Names, Places;
        for (const int Col : Columns) {
          Names += (Names.empty() ? "C" : ", C") + std::to_string(Col);
          Places += Places.empty() ? "?" : ", ?";
        }
        sqlite3_prepare_v3(P.Db, ("INSERT INTO Wide (" + Names + ") VALUES (" + Places + ")").c_str(), -1,
                           SQLITE_PREPARE_PERSISTENT, &St, nullptr);
      }
      for (std::size_t K = 0; K < Columns.size(); ++K)
        sqlite3_bind_int(St, static_cast<int>(K + 1), (I + Columns[K]) % 1000);
      P.Step(St);
    }
  };
  return C;
}

// One INSERT of ARows VALUES rows, against the raw side preparing the same text (literals in place: 300,000
// values are more than SQLite binds) and stepping it once. The rows' dates and notes differ, their states
// repeat, as in rows of real data.
std::string RowDate(int AIndex) {
  char Buf[32];
  // Hundredths, which a datetime keeps as they are written.
  std::snprintf(Buf, sizeof Buf, "2024-06-01 10:%02d:%02d.%02d0", AIndex / 6000 % 60, AIndex / 100 % 60,
                AIndex % 100);
  return Buf;
}
std::string ValuesRow(int AIndex) {
  return "('" + RowDate(AIndex) + "', '" + Note(AIndex) + "', " + std::to_string(AIndex % 7) + ")";
}
std::string ValuesInsert(int AFirst, int ARows, const char* ATable = "dbo.ErrorLog") {
  std::string S = "INSERT INTO " + std::string(ATable) + " (Date, Note, State) VALUES ";
  for (int I = AFirst; I < AFirst + ARows; ++I) S += (I > AFirst ? ", " : "") + ValuesRow(I);
  return S;
}
// Each round's INSERT is of a shape the layer has not met (a row fewer than the round before), so that each
// is translated anew, as a text of its own is.
Case ValuesCase(const char* AName, int ARows) {
  Case C{AName, 1.5, {}, {}};
  C.ScriptOfRound = [ARows](int ARound) { return ValuesInsert(1, ARows - ARound) + "\r\n"; };
  C.Raw = [ARows](const Prepared& P) {
    const std::string Sql = ValuesInsert(1, ARows - P.Round, "ErrorLog");
    sqlite3_stmt* St = nullptr;
    sqlite3_prepare_v2(P.Db, Sql.c_str(), static_cast<int>(Sql.size()), &St, nullptr);
    P.Step(St);
    sqlite3_finalize(St);
  };
  return C;
}

// A script of INSERTs of 1,000 VALUES rows each, against one prepared 1,000-row INSERT bound and stepped for
// each.
Case ValuesScriptCase(const std::vector<std::string>& ANotes) {
  constexpr int Rows = 1000;
  Case C{"INSERTs of 1,000 rows", 1.5, {}, {}};
  C.Script = [] {
    std::string S;
    for (int I = 1; I <= Statements; I += Rows) S += ValuesInsert(I, Rows) + "\r\n";
    return S;
  };
  std::vector<std::string> Dates;
  for (int I = 0; I <= Statements; ++I) Dates.push_back(RowDate(I));
  C.Raw = [&ANotes, Dates = std::move(Dates)](const Prepared& P) {
    static sqlite3_stmt* St = nullptr;
    if (St == nullptr) {
      std::string Sql = "INSERT INTO ErrorLog (Date, Note, State) VALUES ";
      for (int R = 0; R < Rows; ++R) Sql += R > 0 ? ", (?, ?, ?)" : "(?, ?, ?)";
      sqlite3_prepare_v3(P.Db, Sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &St, nullptr);
    }
    for (int I = 1; I <= Statements; I += Rows) {
      for (int R = 0; R < Rows; ++R) {
        const std::string& N = ANotes[static_cast<std::size_t>(I + R)];
        const std::string& D = Dates[static_cast<std::size_t>(I + R)];
        sqlite3_bind_text(St, 3 * R + 1, D.data(), static_cast<int>(D.size()), SQLITE_STATIC);
        sqlite3_bind_text(St, 3 * R + 2, N.data(), static_cast<int>(N.size()), SQLITE_STATIC);
        sqlite3_bind_int(St, 3 * R + 3, (I + R) % 7);
      }
      P.Step(St);
    }
  };
  return C;
}

std::vector<Case> Cases(const std::vector<std::string>& ANotes, const std::vector<std::string>& AMails) {
  std::vector<Case> R;
  {
    Case C{"one shape", 1.3, {}, {}};
    C.Script = [] {
      std::string S;
      for (int I = 1; I <= Statements; ++I) S += InsertText(I);
      return S;
    };
    C.Raw = [&ANotes](const Prepared& P) {
      for (int I = 1; I <= Statements; ++I) P.Insert3(ANotes[I], I % 7);
    };
    R.push_back(std::move(C));
  }
  {
    Case C{"two shapes alternating", 1.5, {}, {}};
    C.Script = [] {
      std::string S;
      for (int I = 1; I <= Statements / 2; ++I) S += InsertText(I) + UpdateText(I);
      return S;
    };
    C.Raw = [&ANotes](const Prepared& P) {
      for (int I = 1; I <= Statements / 2; ++I) {
        P.Insert3(ANotes[I], I % 7);
        P.Update2(I % 5, I);
      }
    };
    R.push_back(std::move(C));
  }
  {
    Case C{"three shapes alternating", 1.5, {}, {}};
    C.Script = [] {
      std::string S;
      for (int I = 1; I <= Statements / 3; ++I) S += InsertText(I) + UpdateText(I) + DeleteText(I);
      return S;
    };
    C.Raw = [&ANotes](const Prepared& P) {
      for (int I = 1; I <= Statements / 3; ++I) {
        P.Insert3(ANotes[I], I % 7);
        P.Update2(I % 5, I);
        P.Delete2(I, 3);
      }
    };
    R.push_back(std::move(C));
  }
  {
    Case C{"varying literal kinds", 1.5, {}, {}};
    C.Script = [] {
      std::string S;
      for (int I = 1; I <= Statements; ++I) S += MixedInsertText(I);
      return S;
    };
    C.Raw = [&ANotes](const Prepared& P) {
      for (int I = 1; I <= Statements; ++I) P.Insert3(ANotes[I], MixedState(I));
    };
    R.push_back(std::move(C));
  }
  {
    Case C{"own transaction", 1.5, {}, {}};
    C.Script = [] {
      std::string S = "BEGIN TRANSACTION\r\n";
      for (int I = 1; I <= Statements; ++I) S += InsertText(I);
      return S + "COMMIT TRANSACTION\r\n";
    };
    C.Raw = [&ANotes](const Prepared& P) {
      for (int I = 1; I <= Statements; ++I) P.Insert3(ANotes[I], I % 7);
    };
    R.push_back(std::move(C));
  }
  {
    Case C{"'@' in text", 1.5, {}, {}};
    C.Script = [] {
      std::string S;
      for (int I = 1; I <= Statements; ++I) S += MailInsertText(I);
      return S;
    };
    C.Raw = [&AMails](const Prepared& P) {
      for (int I = 1; I <= Statements; ++I) P.Insert3(AMails[I], I % 7);
    };
    R.push_back(std::move(C));
  }
  R.push_back(WideShapesCase("450 INSERTs of 100 columns", 450));
  R.push_back(WideShapesCase("600 INSERTs of 100 columns", 600));
  R.push_back(WideShapesCase("1,500 INSERTs of 100 columns", 1500));
  R.push_back(ShapesCase("500 shapes in turn", 500, ANotes));
  R.push_back(ShapesCase("600 shapes in turn", 600, ANotes));
  R.push_back(ShapesCase("1,500 shapes in turn", 1500, ANotes));
  R.push_back(ShapesCase("3,000 shapes in turn", 3000, ANotes));
  R.push_back(OwnShapesCase(ANotes));
  {
    Case C{"a variable in every one", 1.5, {}, {}};
    C.Script = [] { return VariableScript(Statements); };
    C.Raw = [&ANotes](const Prepared& P) {
      for (int I = 1; I <= Statements; ++I) P.Insert3(ANotes[I], 3);
    };
    R.push_back(std::move(C));
  }
  R.push_back(CharCase());
  R.push_back(ValuesCase("VALUES of 1,000 rows", 1000));
  R.push_back(ValuesScriptCase(ANotes));
  return R;
}

std::string MailScript(int AStatements) {
  std::string S;
  for (int I = 1; I <= AStatements; ++I) S += MailInsertText(I);
  return S;
}

// Queries of 100 columns, each of a shape of its own: what the connection keeps of each is never used again.
std::string WideScript(int AStatements) {
  std::string Columns;
  for (int C = 1; C <= 100; ++C) Columns += (C > 1 ? ", State + " : "State + ") + std::to_string(C);
  std::string S;
  for (int I = 1; I <= AStatements; ++I)
    S += "SELECT " + Columns + " FROM dbo.ErrorLog WHERE ErrorLogNumber = " + std::to_string(I) +
         ShapeConditions(I, 6) + "\r\n";
  return S;
}

// Run as "InsertScript_bench --memory FILE KIND STATEMENTS" (KIND 0: the '@' script, 1: the one naming a
// variable, 2: the queries of 100 columns): the peak resident memory of running the script in a process of
// its own, above where it stood once the script was made, in kB on stdout. A process that ran other scripts
// before would reuse memory they freed.
int MeasureMemory(char** argv) {
  SqliteConnection Layer;
  Layer.SetParam("Database", argv[2]);
  Layer.Open();
  const int Count = std::atoi(argv[4]);
  const int Kind = std::atoi(argv[3]);
  const std::string Script = Kind == 0   ? MailScript(Count)
                             : Kind == 1 ? VariableScript(Count)
                                         : WideScript(Count);
  Layer.BeginTransaction();
  const long Before = StatusKb("VmRSS");
  ResetPeakMemory();
  Layer.ExecuteDirect(Script);
  std::printf("%ld\n", StatusKb("VmHWM") - Before);
  Layer.Rollback();
  return 0;
}

// The figure of MeasureMemory in MB, from a process of its own.
double ScriptMemoryMb(const std::string& AFile, int AKind, int AStatements) {
  const std::string Command = std::filesystem::read_symlink("/proc/self/exe").string() + " --memory '" +
                              AFile + "' " + std::to_string(AKind) + " " + std::to_string(AStatements);
  FILE* Out = popen(Command.c_str(), "r");
  long Kb = -1;
  if (Out == nullptr || std::fscanf(Out, "%ld", &Kb) != 1)
    std::fprintf(stderr, "%s failed\n", Command.c_str());
  if (Out != nullptr) pclose(Out);
  return static_cast<double>(Kb) / 1024.0;
}

// What RunCase's process exits with: bits for a target missed, rows that differ and a failure to run.
constexpr int CaseMissed = 1, CaseDiffered = 2, CaseFailed = 4;

// Case C's rounds on connections of its own (a connection is not carried into another process), and its line.
int RunCase(const Case& C, const std::string& File, int Rounds) {
  SqliteConnection Layer;
  Layer.SetParam("Database", File);
  Layer.Open();
  Prepared Raw;
  Raw.Db = bench::OpenRawSqlite(File.c_str());
  sqlite3_prepare_v2(Raw.Db, "INSERT INTO ErrorLog (Date, Note, State) VALUES (?1, ?2, ?3)", -1, &Raw.Insert,
                     nullptr);
  sqlite3_prepare_v2(Raw.Db, "UPDATE ErrorLog SET State = ?1 WHERE ErrorLogNumber = ?2", -1, &Raw.Update,
                     nullptr);
  sqlite3_prepare_v2(Raw.Db, "DELETE FROM ErrorLog WHERE ErrorLogNumber = ?1 AND State = ?2", -1, &Raw.Delete,
                     nullptr);

  if (const char* Differs = bench::SettingThatDiffers(Layer.Handle(), Raw.Db)) {
    std::fprintf(stderr, "the two sides are opened with different %s\n", Differs);
    return CaseFailed;
  }
  int Result = 0;
  std::vector<std::string> Scripts;
  for (int Round = 0; Round < (C.ScriptOfRound ? Rounds : 1); ++Round)
    Scripts.push_back(C.ScriptOfRound ? C.ScriptOfRound(Round) : C.Script());
  std::string LayerRows, RawRows;
  const std::string Against = C.Against ? C.Against() : std::string();
  const auto TableDigest = [&](const char* ATable) {
    const TResultSet R = Layer.Query(std::string("SELECT COUNT(*), SUM(N) FROM ") + ATable);
    return VarToStr(R.Rows[0][0]) + "|" + VarToStr(R.Rows[0][1]);
  };
  // AScript through the layer, and the rows it left (of ATable only, where given).
  const auto LayerRun = [&](const std::string& AScript, const char* ATable, double& ASeconds, long& AFaults,
                            std::string& ARows) {
    const long F = Faults();
    const double T = Now();
    Layer.BeginTransaction();
    Layer.ExecuteDirect(AScript);
    ASeconds = Now() - T;
    AFaults = Faults() - F;
    ARows = ATable ? TableDigest(ATable) : Digest(Layer.Handle());
    Layer.Rollback();
  };
  const auto RunLayer = [&](double& ASeconds, long& AFaults) {
    LayerRun(Scripts[C.ScriptOfRound ? static_cast<std::size_t>(Raw.Round) : 0], C.Table, ASeconds, AFaults,
             LayerRows);
  };
  const auto RunRaw = [&](double& ASeconds, long& AFaults) {
    if (C.Against) return LayerRun(Against, C.AgainstTable, ASeconds, AFaults, RawRows);
    const long F = Faults();
    const double T = Now();
    sqlite3_exec(Raw.Db, "BEGIN", nullptr, nullptr, nullptr);
    C.Raw(Raw);
    ASeconds = Now() - T;
    AFaults = Faults() - F;
    RawRows = Digest(Raw.Db);
    sqlite3_exec(Raw.Db, "ROLLBACK", nullptr, nullptr, nullptr);
  };
  std::vector<double> LayerTimes, RawTimes, Paired, LayerFaults;
  for (int Round = 0; Round < Rounds; ++Round) {
    Raw.Round = Round;
    double L = 0, R = 0;
    long Lf = 0, Rf = 0;
    if (Round % 2 == 0) {
      RunLayer(L, Lf);
      RunRaw(R, Rf);
    } else {
      RunRaw(R, Rf);
      RunLayer(L, Lf);
    }
    LayerTimes.push_back(L);
    RawTimes.push_back(R);
    Paired.push_back(L / R);
    LayerFaults.push_back(static_cast<double>(Lf));
  }
  const double Ratio = Median(Paired);
  const bool Met = Ratio <= C.Target;
  std::printf("%-26s layer %.3f s (%.0f page faults), %s %.3f s: ratio %.2f (target at most %.2f: %s)\n",
              C.Name, Median(LayerTimes), Median(LayerFaults), C.Against ? "against" : "prepared",
              Median(RawTimes), Ratio, C.Target, Met ? "met" : "missed");
  if (LayerRows != RawRows) {
    std::fprintf(stderr, "%s: the two ways left different rows: %s against %s\n", C.Name, LayerRows.c_str(),
                 RawRows.c_str());
    Result |= CaseDiffered;
  }
  if (!Met) Result |= CaseMissed;
  for (auto& [Shape, St] : ShapeStatements) sqlite3_finalize(St);
  sqlite3_finalize(Raw.Insert);
  sqlite3_finalize(Raw.Update);
  sqlite3_finalize(Raw.Delete);
  sqlite3_close_v2(Raw.Db);
  Layer.Close();
  return Result;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string_view(argv[1]) == "--memory") return MeasureMemory(argv);
  const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRounds;
  const std::string_view Only = argc > 2 ? argv[2] : "";
  std::random_device Rd;
  const std::filesystem::path Dir =
      std::filesystem::temp_directory_path() / ("kalvero_insert_bench_" + std::to_string(Rd()));
  std::filesystem::create_directories(Dir);
  const std::string File = (Dir / "Product.db").string();
  const std::string_view Tables[] = {"ErrorLog"};
  CreateProductDatabase(File, CatalogueProductTables(Tables));
  {
    std::string Wide = "CREATE TABLE Wide (Id INTEGER PRIMARY KEY";
    for (int C = 1; C <= WideColumns; ++C) Wide += ", C" + std::to_string(C) + " int";
    sqlite3* Db = bench::OpenRawSqlite(File.c_str());
    sqlite3_exec(Db, (Wide + ")").c_str(), nullptr, nullptr, nullptr);
    sqlite3_close_v2(Db);
  }

  {
    // Through the layer: its text columns get the length checks and collation of the layer's tables.
    SqliteConnection Layer;
    Layer.SetParam("Database", File);
    Layer.Open();
    Layer.Execute("CREATE TABLE Fixed (A char(12), B char(12), N int)");
    Layer.Execute("CREATE TABLE Varying (A varchar(12), B varchar(12), N int)");
    Layer.Close();
  }
  std::vector<std::string> Notes, Mails;
  for (int I = 0; I <= Statements; ++I) {
    Notes.push_back(Note(I));
    Mails.push_back(Mail(I));
  }
  const std::vector<Case> All = Cases(Notes, Mails);

  bool AllMet = true, Same = true;
  std::printf("statements: %d, rounds: %d (medians)\n", Statements, Rounds);
  for (const Case& C : All) {
    if (!Only.empty() && Only != C.Name) continue;
    // Each case in a process of its own, as the memory figures below: a case run after others would place
    // its allocations in the heap they left, which moves its figure by as much as a third.
    std::fflush(stdout);
    const pid_t Child = fork();
    if (Child == 0) {
      const int Result = RunCase(C, File, Rounds);
      std::fflush(stdout);
      std::_Exit(Result);
    }
    int Status = 0;
    if (Child < 0 || waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status) ||
        (WEXITSTATUS(Status) & CaseFailed) != 0) {
      std::fprintf(stderr, "%s: the case did not run to its end\n", C.Name);
      AllMet = Same = false;
      continue;
    }
    AllMet = AllMet && (WEXITSTATUS(Status) & CaseMissed) == 0;
    Same = Same && (WEXITSTATUS(Status) & CaseDiffered) == 0;
  }
  // Memory: the same script at a tenth and at the full length; "flat" allows 4 MB more for the longer one
  // (SQLite's page cache and the statement journal hold a bounded part of the rows).
  if (Only.empty() || Only == "memory") {
    // The wide queries: fewer than the caches hold against twice as many as they hold.
    const char* const Names[] = {"'@' in text", "a variable", "100 columns"};
    const int Lengths[][2] = {{Statements / 10, Statements}, {Statements / 10, Statements}, {200, 2000}};
    for (int K = 0; K < 3; ++K) {
      const double Short = ScriptMemoryMb(File, K, Lengths[K][0]);
      const double Long = ScriptMemoryMb(File, K, Lengths[K][1]);
      const bool Met = Long <= Short + 4;
      AllMet = AllMet && Met;
      std::printf("memory, %-15s %d statements: %.1f MB, %d statements: %.1f MB (flat: %s)\n", Names[K],
                  Lengths[K][0], Short, Lengths[K][1], Long, Met ? "met" : "missed");
    }
  }
  std::error_code Ec;
  std::filesystem::remove_all(Dir, Ec);
  std::printf("all targets %s\n", AllMet ? "met" : "not met");
  return Same ? 0 : 1;
}
