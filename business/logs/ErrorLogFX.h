// Units ErrorLogTL and ErrorLogFX: the error reports the crash-report handler stores, one row per report,
// with a state telling whether it has been mailed.
#pragma once

#include "business/access/TableAccess.h"
#include "core/SystemTL.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

enum class TErrorLogState : std::uint8_t { eltNone = 0, eltPending = 1, eltSendt = 2 };
using TErrorLogStateSet = TSet<TErrorLogState, 3>;

class TErrorLogFX : public TBaseErrorLogFX {
public:
  explicit TErrorLogFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseErrorLogFX(AOwner, AState, "TErrorLogFX") {}
  const char* ClassName() const noexcept override { return "TErrorLogFX"; }

  // The select of the reports in the given states; the caller opens. No state selects no report.
  void SelectErrorLogs(TErrorLogStateSet AErrorLogState);
  // The number of pending reports.
  int GetNotMailedErrorLogCount();
  // The select of up to AMaxCount pending reports (all when 0 or less), oldest first; the caller opens.
  void SelectNotMailedErrorLogs(int AMaxCount);
  // Deletes the reports whose numbers the comma-separated list names; every item must be an integer.
  void DeleteCsv(std::string_view ACsv);

  // The ordinals of the set's members in ascending order, joined by ",".
  static std::string GetStateCSV(TErrorLogStateSet AErrorLogState);

private:
  void SetupNotMailedErrorLogSQL(bool ACountMode, int AMaxCount);
};

} // namespace kalvero
