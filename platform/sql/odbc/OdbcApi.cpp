/*
 * Fills the call table with the linked driver manager's functions and gives the helpers that work
 * through whichever table they are passed. A handle from AllocOdbcHandle keeps a pointer to its
 * table and frees itself through it, so the table must outlive the handle. Diagnostics arrive as
 * UTF-16 and leave as UTF-8 through FromSqlWide; ToSqlWide goes the other way.
 */
#include "platform/sql/odbc/OdbcApi.h"

#include "platform/rtl/Unicode.h"

#include <cstring>

namespace kalvero::sql {

const OdbcApi& SystemOdbcApi() {
  // Built once, on the first call, and alive until the program exits, so handles may keep its
  // address.
  static const OdbcApi Api = [] {
    OdbcApi A;
    A.AllocHandle = &SQLAllocHandle;
    A.FreeHandle = &SQLFreeHandle;
    A.SetEnvAttr = &SQLSetEnvAttr;
    A.SetConnectAttr = &SQLSetConnectAttrW;
    A.DriverConnect = &SQLDriverConnectW;
    A.Disconnect = &SQLDisconnect;
    A.GetInfo = &SQLGetInfoW;
    A.ExecDirect = &SQLExecDirectW;
    A.BindParameter = &SQLBindParameter;
    A.NumResultCols = &SQLNumResultCols;
    A.DescribeCol = &SQLDescribeColW;
    A.ColAttribute = &SQLColAttributeW;
    A.Fetch = &SQLFetch;
    A.GetData = &SQLGetData;
    A.RowCount = &SQLRowCount;
    A.MoreResults = &SQLMoreResults;
    A.FreeStmt = &SQLFreeStmt;
    A.GetDiagRec = &SQLGetDiagRecW;
    A.Drivers = &SQLDrivers;
    return A;
  }();
  return Api;
}

OdbcHandle AllocOdbcHandle(const OdbcApi& AApi, SQLSMALLINT AType, SQLHANDLE AParent) {
  SQLHANDLE H = nullptr;
  // After a failed call H is forced to null, so the handle tests false and its destructor frees
  // nothing.
  if (!OdbcOk(AApi.AllocHandle(AType, AParent, &H))) H = nullptr;
  return OdbcHandle(&AApi, AType, H);
}

std::vector<OdbcDiag> ReadOdbcDiags(const OdbcApi& AApi, SQLSMALLINT AType, SQLHANDLE AHandle) {
  std::vector<OdbcDiag> Out;
  if (!AHandle) return Out;
  // Records count from 1; the first one that cannot be read ends the loop, and 63 is the most
  // returned.
  for (SQLSMALLINT Rec = 1; Rec < 64; ++Rec) {
    SQLWCHAR State[6] = {};
    SQLINTEGER Native = 0;
    std::vector<SQLWCHAR> Msg(1024);
    SQLSMALLINT Len = 0;
    SQLRETURN R = AApi.GetDiagRec(AType, AHandle, Rec, State, &Native, Msg.data(),
                                  static_cast<SQLSMALLINT>(Msg.size()), &Len);
    // Len leaves out the terminator: 1023 characters fit in 1024 units, while 1024 need a second
    // call with 1025.
    if (R == SQL_SUCCESS_WITH_INFO && Len >= static_cast<SQLSMALLINT>(Msg.size())) {
      // The message was cut: ask again with room for all of it.
      Msg.resize(static_cast<std::size_t>(Len) + 1);
      R = AApi.GetDiagRec(AType, AHandle, Rec, State, &Native, Msg.data(),
                          static_cast<SQLSMALLINT>(Msg.size()), &Len);
    }
    if (!OdbcOk(R)) break;
    OdbcDiag D;
    D.SqlState = FromSqlWide(State, 5);
    D.NativeCode = static_cast<int>(Native);
    D.Message =
        FromSqlWide(Msg.data(), std::min<std::size_t>(static_cast<std::size_t>(std::max<SQLSMALLINT>(Len, 0)),
                                                      Msg.size() - 1));
    Out.push_back(std::move(D));
  }
  return Out;
}

std::vector<SQLWCHAR> ToSqlWide(std::string_view AText) {
  static_assert(sizeof(SQLWCHAR) == 2, "unixODBC is expected to use UTF-16 SQLWCHAR");
  const std::string Bytes = Utf8ToUtf16LE(AText);
  // One extra zero unit ends the text, so callers take size() - 1 as its length; empty text gives
  // 1 unit.
  std::vector<SQLWCHAR> W(Bytes.size() / 2 + 1, 0);
  // Low byte first: 0x41 0x00 becomes 0x0041.
  for (std::size_t I = 0; I + 1 < Bytes.size(); I += 2)
    W[I / 2] = static_cast<SQLWCHAR>(static_cast<unsigned char>(Bytes[I]) |
                                     (static_cast<unsigned char>(Bytes[I + 1]) << 8));
  return W;
}

std::string FromSqlWide(const SQLWCHAR* AText, std::size_t ALength) {
  std::string Bytes;
  Bytes.reserve(ALength * 2);
  // Stops at ALength or an earlier NUL.
  for (std::size_t I = 0; I < ALength && AText[I] != 0; ++I) {
    Bytes += static_cast<char>(AText[I] & 0xFF);
    Bytes += static_cast<char>(AText[I] >> 8);
  }
  return Utf16LEToUtf8(Bytes);
}

} // namespace kalvero::sql
