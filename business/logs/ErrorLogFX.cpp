/*
 * Builds the statements that list, count and delete stored error reports. The select methods only
 * fill in the SQL parts and leave opening to the caller, whereas the count and the delete run at
 * once. All of them share the object's one statement, so each call replaces the text of the one
 * before.
 */
#include "business/logs/ErrorLogFX.h"

#include "core/SystemClassComponent.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StrUtils.h"

#include <charconv>

namespace kalvero {

// For none and sent the loop builds "0,2," and the last comma is then dropped. An empty set yields
// an empty string, on which pop_back would be undefined.
std::string TErrorLogFX::GetStateCSV(TErrorLogStateSet AErrorLogState) {
  std::string Result;
  for (TErrorLogState S : {TErrorLogState::eltNone, TErrorLogState::eltPending, TErrorLogState::eltSendt})
    if (AErrorLogState.Contains(S)) Result += std::to_string(Ord(S)) + ",";
  if (!Result.empty()) Result.pop_back();
  return Result;
}

void TErrorLogFX::SelectErrorLogs(TErrorLogStateSet AErrorLogState) {
  SelectSQL().Clear();
  SelectSQL().Add("/*TErrorLogFX.SelectErrorLogs*/SELECT ErrorLogNumber, Date, Note, State ");
  SelectSQL().Add("FROM ErrorLog " + LockSQL());
  WhereSQL().Clear();
  // "IN()" is rejected by the server: no state selects no report.
  if (AErrorLogState.Empty())
    WhereSQL().Add("AND 1=0");
  else
    WhereSQL().Add("AND State IN(" + GetStateCSV(AErrorLogState) + ")");
}

void TErrorLogFX::SetupNotMailedErrorLogSQL(bool ACountMode, int AMaxCount) {
  SelectSQL().Clear();
  std::string Columns;
  // Count mode ignores AMaxCount. Otherwise a limit of 2 gives "SELECT TOP 2 ErrorLog.*" and 0 or
  // less gives no TOP.
  if (ACountMode)
    Columns = "Count(*) AS LogCount";
  else if (AMaxCount > 0)
    Columns = "TOP " + std::to_string(AMaxCount) + " ErrorLog.*";
  else
    Columns = " ErrorLog.*";
  SelectSQL().Add("/*TErrorLogFX.SetupNotMailedErrorLogSQL*/SELECT " + Columns + " FROM ErrorLog" +
                  LockSQL());
  WhereSQL().Clear();
  WhereSQL().Add("AND State = " + std::to_string(Ord(TErrorLogState::eltPending)));
  // TOP needs this order to pick the oldest reports rather than arbitrary ones. A bare count has
  // no Date column to sort by.
  if (!ACountMode) SetOrderBySQL(TTrustedSql("ORDER BY Date"));
}

// Closes whatever this object had open and leaves the count query open, so listing reports
// afterwards needs a new select.
int TErrorLogFX::GetNotMailedErrorLogCount() {
  Close();
  SetupNotMailedErrorLogSQL(true, 0);
  Open();
  return FieldByName("LogCount").AsInteger();
}

void TErrorLogFX::SelectNotMailedErrorLogs(int AMaxCount) {
  SetupNotMailedErrorLogSQL(false, AMaxCount);
}

void TErrorLogFX::DeleteCsv(std::string_view ACsv) {
  if (ACsv.empty()) return;
  // Only integers reach the statement: an item that is not one fails the call before anything runs.
  std::string Numbers;
  std::size_t Start = 0;
  // The <= lets an empty item after a trailing comma be seen: for "3," Start reaches 2, equal to
  // the size, and the call fails instead of ignoring it.
  while (Start <= ACsv.size()) {
    std::size_t End = ACsv.find(',', Start);
    if (End == std::string_view::npos) End = ACsv.size();
    const std::string Item = Trim(ACsv.substr(Start, End - Start));
    int Value = 0;
    const auto [Ptr, Ec] = std::from_chars(Item.data(), Item.data() + Item.size(), Value);
    // Ptr short of the end catches "12x", and Ec catches a number too large for int.
    if (Item.empty() || Ec != std::errc() || Ptr != Item.data() + Item.size())
      throw EKalveroException(ClassName(), "DeleteCsv", "'" + Item + "' is not a valid integer value");
    if (!Numbers.empty()) Numbers += ",";
    Numbers += std::to_string(Value);
    Start = End + 1;
  }
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "DeleteCsv", "DELETE FROM dbo." + TableDef()->TableName());
  SelectSQL().Add("WHERE ErrorlogNumber in (" + Numbers + ")");
  ExecSQL(false, true);
}

} // namespace kalvero
