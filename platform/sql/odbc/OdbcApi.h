// The unixODBC calls the ODBC driver makes, as one table of function pointers. The connection calls only
// through this table, so that tests can make a chosen call fail (a dead link at commit, a failed fetch)
// without a server that misbehaves on cue.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <memory>
#include <string>
#include <vector>

namespace kalvero::sql {

struct OdbcApi {
  SQLRETURN (*AllocHandle)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*) = nullptr;
  SQLRETURN (*FreeHandle)(SQLSMALLINT, SQLHANDLE) = nullptr;
  SQLRETURN (*SetEnvAttr)(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) = nullptr;
  SQLRETURN (*SetConnectAttr)(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER) = nullptr;
  SQLRETURN(*DriverConnect)
  (SQLHDBC, SQLHWND, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLUSMALLINT) = nullptr;
  SQLRETURN (*Disconnect)(SQLHDBC) = nullptr;
  SQLRETURN (*GetInfo)(SQLHDBC, SQLUSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*) = nullptr;
  SQLRETURN (*ExecDirect)(SQLHSTMT, SQLWCHAR*, SQLINTEGER) = nullptr;
  SQLRETURN(*BindParameter)
  (SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLSMALLINT, SQLULEN, SQLSMALLINT, SQLPOINTER, SQLLEN,
   SQLLEN*) = nullptr;
  SQLRETURN (*NumResultCols)(SQLHSTMT, SQLSMALLINT*) = nullptr;
  SQLRETURN(*DescribeCol)
  (SQLHSTMT, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLSMALLINT*, SQLULEN*, SQLSMALLINT*,
   SQLSMALLINT*) = nullptr;
  SQLRETURN(*ColAttribute)
  (SQLHSTMT, SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER, SQLSMALLINT, SQLSMALLINT*, SQLLEN*) = nullptr;
  SQLRETURN (*Fetch)(SQLHSTMT) = nullptr;
  SQLRETURN (*GetData)(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*) = nullptr;
  SQLRETURN (*RowCount)(SQLHSTMT, SQLLEN*) = nullptr;
  SQLRETURN (*MoreResults)(SQLHSTMT) = nullptr;
  SQLRETURN (*FreeStmt)(SQLHSTMT, SQLUSMALLINT) = nullptr;
  SQLRETURN(*GetDiagRec)
  (SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLWCHAR*, SQLINTEGER*, SQLWCHAR*, SQLSMALLINT,
   SQLSMALLINT*) = nullptr;
  SQLRETURN(*Drivers)
  (SQLHENV, SQLUSMALLINT, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*) = nullptr;
};

// The table of the linked unixODBC driver manager.
const OdbcApi& SystemOdbcApi();

// One SQLSTATE record of a handle's diagnostics.
struct OdbcDiag {
  std::string SqlState;
  int NativeCode = 0;
  std::string Message;
};

// An ODBC handle freed by the table that made it.
class OdbcHandle {
public:
  OdbcHandle() = default;
  OdbcHandle(const OdbcApi* AApi, SQLSMALLINT AType, SQLHANDLE AHandle)
      : FApi(AApi), FType(AType), FHandle(AHandle) {}
  ~OdbcHandle() { Reset(); }
  OdbcHandle(OdbcHandle&& A) noexcept : FApi(A.FApi), FType(A.FType), FHandle(A.FHandle) {
    A.FHandle = nullptr;
  }
  OdbcHandle& operator=(OdbcHandle&& A) noexcept {
    if (this != &A) {
      Reset();
      FApi = A.FApi;
      FType = A.FType;
      FHandle = A.FHandle;
      A.FHandle = nullptr;
    }
    return *this;
  }
  OdbcHandle(const OdbcHandle&) = delete;
  OdbcHandle& operator=(const OdbcHandle&) = delete;

  SQLHANDLE Get() const noexcept { return FHandle; }
  SQLSMALLINT Type() const noexcept { return FType; }
  explicit operator bool() const noexcept { return FHandle != nullptr; }
  void Reset() noexcept {
    if (FHandle && FApi) FApi->FreeHandle(FType, FHandle);
    FHandle = nullptr;
  }

private:
  const OdbcApi* FApi = nullptr;
  SQLSMALLINT FType = 0;
  SQLHANDLE FHandle = nullptr;
};

// Allocates a handle of the type under the parent (none for an environment); nullptr handle on failure.
OdbcHandle AllocOdbcHandle(const OdbcApi& AApi, SQLSMALLINT AType, SQLHANDLE AParent);

// Every diagnostic record of the handle, in order.
std::vector<OdbcDiag> ReadOdbcDiags(const OdbcApi& AApi, SQLSMALLINT AType, SQLHANDLE AHandle);

// UTF-8 to null-terminated SQLWCHAR text and back (SQLWCHAR is UTF-16 in unixODBC's default build).
std::vector<SQLWCHAR> ToSqlWide(std::string_view AText);
std::string FromSqlWide(const SQLWCHAR* AText, std::size_t ALength);

inline bool OdbcOk(SQLRETURN R) noexcept {
  return R == SQL_SUCCESS || R == SQL_SUCCESS_WITH_INFO;
}

} // namespace kalvero::sql
